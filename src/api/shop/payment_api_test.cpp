/*
 * Drives the purchase code against a fake server and replaced bridge hooks: signing an order,
 * submitting it, taking the pay-back, applying the check reply and repeating checks in the login
 * loop. PaymentTest supplies the hooks, a player with 5 gold and the list of reports;
 * CheckLoopTest adds the loop and a way to run virtual time. The hooks read the fixture's fields
 * at call time, so a test picks the kind of check by setting those fields before it triggers one.
 * Requests stay open until a test replies, which lets it look at state between sending and
 * answering.
 */
#include "api/api_testing.h"
#include "api/facade_fields.h"
#include "api/pay_hooks.h"
#include "api/shop/payment_api.h"
#include "core/msg_def.h"
#include "engine/base/log.h"
#include "engine/time.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/prefs/zev_orders.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shop.h"
#include "testing/scoped_data_root.h"

#include <cmath>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// Loads the orders anew at each call, so the result shows what is stored at that moment, in stored
// order. SentReceipts gives the other side: what a request carries.
std::vector<std::string> StoredReceipts()
{
    std::vector<std::string> receipts;
    for (const ZevOneOrder& order : ZevOrders::loadOrders().allOrders)
        receipts.push_back(order.receipt.str());
    return receipts;
}

// The refused and the paid reply differ in `success` alone. Both carry 65 gold, item 3 and an open
// payment state, so a test can tell that the flag, and not absent data, keeps a refusal from being
// applied.
Ref<ZevCheckOrderResp> PaidReply(bool success, int32_t gold)
{
    auto reply = MakeRef<ZevCheckOrderResp>();
    reply->success = success;
    reply->playerInfo = MakeRef<ZevPlayerInfo>();
    reply->playerInfo->playerId = Text("42");
    reply->playerInfo->gold = gold;
    auto item = MakeRef<ZevGiftItem>();
    item->id = 3;
    item->itemId = Text("gold_60");
    item->price = 6;
    item->count = 60;
    reply->giftItems.Add(item);
    reply->isOpenPayment = true;
    return reply;
}

class PaymentTest : public FacadeTest
{
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        LocalPlayerData::SetCurrentUser("buyer");
        // Both this hook and the next capture the fixture and read its field when called, so a
        // test may change checkName or storePay after SetUp.
        PayHooks::CheckOrderUrl = [this] { return Text(checkName); };
        PayHooks::IsStandIOSSubmit = [this] { return storePay; };
        PayHooks::IsWebSubmit = [] { return false; };
        PayHooks::IsOpenPayment = [] { return false; };
        PayHooks::IsPlatformSubmit = [] { return false; };
        PayHooks::OnSubmit = [this](const PayOrder& report) { reports.push_back(report); };
        FacadeState(*wrapper).playerInfo = MakeRef<ZevPlayerInfo>();
        FacadeState(*wrapper).playerInfo->playerId = Text("42");
        // Differs from the 65 gold of the paid replies, so an applied reply shows in the balance.
        FacadeState(*wrapper).playerInfo->gold = 5;
        // The receipt check applies its reply only inside the game; the receipt test turns this
        // off to see a reply ignored.
        FacadeSession(*wrapper).isEnteredGame = true;
    }

    /// The receipts sent by the open receipt check.
    std::vector<std::string> SentReceipts()
    {
        // Looks at the request without answering it, so it stays open for ReplyReceipts. The cast
        // below fits the receipt check only: call this with checkName set to "checkIosOrder". With
        // no open request the result is empty.
        auto open = server->Open(checkName);
        if (!open)
            return {};
        std::vector<std::string> receipts;
        for (const Text& r : *std::static_pointer_cast<const ZevCheckOrderIosReq>(open->message)->receipts)
            receipts.push_back(r.str());
        return receipts;
    }
    void ReplyReceipts(std::vector<std::string> confirmed, Ref<ZevCheckOrderResp> resp)
    {
        // `confirmed` is the server's list of receipts it has dealt with. Those leave the store
        // when the reply is applied, while `resp` carries the usual check result beside them.
        auto reply = MakeRef<ZevCheckOrderIosResp>();
        reply->resp = std::move(resp);
        for (const std::string& r : confirmed)
            reply->receipts.Add(Text(r));
        server->Reply<ZevCheckOrderIosResp>(checkName, reply);
    }

    ScopedDataRoot data{"zev-payment"};
    // checkName and storePay change together: the common check goes with false, and the receipt
    // tests set "checkIosOrder" with true.
    std::string checkName = "checkUnionOrder";
    bool storePay = false;
    std::vector<PayOrder> reports;
};

TEST_F(PaymentTest, ThePurchaseSignsTheOrderAndHandsTheBridgeItsValuesInOrder)
{
    // Both tables hold a row that could describe the product, with different texts, so the
    // expected name tells which table and which id were used.
    ResTableContainer::SetRootLoader(
        [](std::string_view, bool)
        {
            return MakeRoot({{"payItem", {{"id", {"pay_60"}}, {"name", {"Sixty"}}, {"desc1", {"{0} gold at once"}}}},
                             {"item", {{"itemId", {"gold_60"}}, {"name", {"Plain"}}, {"desc1", {"plain {0}"}}}}});
        });
    // Tables loaded before are dropped first, so that the rows come from the loader above.
    ResTableContainer::UnloadAll();
    ResTableContainer::LoadTables();
    FacadeSession(*wrapper).ZevserverDbName = Text("s7");
    FacadeSession(*wrapper).ZevserverName = Text("Luoyang");
    // In the first case "gold_60" maps to "pay_60" and "{0} gold at once" with a count of 60
    // becomes "60 gold at once". In the second the "item" row of "gold_60" must not be used: the
    // lookup goes by the mapped id "pay_none", so both texts stay empty.
    const struct
    {
        const char* map; // the pay cache's map of pay ids to goods ids
        const char* name;
        const char* desc;
    } cases[] = {
        {R"({"gold_60":"pay_60"})", "Sixty", "60 gold at once"}, // the mapped id has a "payItem" row
        {R"({"gold_60":"pay_none"})", "", ""},                   // neither table has the mapped id
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.map);
        FacadeState(*wrapper).playerInfo->nickName = Text("Cao");
        FacadeState(*wrapper).playerInfo->Level = 12;
        FacadeState(*wrapper).playerInfo->VipLevel = 3;
        FacadeState(*wrapper).payCache->ZevGetgoodIdMap(Text(c.map));
        std::vector<PayOrder> submitted;
        std::function<void(const Text&)> back;
        // Keeps the result callback instead of answering, so the test decides when the pay-back
        // comes. The hook refers to locals of this pass and is set anew in each one.
        PayHooks::Submit = [&](const PayOrder& order, std::function<void(const Text&)> onBack)
        {
            submitted.push_back(order);
            back = std::move(onBack);
        };
        auto item = MakeRef<ZevGiftItem>();
        item->itemId = Text("gold_60");
        // 6.5 has an exact float value and is expected as "6.5" in the submitted order, without
        // padding zeros.
        item->price = 6.5f;
        item->count = 60;
        int successes = 0;
        ZevPay(*wrapper, item, Text("SN-1"), [&](const Ref<ZevCheckOrderResp>&) { ++successes; });
        auto sign = server->Open("getKeshNeedfulInfo");
        ASSERT_TRUE(sign);
        const auto& req = *std::static_pointer_cast<const SignOrderReq>(sign->message);
        EXPECT_EQ(req.pid, Text("gold_60")); // the id before mapping
        EXPECT_EQ(req.orderId, Text("SN-1"));
        EXPECT_EQ(req.pData, Text(c.desc));
        auto signed_ = MakeRef<SignOrderResp>();
        signed_->notifyId = Text("n1");
        signed_->gameSign = Text("g1");
        server->Reply<SignOrderResp>("getKeshNeedfulInfo", signed_);
        ASSERT_EQ(submitted.size(), 1u);
        const PayOrder& o = submitted[0];
        // All the fields go into one list, so a single comparison covers their values and places,
        // and two swapped fields fail it.
        const std::vector<std::string> got = {o.serverId.str(),    o.serverName.str(),      o.playerId.str(),
                                              o.playerName.str(),  std::to_string(o.level), std::to_string(o.vipLevel),
                                              o.order.str(),       o.productId.str(),       o.productName.str(),
                                              o.productText.str(), o.money.str(),           o.point.str(),
                                              o.notifyId.str(),    o.gameSign.str()};
        EXPECT_EQ(got, (std::vector<std::string>{"s7", "Luoyang", "42", "Cao", "12", "3", "SN-1", "gold_60", c.name,
                                                 c.desc, "6.5", "60", "n1", "g1"}));
        // The pay-back runs a check that brings the purchase's success callback.
        ASSERT_TRUE(back);
        // An empty result stores no receipt but still starts a check, and the reply to that check
        // is what calls the success callback.
        back(Text(""));
        server->Reply<ZevCheckOrderResp>(checkName, PaidReply(true, 65));
        EXPECT_EQ(successes, 1);
        // The callback was handed over to the check and the session's copy emptied, so a later
        // check cannot report the same success again.
        EXPECT_FALSE(FacadeSession(*wrapper).doPaySuccesAction);
    }
    // Removes this test's loader and rows, so that later tests do not read them.
    ResTableContainer::SetRootLoader({});
    ResTableContainer::UnloadAll();
}

TEST_F(PaymentTest, AnAppliedPaidCheckRaisesGoldBroadcastsAndReportsTheLatestOrder)
{
    int changed = 0;
    struct Listener
    {
        int* n;
        void On(const Variant&) { ++*n; }
    };
    auto listener = std::make_shared<Listener>(Listener{&changed});
    MsgCenter::instance()->Subscribe(MsgDef::Notify_PlayerInfoChanged, MsgAction(listener, &Listener::On));
    // The check reply names no order. The report takes its number from the session, where the
    // latest order is kept.
    FacadeSession(*wrapper).orderId = Text("SN-9");
    // The refusal comes first and nothing is reset between the passes, so the counts are running
    // totals: 0 messages and 0 reports after the refusal, 1 of each after the paid reply.
    for (const bool success : {false, true})
    {
        SCOPED_TRACE(success);
        int finished = 0;
        ZevCheckOrder(*wrapper, [&](const Ref<ZevCheckOrderResp>&) { ++finished; });
        server->Reply<ZevCheckOrderResp>(checkName, PaidReply(success, 65));
        EXPECT_EQ(finished, 1); // also when the check refused
        EXPECT_EQ(FacadeState(*wrapper).playerInfo->gold, success ? 65 : 5);
        EXPECT_EQ(changed, success ? 1 : 0);
        EXPECT_EQ(reports.size(), success ? 1u : 0u); // a refusal is no payment
        EXPECT_EQ(FacadeState(*wrapper).payCache->ZevFindGiftItem(3) != nullptr, success);
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].order, Text("SN-9"));
    EXPECT_EQ(reports[0].point, Text("60"));
}

TEST_F(PaymentTest, StoreReceiptsAreKeptUntilTheServerListsThem)
{
    // Selects the receipt check, which sends the stored receipts and has no request to make while
    // there are none.
    storePay = true;
    checkName = "checkIosOrder";
    ZevonPayBack(*wrapper, Text(""));
    EXPECT_TRUE(StoredReceipts().empty());  // an empty result is no receipt
    EXPECT_EQ(server->Count(checkName), 0); // and an empty store sends nothing

    ZevonPayBack(*wrapper, Text("r1"));
    EXPECT_EQ(SentReceipts(), (std::vector<std::string>{"r1"}));
    // Out of the game the reply changes nothing: the receipt goes again with the next check.
    FacadeSession(*wrapper).isEnteredGame = false;
    ReplyReceipts({"r1"}, PaidReply(true, 65));
    EXPECT_EQ(StoredReceipts(), (std::vector<std::string>{"r1"}));
    EXPECT_EQ(FacadeState(*wrapper).playerInfo->gold, 5);
    EXPECT_TRUE(reports.empty());

    FacadeSession(*wrapper).isEnteredGame = true;
    // The same receipt again adds no second entry but does open a new check, which carries r1
    // alone.
    ZevonPayBack(*wrapper, Text("r1")); // stored once
    EXPECT_EQ(StoredReceipts(), (std::vector<std::string>{"r1"}));
    ZevonPayBack(*wrapper, Text("r2"));
    EXPECT_EQ(StoredReceipts(), (std::vector<std::string>{"r1", "r2"}));
    // r2 is stored by now, but the open request was built before it came. Its own check has to
    // wait until this one is answered.
    EXPECT_EQ(SentReceipts(), (std::vector<std::string>{"r1"}));
    ReplyReceipts({"r1"}, PaidReply(true, 65));
    // Only the receipts listed in the reply are removed. r2 was not listed and stays for a later
    // check.
    EXPECT_EQ(StoredReceipts(), (std::vector<std::string>{"r2"}));
    EXPECT_EQ(FacadeState(*wrapper).playerInfo->gold, 65);
    EXPECT_EQ(reports.size(), 1u);
    Frame(); // the check of r2's pay-back waited its turn
    // The waiting check still carries r1, although the store has dropped it: its receipts were
    // gathered at r2's pay-back, when both were stored.
    EXPECT_EQ(SentReceipts(), (std::vector<std::string>{"r1", "r2"}));
}

TEST_F(PaymentTest, TheLogOfAPurchaseNeverCarriesTheReceipt)
{
    storePay = true;
    checkName = "checkIosOrder";
    std::string logged;
    // The sink writes into a local string, so it has to be removed before the test ends.
    const int sink = AddLogSink([&](LogType, std::string_view line) { logged += std::string(line) + "\n"; });
    const std::string receipt = "MIIT-secret-receipt-bytes";
    ZevonPayBack(*wrapper, Text(receipt));
    ReplyReceipts({receipt}, PaidReply(true, 65));
    ZevOrders::save(ZevOrders{});
    // The text breaks off after the receipt, so it cannot be parsed. The error then logged must
    // not quote the stored text.
    LocalPlayerData::SetString(ZevOrders::Key, Text("{\"allOrders\": [" + receipt));
    (void)ZevOrders::loadOrders(); // the unreadable store is reported
    RemoveLogSink(sink);
    // These two searches prove that the confirmation and the failed load did write to the log;
    // without them the last check would also pass on an empty log.
    EXPECT_NE(logged.find("confirmed"), std::string::npos) << logged;
    EXPECT_NE(logged.find("does not parse"), std::string::npos) << logged;
    EXPECT_EQ(logged.find(receipt), std::string::npos) << logged;
}

// The loop's checks, in seconds of the virtual clock after the loop started.
class CheckLoopTest : public PaymentTest
{
protected:
    void StartLoop() { wrapper->StartRoutine("CheckOrderLoop", CheckOrderLoop(Handle<ZevHttpWrapper>(*wrapper))); }
    /// Runs frames for `seconds`, answering every check; the times of the checks sent.
    std::vector<double> Run(double seconds)
    {
        std::vector<double> at;
        const double end = Time::timeAsDouble() + seconds;
        for (;;)
        {
            // A loop and not a single test, because answering one check may let a waiting one
            // open. The end is tested after the answers, so a check sent in the last frame still
            // counts.
            while (server->Open(checkName))
            {
                at.push_back(Time::timeAsDouble());
                server->Reply<ZevCheckOrderResp>(checkName, MakeRef<ZevCheckOrderResp>());
            }
            if (Time::timeAsDouble() >= end)
                return at;
            Frame();
        }
    }
    // Turns n times into n - 1 gaps. Rounding to whole seconds takes out the frame length: checks
    // at 0, 120.02 and 240.03 give 120 and 120. Fewer than two times give an empty list.
    static std::vector<double> Gaps(const std::vector<double>& at)
    {
        std::vector<double> gaps;
        for (std::size_t i = 1; i < at.size(); ++i)
            gaps.push_back(std::round(at[i] - at[i - 1]));
        return gaps;
    }
};

TEST_F(CheckLoopTest, TheFirstLoginChecksAtOnceThenEveryTwoMinutes)
{
    const double start = Time::timeAsDouble();
    StartLoop();
    // Checks are due at 0, 120, 240 and 360, so 370 seconds cover three full gaps with 10 to
    // spare.
    const std::vector<double> at = Run(370);
    ASSERT_FALSE(at.empty());
    EXPECT_NEAR(at[0], start, 1e-9);
    EXPECT_EQ(Gaps(at), (std::vector<double>{120, 120, 120}));
}

TEST_F(CheckLoopTest, APayBackShortensTheWaitWhichThenGrowsBackAndSurvivesALogout)
{
    StartLoop();
    Run(10);
    ZevonPayBack(*wrapper, Text(""));  // its own check, at once
    // Counted from the start, the pay-back comes at 10 and its check goes out at once. The loop
    // follows at 30, 90, 180 and 300, and this run ends at 310.
    std::vector<double> at = Run(300); // the loop: 30 after its previous check, then 60, 90, 120
    ASSERT_GE(at.size(), 4u);
    at.erase(at.begin()); // the pay-back's check
    EXPECT_EQ(Gaps(at), (std::vector<double>{60, 90, 120}));

    // A logout 40 s after another pay-back: the wait is 60 by then, and the next login keeps it.
    ZevonPayBack(*wrapper, Text(""));
    // The second pay-back is at 310 and the loop's check at 330, 30 after the one at 300. The
    // logout at 350 therefore falls into a wait of 60.
    Run(40);
    wrapper->ZevClear();
    Run(5);
    // The first check, the two pay-backs' own and the loop's 30 s after the second: none while logged out.
    EXPECT_EQ(server->Count(checkName), static_cast<int>(at.size()) + 4);
    StartLoop();
    // The new login checks at once and goes on with the kept wait: 60, 90 and 120 add up to 270,
    // just inside the 275 seconds.
    EXPECT_EQ(Gaps(Run(275)), (std::vector<double>{60, 90, 120}));
}
} // namespace
} // namespace zev::testing
