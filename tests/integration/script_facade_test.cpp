// The shipped probe script "Logic.facadeProbe" through the script facade against the development server over
// loopback: main data through loadMain with a red dot and a mirrored value, a campaign stage started from its
// encoded request and fought on the server's level, whose end reaches the script's BattleEndLuaAction, and a
// battle outside the typed table that goes out raw and is fought on the level of the raw reply.
#include "api/city/hint_checks.h"
#include "battle/combat/battle_end_info.h"
#include "battle/view/screens/battle_screen_hooks.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/type_binders.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/store/player_store.h"
#include "mode_loopback_testing.h"
#include "protocol/codec.h"
#include "protocol/messages/battle.h"
#include "script_host_testing.h"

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
        // The level's hooks, as the scene set-up binds them when it adds the level by name.
        ASSERT_TRUE(TypeBinders::Bind("LevelBehaviour", *level));
        scripts = std::make_unique<testing::ScriptHost>(engine, *wrapper);
    }

    std::string Eval(const std::string& code) { return scripts->Eval(code); }
    std::string Log() { return Eval("return table.concat(facadeProbe.log, '|')"); }
    int LogLines() { return std::stoi(Eval("return #facadeProbe.log")); }

    std::unique_ptr<testing::ScriptHost> scripts;
};

TEST_F(ScriptFacadeLoopbackTest, TheProbeLoadsMainDataAndFightsATypedAndARawBattleOnTheServersLevels)
{
    ASSERT_TRUE(ConnectAndLogin("zhuge-liang"));
    wrapper->ZevserverName = Text("Red Cliff"); // as the zone choice leaves it
    ASSERT_EQ(Eval("require('Logic.facadeProbe') return 0"), "0");

    ASSERT_EQ(Eval("facadeProbe.loadMain() return #facadeProbe.log"), "0") << "the main data is asked, not read";
    ASSERT_TRUE(RunUntil([this] { return LogLines() >= 3; }));
    ASSERT_TRUE(wrapper->isInited()) << "the script's main sync is the facade's own";
    const std::string dot = ZevHasMail(*wrapper) ? "true" : "false";
    EXPECT_EQ(Log(), "main true|mail dot " + dot + "|server Red Cliff");

    ZevStartPVEPB stage;
    stage.daguanID = 1;
    stage.xiaoguanID = 1;
    scripts->SetBytes("stageBytes", Serialize(stage));
    const std::shared_ptr<BattleEndInfo> end =
        RunLevel([this] { ASSERT_EQ(Eval("facadeProbe.fight(stageBytes) return 0"), "0"); });
    ASSERT_TRUE(end) << "the server's level of stage 1-1 was loaded and fought";
    EXPECT_EQ(level->url.str(), "PVEBattle");
    const auto sent = end->info.AsShared<ZevStartPVEPB>();
    ASSERT_TRUE(sent) << "the record names the request decoded from the script's bytes";
    EXPECT_EQ(sent->daguanID, 1);
    EXPECT_EQ(sent->xiaoguanID, 1);
    // The battle screen hands a script battle's end to the facade, as it does at a battle's end.
    ASSERT_TRUE(BattleScreenHooks::onLuaBattleEnd) << "bound by the facade component, not by the test";
    BattleScreenHooks::onLuaBattleEnd(
        Variant(VariantList{Variant::Shared(end), Variant(int32_t(90)), Variant(VariantList{})}));
    EXPECT_EQ(Log(), "main true|mail dot " + dot + "|server Red Cliff|end " +
                         (end->isWin ? "true" : "false") + " 90 0");

    ZevStartGlobalPVEPB raw;
    raw.levelID = 103;
    raw.activityID = 1;
    const std::vector<uint8_t> rawBytes = Serialize(raw);
    scripts->SetBytes("rawBytes", rawBytes);
    // The battle's screens release the finished battle before the next starts.
    MsgCenter::instance()->Broadcast(SysMsgDef::Notify_Battle_Recyle);
    const std::shared_ptr<BattleEndInfo> rawEnd =
        RunLevel([this] { ASSERT_EQ(Eval("facadeProbe.fightRaw('startGeneralBattle', rawBytes) return 0"), "0"); });
    ASSERT_TRUE(rawEnd) << "the raw reply's level was loaded and fought";
    ASSERT_EQ(rawEnd->info.kind(), Variant::Kind::Bytes) << "a raw battle keeps the script's bytes as its request";
    EXPECT_EQ(rawEnd->info.AsBytes(), rawBytes);
}
} // namespace
} // namespace zev
