/*
 * Exercises the power dialog against a fake server, with alerts, toasts and requested windows
 * recorded by the base fixture. SetUp gives a player on VIP level 2, a cached offer of 120 power
 * for 50 gold with one purchase made, and power 5 of 10. The tests open the dialog on this state,
 * change single player fields and call its methods or handlers directly. Time passes only when a
 * test steps the engine, which makes the routine's one-second wait testable.
 */
#include "api/state_testing.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/sys_info.h"
#include "shop/quick/buypower_zev_ui_manager.h"
#include "shop/quick/quick_testing.h"

#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
std::string BuypowerLabelText(const Handle<ui::Label>& label)
{
    return label ? label->text() : std::string("<none>");
}

// A missing object counts as not shown, and activeSelf ignores whether its parents are active.
bool Shown(const Handle<GameObject>& object)
{
    return object && object->activeSelf();
}

class BuyPowerTest : public QuickBuyTest
{
protected:
    void SetUp() override
    {
        QuickBuyTest::SetUp();
        Player().VipLevel = 2;
        // Level 2 allows 5 purchases and level 1 allows 2, so taking the wrong row would change
        // the limit. No row exists above level 2.
        Rules().buyCountList = List<Ref<ZevBuyCount>>{Row(1, 2), Row(2, 5)};
        auto cached = MakeRef<BuyResp>();
        cached->price = 50;
        cached->num = 120;
        cached->buyCount = 1;
        // The offer goes into the pay cache before any dialog opens, so the tests can click
        // without answering an opening request first.
        facade->State().payCache->ZevUpdateBuyPower(cached);
        Player().power = 5;
        Player().maxPower = 10;
        testing::SetPlayerField(*facade, &FacadePlayerFields::nextPowerTime, 100000);
    }

    static Ref<ZevBuyCount> Row(int32_t vip, int32_t pveCount)
    {
        auto row = MakeRef<ZevBuyCount>();
        row->vip = vip;
        row->pveCount = pveCount;
        return row;
    }

    buypowerZevUIManager* OpenDialog(std::function<void()> onUpdate = nullptr)
    {
        // Without a callback no parameters are passed at all, which exercises the dialog's
        // fallback to the top bar.
        if (!onUpdate)
            return Open<buypowerZevUIManager>("ui_win_buypower");
        auto pars = UIManager::Pars::New();
        pars.Add(ActionPar(std::move(onUpdate)));
        return Open<buypowerZevUIManager>("ui_win_buypower", pars);
    }
};
} // namespace

TEST_F(BuyPowerTest, TheDayLimitComesFromThePlayersVipRowAndIsZeroWithout)
{
    auto* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(buypowerZevUIManager::Limit(), 5);
    EXPECT_EQ(BuypowerLabelText(dialog->countLabel), "buyPower_todayCount"); // the key has no text: no numbers to fill
    Player().VipLevel = 7;
    EXPECT_EQ(buypowerZevUIManager::Limit(), 0);
    // Without a row nothing is bought: the click offers the VIP-up road.
    dialog->InitValue();
    // One purchase against a limit of 0 takes the count branch, so the alert appears and no
    // request may be open.
    dialog->OnBuyBtnZevClick(Variant());
    EXPECT_EQ(alerts, std::vector<std::string>{"tip/buypowercountnotenough"});
    EXPECT_EQ(server->Open("BuyPower"), nullptr);
}

TEST_F(BuyPowerTest, TheNextPointAndFullPowerTimes)
{
    auto* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    // The next point stays at 100 s in each case, and the full time adds one step less than the
    // missing points. At power 0 of 10 that is 100 + 9 * 360 = 3340 s, or 00:55:40.
    const struct
    {
        int32_t power;
        const char* next;
        const char* full;
    } cases[] = {
        {5, "00:01:40", "00:25:40"}, // 100 s + 4 points of 6 minutes
        {9, "00:01:40", "00:01:40"}, // one below the maximum: full with the next point
        {0, "00:01:40", "00:55:40"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.power);
        Player().power = c.power;
        // ShowTime is called directly, so the texts do not depend on when the routine last ran.
        EXPECT_TRUE(dialog->ShowTime());
        EXPECT_EQ(BuypowerLabelText(dialog->nextLabel), c.next);
        EXPECT_EQ(BuypowerLabelText(dialog->fullLabel), c.full);
        EXPECT_TRUE(Shown(dialog->nextRow));
        EXPECT_FALSE(Shown(dialog->fullHint));
    }
}

TEST_F(BuyPowerTest, AtFullPowerTheHintShowsAndTheTimerEndsUntilTheDialogIsEnabledAgain)
{
    Player().power = 12; // bought beyond the maximum
    auto* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    // Gives the routine started on enabling its first pass, in which it sees full power and ends.
    StepFrames(3);
    EXPECT_TRUE(Shown(dialog->fullHint));
    EXPECT_FALSE(Shown(dialog->nextRow));
    EXPECT_FALSE(Shown(dialog->fullRow));
    // The routine ended: spent power does not bring the rows back while the dialog stays enabled.
    Player().power = 3;
    // Three seconds exceed the routine's one-second wait, so a routine still alive would have
    // brought the rows back by now.
    for (int i = 0; i < 10; ++i)
        engine.Step(0.3f); // three seconds of the virtual clock

    EXPECT_TRUE(Shown(dialog->fullHint));
    // Enabling starts a new routine, which reads the lowered power of 3 and swaps the hint for the
    // rows.
    dialog->ZevDoEnable();
    StepFrames(2);
    EXPECT_FALSE(Shown(dialog->fullHint));
    EXPECT_TRUE(Shown(dialog->nextRow));
}

TEST_F(BuyPowerTest, APurchaseSendsAndAGrantReportsTheSpendToastsAndRefreshesTheOpener)
{
    int updates = 0;
    auto* dialog = OpenDialog([&updates] { ++updates; });
    ASSERT_NE(dialog, nullptr);
    dialog->OnBuyBtnZevClick(Variant());
    ASSERT_NE(server->Open("BuyPower"), nullptr);
    EXPECT_TRUE(BridgeRecorder::CallsOf("consume").empty()) << "nothing is spent before the server answers";
    auto reply = MakeRef<BuyPowerResp>();
    reply->resp = MakeRef<BuyResp>();
    reply->resp->success = true;
    // The reply's price of 100 differs from the 50 paid, so the checks below can tell the price at
    // the click from the next one.
    reply->resp->price = 100;
    reply->resp->num = 120;
    reply->resp->buyCount = 2;
    reply->playerInfo = MakeRef<ZevPlayerInfo>(Player());
    reply->playerInfo->gold = 450;
    reply->playerInfo->power = 125;
    Answer<BuyPowerResp>("BuyPower", reply);
    const auto consume = BridgeRecorder::CallsOf("consume");
    ASSERT_EQ(consume.size(), 1u);
    // The spend is the 50 shown at the click, although buyResp already holds 100 by now.
    EXPECT_EQ(consume[0].args[5], Variant(int32_t{50}));
    EXPECT_EQ(consume[0].args[6], Variant(std::string("BuyPower")));
    EXPECT_EQ(consume[0].args[7], Variant(int32_t{450})); // the gold the grant left
    EXPECT_EQ(toasts, std::vector<std::string>{"buySuccess"});
    // The opener is refreshed exactly once per purchase, and not on opening.
    EXPECT_EQ(updates, 1);
    ASSERT_NE(dialog->buyResp, nullptr);
    EXPECT_EQ(dialog->buyResp->buyCount, 2);
    EXPECT_EQ(dialog->buyResp->price, 100);
}

TEST_F(BuyPowerTest, ShortGoldOffersRechargeAndSendsNothing)
{
    // One below the cached price of 50, the highest amount that must still be refused.
    Player().gold = 49;
    auto* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->OnBuyBtnZevClick(Variant());
    EXPECT_EQ(alerts, std::vector<std::string>{"BuyTitle/buy_gold"});
    EXPECT_EQ(server->Open("BuyPower"), nullptr);
    EXPECT_TRUE(BridgeRecorder::CallsOf("consume").empty());
    ASSERT_TRUE(lastSure);
    // Pressing the alert's confirm button runs the recharge callback; Settle then lets the window
    // request come through.
    lastSure();
    Settle();
    EXPECT_EQ(requested, std::vector<std::string>{"ui_win_pay"});
}
} // namespace zev::testing
