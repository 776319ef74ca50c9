// The shipped probe script "Logic.modesProbe" through the script facade against the development server over
// loopback: the tower's run started and its floor read, a floor's battle ended and the run moved on, and an
// escort started, each seen in the facade's caches.
#include "devserver/store/player_store.h"
#include "gamedata/state/challenge_caches.h"
#include "gamedata/state/event_caches.h"
#include "loopback_testing.h"
#include "protocol/messages/nation_war_escort.h"
#include "protocol/messages/tower.h"
#include "script_host_testing.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zev
{
namespace
{
class ScriptModesProbeTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback("script-modes-device",
                      [](devserver::DevServerOptions& o)
                      {
                          // Both generals are used below: the two of them win the floor, the first
                          // alone goes on the escort.
                          o.features.Of<devserver::PlayerStart>().starterGenerals = {
                              {"wujiang_guanyu", 10, 2, 0, 1, 3000}, {"wujiang_zhangfei", 8, 2, 0, 1, 2500}};
                      });
        scripts = std::make_unique<testing::ScriptHost>(engine, *wrapper);
    }

    std::string Eval(const std::string& code) { return scripts->Eval(code); }
    std::string Log() { return Eval("return table.concat(modesProbe.log, '|')"); }
    // The probe must be loaded first: an "error: ..." text from Eval holds no number, and
    // std::stoi throws on it.
    int LogLines() { return std::stoi(Eval("return #modesProbe.log")); }

    // Destroyed after TearDown but before the base fixture's members; its end restores the script
    // sources.
    std::unique_ptr<testing::ScriptHost> scripts;
};

TEST_F(ScriptModesProbeTest, TheProbeStartsTheTowerWinsAFloorAndStartsAnEscort)
{
    ASSERT_TRUE(ConnectAndLogin("zhou-yu"));
    ASSERT_TRUE(LoadMain());
    // The fixed "return 0" turns a raised error into a readable mismatch, since Eval then gives
    // the error text instead of "0".
    ASSERT_EQ(Eval("require('Logic.modesProbe') return 0"), "0");

    // The log is still empty when the call returns, because the reply is handled only in the
    // engine steps that RunUntil makes.
    ASSERT_EQ(Eval("modesProbe.loadTower() return #modesProbe.log"), "0") << "the run is asked, not read";
    ASSERT_TRUE(RunUntil([this] { return LogLines() >= 1; }));
    const Ref<ZevTongTianInfo>& tower = wrapper->State().tongTianCache->info;
    ASSERT_TRUE(tower);
    EXPECT_TRUE(tower->isStarted) << "the server's reset started a run";
    // Copied, because `tower` refers to the cache's own field and changes when the next reply is
    // folded.
    const int32_t floor = tower->currentFloor;
    EXPECT_EQ(Log(), "tower floor " + std::to_string(floor));

    ASSERT_EQ(Eval("modesProbe.winFloor({'wujiang_guanyu', 'wujiang_zhangfei'}, {false, false}) return 0"), "0");
    ASSERT_TRUE(RunUntil([this] { return LogLines() >= 2; }));
    EXPECT_EQ(wrapper->State().tongTianCache->info->currentFloor, floor + 1) << "the reply's run was folded";
    // The whole log is compared, so an extra or repeated line fails too. From floor 1 it reads
    // "tower floor 1|floor won true next 2".
    EXPECT_EQ(Log(), "tower floor " + std::to_string(floor) + "|floor won true next " + std::to_string(floor + 1));

    ASSERT_EQ(Eval("modesProbe.escort({'wujiang_guanyu'}, 1, 1, 1) return 0"), "0");
    ASSERT_TRUE(RunUntil([this] { return LogLines() >= 3; }));
    EXPECT_EQ(Log(), "tower floor " + std::to_string(floor) + "|floor won true next " + std::to_string(floor + 1) +
                         "|escort true");
    const Ref<ZevHuBaoResp>& escort = wrapper->State().huBaoCache->resp;
    // Checked before the loop, which would otherwise go through a null response.
    ASSERT_TRUE(escort && !escort->items.IsNullOrEmpty());
    Ref<ZevHuBaoItem> slot;
    // Null entries are skipped, and `slot` stays null when no entry has position 1, which the
    // assertion after the loop reports.
    for (const auto& item : escort->items)
        if (item && item->pos == 1)
            slot = item;
    ASSERT_TRUE(slot) << "the started convoy's slot was folded";
    EXPECT_EQ(slot->status, 1);
    EXPECT_EQ(slot->grade, 1);
}
} // namespace
} // namespace zev
