// Binding one scripted list row, as a recycling list does on each step: ListItemForLua's
// ZevDoBindValue calls the sample row script "reward", whose SetItemData sets its two labels from
// a script table (item id and count). Target under 20 µs.
#include "bench_goal.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "scripting/list_for_lua.h"
#include "scripting/lua_helper.h"
#include "scripting/lua_objects.h"
#include "ui/template_containers.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <lua.hpp>

namespace zev
{
namespace
{
using Client::Library::ListItemForLua;
using Client::Library::LuaHelper;

std::vector<uint8_t> SampleScript(std::string_view name)
{
    const auto text = Fs::ReadAllText(std::filesystem::path(ZEV_RES_DIR) / "packs/lua" / (std::string(name) + ".lua"));
    return text ? std::vector<uint8_t>(text->begin(), text->end()) : std::vector<uint8_t>{};
}

void BindOneScriptedRow(benchmark::State& state)
{
    LuaHelper::sources() = {[](std::string_view name)
                            { return name == "reward" ? SampleScript(name) : std::vector<uint8_t>{}; },
                            [](std::string_view) { return std::vector<uint8_t>{}; }};
    Engine engine;
    auto& host = engine.CreateObject("LuaHelper").AddComponent<LuaHelper>();
    GameObject& row = engine.CreateObject("ui_item_reward");
    auto& labels = row.AddComponent<UILabelContainer>();
    for (const char* name : {"name", "count"})
    {
        GameObject& child = engine.CreateObject(name);
        child.transform().SetParent(&row.transform(), false);
        labels.labels.emplace_back(child.AddComponent<ui::Label>());
    }
    auto& item = row.AddComponent<ListItemForLua>();
    if (!item.view.hasLuaScript())
    {
        state.SkipWithError("the sample script \"reward\" gives no view");
        return;
    }
    lua_State* L = host.state();
    luaL_dostring(L, "return {itemId = 'item_jade', count = 3}, {itemId = 'item_silk', count = 12}");
    const Variant values[] = {lua::ScriptValue(L, -2), lua::ScriptValue(L, -1)};
    lua_pop(L, 2);
    int i = 0;
    for (auto _ : state)
        item.SetZevValue(values[++i & 1]);
    if (labels.labels[1]->text().empty())
        state.SkipWithError("the row shows nothing");
}
// Each figure beside its goal (bench_goal.h).
const zev::bench::Goals goals{{"BindOneScriptedRow", zev::bench::Us(20)}};
BENCHMARK(BindOneScriptedRow)->Unit(benchmark::kMicrosecond);
} // namespace
} // namespace zev
