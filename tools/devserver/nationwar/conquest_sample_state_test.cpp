/*
 * Checks the sample keys "conquered" and "conquestEarned" from end to end: Set sends the JSON, and
 * the summary request shows what the player would then see. Reading the result back through the
 * map handlers also proves that the rows written fit what those handlers read.
 */
#include "devserver/devstate/sample_state_testing.h"
#include "devserver/nationwar/nationwar_sample_keys.h"
#include "devserver/nationwar/conquest_map_handlers.h"
#include "devserver/nationwar/conquest_sample_state.h"
#include "devserver/server/handler_testing.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/requests.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
// Registers the sample setters and the map handlers on the same table, because one side writes the
// progress and the other reads it back.
class ConquestSampleStateTest : public SampleStateFixture
{
protected:
    void SetUp() override
    {
        Open("liubei");
        RegisterSampleStateHandlers(table, &RegisterNationWarSampleStates);
        RegisterConquestMapHandlers(table);
    }

    /// Whether each state the summary lists is passed, in its order.
    std::vector<bool> Passed()
    {
        std::vector<bool> passed;
        // A missing state or record counts as not passed, so a broken reply gives a failed
        // comparison instead of a null dereference.
        for (const auto& state : Ask<ZevConquerSummaryInfo>("reqZlzySummaryInfo", ServerAccept{}).states)
            passed.push_back(state && state->stateDeo && state->stateDeo->isPass);
        return passed;
    }
};
} // namespace

TEST_F(ConquestSampleStateTest, TheConqueredStatesArePassedAndOpenTheNext)
{
    ASSERT_EQ(Passed(), (std::vector<bool>{false})) << "a new role holds only the first state, not conquered";
    const auto set = Set(R"({"conquered": 2})");
    ASSERT_FALSE(set.IsError()) << set.text;
    // Comparing the whole list also checks its length: two conquered states, then state 3, opened
    // and not yet passed.
    EXPECT_EQ(Passed(), (std::vector<bool>{true, true, false}));
}

TEST_F(ConquestSampleStateTest, AnEarningStateIsConqueredWithTheBoomOfItsNextLevelAndRevenueToCollect)
{
    const auto set = Set(R"({"conquestEarned": 1})");
    ASSERT_FALSE(set.IsError()) << set.text;
    const auto states = Ask<ZevConquerSummaryInfo>("reqZlzySummaryInfo", ServerAccept{}).states;
    // Conquering state 1 opens state 2, which is listed without a stored row and so shows the
    // defaults.
    ASSERT_EQ(states.Count(), 2u);
    ASSERT_TRUE(states[0] && states[0]->stateDeo && states[0]->stateUp);
    EXPECT_TRUE(states[0]->stateDeo->isPass);
    EXPECT_EQ(states[0]->stateDeo->currentLevel, 1);
    // Compared with the reply's own price, not a fixed 100, so the test holds if the boom per
    // level changes.
    EXPECT_EQ(states[0]->stateDeo->currentBoom, states[0]->stateUp->needBoom);
    EXPECT_EQ(states[0]->stateDeo->currentAward, ConquestSampleRevenue);
    ASSERT_TRUE(states[1] && states[1]->stateDeo);
    EXPECT_EQ(states[1]->stateDeo->currentAward, 0) << "only the states named earn";
}

TEST_F(ConquestSampleStateTest, TheConqueredCountIsAStateNumber)
{
    // The numbers sit just outside both ends of the range; the other two have the wrong JSON type,
    // text and a boolean, though either could be read as 1.
    for (const char* state : {R"({"conquered": 0})", R"({"conquered": 14})", R"({"conquered": "1"})",
                              R"({"conquered": true})"})
    {
        const auto reply = Set(state);
        ASSERT_TRUE(reply.IsError()) << state;
        EXPECT_NE(reply.text.find("\"conquered\" takes a whole number of states from 1 to 13"), std::string::npos)
            << reply.text;
    }
    // Read after the whole loop, so it shows that none of the refused values left a pass behind.
    EXPECT_EQ(Passed(), (std::vector<bool>{false})) << "nothing changed";
}
} // namespace zev::devserver
