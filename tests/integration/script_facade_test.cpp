// The shipped probe script "Logic.facadeProbe" through the script facade against the development server over
// loopback: main data through loadMain with a red dot and a mirrored value; a campaign stage and a battle outside
// the typed table, each from the script's encoded request through the shipped launcher's road for a script battle:
// the request goes out in the script's form, the battle screen fights the level of the reply and hands the end to
// the script's BattleEndLuaAction. (How the script's own start decodes a typed request: the scripting library's
// probe test.)
#include "api/city/hint_checks.h"
#include "battle/combat/battle_end_info.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/type_binders.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/store/player_store.h"
#include "engine/game_object.h"
#include "mode_loopback_testing.h"
#include "protocol/codec.h"
#include "protocol/messages/battle.h"
#include "script_host_testing.h"
#include "ui/ui_controller.h"
#include "ui/ui_manager.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
namespace
{
class ScriptFacadeLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback("script-facade-device",
                      [](devserver::DevServerOptions& o)
                      {
                          o.features.Of<devserver::ContentPaths>().levelFolder =
                              std::filesystem::path("res") / "levels";
                          o.features.Of<devserver::PlayerStart>().starterGenerals = {
                              {"wujiang_guanyu", 10, 2, 0, 1, 3000}, {"wujiang_zhangfei", 8, 2, 0, 1, 2500}};
                      });
        MakeBattleParts();
        ASSERT_NO_FATAL_FAILURE(UseShippedContent());
        // The level's hooks, as the scene set-up binds them when it adds the level by name.
        ASSERT_TRUE(TypeBinders::Bind("LevelBehaviour", *level));
        scripts = std::make_unique<testing::ScriptHost>(engine, *wrapper);
    }

    /// A script battle on the launcher's road: the script's encoded request and its name, fought on the battle
    /// screen the script names until the screen hands the end to the script; the battle's end.
    std::shared_ptr<BattleEndInfo> FightAsAScript(const std::string& url, const std::vector<uint8_t>& bytes)
    {
        const int before = LogLines();
        battleEnd = nullptr;
        controller->uiManager->ZevShowWindow(
            Handle<GameObject>(controller->uiManager->gameObject()), Text("ui_win_BattleTemp"),
            UIManager::Pars{Variant(bytes), Variant(VariantList{Variant(url), Variant("ui_win_battle")})}, false,
            nullptr);
        EXPECT_TRUE(Idle("ui_win_battle", 1200)) << "the current window is " << controller->currentWindow.str();
        EXPECT_TRUE(RunUntil([this, before] { return LogLines() > before; }, 30 * 200))
            << "the script heard no end; the current window is " << controller->currentWindow.str();
        return battleEnd;
    }

    std::string Eval(const std::string& code) { return scripts->Eval(code); }
    std::string Log() { return Eval("return table.concat(facadeProbe.log, '|')"); }
    int LogLines() { return std::stoi(Eval("return #facadeProbe.log")); }

    std::unique_ptr<testing::ScriptHost> scripts;
};

TEST_F(ScriptFacadeLoopbackTest, TheProbeLoadsMainDataAndFightsATypedAndARawBattleOnTheServersLevels)
{
    ASSERT_TRUE(ConnectAndLogin("zhuge-liang"));
    wrapper->SetZone(wrapper->ZevServerDbName(), Text("Red Cliff")); // as the zone choice leaves it
    ASSERT_EQ(Eval("require('Logic.facadeProbe') return 0"), "0");

    ASSERT_EQ(Eval("facadeProbe.loadMain() return #facadeProbe.log"), "0") << "the main data is asked, not read";
    ASSERT_TRUE(RunUntil([this] { return LogLines() >= 3; }));
    ASSERT_TRUE(wrapper->isInited()) << "the script's main sync is the facade's own";
    const std::string dot = ZevHasMail(*wrapper) ? "true" : "false";
    EXPECT_EQ(Log(), "main true|mail dot " + dot + "|server Red Cliff");

    OpenCity();
    ZevStartPVEPB stage;
    stage.daguanID = 1;
    stage.xiaoguanID = 1;
    const std::vector<uint8_t> stageBytes = Serialize(stage);
    ASSERT_EQ(Eval("facadeProbe.awaitEnd() return 0"), "0");
    const std::shared_ptr<BattleEndInfo> end = FightAsAScript("PVEBattle", stageBytes);
    ASSERT_TRUE(end) << "the server's level of stage 1-1 was loaded and fought";
    ASSERT_EQ(end->info.kind(), Variant::Kind::Bytes) << "a script battle keeps the script's bytes as its request";
    EXPECT_EQ(end->info.AsBytes(), stageBytes);
    EXPECT_TRUE(end->isWin) << "the shipped first stage is won";
    // The battle screen handed the end to the script: the result, its duration in seconds, the damage records.
    const std::string log = Log();
    const std::string heard = "main true|mail dot " + dot + "|server Red Cliff|end true ";
    ASSERT_EQ(log.substr(0, heard.size()), heard) << log;
    EXPECT_GT(std::stoi(log.substr(heard.size())), 0) << log;
    EXPECT_TRUE(log.ends_with(" 1")) << "one side's damage records: " << log;

    ZevStartGlobalPVEPB raw;
    raw.levelID = 103;
    raw.activityID = 1;
    const std::vector<uint8_t> rawBytes = Serialize(raw);
    ASSERT_EQ(Eval("facadeProbe.awaitEnd() return 0"), "0");
    // A script's own end screen releases the finished battle before the next starts, as the end windows do.
    MsgCenter::instance()->Broadcast(SysMsgDef::Notify_Battle_Recyle);
    const std::shared_ptr<BattleEndInfo> rawEnd = FightAsAScript("startGeneralBattle", rawBytes);
    ASSERT_TRUE(rawEnd) << "the raw reply's level was loaded and fought";
    ASSERT_EQ(rawEnd->info.kind(), Variant::Kind::Bytes) << "a raw battle keeps the script's bytes as its request";
    EXPECT_EQ(rawEnd->info.AsBytes(), rawBytes);
}
} // namespace
} // namespace zev
