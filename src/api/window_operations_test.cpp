/*
 * Checks the windows' operations against a scripted server, and the facade's per-player counters
 * directly. The request tests share one path: call the operation, run frames until the request is
 * open under its name, inspect it or script a reply, then look at the callback and the facade's
 * state. Table tests repeat this in a loop, so each round has to clear its request or reset the
 * state it compares. The counter tests need no server: they set fields through FacadeFields, call
 * the wrapper's named operations and read the result back through PlayerFields.
 */
#include "api/api_testing.h"
#include "api/city/city_services_api.h"
#include "api/city/inventory_api.h"
#include "api/city/session_windows_api.h"
#include "api/events/carnival_windows_api.h"
#include "api/facade_fields.h"
#include "api/generals/generals_windows_api.h"
#include "api/generals/horse_page_api.h"
#include "api/modes/battle_view_api.h"
#include "api/social/friends_api.h"
#include "api/social/legion_api.h"
#include "api/social/social_windows_api.h"
#include "protocol/messages/account.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/social.h"
#include "protocol/messages/startup.h"
#include "protocol/messages/zone.h"

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace zev::testing
{
namespace
{
class WindowOperationsTest : public FacadeTest
{
protected:
    // A request need not be open right after the call, so this runs up to ten frames and stops as
    // soon as the name is found. A request that is already open costs no frame. The result is null
    // if nothing went out, which callers that use it must check first.
    std::shared_ptr<ScriptedServer::Sent> SentAs(const std::string& url)
    {
        for (int i = 0; i < 10 && !server->Open(url); ++i)
            Frame();
        return server->Open(url);
    }
    // Takes the request off the server and gives the facade two frames to finish with it. The next
    // round may use the same name, as the two RefuseOnce cases do, and must not find the old
    // request.
    void Settle(const std::string& url)
    {
        server->Drop(url);
        Frames(2);
    }
};

// One row of the flags test: the name the request must go out under, the call that sends it and
// the two flags expected on it.
struct OperationCase
{
    const char* url;
    std::function<void(ZevHttpWrapper&)> send;
    bool showLoading;
    bool retry;
};
} // namespace

// Callbacks are null because only the outgoing request matters here. realNameAuth is the one row
// whose two flags differ, showing the busy indicator without retry, so it would reveal the flags
// being swapped.
TEST_F(WindowOperationsTest, EachWindowOperationGoesOutUnderItsNameWithItsFlags)
{
    const OperationCase cases[] = {
        {"getCenterNotice", [](ZevHttpWrapper& f) { ZevGetCenterNotice(f, nullptr); }, false, false},
        {"playerFeedback", [](ZevHttpWrapper& f) { ZevPlayerFeedback(f, MakeRef<UpdateBugReq>(), nullptr); }, false,
         false},
        {"repassword", [](ZevHttpWrapper& f) { ZevRepassword(f, MakeRef<ZevChangePasswordReq>(), nullptr); }, true,
         true},
        {"InitLegion", [](ZevHttpWrapper& f) { ZevInitLegion(f, nullptr); }, true, true},
        {"SnowManInit", [](ZevHttpWrapper& f) { ZevSnowManInit(f, nullptr); }, true, true},
        {"getActivityList", [](ZevHttpWrapper& f) { ZevGetActivityList(f, nullptr); }, true, true},
        {"EnterCreateRole",
         [](ZevHttpWrapper& f) { ZevEnterCreateRole(f, MakeRef<ZevEnterCreateRoleReq>(), nullptr); }, false, false},
        {"realNameAuth", [](ZevHttpWrapper& f) { ZevRealNameAuth(f, MakeRef<RealNameReq>(), nullptr); }, true, false},
        {"gamequit", [](ZevHttpWrapper& f) { ZevGameQuit(f, nullptr, nullptr); }, false, false},
        {"horseDecomposeBatch",
         [](ZevHttpWrapper& f) { ZevHorseDecomposeBatch(f, MakeRef<ZevBatchHorseDecomposeReq>(), nullptr); }, true,
         true},
        {"RewardAll", [](ZevHttpWrapper& f) { ZevRewardAll(f, nullptr); }, true, true},
        {"GetDailyTaskGift",
         [](ZevHttpWrapper& f) { ZevGetDailyTaskGift(f, MakeRef<GetHuoDongTaskGiftReq>(), nullptr); }, true, true},
        {"CrossPvpBattleEnd",
         [](ZevHttpWrapper& f) { ZevCrossPvpBattleEnd(f, MakeRef<ZevCrossPvpBattleEndReq>(), nullptr, nullptr); },
         true, true},
    };
    for (const OperationCase& c : cases)
    {
        c.send(*wrapper);
        const auto sent = SentAs(c.url);
        // A fatal check, since the lines below dereference the result. The first operation that is
        // not sent therefore ends the whole test.
        ASSERT_TRUE(sent) << c.url;
        EXPECT_EQ(sent->showLoading, c.showLoading) << c.url;
        EXPECT_EQ(sent->retry, c.retry) << c.url;
        Settle(c.url);
    }
}

TEST_F(WindowOperationsTest, TheRequestCarriesWhatTheOperationIsGiven)
{
    // Set before any send, because the quit request at the end is expected to carry this id.
    FacadeState(*wrapper).playerInfo->playerId = Text("p1");
    auto ids = List<Text>::New();
    ids.Add(Text("a"));
    ids.Add(Text("b"));
    ZevDeleteFriends(*wrapper, ids, nullptr);
    // Called for the frames it runs. The request itself is read below by its message type.
    SentAs("DeleteFriend");
    const auto* deleted = server->Request<ZevDeleteFriendReq>("DeleteFriend");
    ASSERT_TRUE(deleted);
    // The count is checked fatally before the second id is read by index.
    ASSERT_EQ(deleted->ids.Count(), 2u);
    EXPECT_EQ(deleted->ids[1].str(), "b");
    Settle("DeleteFriend");

    ZevGameQuit(*wrapper, nullptr, nullptr);
    SentAs("gamequit");
    const auto* quit = server->Request<ServerAccept>("gamequit");
    ASSERT_TRUE(quit);
    EXPECT_EQ(quit->accStr.str(), "p1"); // the server learns who leaves
    Settle("gamequit");
}

// Each row pairs a send with a reader that turns one field of the request into a string, so that
// ids, numbers and account strings can be compared in a single loop.
TEST_F(WindowOperationsTest, TheLegionFriendHorseAndEventSendsGoOutUnderTheirNamesWithWhatTheyAreGiven)
{
    // The sends that name the building or donating player are expected to take the id from this
    // record, as their calls are given none.
    FacadeState(*wrapper).playerInfo->playerId = Text("p1");
    const struct
    {
        const char* url;
        std::function<void(ZevHttpWrapper&)> send;
        std::function<std::string(const ScriptedServer&)> body;
        std::string want;
    } cases[] = {
        {"RefuseOnce", [](ZevHttpWrapper& f) { ZevRefuseOnce(f, Text("p2"), nullptr); },
         [](const ScriptedServer& s) { return s.Request<ZevSingleReq>("RefuseOnce")->playerId.str(); }, "p2"},
        // Refusing every application is the single refusal with no player.
        {"RefuseOnce", [](ZevHttpWrapper& f) { ZevRefuseAll(f, nullptr); },
         [](const ScriptedServer& s) { return s.Request<ZevSingleReq>("RefuseOnce")->playerId.str(); }, ""},
        {"SearchFriend", [](ZevHttpWrapper& f) { ZevSearchFriend(f, Text("liu"), nullptr); },
         [](const ScriptedServer& s) { return s.Request<ZevSingleReq>("SearchFriend")->playerId.str(); }, "liu"},
        {"donate",
         [](ZevHttpWrapper& f)
         {
             auto req = MakeRef<ZevDonateReq>();
             req->armyId = 7;
             ZevLegionDonate(f, req, nullptr);
         },
         [](const ScriptedServer& s) { return std::to_string(s.Request<ZevDonateReq>("donate")->armyId); }, "7"},
        {"InitLegionTech", [](ZevHttpWrapper& f) { ZevInitLegionTech(f, nullptr); },
         [](const ScriptedServer& s) { return s.Request<ServerAccept>("InitLegionTech")->accStr.str(); }, ""},
        {"horseDetail",
         [](ZevHttpWrapper& f)
         {
             auto req = MakeRef<ZevHorseDetailReq>();
             req->horseId = 3;
             ZevHorseDetail(f, req, nullptr);
         },
         [](const ScriptedServer& s) { return std::to_string(s.Request<ZevHorseDetailReq>("horseDetail")->horseId); },
         "3"},
        // The builds say who builds.
        {"BuildSnowMan", [](ZevHttpWrapper& f) { ZevBuildSnowMan(f, nullptr); },
         [](const ScriptedServer& s) { return s.Request<ServerAccept>("BuildSnowMan")->accStr.str(); }, "p1"},
        {"allOfTheArmedForcesDonate", [](ZevHttpWrapper& f) { ZevAllOfTheArmedForcesDonate(f, nullptr); },
         [](const ScriptedServer& s) { return s.Request<ServerAccept>("allOfTheArmedForcesDonate")->accStr.str(); },
         "p1"},
        {"GetNewLianXuGift",
         [](ZevHttpWrapper& f)
         {
             auto req = MakeRef<rightActivityClickReq>();
             req->giftID = 9;
             ZevGetNewLianXuGift(f, req, nullptr);
         },
         [](const ScriptedServer& s)
         { return std::to_string(s.Request<rightActivityClickReq>("GetNewLianXuGift")->giftID); },
         "9"},
    };
    for (const auto& c : cases)
    {
        c.send(*wrapper);
        // The row's reader dereferences the request it looks up, so a missing request has to stop
        // the test first.
        ASSERT_TRUE(SentAs(c.url)) << c.url;
        EXPECT_EQ(c.body(*server), c.want) << c.url;
        Settle(c.url);
    }
}

TEST_F(WindowOperationsTest, AWindowsOwnSendHandsANullReplyToTheCaller)
{
    int calls = 0;
    // A null reply adds 1 and a real one 10, so a total of 1 means exactly one call with null. Two
    // null calls would give 2 and a missing call 0.
    ZevCheckApplies(*wrapper, [&](const Ref<ZevInitApplyResp>& reply) { calls += reply ? 10 : 1; });
    SentAs("CheckApplies");
    server->Reply<ZevInitApplyResp>("CheckApplies", Ref<ZevInitApplyResp>());
    Frames(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(WindowOperationsTest, APowerGiftCopiesThePlayerRecordBeforeTheCallerHearsIt)
{
    FacadeState(*wrapper).playerInfo->gold = 1;
    // Three outcomes stay apart: -1 means the callback never ran, 1 that it ran before the fold,
    // and 40 that the record was already updated.
    int goldSeen = -1;
    ZevSingleGain(*wrapper, Text("friend"),
                  [&](const Ref<ZevGainResp>&) { goldSeen = FacadeState(*wrapper).playerInfo->gold; });
    SentAs("SingleGain");
    auto reply = MakeRef<ZevGainResp>();
    reply->playerInfo = MakeRef<ZevPlayerInfo>();
    reply->playerInfo->gold = 40;
    server->Reply("SingleGain", reply);
    // No frames are run first, so the callback must have been called by the time Reply returns.
    EXPECT_EQ(goldSeen, 40);
}

// Both rows send a player record with 40 gold, so only the status decides whether the held value
// of 1 changes. The caller must hear both replies.
TEST_F(WindowOperationsTest, ALegionDuelCopiesThePlayerRecordOnlyWhenItWasFought)
{
    const struct
    {
        int32_t status;
        int32_t gold;
    } cases[] = {{ZevLegionBattleStatus::status_success, 40}, {ZevLegionBattleStatus::status_NoCount, 1}};
    for (const auto& c : cases)
    {
        // Reset in each round: the successful case leaves 40 behind, which the second case would
        // otherwise mistake for a fold of its own.
        FacadeState(*wrapper).playerInfo->gold = 1;
        bool heard = false;
        ZevLegionBattle(*wrapper, Text("opp"), [&](const Ref<ZevLegionBattleResp>&) { heard = true; });
        SentAs("LegionBattle");
        auto reply = MakeRef<ZevLegionBattleResp>();
        reply->status = c.status;
        reply->playerInfo = MakeRef<ZevPlayerInfo>();
        reply->playerInfo->gold = 40;
        server->Reply("LegionBattle", reply);
        Frames(2);
        EXPECT_TRUE(heard) << c.status;
        EXPECT_EQ(FacadeState(*wrapper).playerInfo->gold, c.gold) << c.status;
    }
}

TEST_F(WindowOperationsTest, AnActivatedBookTechniqueFoldsTheSpentStackOnlyWhenAccepted)
{
    // Status 0 is the accepted one, and the refused 1 has to go first. The accepted reply leaves
    // three books in the inventory, so in the other order the refused case would find 3 where it
    // expects 0.
    for (const int32_t status : {1, 0})
    {
        bool heard = false;
        ZevBookTechActive(*wrapper, MakeRef<ZevBookTechActiveReq>(),
                          [&](const Ref<ZevBookTechActivrResp>&) { heard = true; });
        SentAs("BookTechActive");
        auto reply = MakeRef<ZevBookTechActivrResp>();
        reply->status = status;
        reply->bookTech = MakeRef<ZevBookTech>();
        reply->bookItem = MakeRef<ZevPackageItemInfo>();
        reply->bookItem->itemId = Text("book_1");
        reply->bookItem->count = 3;
        server->Reply("BookTechActive", reply);
        Frames(2);
        EXPECT_TRUE(heard) << status;
        const Ref<ZevPackageItemInfo> held = ZevGetPackageItem(*wrapper, Text("book_1"));
        // A missing stack counts as 0, so the refused reply passes only if book_1 was not added.
        EXPECT_EQ(held ? held->count : 0, status == 0 ? 3 : 0) << status;
    }
}

// The power gain folds the player record on the way, so this covers a null reply passing that step
// as well as reaching the caller.
TEST_F(WindowOperationsTest, ANullReplyStillReachesTheCaller)
{
    int calls = 0;
    ZevGainAll(*wrapper, [&](const Ref<ZevGainResp>& reply) { calls += reply ? 10 : 1; });
    SentAs("GainAll");
    server->Reply<ZevGainResp>("GainAll", Ref<ZevGainResp>());
    Frames(2);
    EXPECT_EQ(calls, 1);
}
// Windows cannot reach the per-player fields as the facade's own members.
static_assert(!std::is_convertible_v<ZevHttpWrapper*, FacadePlayerFields*>);
// is_convertible is also false for a base that is not accessible, so a private base passes. Making
// the fields a public base would break the build here.
static_assert(!std::is_convertible_v<ZevHttpWrapper&, FacadePlayerFields&>);

namespace
{
using FacadeFieldsTest = FacadeTest;
} // namespace

// A counted fight moves one from left to done: 2 and 0 become 1 and 1. With none left the count
// stays at 0 and does not go to -1, and outside hosting both numbers stay as they were.
TEST_F(FacadeFieldsTest, AHostedFightCountsOnlyWhileHostingWithFightsLeft)
{
    const struct
    {
        bool hosting;
        int32_t left;
        int32_t leftAfter;
        int32_t doneAfter;
    } cases[] = {{true, 2, 1, 1}, {true, 0, 0, 0}, {false, 2, 2, 0}};
    for (const auto& c : cases)
    {
        // All three fields are set in every round, since the wrapper is shared and the first row
        // leaves one fight done.
        FacadePlayerFields& fields = FacadeFields(*wrapper);
        fields.InHostingFight = c.hosting;
        fields.HostingFightCount = c.left;
        fields.HostingHadFightCount = 0;
        wrapper->CountHostedFight();
        EXPECT_EQ(wrapper->PlayerFields().HostingFightCount, c.leftAfter) << c.hosting << c.left;
        EXPECT_EQ(wrapper->PlayerFields().HostingHadFightCount, c.doneAfter) << c.hosting << c.left;
    }
}

TEST_F(FacadeFieldsTest, AHostingRefreshIsSpentOnlyWhileSomeAreLeft)
{
    FacadeFields(*wrapper).HostingRefreshCount = 1;
    wrapper->SpendHostingRefresh();
    // The second call finds no refresh left and must leave the count at 0, not -1.
    wrapper->SpendHostingRefresh();
    EXPECT_EQ(wrapper->PlayerFields().HostingRefreshCount, 0);
}

TEST_F(FacadeFieldsTest, AHostedWinCountsOnlyWhileHosting)
{
    // The same call is made with the flag off and then on, so the flag alone explains why the
    // count stays at 0 and then becomes 1.
    FacadeFields(*wrapper).InHostingFight = false;
    wrapper->CountHostedWin();
    EXPECT_EQ(wrapper->PlayerFields().HostingWinCount, 0);
    FacadeFields(*wrapper).InHostingFight = true;
    wrapper->CountHostedWin();
    EXPECT_EQ(wrapper->PlayerFields().HostingWinCount, 1);
    wrapper->StopHosting();
    // Stopping is checked through the stop flag alone. Whether hosting itself has ended is not
    // tested here.
    EXPECT_TRUE(wrapper->PlayerFields().StopHostingFight);
}

// In the dictionary true stands for an offered trade and false for a paid one. Trade 7 is paid
// before it was ever offered, and the later offer must not turn it back to true.
TEST_F(FacadeFieldsTest, AnOfferedTradeKeepsItsStateAndAPaidOneIsMarked)
{
    wrapper->PayConditionTrade(7);
    wrapper->OfferConditionTrade(7); // already known: stays paid
    wrapper->OfferConditionTrade(8);
    // at() throws for an unknown key, so these lines also prove that both trades were entered.
    EXPECT_FALSE(wrapper->PlayerFields().allConditionTradeDic.at(7));
    EXPECT_TRUE(wrapper->PlayerFields().allConditionTradeDic.at(8));
}
} // namespace zev::testing
