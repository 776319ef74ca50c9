/*
 * Sends the country task, daily task and fight box requests through the handler table and checks
 * the replies. Both handler sets are registered, because the progress shown here comes from fights
 * reported with CountryWarBattleEnd, which the nation war set answers. The usual course is to read
 * the starting state, fight, read again, claim, and then claim once more to see that nothing is
 * paid twice. The fixture's `now` is the request clock and stands still unless a test moves it.
 */
#include "devserver/nationwar/country_task_handlers.h"
#include "devserver/nationwar/nation_war_handlers.h"
#include "devserver/server/handler_testing.h"
#include "protocol/messages/envelope.h"
#include "protocol/messages/nation_war.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/nation_war_task.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/signin.h"

#include <gtest/gtest.h>

namespace zev::devserver
{
namespace
{
class CountryTaskHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        // The clock counts milliseconds from midnight UTC here; the 23 hours expected as leaveTime
        // in the first test rest on this value.
        now = 3'600'000; // one in the morning
        starters = {GeneralRecord{}};
        starters[0].name = "liubei";
        Open("liubei");
        RegisterNationWarHandlers(table);
        RegisterCountryTaskHandlers(table);
    }

    // Reports a finished battle for city 2 with no CountryWarStartBattle before it, so a test
    // needs no army token to fight. The reply is dropped, because the effect is read back through
    // later requests.
    void Fight(bool isWin)
    {
        CountryWarBattleEndReq end;
        end.attackReq = MakeRef<CountryWarAttackReq>();
        end.attackReq->targetCityId = 2;
        end.isWin = isWin;
        Ask<CountryWarBattleEndResp>("CountryWarBattleEnd", end);
    }

    // For a claim, accStr carries the id of the chest or task, such as country_1 or cwdaily_fight.
    static ServerAccept Id(const char* id)
    {
        ServerAccept a;
        a.accStr = Text(id);
        return a;
    }

    /// The `countryTask` hints of a reply's envelope side data.
    Ref<CountryWarTask> Hints(std::string_view name, const ServerAccept& req)
    {
        // The hints travel beside the reply body, so the raw answer is taken instead of the typed
        // one from Ask. This is a real request, so the handler runs once more.
        const HandlerReply answer = Answer(name, Serialize(req));
        ZevObjPackage<ServerAccept> side;
        // EXPECT and not ASSERT, since the ASSERT macros return without a value and do not compile
        // in a function that returns one.
        EXPECT_TRUE(ParseInto(side, answer.side));
        return side.countryTask;
    }

    // Reduces a chest list to its statuses in list order, so one comparison covers the whole row.
    // 2 is a chest not reached yet, 1 one that can be claimed, 0 one already paid.
    static std::vector<int32_t> Statuses(const List<Ref<ZevTaskVitalityBox>>& boxes)
    {
        std::vector<int32_t> s;
        for (const auto& b : boxes)
            s.push_back(b->status);
        return s;
    }

};
} // namespace

TEST_F(CountryTaskHandlersTest, TheCountryTaskRunsToMidnightAndItsChestsFollowTheWonFights)
{
    auto init = Ask<ZevInitCountryTaskVitalityBox>("initCountryTask", Id("1"));
    EXPECT_EQ(init.status, 1);
    ASSERT_TRUE(init.countryTaskVitalityBox && init.singleTaskVitalityBox);
    // A remaining time, not a point in time: 86,400,000 - 3,600,000 = 82,800,000.
    EXPECT_EQ(init.countryTaskVitalityBox->leaveTime, 23 * 3'600'000);
    EXPECT_EQ(init.countryTaskVitalityBox->taskID.str(), "countrytask_kill");
    EXPECT_EQ(Statuses(init.countryTaskVitalityBox->countryTaskVitalityBoxes), (std::vector<int32_t>{2, 2, 2}));
    EXPECT_EQ(Hints("initCountryTask", Id("1"))->countryTaskStatus, 0);

    // Two wins at 50 make 100. The lost fight between them must add nothing, or 150 would show
    // below.
    Fight(true);
    Fight(false);
    Fight(true);
    init = Ask<ZevInitCountryTaskVitalityBox>("initCountryTask", Id("1"));
    EXPECT_EQ(init.countryTaskVitalityBox->countryVitality, 100);
    EXPECT_EQ(init.singleTaskVitalityBox->singleVitality, 100);
    // 100 meets the first threshold exactly, so reaching it is enough; 200 and 300 stay closed.
    EXPECT_EQ(Statuses(init.countryTaskVitalityBox->countryTaskVitalityBoxes), (std::vector<int32_t>{1, 2, 2}));
    EXPECT_EQ(Statuses(init.singleTaskVitalityBox->singleTaskVitalityBoxes), (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(Hints("initCountryTask", Id("1"))->countryTaskStatus, 2);

    struct Case
    {
        const char* request;
        const char* box;
        int32_t status;
    };
    // The rows share one store, so their order matters: country_1 is paid, then refused as already
    // paid. country_2 needs 200 and only 100 is there, and an unknown id gets the same 4 instead
    // of an error.
    const Case cases[] = {{"getCountryTaskReward", "country_1", 0},
                          {"getCountryTaskReward", "country_1", 4},
                          {"getCountryTaskReward", "country_2", 4},
                          {"getCountryTaskReward", "nonsense", 4},
                          {"getCountryTaskPersonalReward", "own_2", 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.request) + " " + c.box);
        // Compared as a string_view, because == on two const char* compares addresses and not
        // text.
        if (std::string_view(c.request) == "getCountryTaskReward")
        {
            const auto reply = Ask<ZevCountryTaskRewardResp>(c.request, Id(c.box));
            EXPECT_EQ(reply.status, c.status);
            ASSERT_TRUE(reply.countryTaskInfo);
            // A refused claim carries the chest list too, and country_1 stays paid from the first
            // row on.
            EXPECT_EQ(reply.countryTaskInfo->countryTaskVitalityBoxes[0]->status, 0);
        }
        else
            EXPECT_EQ(Ask<ZevSingleTaskRewardResp>(c.request, Id(c.box)).status, c.status);
    }
    init = Ask<ZevInitCountryTaskVitalityBox>("initCountryTask", Id("1"));
    // own_2 was paid while own_1 still waits, so the chests can be claimed in any order.
    EXPECT_EQ(Statuses(init.singleTaskVitalityBox->singleTaskVitalityBoxes), (std::vector<int32_t>{1, 0}));
}

TEST_F(CountryTaskHandlersTest, DailyTasksCountMarchesAndFightsAndPayOnceWithGold)
{
    auto daily = Ask<ZevInitCountryDailyTask>("initCWDailyTask", Id("p"));
    ASSERT_EQ(daily.tasks.Count(), 3u);
    EXPECT_EQ(daily.tasks[1]->curTime, 0);
    EXPECT_EQ(Ask<CountryDailyTaskResp>("getCWDailyTaskReward", Id("cwdaily_fight")).status, 1);
    EXPECT_FALSE(Hints("initCWDailyTask", Id("p"))->isDailyTaskHit);

    // A loss on purpose: it finishes the fight task but not the one for won fights. A win would
    // finish both, and the hint checked at the end would stay on.
    Fight(false);
    daily = Ask<ZevInitCountryDailyTask>("initCWDailyTask", Id("p"));
    EXPECT_EQ(daily.tasks[1]->curTime, 1);
    EXPECT_TRUE(Hints("initCWDailyTask", Id("p"))->isDailyTaskHit);
    const auto paid = Ask<CountryDailyTaskResp>("getCWDailyTaskReward", Id("cwdaily_fight"));
    EXPECT_EQ(paid.status, 0);
    ASSERT_TRUE(paid.playerInfo && paid.dailyTaskInfo && paid.dailyTaskInfo->myBoxInfo);
    // A paid task leaves the list, so three become two. Its 30 vitality opens the first chest at
    // 20 but not the second at 50.
    EXPECT_EQ(paid.dailyTaskInfo->tasks.Count(), 2u);
    EXPECT_EQ(paid.dailyTaskInfo->myBoxInfo->curVitality, 30);
    EXPECT_EQ(paid.dailyTaskInfo->myBoxInfo->dailyTaskVitalityBoxes[0]->status, 1);
    EXPECT_EQ(Ask<CountryDailyTaskResp>("getCWDailyTaskReward", Id("cwdaily_fight")).status, 1);

    EXPECT_EQ(Ask<ZevCountryDailyTaskVitalityRewardResp>("getCWDailyBoxReward", Id("daily_2")).status, 4);
    const auto box = Ask<ZevCountryDailyTaskVitalityRewardResp>("getCWDailyBoxReward", Id("daily_1"));
    EXPECT_EQ(box.status, 0);
    ASSERT_TRUE(box.boxInfo);
    EXPECT_EQ(box.boxInfo->dailyTaskVitalityBoxes[0]->status, 0);
    // Nothing is left to claim: the fight task and first chest are paid, the other tasks are
    // unfinished and the next chest needs 50.
    EXPECT_FALSE(Hints("initCWDailyTask", Id("p"))->isDailyTaskHit);
}

TEST_F(CountryTaskHandlersTest, FightsAreRecordedNewestFirstAndEveryHeldBoxOpensAtOnce)
{
    EXPECT_EQ(Ask<CountryWarOpenFightBoxResp>("CountryWarOpenFightBox", ServerAccept{}).rewards.Count(), 0u);
    Fight(true);
    // Gives the two fights different times, so newest first has one possible answer.
    now += 60'000;
    Fight(false);
    const auto records = Ask<CountryWarFightRecordResp>("CountryWarFightRecord", ServerAccept{});
    ASSERT_EQ(records.fightRecords.Count(), 2u);
    EXPECT_FALSE(records.fightRecords[0]->isWin);
    EXPECT_TRUE(records.fightRecords[1]->isWin);

    const auto opened = Ask<CountryWarOpenFightBoxResp>("CountryWarOpenFightBox", ServerAccept{});
    // The win gave a box and the loss gave none, so two fights lead to one reward.
    ASSERT_EQ(opened.rewards.Count(), 1u);
    EXPECT_EQ(opened.rewards[0]->itemName.str(), "jiangling_wujiang_guanyu") << "the tokens of a general the actor table holds";
    EXPECT_EQ(opened.rewards[0]->count, 2);
    ASSERT_FALSE(opened.packageItemInfos.IsNull());
    EXPECT_EQ(opened.packageItemInfos[0]->itemId.str(), std::string(FightBoxId));
    // The used up item stays in the reply with count 0, the stock left after opening.
    EXPECT_EQ(opened.packageItemInfos[0]->count, 0);
    EXPECT_EQ(Ask<CountryWarOpenFightBoxResp>("CountryWarOpenFightBox", ServerAccept{}).rewards.Count(), 0u);
}

TEST_F(CountryTaskHandlersTest, AWonNationWarFightTakesTheCityAndGrantsAFightBoxThatOpensOnce)
{
    CountryWarRefreshCityReq city;
    city.cityId = 2;
    EXPECT_EQ(Ask<CountryWarCity>("CountryWarRefreshCity", city).belongToCountry, 2);
    CountryWarBattleEndReq end;
    end.attackReq = MakeRef<CountryWarAttackReq>();
    end.attackReq->targetCityId = 2;
    end.isWin = true;
    const auto won = Ask<CountryWarBattleEndResp>("CountryWarBattleEnd", end);
    ASSERT_TRUE(won.packageItemInfo);
    EXPECT_EQ(won.packageItemInfo->itemId, Text(std::string(FightBoxId)));
    EXPECT_EQ(won.packageItemInfo->count, 1);
    EXPECT_EQ(Ask<CountryWarCity>("CountryWarRefreshCity", city).belongToCountry, 1);

    const auto opened = Ask<CountryWarOpenFightBoxResp>("CountryWarOpenFightBox", ServerAccept{});
    ASSERT_FALSE(opened.packageItemInfos.IsNullOrEmpty());
    EXPECT_EQ(opened.packageItemInfos[0]->count, 0);
    EXPECT_EQ(Ask<CountryWarOpenFightBoxResp>("CountryWarOpenFightBox", ServerAccept{}).rewards.Count(), 0u);
    // The war has cities 1 to 8, so 9 is refused with an error code instead of an empty city.
    city.cityId = 9;
    EXPECT_EQ(Refused("CountryWarRefreshCity", city), 908);
}
} // namespace zev::devserver
