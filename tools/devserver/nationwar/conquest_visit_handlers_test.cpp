/*
 * Drives the conquest visit handlers by request name through the mode handler fixture and checks
 * their replies. Time is the fixture's now, which the tests move by hand to cross days, patrol
 * ends and event rounds. Each test walks one feature through a chain of requests, so the expected
 * numbers depend on the order of the calls before them.
 */
#include "devserver/gamedata/inventory_stock.h"
#include "devserver/modes/mode_handlers_testing.h"
#include "devserver/nationwar/conquest_visit_handlers.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/requests.h"

#include <gtest/gtest.h>
#include <string>

namespace zev::devserver
{
namespace
{
constexpr int64_t Hour = 3600 * 1000;

// Adds the visit handlers and a known purse to the shared fixture, with helpers for the two
// requests the tests repeat most.
class ConquestVisitHandlersTest : public ModeHandlersFixture
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the lines below use its table, clock and
        // stored player.
        ModeHandlersFixture::SetUp();
        // An exact multiple of a day, so the tests start on a day boundary and adding 24 hours
        // moves to the next day number.
        now = 100 * 24 * Hour;
        RegisterConquestVisitHandlers(table);
        Store(
            [](PlayerState& s)
            {
                // Enough for five gold visits at 100 each with 500 left, so the sixth is refused
                // by the daily limit and not for want of gold.
                s.gold = 1000;
                s.silver = 20000;
            });
    }

    // Not a pure read: the handler also rolls the day and the patrol on the current clock and
    // stores the result.
    ZevInitConquerLookFor State() { return Ask<ZevInitConquerLookFor>("ZlzyPatrolAreaConfig", ServerAccept{}); }
    // Passing nullptr leaves spendMat unset, which the handler takes as paying with gold.
    ZevRespUpToSilverLookFor Speed(const char* token)
    {
        ZevReqUpToSilverLookFor req;
        if (token)
        {
            req.spendMat = MakeRef<ZevSpendMat>();
            req.spendMat->name = Text(token);
            req.spendMat->needCount = 1;
        }
        return Ask<ZevRespUpToSilverLookFor>("ZlzyLingDiSpeed", req);
    }

};

// Follows the daily count from five visits to none, over a day change, and through a refusal for
// lack of gold.
TEST_F(ConquestVisitHandlersTest, GoldVisitsAreCountedPerDayAndGrantANewGeneralWithFightSouls)
{
    EXPECT_EQ(State().goldLookFor->leaveCount, ConquestGoldVisits);
    const auto first = Ask<ZevrespTianziLookFor>("ZlzyTianZiLookFor", ServerAccept{});
    ASSERT_EQ(first.status, 0);
    // One general and two fight souls.
    ASSERT_EQ(first.rewards.Count(), 3u);
    EXPECT_EQ(first.rewards[0]->itemName.str(), "wujiang_machao") << "the first the player lacks";
    EXPECT_TRUE(first.rewards[1]->itemName.str().starts_with("fightsoul_"));
    ASSERT_EQ(first.infos.Count(), 1u);
    EXPECT_EQ(first.playerInfo->gold, 1000 - ConquestGoldVisitPrice);
    EXPECT_EQ(first.goldLookFor->leaveCount, ConquestGoldVisits - 1);
    const auto second = Ask<ZevrespTianziLookFor>("ZlzyTianZiLookFor", ServerAccept{});
    EXPECT_EQ(second.rewards[0]->itemName.str(), "wujiang_huangzhong");
    // Two visits are already made, so this makes the remaining three of the five.
    for (int i = 2; i < ConquestGoldVisits; ++i)
        ASSERT_EQ(Ask<ZevrespTianziLookFor>("ZlzyTianZiLookFor", ServerAccept{}).status, 0);
    EXPECT_EQ(Ask<ZevrespTianziLookFor>("ZlzyTianZiLookFor", ServerAccept{}).status, 1);
    now += 24 * Hour;
    EXPECT_EQ(State().goldLookFor->leaveCount, ConquestGoldVisits);
    // Below the price of 100, with a fresh day's visits left, so only the gold can cause the
    // refusal.
    Store([](PlayerState& s) { s.gold = 50; });
    const auto poor = Ask<ZevrespTianziLookFor>("ZlzyTianZiLookFor", ServerAccept{});
    EXPECT_EQ(poor.status, 2);
    EXPECT_EQ(poor.goldLookFor->leaveCount, ConquestGoldVisits) << "a refusal counts nothing";
}

// Takes one patrol through idle, under way, over and idle again, trying the requests that do not
// fit each stage along the way.
TEST_F(ConquestVisitHandlersTest, APatrolRunsOutOnTheClockIsCollectedOnceAndStartsAgainFromItsEnd)
{
    const auto idle = State().silverLookFor;
    EXPECT_EQ(idle->lookForStatus, 0);
    EXPECT_EQ(idle->horesSpend.Count(), 2u);
    EXPECT_EQ(Ask<ZevRespLingDiLookForReward>("ZlzyLingDiLookForEnd", ServerAccept{}).status, 2);
    const auto begun = Ask<ZevSilverLookFor>("ZlzyLingDiLookForBegin", ServerAccept{});
    EXPECT_EQ(begun.lookForStatus, 1);
    EXPECT_EQ(begun.nextRecoverTime, ConquestPatrolMs);
    EXPECT_EQ(begun.playerInfo->silver, 20000 - ConquestPatrolSilver);
    EXPECT_EQ(Ask<ZevSilverLookFor>("ZlzyLingDiLookForBegin", ServerAccept{}).playerInfo->silver,
              20000 - ConquestPatrolSilver)
        << "one patrol at a time";
    EXPECT_EQ(Ask<ZevRespLingDiLookForReward>("ZlzyLingDiLookForEnd", ServerAccept{}).status, 1);
    // One second before the end the patrol must still be running; the next step lands exactly on
    // the end, which already counts as over.
    now += ConquestPatrolMs - 1000;
    EXPECT_EQ(State().silverLookFor->nextRecoverTime, 1000);
    now += 1000;
    const auto over = State().silverLookFor;
    EXPECT_EQ(over->lookForStatus, 2);
    EXPECT_EQ(over->nextRecoverTime, 0);
    const auto collected = Ask<ZevRespLingDiLookForReward>("ZlzyLingDiLookForEnd", ServerAccept{});
    ASSERT_EQ(collected.status, 0);
    EXPECT_FALSE(collected.rewards.IsNullOrEmpty());
    EXPECT_EQ(collected.silverLookFor->lookForStatus, 0);
    // The first patrol ran from state 1 to 2, so the next one starts at 2 and leads to 3.
    EXPECT_EQ(collected.silverLookFor->visitStateID, 2);
    EXPECT_EQ(collected.silverLookFor->nextVisitStateID, 3);
    // Collecting put the patrol back to idle, so a second collection is refused like one that was
    // never begun.
    EXPECT_EQ(Ask<ZevRespLingDiLookForReward>("ZlzyLingDiLookForEnd", ServerAccept{}).status, 2);
}

// Relies on the two small tokens a player gets with the first visit request: 24 hours drop to 19,
// then to 14, and the third try finds none.
TEST_F(ConquestVisitHandlersTest, TokensShortenThePatrolUntilTheyRunOutAndGoldEndsItAtTheDayRate)
{
    ASSERT_EQ(Ask<ZevSilverLookFor>("ZlzyLingDiLookForBegin", ServerAccept{}).lookForStatus, 1);
    auto five = Speed(ConquestSmallToken);
    EXPECT_EQ(five.silverLookFor->nextRecoverTime, 19 * Hour);
    ASSERT_TRUE(five.item);
    EXPECT_EQ(five.item->count, 1);
    EXPECT_EQ(five.gold, 0);
    EXPECT_EQ(Speed(ConquestSmallToken).silverLookFor->nextRecoverTime, 14 * Hour);
    const auto none = Speed(ConquestSmallToken);
    EXPECT_EQ(none.silverLookFor->nextRecoverTime, 14 * Hour) << "no token left";
    EXPECT_FALSE(none.item);
    const auto gold = Speed(nullptr);
    // 14 hours are 840 minutes, and 840 * 200 / 1440 rounds down to 116 gold, which leaves 884 of
    // the 1000.
    EXPECT_EQ(gold.gold, 14 * 60 * 200 / 1440);
    EXPECT_EQ(gold.silverLookFor->lookForStatus, 2);
    EXPECT_EQ(gold.silverLookFor->nextRecoverTime, 0);
    EXPECT_EQ(gold.silverLookFor->playerInfo->gold, 1000 - gold.gold);
}

// Resolves all three events of round 0, one by each path: a chest opened, a question answered
// wrongly and one answered rightly.
TEST_F(ConquestVisitHandlersTest, EventsComeInRoundsAndAChestOrARightAnswerPaysOnce)
{
    const auto list = Ask<ZevRespRandomEventItem>("ZlzyRandomEvent", ServerAccept{});
    ASSERT_EQ(list.randomEventList.Count(), 3u);
    EXPECT_EQ(list.nextTime, ConquestEventRoundMs);
    // Round 0: a question at place 1 (question 1), a chest at place 2, a question at place 3 (question 3).
    const auto& events = list.randomEventList;
    EXPECT_EQ(events[0]->type, 2);
    EXPECT_EQ(events[0]->questionID, 1);
    EXPECT_EQ(events[1]->type, 1);
    EXPECT_EQ(events[2]->questionID, 3);

    ZevReqRandomEventReward open;
    open.posID = events[1]->posID;
    open.type = 1;
    const auto paid = Ask<ZevRespRandomEventReward>("ZlzyRandomEventtRewards", open);
    EXPECT_TRUE(paid.success);
    EXPECT_EQ(paid.playerInfo->silver, 20000 + 5000);
    // The chest's row went with the first opening, so the same request finds no event.
    EXPECT_FALSE(Ask<ZevRespRandomEventReward>("ZlzyRandomEventtRewards", open).success);

    ZevReqRandomEventQuestion answer;
    answer.posID = events[2]->posID;
    answer.type = 2;
    answer.questionID = 3;
    answer.answerID = 1;
    const auto wrong = Ask<ZevRespRandomEventQuestion>("ZlzyRandomEventtQuestion", answer);
    EXPECT_FALSE(wrong.isCorrect);
    EXPECT_TRUE(wrong.rewards.IsNullOrEmpty());
    // 3 is the right answer to question 3, so this fails only because the wrong answer before it
    // already removed the event.
    answer.answerID = 3;
    EXPECT_FALSE(Ask<ZevRespRandomEventQuestion>("ZlzyRandomEventtQuestion", answer).isCorrect)
        << "one answer a question";

    answer.posID = events[0]->posID;
    answer.questionID = 1;
    answer.answerID = 1;
    const auto right = Ask<ZevRespRandomEventQuestion>("ZlzyRandomEventtQuestion", answer);
    EXPECT_TRUE(right.isCorrect);
    ASSERT_FALSE(right.rewards.IsNullOrEmpty());
    // Index 0 is the silver; index 1 is the token named after the first general the player holds.
    EXPECT_EQ(right.rewards[1]->itemName.str(), "jiangling_wujiang_guanyu");
    // No time has passed, so the round is still running and its resolved events are not dealt
    // again.
    EXPECT_TRUE(Ask<ZevRespRandomEventItem>("ZlzyRandomEvent", ServerAccept{}).randomEventList.IsNullOrEmpty());

    now += ConquestEventRoundMs;
    const auto next = Ask<ZevRespRandomEventItem>("ZlzyRandomEvent", ServerAccept{});
    ASSERT_EQ(next.randomEventList.Count(), 3u);
    // Round 1 begins at running number 3, which falls on place 3 % 12 + 1 = 4.
    EXPECT_EQ(next.randomEventList[0]->posID, 4);
}
} // namespace
} // namespace zev::devserver
