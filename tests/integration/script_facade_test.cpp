// The shipped probe script "Logic.facadeProbe" through the script facade against the development server over
// loopback: main data through loadMain with a red dot and a mirrored value, a campaign stage started from its
// encoded request and fought on the server's level, whose end reaches the script's BattleEndLuaAction, and a
// battle outside the typed table that goes out raw and is fought on the level of the raw reply.
#include "battle/combat/battle_end_info.h"
#include "battle/view/screens/battle_screen_hooks.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/type_binders.h"
#include "engine/platform/fs.h"
#include "mode_loopback_fixture.h"
#include "protocol/codec.h"
#include "protocol/messages/battle.h"
#include "scripting/http_adapter.h"
#include "scripting/lua_helper.h"
#include "scripting/lua_state.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <lua.hpp>
#include <string>
#include <vector>

namespace zev
{
namespace
{
using Client::Library::HttpAdapter;
using Client::Library::LuaHelper;

class ScriptFacadeLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        saved = LuaHelper::sources();
        // The script pack's sources as the program reads them before the packs are loaded.
        LuaHelper::sources() = {[](std::string_view name)
                                {
                                    if (!LuaState::IsInsideRoot(name))
                                        return std::vector<uint8_t>{};
                                    const auto text = Fs::ReadAllText(std::filesystem::path("res") / "packs" / "lua" /
                                                                      (std::string(name) + ".lua"));
                                    return text ? std::vector<uint8_t>(text->begin(), text->end())
                                                : std::vector<uint8_t>{};
                                },
                                [](std::string_view) { return std::vector<uint8_t>{}; }};
        StartLoopback("script-facade-device",
                      [](devserver::DevServerOptions& o)
                      {
                          o.levelFolder = std::filesystem::path("res") / "levels";
                          o.starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000},
                                               {"wujiang_zhangfei", 8, 2, 0, 1, 2500}};
                      });
        MakeBattleParts();
        // The level's hooks, as the scene set-up binds them when it adds the level by name.
        ASSERT_TRUE(TypeBinders::Bind("LevelBehaviour", *level));
        wrapper->gameObject().AddComponent<HttpAdapter>();
        host = &engine.CreateObject("LuaHelper").AddComponent<LuaHelper>();
    }
    void TearDown() override
    {
        ModeLoopbackTest::TearDown();
        LuaHelper::sources() = saved;
    }

    /// Runs code in the script host; its one result as text, "error: ..." when it raised.
    std::string Eval(const std::string& code)
    {
        lua_State* L = host->state();
        if (luaL_loadstring(L, code.c_str()) != LUA_OK || lua_pcall(L, 0, 1, 0) != LUA_OK)
        {
            std::string error = std::string("error: ") + lua_tostring(L, -1);
            lua_pop(L, 1);
            return error;
        }
        std::string result = luaL_tolstring(L, -1, nullptr);
        lua_pop(L, 2);
        return result;
    }
    void SetBytes(const char* name, const std::vector<uint8_t>& bytes)
    {
        lua_pushlstring(host->state(), reinterpret_cast<const char*>(bytes.data()), bytes.size());
        lua_setglobal(host->state(), name);
    }
    std::string Log() { return Eval("return table.concat(facadeProbe.log, '|')"); }
    int LogLines() { return std::stoi(Eval("return #facadeProbe.log")); }

    LuaHelper* host = nullptr;
    LuaHelper::Sources saved;
};

TEST_F(ScriptFacadeLoopbackTest, TheProbeLoadsMainDataAndFightsATypedAndARawBattleOnTheServersLevels)
{
    ASSERT_TRUE(ConnectAndLogin("zhuge-liang"));
    wrapper->ZevserverName = Text("Red Cliff"); // as the zone choice leaves it
    ASSERT_EQ(Eval("require('Logic.facadeProbe') return 0"), "0");

    ASSERT_EQ(Eval("facadeProbe.loadMain() return #facadeProbe.log"), "0") << "the main data is asked, not read";
    ASSERT_TRUE(RunUntil([this] { return LogLines() >= 3; }));
    ASSERT_TRUE(wrapper->isInited()) << "the script's main sync is the facade's own";
    const std::string dot = wrapper->ZevHasMail() ? "true" : "false";
    EXPECT_EQ(Log(), "main true|mail dot " + dot + "|server Red Cliff");

    ZevStartPVEPB stage;
    stage.daguanID = 1;
    stage.xiaoguanID = 1;
    SetBytes("stageBytes", Serialize(stage));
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
    SetBytes("rawBytes", rawBytes);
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
