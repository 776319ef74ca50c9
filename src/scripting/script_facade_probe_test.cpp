// The shipped probe script "Logic.facadeProbe" through the script facade: main data, a red dot and a mirrored
// value, a typed stage start, a raw start, and the battle's end handed back to the script.
#include "battle/combat/battle_end_info.h"
#include "battle/level/level_behaviour.h"
#include "battle/view/screens/battle_screen_hooks.h"
#include "engine/platform/fs.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "scripting/facade_script_testing.h"

#include <filesystem>

namespace zev
{
namespace
{
// Runs the script from the resource directory instead of a copy in the test, so a change to the
// shipped script is tested too.
class FacadeProbeTest : public testing::FacadeScriptTest
{
protected:
    FacadeProbeTest()
    {
        // A missing file becomes an empty script; the test then fails when it first uses
        // facadeProbe.
        scripts["Logic.facadeProbe"] =
            Fs::ReadAllText(std::filesystem::path(ZEV_RES_DIR) / "packs/lua/Logic.facadeProbe.lua").value_or("");
        // The started stage is recorded in this component, where the test reads its url and info.
        level = &engine.CreateObject("Level").AddComponent<LevelBehaviour>();
    }

    // Joins the entries in the order they were written, so each comparison also checks that
    // nothing came early, twice or out of order.
    std::string Log() { return Eval("return table.concat(facadeProbe.log, '|')"); }

    // Borrowed: the engine's object owns the component.
    LevelBehaviour* level = nullptr;
};

TEST_F(FacadeProbeTest, TheProbeLoadsMainDataReadsTheFacadeAndStartsBothKindsOfBattle)
{
    ASSERT_EQ(Eval("require('Logic.facadeProbe') return 0"), "0");
    // Must come before the load, because the script logs the zone's name with the main data.
    facade->SetZone(facade->ZevServerDbName(), Text("Red Cliff"));
    // The log is still empty here, so the script must wait for the reply and not report on
    // sending.
    ASSERT_EQ(Eval("facadeProbe.loadMain() return #facadeProbe.log"), "0");
    auto reply = MakeRef<ZevMainPBRespExt>();
    reply->resp = MakeRef<ZevMainPBResponse>();
    reply->resp->playerInfo = MakeRef<ZevPlayerInfo>();
    server->Reply<ZevMainPBRespExt>("syncMainInfo", reply);
    EXPECT_EQ(Log(), "main true|mail dot false|server Red Cliff");

    ZevStartPVEPB stage;
    stage.daguanID = 1;
    stage.xiaoguanID = 2;
    SetRecordBytes("stageBytes", stage);
    SetBytes("rawBytes", {8, 1});
    ASSERT_EQ(Eval("facadeProbe.fight(stageBytes) return 0"), "0");
    EXPECT_EQ(level->url.str(), "PVEBattle");
    // The typed start decodes the bytes into a record, which the level then holds; the raw start
    // below hands its bytes on under a request name chosen by the script.
    ASSERT_TRUE(level->info.AsShared<ZevStartPVEPB>());
    EXPECT_EQ(level->info.AsShared<ZevStartPVEPB>()->xiaoguanID, 2);
    ASSERT_EQ(Eval("facadeProbe.fightRaw('startGeneralBattle', rawBytes) return 0"), "0");
    Frames(1);
    const auto raw = server->Open("startGeneralBattle");
    ASSERT_TRUE(raw);
    EXPECT_TRUE(raw->lua);

    auto end = std::make_shared<BattleEndInfo>();
    end->isWin = true;
    // The test fires the hook itself with the three values of a finished battle. They appear in
    // the log as "end true 12 0": the win, the number and the empty list.
    BattleScreenHooks::onLuaBattleEnd(
        Variant(VariantList{Variant::Shared(end), Variant(int32_t(12)), Variant(VariantList{})}));
    EXPECT_EQ(Log(), "main true|mail dot false|server Red Cliff|end true 12 0");
}
} // namespace
} // namespace zev
