// What scripts reach of a battle's end: the result record and the script-driven end screen's entry points.
#include "battle/combat/battle_end_info.h"
#include "battle/view/end/battle_end_lua_ui.h"
#include "engine/ui/label.h"
#include "protocol/messages/battle.h"
#include "scripting/lua_binding.h"

#include <functional>
#include <vector>

namespace zev::Client::Library
{
namespace
{
// Binds the members directly as fields, unlike the record below with its empty setters. Scripts
// get these lines from the record's playerInfo as copies, so setting killCnt on one, for example,
// does not change the line that the end screens read.
const auto playerInfoOnBattleEndBinding = lua::Class<PlayerInfoOnBattleEnd>("PlayerInfoOnBattleEnd")
                                              .Field("name", &PlayerInfoOnBattleEnd::name)
                                              .Field("bloodLoss", &PlayerInfoOnBattleEnd::bloodLoss)
                                              .Field("killCnt", &PlayerInfoOnBattleEnd::killCnt)
                                              .Field("alive", &PlayerInfoOnBattleEnd::alive)
                                              .Field("lq", &PlayerInfoOnBattleEnd::lq)
                                              .Field("totalDam", &PlayerInfoOnBattleEnd::totalDam)
                                              .Field("star", &PlayerInfoOnBattleEnd::star)
                                              .Field("breakLevel", &PlayerInfoOnBattleEnd::breakLevel)
                                              .Field("skillTotalDams", &PlayerInfoOnBattleEnd::skillTotalDams)
                                              .Field("normalDam", &PlayerInfoOnBattleEnd::normalDam)
                                              .Field("totalTreatmen", &PlayerInfoOnBattleEnd::totalTreatmen);

// The record is read-only to scripts: the end screens read the same object.
const auto battleEndInfoBinding =
    lua::Class<BattleEndInfo>("BattleEndInfo")
        .Shared()
        .Shared()
        .Property<Text>(
            "url", [](BattleEndInfo& r) { return r.url; }, [](BattleEndInfo&, Text) {})
        .Property<bool>(
            "isWin", [](BattleEndInfo& r) { return r.isWin; }, [](BattleEndInfo&, bool) {})
        .Property<Variant>(
            "info", [](BattleEndInfo& r) { return r.info; }, [](BattleEndInfo&, Variant) {})
        .Property<int32_t>(
            "nowEnemyFlockId", [](BattleEndInfo& r) { return r.nowEnemyFlockId; }, [](BattleEndInfo&, int32_t) {})
        .Property<int32_t>(
            "alivePlayerCnt", [](BattleEndInfo& r) { return r.alivePlayerCnt; }, [](BattleEndInfo&, int32_t) {})
        .Property<bool>(
            "bSkip", [](BattleEndInfo& r) { return r.bSkip; }, [](BattleEndInfo&, bool) {})
        .Property<std::vector<Ref<PlayerInfoOnBattleEnd>>>(
            "playerInfo",
            [](BattleEndInfo& r)
            {
                // Builds a new list on each read, so two reads of playerInfo give different
                // objects and a script that needs a line repeatedly does better to keep it. The
                // order is that of the record: the first line is playerInfo[1] in Lua.
                std::vector<Ref<PlayerInfoOnBattleEnd>> lines;
                // Each line is copied into an object of its own. The script can therefore hold it
                // without pointing into the record's vector, whose elements may move or go away.
                for (const PlayerInfoOnBattleEnd& line : r.playerInfo)
                    lines.push_back(MakeRef<PlayerInfoOnBattleEnd>(line));
                return lines;
            },
            [](BattleEndInfo&, std::vector<Ref<PlayerInfoOnBattleEnd>>) {});

// The way back from the script: it reads the record, then calls LoadValue on the screen with its
// answer, or nil, and the finish callback it was given. Scripts find the methods by these strings,
// so renaming one breaks the scripts that call it.
const auto battleEndLuaUIBinding = lua::Class<BattleEndLuaUI>("BattleEndLuaUI")
                                       .Method("LoadValue", &BattleEndLuaUI::LoadValue)
                                       .Method("ShowHurtNumber", &BattleEndLuaUI::ShowHurtNumber)
                                       .Method("LuaShowLevelUp", &BattleEndLuaUI::LuaShowLevelUp);
} // namespace
} // namespace zev::Client::Library
