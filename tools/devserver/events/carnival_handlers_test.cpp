/*
 * Drives the registered carnival handlers through named requests and checks their replies, the
 * stored claims and the gold paid. One fixture registers an activity made from a title plus a
 * script activity; the other registers two task activities and a ranking, with players the tests
 * store themselves. Claims persist within a test, so the order of its requests matters.
 */
#include "core/crypto/base64.h"
#include "devserver/events/carnival_handlers.h"
#include "devserver/server/handler_testing.h"
#include "devserver/store/account_store.h"
#include "devserver/store/player_store.h"
#include "protocol/codec.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
// Activity 1 comes from the title and has a reached and an open row; activity 9 has type 4, which
// no goal kind covers, so it brings no goal list.
class CarnivalHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open("zhou");
        session.zone = "zone1";
        CarnivalActivity script;
        script.activityID = 9;
        script.activityType = 4;
        script.title = "Lantern riddles";
        auto activities = CarnivalOfTitles({"Lantern night"});
        activities.push_back(script);
        RegisterCarnivalHandlers(table, activities);
    }

    TotalDataResp List() { return Ask<TotalDataResp>("getActivityList", firstJiaNianHuaReq{}); }

    // Asks for a fresh list at each call, so it shows the claims stored up to that moment. Index 0
    // is the title's activity, the one goal activity this fixture registers.
    std::vector<int32_t> Statuses()
    {
        std::vector<int32_t> out;
        const TotalDataResp list = List();
        for (const auto& row : list.rightdata->firstactivitylist[0]->firstsinglelist)
            out.push_back(row->ReceivedStatus);
        return out;
    }

    static rightActivityClickReq Click(int32_t activity, int32_t gift)
    {
        rightActivityClickReq request;
        request.activityID = activity;
        request.giftID = gift;
        return request;
    }
};

// Expects two activities on the left but one goal list on the right, since type 4 has no goal
// rows. The states 1 and 0 come from counts of 1 of 1 and 1 of 10.
TEST_F(CarnivalHandlersTest, TheListCarriesEachActivityWithTheRowsClaimStates)
{
    const TotalDataResp list = List();
    ASSERT_TRUE(list.leftdata && list.rightdata);
    ASSERT_EQ(list.leftdata->leftsingledata.Count(), 2u);
    EXPECT_EQ(list.leftdata->leftsingledata[0]->activityTitle, "Lantern night");
    EXPECT_EQ(list.leftdata->leftsingledata[0]->activityType, 6);
    EXPECT_EQ(list.leftdata->leftsingledata[1]->activityType, 4);
    ASSERT_EQ(list.rightdata->firstactivitylist.Count(), 1u);
    EXPECT_EQ(Statuses(), (std::vector<int32_t>{1, 0}));
}

// The cases run in order against one player: the second repeats the first to meet the stored
// claim, and the third asks for a row at 1 of 10.
TEST_F(CarnivalHandlersTest, AReachedRowPaysItsGoldOnceAndAnOpenOneNothing)
{
    const struct
    {
        int32_t gift;
        bool success;
        int32_t status;
        int32_t goldGain;
    } cases[] = {{1, true, 2, 30}, {1, false, 2, 0}, {2, false, 0, 0}};
    // No gold is known before the first reply, so that reply sets the starting point and the gains
    // are compared from the second case on.
    int32_t gold = -1;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.gift);
        const auto reply = Ask<ZevGetHuoDongGiftResp>("GetNewAccPayGift", Click(1, c.gift));
        EXPECT_EQ(reply.success, c.success);
        ASSERT_TRUE(reply.gift && reply.playerInfo);
        EXPECT_EQ(reply.gift->ReceivedStatus, c.status);
        if (gold >= 0)
        {
            EXPECT_EQ(reply.playerInfo->gold, gold + c.goldGain);
        }
        gold = reply.playerInfo->gold;
    }
    EXPECT_EQ(Statuses(), (std::vector<int32_t>{2, 0}));
}

// The three requests miss in different ways: another kind's request for an existing row, a gift id
// the activity lacks, and an activity id that is not registered. The states afterwards show that
// no claim was stored.
TEST_F(CarnivalHandlersTest, AClaimOfAnotherKindOrAnUnknownRowIsRefused)
{
    for (const auto& [name, request] : std::vector<std::pair<std::string, rightActivityClickReq>>{
             {"GetNewDailyPayGift", Click(1, 1)}, {"GetNewAccPayGift", Click(1, 7)}, {"GetNewAccPayGift", Click(5, 1)}})
        EXPECT_NE(Refused(name, request), 0) << name;
    EXPECT_EQ(Statuses(), (std::vector<int32_t>{1, 0}));
}

TEST_F(CarnivalHandlersTest, TheScriptActivitysPayloadIsBase64OfAMessage)
{
    SigleActivityReq request;
    request.type = 4;
    const auto reply = Ask<SigleActivityResp>("getSigleActivity", request);
    EXPECT_EQ(reply.type, 4);
    auto bytes = Base64Decode(reply.datas.str());
    ASSERT_TRUE(bytes);
    SigleActivityReq payload;
    payload.type = 4;
    EXPECT_EQ(*bytes, Serialize(payload));
}

/// The task activities of both kinds and a ranking, for players the tests store.
class CarnivalTaskRankHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open();
        CarnivalActivity daily;
        daily.activityID = 11;
        daily.activityType = 18;
        daily.rows = {{1, 1, 1, 20}, {2, 0, 3, 40}};
        // Copies the first activity and then replaces id, type and rows; the new id also keeps the
        // claims of both apart, as they share one claim name.
        CarnivalActivity weekly = daily;
        weekly.activityID = 12;
        weekly.activityType = 19;
        weekly.rows = {{1, 2, 2, 15}};
        CarnivalActivity ranking;
        ranking.activityID = 13;
        ranking.activityType = 10;
        RegisterCarnivalHandlers(table, {daily, weekly, ranking});
    }

    /// Logs the account in with that level and 100 gold stored in zone1; its id.
    int64_t Player(const char* name, int32_t level)
    {
        // The account logged in last is the one whose requests follow, so a test calls this last
        // for the player who is to ask.
        const int64_t id = LogIn(name);
        session.zone = "zone1";
        PlayerState state;
        state.nickName = name;
        state.level = level;
        state.gold = 100;
        EXPECT_TRUE(PlayerStore(*database).Save(id, "zone1", state));
        return id;
    }

    TotalDataResp List() { return Ask<TotalDataResp>("getActivityList", firstJiaNianHuaReq{}); }

    static GetHuoDongTaskGiftReq Task(int32_t activity, int32_t taskType, int32_t receivedType)
    {
        GetHuoDongTaskGiftReq request;
        request.activityID = activity;
        request.giftID = taskType;
        // The handler refuses a sub-task other than 0.
        request.subTaskId = 0;
        request.receivedType = receivedType;
        return request;
    }
};

// Gold starts at 100: the first claim adds 20 for 120, the repeat and the task at 0 of 3 add
// nothing, and the second activity's 15 brings 135.
TEST_F(CarnivalTaskRankHandlersTest, AReachedTaskPaysOnceUnderItsKindsReceivedTypeAndOthersAreRefused)
{
    Player("zhou", 20);
    const struct
    {
        GetHuoDongTaskGiftReq request;
        bool success;
        int32_t status; // the task's state the reply gives
        int32_t gold;   // the player's gold after it
    } cases[] = {
        {Task(11, 1, 1), true, 2, 120},
        {Task(11, 1, 1), false, 2, 120}, // once
        {Task(11, 2, 1), false, 0, 120}, // below its need count
        {Task(12, 1, 2), true, 2, 135},  // the second kind claims with 2
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.request.activityID) + ":" + std::to_string(c.request.giftID));
        const auto reply = Ask<ZevGetHuoDongGiftResp>("GetDailyTaskGift", c.request);
        ASSERT_TRUE(reply.gift && reply.playerInfo);
        EXPECT_EQ(reply.success, c.success);
        EXPECT_EQ(reply.gift->ReceivedStatus, c.status);
        EXPECT_EQ(reply.playerInfo->gold, c.gold);
    }
    // In order: type 19 claimed with 1, type 18 claimed with 2, a row id that does not exist, and
    // a ranking, which is no task activity.
    for (const auto& request : {Task(12, 1, 1), Task(11, 1, 2), Task(11, 9, 1), Task(13, 1, 1)})
        EXPECT_NE(Refused("GetDailyTaskGift", request), 0) << request.activityID << ":" << request.receivedType;

    const TotalDataResp list = List();
    ASSERT_EQ(list.rightdata->fifthSingleActivity.Count(), 2u);
    std::vector<std::vector<int32_t>> states;
    for (const auto& activity : list.rightdata->fifthSingleActivity)
    {
        states.emplace_back();
        for (const auto& task : activity->fifthSinglelist)
            states.back().push_back(task->ReceivedStatus);
    }
    EXPECT_EQ(states, (std::vector<std::vector<int32_t>>{{2, 0}, {2}}));
    EXPECT_EQ(list.rightdata->fifthSingleActivity[0]->fifthSinglelist[1]->taskType, 2);
}

// The players are stored out of level order, so the expected order 50, 30, 20 comes from the sort.
// The asker has level 20, which gives him place 3.
TEST_F(CarnivalTaskRankHandlersTest, ARankingListsTheZonesPlayersByLevelWithTheirIdsAndTheAskersPlace)
{
    const int64_t second = Player("wei", 30);
    const int64_t first = Player("shu", 50);
    Player("zhou", 20);
    const TotalDataResp list = List();
    ASSERT_EQ(list.rightdata->secondactivitylist.Count(), 1u);
    const auto& ranking = list.rightdata->secondactivitylist[0];
    EXPECT_EQ(ranking->activityID, 13);
    EXPECT_EQ(ranking->myRank, 3);
    ASSERT_EQ(ranking->secondsinglelist.Count(), 3u);
    const auto& top = ranking->secondsinglelist[0];
    EXPECT_EQ(top->rank, 1);
    EXPECT_EQ(top->nickName, "shu");
    ASSERT_TRUE(top->playerBaseInfo);
    EXPECT_EQ(top->playerBaseInfo->playerID.str(), PlayerIdOf(first));
    EXPECT_EQ(ranking->secondsinglelist[1]->playerBaseInfo->playerID.str(), PlayerIdOf(second));
    EXPECT_EQ(ranking->secondsinglelist[2]->nickName, "zhou");
}
} // namespace
} // namespace zev::devserver
