// The script-driven battle-end screen as a real script view drives it.
#include "battle/combat/battle_end_info.h"
#include "battle/view/end/battle_end_lua_ui.h"
#include "protocol/messages/battle.h"
#include "scripting/lua_binding.h"
#include "scripting/script_widgets_testing.h"

#include <lua.hpp>

namespace zev
{
namespace
{
using testing::ScriptWidgetsTest;

// Runs the end screen with a small Lua class in place of the real one. Record supplies what the
// screen is shown with, and GiveScriptAnswer what the script hands back.
class ScriptEndScreenBindingTest : public ScriptWidgetsTest
{
protected:
    static std::shared_ptr<BattleEndInfo> Record()
    {
        auto record = std::make_shared<BattleEndInfo>();
        record->isWin = true;
        record->alivePlayerCnt = 2;
        PlayerInfoOnBattleEnd line;
        line.name = "wujiang_guanyu";
        line.killCnt = 7;
        // The line is copied in, so its values must be set before this.
        record->playerInfo.push_back(line);
        return record;
    }
    // What a script has after it decoded its mode's reply.
    void GiveScriptAnswer(const Ref<ZevBattleEndResp>& resp)
    {
        // The answer becomes the global that the script reads in its LoadValue, so it has to be
        // set before InitShow.
        lua_State* L = Host().state();
        lua::PushRecord(L, ZevBattleEndResp::Info(), resp);
        lua_setglobal(L, "answer");
    }
};
} // namespace

TEST_F(ScriptEndScreenBindingTest, TheScriptReadsTheRecordAndHandsItsAnswerBackThroughTheScreen)
{
    // The script notes what it could read in the global `seen`, then passes the answer and the
    // callback on to the screen.
    scripts["luaend"] = "luaend = {} luaend.__index = luaend\n"
                        "function luaend.new() return setmetatable({}, luaend) end\n"
                        "function luaend:LoadValue(info, onFinished)\n"
                        "  _G.seen = tostring(info.isWin) .. ' ' .. info.alivePlayerCnt .. ' ' ..\n"
                        "    info.playerInfo[1].name .. ' ' .. info.playerInfo[1].killCnt\n"
                        "  self.BattleEndUI:LoadValue(_G.answer, onFinished)\n"
                        "end\n";
    Host();
    auto resp = MakeRef<ZevBattleEndResp>();
    resp->isWin = true;
    resp->star = 2;
    GiveScriptAnswer(resp);
    GameObject& object = engine.CreateObject("ui_win_luaend(Clone)");
    auto& screen = object.AddComponent<BattleEndLuaUI>();
    ASSERT_TRUE(screen.hasLuaScript);
    bool shown = false;
    screen.InitShow(BattleEndManager::EndPars(Record(), 20, {}), [&] { shown = true; });
    // Runs frames until the callback fires. The bound makes a callback that does not come fail the
    // test instead of hanging it.
    EXPECT_TRUE(engine.RunUntil([&] { return shown; }, testing::DefaultFrameBound));
    // The fields of Record in the order in which the script joins them.
    EXPECT_EQ(Global("seen"), "true 2 wujiang_guanyu 7");
    EXPECT_EQ(screen.battleEndRespInfo, resp);
}

TEST_F(ScriptEndScreenBindingTest, AScriptWithoutAnAnswerStillFinishesTheShowWithTheLocalOne)
{
    // This script passes nil for the answer but still forwards the callback.
    scripts["luaend"] = "luaend = {} luaend.__index = luaend\n"
                        "function luaend.new() return setmetatable({}, luaend) end\n"
                        "function luaend:LoadValue(info, onFinished) self.BattleEndUI:LoadValue(nil, onFinished) end\n";
    Host();
    GameObject& object = engine.CreateObject("ui_win_luaend(Clone)");
    auto& screen = object.AddComponent<BattleEndLuaUI>();
    bool shown = false;
    screen.InitShow(BattleEndManager::EndPars(Record(), 20, {}), [&] { shown = true; });
    EXPECT_TRUE(engine.RunUntil([&] { return shown; }, testing::DefaultFrameBound));
    // Asserted first, because the next line dereferences it.
    ASSERT_TRUE(screen.battleEndRespInfo);
    // No answer was given, so the win can come just from the record passed to InitShow.
    EXPECT_TRUE(screen.battleEndRespInfo->isWin);
}
} // namespace zev
