#pragma once

// Test-only (the conquest map's tests): the city's window fixture with the shipped conquest pack and tables,
// an atlas manager for the markers' pictures, records of the conquest summaries, and the map window opened
// against the scripted server.

#include "api/state_testing.h"
#include "city/city_testing.h"
#include "engine/platform/fs.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "gamedata/tables/table_testing.h"
#include "nationwar/conquest/conquer_zev_ui_manager.h"
#include "nationwar/conquest/zev_conquer_state_list_item.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/requests.h"
#include "resources/atlas_manager.h"
#include "resources/effect_hooks.h"
#include "ui/scale_manager.h"

#include <string>
#include <vector>

namespace zev::testing
{
/// A state's status: `passed` of its four cities' four barriers passed, in order; cities 10·state + 1 to 4.
inline Ref<ZevStateFull> StateOf(int32_t stateSid, int32_t passed, bool isPass = false, int32_t difficulty = 1)
{
    auto full = MakeRef<ZevStateFull>();
    full->stateDeo = MakeRef<ZevStateDso>();
    full->stateUp = MakeRef<ZevStateUp>();
    full->stateUp->needBoom = 100;
    ZevStateDso& dso = *full->stateDeo;
    dso.stateSid = stateSid;
    dso.isPass = isPass;
    dso.difficulty = difficulty;
    for (int32_t c = 1; c <= 4; ++c)
    {
        auto city = MakeRef<ZevCityDso>();
        city->citySid = stateSid * 10 + c;
        for (int32_t b = 1; b <= 4; ++b)
        {
            auto barrier = MakeRef<ZevBarrierDso>();
            barrier->barrierSid = city->citySid * 10 + b;
            barrier->isPass = (c - 1) * 4 + b <= passed;
            city->barrierDso.Add(barrier);
        }
        city->isPass = c * 4 <= passed;
        dso.cityInfos.Add(city);
    }
    return full;
}

inline Ref<ZevConquerSummaryInfo> SummaryOf(std::vector<Ref<ZevStateFull>> states)
{
    auto summary = MakeRef<ZevConquerSummaryInfo>();
    for (auto& s : states)
        summary->states.Add(s);
    summary->fightLimit = MakeRef<ZevZlzyFightLimit>();
    summary->fightLimit->totalFightCount = 10;
    summary->fightLimit->leaveFightCount = 7;
    summary->capacity = 12345;
    return summary;
}

/// Thirteen states of four cities each, as the development server configures them.
inline Ref<ZevConquerConfigInfo> ConfigOf(int32_t states = 13, int32_t citiesPerState = 4)
{
    auto config = MakeRef<ZevConquerConfigInfo>();
    for (int32_t s = 1; s <= states; ++s)
    {
        auto state = MakeRef<ZevState>();
        state->id = s;
        state->name = Text("state" + std::to_string(s));
        config->states.Add(state);
        for (int32_t c = 1; c <= citiesPerState; ++c)
        {
            auto city = MakeRef<ZevCity>();
            city->id = s * 10 + c;
            city->name = Text("city" + std::to_string(city->id));
            city->stateSid = s;
            config->cities.Add(city);
        }
    }
    return config;
}

/// The sample tables, the map's mapping and hooks and the effect player's stand-in, on the city fixture's window
/// and facade parts: Start in SetUp (after the city's), Stop in TearDown (before the city's).
struct ConquestPart
{
    ConquestPart(WindowsPart& w, FacadePart& a, std::vector<std::string>& r, Text& d)
        : windows(w), api(a), requested(r), redirect(d)
    {
    }

    void Start()
    {
        UseSampleTableFile();
        std::string mapping;
        for (const char* name : {"home", "a", "b", "c", "slow", "popup", "start"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        for (const char* name : {"ui_win_conquer", "ui_item_conquerCityManager", "fx_ui_jiantou8", "fx_ui_jiantou7",
                                 "fx_ui_zhiying", "atlas_conquer"})
            mapping += std::string(name) + ",Sources/Product/UI/Conquest/" + name + ".prefab\r\n";
        mapping += "ui_win_rule,Sources/Product/UI/Popups/ui_win_rule.prefab\r\n";
        windows.manager->LoadAssetMapping(mapping);
        engine.CreateObject("atlasManager").AddComponent<AtlasManager>();
        UIController::checkWindowHook = [this](const Text& name)
        {
            if (name == "ui_win_home" || name == "ui_win_a" || name == "ui_win_b" || name == "ui_win_conquer")
                return name;
            requested.push_back(name.str());
            return redirect.IsNull() ? Text("") : redirect;
        };
        testing::FoldPlayerReply(*api.wrapper, [&](ZevPlayerInfo& player) { player.playerId = Text("p7"); });
        // The effect player stands in: a play stays on until its effect is stopped.
        fxInstance = &engine.CreateObject("fxInstance");
        EffectHooks::hasEffectPlayer = [] { return true; };
        EffectHooks::playLocalFx = [this](const Text&, Handle<Transform>, auto, auto, auto)
        { return Handle<GameObject>(*fxInstance); };
    }

    void Stop() { DropTables(); }

    /// Opens the map, answers the configuration (unless cached) and the summary, and lets the fly-to end.
    ConquerZevUIManager* OpenMap(const Ref<ZevConquerSummaryInfo>& summary, const Ref<ZevConquerConfigInfo>& config)
    {
        windows.controller->ShowWindow(windows.Current(), Text("ui_win_conquer"), UIManager::Pars(), false, nullptr);
        (void)engine.RunUntil([this] { return server->Open("reqZlzyConfig") || server->Open("reqZlzySummaryInfo"); },
                              DefaultFrameBound);
        if (server->Open("reqZlzyConfig"))
        {
            server->Reply("reqZlzyConfig", config);
            (void)engine.RunUntil([this] { return server->Open("reqZlzySummaryInfo") != nullptr; }, DefaultFrameBound);
        }
        server->Reply("reqZlzySummaryInfo", summary);
        windows.Settle();
        FinishFlight();
        return windows.Window<ConquerZevUIManager>("ui_win_conquer");
    }

    /// Steps until the map follows touches again (the fly-to and its rest are over).
    void FinishFlight()
    {
        (void)engine.RunUntil([] { return ConquerZevUIManager::isEnabelMapMove; }, DefaultFrameBound);
    }

    static ZevConquerStateListItem* Marker(ConquerZevUIManager& map, int32_t id)
    {
        return map.conquerStateList[static_cast<std::size_t>(id - 1)].Get();
    }

    WindowsPart& windows;
    FacadePart& api;
    std::vector<std::string>& requested;
    Text& redirect;
    Engine& engine = windows.engine;
    ScriptedServer*& server = api.server;
    GameObject* fxInstance = nullptr;
};

/// The conquest part on the city fixture, under the names the conquest windows' tests use.
class ConquestTest : public CityTest
{
protected:
    void SetUp() override
    {
        CityTest::SetUp();
        conquest.Start();
    }
    void TearDown() override
    {
        conquest.Stop();
        CityTest::TearDown();
    }

    ConquerZevUIManager* OpenMap(const Ref<ZevConquerSummaryInfo>& summary, const Ref<ZevConquerConfigInfo>& config)
    {
        return conquest.OpenMap(summary, config);
    }
    void FinishFlight() { conquest.FinishFlight(); }
    ZevConquerStateListItem* Marker(ConquerZevUIManager& map, int32_t id) { return ConquestPart::Marker(map, id); }

    ConquestPart conquest{windows, api, requested, redirect};
    GameObject*& fxInstance = conquest.fxInstance;
};
} // namespace zev::testing
