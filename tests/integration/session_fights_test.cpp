// The battles that a player reaches only through states of the sample world or an entry of its own (a neighbour's
// convoy, a friend, a legion in its guild war, the idle mode's row in a drop guide, the challenge hub's city defence,
// a lost king defence, the activity PVE event, the carnival's script-driven event battle):
// each shipped session is played by the whole program as `zev --session` plays it, against its in-process
// development server, from the main city by taps through the shipped launcher, the mode's battle screen on the game
// clock and its end window; the server's start and end requests answer, and the mode's window opens again after the
// end window.
#include "app/app_arguments.h"
#include "app/captured_output_testing.h"
#include "app/fault_lines_testing.h"
#include "app/session_script.h"
#include "app/shipped_packs_testing.h"
#include "testing/scoped_data_root.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace zev
{
namespace
{
struct Road
{
    const char* session;
    const char* startRequest; ///< the launcher's request for the battle's level
    const char* endWindow;
    const char* endRequest; ///< the end window's request to the server
    const char* modeWindow; ///< the window the end window leads back to, reloaded
};

const Road Roads[] = {
    {"res/sessions/fight_hubao.json", "HuBaoBattle", "ui_win_hubaobattleend", "HuBaoBattleEnd", "ui_win_hubao"},
    {"res/sessions/fight_friend.json", "FriendBattle", "ui_win_pvpbattleend", nullptr, "ui_win_friend"},
    {"res/sessions/fight_guaji.json", "enterFight", "ui_win_guajibossbattleend", "fightEnd", "ui_win_guaji"},
    {"res/sessions/fight_legionwar.json", "StartLegionWar", "ui_win_legionwarbattleend", "LegionWarBattleEnd",
     "ui_win_legionwarselect"},
    {"res/sessions/fight_shoucheng.json", "enterDefenceCityFight", "ui_win_shouchengbattleend", "defenceCityFightEnd",
     "ui_win_shoucheng"},
    {"res/sessions/modes_king.json", "WangZheBattle", "ui_win_pvpbattleend", "WangZheBattleEnd", "ui_win_wangzhe"},
    {"res/sessions/modes_activitypve.json", "ActivityPveBattle", "ui_win_activityPvebattleend", "ActivityPveBattleEnd",
     "ui_win_ActivityPve"},
    {"res/sessions/global_pve.json", "startGeneralBattle", "ui_win_battleend", "endGeneralBattle", "ui_win_jianianhua"},
};

/// The line of the output that holds `text` at or after `from`; npos when none does.
std::size_t LineWith(const std::string& out, const std::string& text, std::size_t from = 0)
{
    const std::size_t at = out.find(text, from);
    return at == std::string::npos ? at : out.rfind('\n', at) + 1;
}

class SessionFightsTest : public testing::ShippedPacksTest
{
protected:
    ScopedDataRoot dataRoot{"zev-session-fights"};
};

TEST_F(SessionFightsTest, EachModesSessionFightsThroughTheLauncherToItsEndWindowAndBackToTheReloadedMode)
{
    for (const Road& road : Roads)
    {
        SCOPED_TRACE(road.session);
        const ScopedDataRoot caseRoot{"zev-session-fight"};
        testing::PlaceShippedPacks();
        const auto script = ReadSessionScript(road.session);
        ASSERT_TRUE(script) << script.error().message;
        AppArguments arguments;
        arguments.session = road.session;
        const testing::CapturedRun run = testing::RunCaptured(arguments);
        ASSERT_EQ(run.outcome.exitCode, 0) << run.err << run.out;
        EXPECT_NE(run.out.find("zev: session: " + std::to_string(script->steps.size()) + " steps played\n"),
                  std::string::npos)
            << run.out;
        EXPECT_EQ(testing::UnlistedFaults(run.out + run.err, testing::TourRoad), "");

        const std::size_t started = LineWith(run.out, "\"" + std::string(road.startRequest) + "\" ok");
        ASSERT_NE(started, std::string::npos) << "the launcher asked for the level\n" << run.out;
        const std::size_t ended = LineWith(run.out, "window \"" + std::string(road.endWindow) + "\" open after", started);
        ASSERT_NE(ended, std::string::npos) << "the end window came after the battle\n" << run.out;
        if (road.endRequest)
        {
            EXPECT_NE(LineWith(run.out, "\"" + std::string(road.endRequest) + "\" ok", ended), std::string::npos)
                << "the end window told the server\n"
                << run.out;
        }
        EXPECT_NE(LineWith(run.out, "window \"" + std::string(road.modeWindow) + "\" open after", ended),
                  std::string::npos)
            << "back to the mode's window\n"
            << run.out;
    }
}
} // namespace
} // namespace zev
