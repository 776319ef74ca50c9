/*
 * Drives the `warEncounter` sample state through the real nation war handlers and checks what the
 * client would see. The tests set the state as JSON, then read the team statuses back: 4 for the
 * team held by the encounter, 0 for a free one. They cover the ways out of the hold (giving up,
 * fighting, running out of time) and the values the state refuses.
 */
#include "devserver/devstate/sample_state_testing.h"
#include "devserver/nationwar/nationwar_sample_keys.h"
#include "devserver/nationwar/nation_war_handlers.h"
#include "devserver/server/handler_testing.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/requests.h"

#include <gtest/gtest.h>
#include <string>

namespace zev::devserver
{
namespace
{
class CountryWarSampleStateTest : public SampleStateFixture
{
protected:
    void SetUp() override
    {
        // A fixed start time, so a test can move the clock by adding to `now`.
        now = 5'000'000;
        starters = {GeneralRecord{}};
        starters[0].name = "liubei";
        Open("liubei");
        RegisterSampleStateHandlers(table, &RegisterNationWarSampleStates);
        RegisterNationWarHandlers(table);
    }

    // Asks the server anew on each call, so the result reflects the current `now`; index 0 is the
    // main team "0".
    std::vector<int32_t> Statuses()
    {
        std::vector<int32_t> statuses;
        for (const auto& team : Ask<CountryWarRefreshResp>("CountryWarRefresh", ServerAccept{}).myFormations)
            statuses.push_back(team->status);
        return statuses;
    }
};
} // namespace

TEST_F(CountryWarSampleStateTest, TheEncounterHoldsTheMainTeamUntilItIsGivenUp)
{
    ASSERT_EQ(Statuses(), (std::vector<int32_t>{0, 0, 0, 0, 0})) << "no team is held by default";
    const auto set = Set(R"({"warEncounter": true})");
    ASSERT_FALSE(set.IsError()) << set.text;

    const auto init = Ask<InitCountryWarResp>("InitCountryWar", ServerAccept{});
    ASSERT_TRUE(init.personEvent);
    EXPECT_GT(init.personEvent->eventId, 0);
    ASSERT_EQ(init.myFormations.Count(), 5u);
    EXPECT_EQ(init.myFormations[0]->status, 4);
    EXPECT_EQ(init.myFormations[1]->status, 0) << "only the main team is held";
    // The single-team request must report the same hold as the full list above.
    CountryWarRefreshFormationReq ask;
    ask.formationName = Text("0");
    EXPECT_EQ(Ask<CountryWarFormation>("CountryWarRefreshFormation", ask).status, 4);
    CountryWarCityReq move;
    move.formationName = Text("0");
    move.targetCityId = 2;
    EXPECT_NE(Ask<CountryWarMoveResp>("CountryWarMove", move).status, 0) << "a held team does not march";

    // With `isCancel` the request that starts the encounter's fight gives it up instead, which
    // frees the team.
    CountryWarStartPersonEventReq cancel;
    cancel.formationName = Text("0");
    cancel.isCancel = true;
    const auto given = Ask<CountryWarStartPersonEventResp>("CountryWarStartPersonEvent", cancel);
    ASSERT_TRUE(given.formation);
    EXPECT_EQ(given.formation->status, 0);
    EXPECT_EQ(Statuses(), (std::vector<int32_t>{0, 0, 0, 0, 0}));
}

TEST_F(CountryWarSampleStateTest, TheEncounterEndsWithItsFightOrItsTime)
{
    ASSERT_FALSE(Set(R"({"warEncounter": true})").IsError());
    CountryWarPersonEventEndReq end;
    end.formationName = Text("0");
    end.isWin = true;
    EXPECT_TRUE(Ask<CountryWarBattleEndResp>("CountryWarPersonEventEnd", end).reward);
    EXPECT_EQ(Statuses()[0], 0) << "fought out";

    // The first event was fought out, so setting the state again must hold the team anew.
    ASSERT_FALSE(Set(R"({"warEncounter": true})").IsError());
    EXPECT_EQ(Statuses()[0], 4);
    // Lands exactly on the event's end, 5'000'000 + 3'600'000 = 8'600'000, which must already
    // count as over.
    now += 3'600'000;
    EXPECT_EQ(Statuses()[0], 0) << "the event's time ran out";
}

TEST_F(CountryWarSampleStateTest, OnlyTrueAsksForTheEncounter)
{
    // A number or a string is refused just like false; only the JSON value true is taken.
    for (const char* state : {R"({"warEncounter": false})", R"({"warEncounter": 1})", R"({"warEncounter": "0"})"})
    {
        const auto reply = Set(state);
        ASSERT_TRUE(reply.IsError()) << state;
        EXPECT_NE(reply.text.find("\"warEncounter\" takes true"), std::string::npos) << reply.text;
    }
    EXPECT_EQ(Statuses()[0], 0);
}
} // namespace zev::devserver
