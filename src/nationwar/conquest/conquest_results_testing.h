/*
 * Stages the results windows on top of an already started conquest part. Start loads a wider asset
 * mapping, takes over the window hook and serves the texts from memory. The part owns no window
 * state itself: the manager, engine, request list and redirect are all reached through the
 * conquest part it refers to. The fixture below starts city, conquest and results in that order
 * and stops them in reverse.
 */
#pragma once

// Test-only (the conquest's results windows): the conquest fixture with the battle end, state award and ranking
// windows from their shipped templates, a few texts with their placeholders, and helpers for their records.

#include "gamedata/tables/localization.h"
#include "nationwar/conquest/conquest_testing.h"
#include "protocol/messages/battle.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zev::testing
{
/// The results windows' mapping, hooks and texts beside the conquest part: Start after it, Stop before it.
struct ConquestResultsPart
{
    // One "key = value" per line. With 3 and "Ann", conquerRank_playerFormat gives "[3]Ann".
    // conquerRank_level and level differ by the dot, so "Lv5" or "Lv.5" in a label shows which key
    // was read.
    static constexpr std::string_view Texts = "conquerRank_power = power {0}\n"
                                              "conquerRank_level = Lv{0}\n"
                                              "conquerRank_playerFormat = [{0}]{1}\n"
                                              "conquerReward_NoReceive = go to {0}\n"
                                              "conquerState_Pass = pass {0}\n"
                                              "level = Lv.{0}\n";

    // Keeps a reference only, so the conquest part must outlive this one.
    explicit ConquestResultsPart(ConquestPart& c) : conquest(c) {}

    // Must run after ConquestPart::Start, which assigns the same hook. In the other order that
    // narrower hook would stay, and ui_win_ConquerRank would be recorded and redirected instead of
    // opened.
    void Start()
    {
        std::string mapping;
        // Each entry is "name,path" ended by CRLF. These windows and the conquest entries below
        // repeat what the conquest part has mapped, so this text covers both sets by itself.
        for (const char* name : {"home", "a", "b", "c", "slow", "popup", "start"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        for (const char* name :
             {"ui_win_conquer", "ui_item_conquerCityManager", "fx_ui_jiantou8", "fx_ui_jiantou7", "fx_ui_zhiying",
              "atlas_conquer", "ui_win_ConquerBarrier", "ui_win_ConquerBarrierdetail", "fx_ui_jiantou6",
              "ui_background_zlzy_xiaoguan01", "ui_background_zlzy_xiaoguan02", "ui_win_ConquerBattleend",
              "ui_win_ConquerStateAward", "ui_item_ConquerStateAward", "ui_win_ConquerRank", "ui_item_ConquerRank"})
            mapping += std::string(name) + ",Sources/Product/UI/Conquest/" + name + ".prefab\r\n";
        for (const char* name :
             {"ui_win_battleend_pvewujiangContent", "ui_win_battleend_itemContent", "ui_win_battleend_wujiangContent",
              "ui_win_battleend_alwaysattackwujiang", "ui_item_loseWuJiang"})
            mapping += std::string(name) + ",Sources/Product/UI/Windows/" + name + ".prefab\r\n";
        mapping += "ui_win_rule,Sources/Product/UI/Popups/ui_win_rule.prefab\r\n";
        mapping += "ui_item_drop,Sources/Product/UI/Campaign/ui_item_drop.prefab\r\n";
        for (const char* name : {"atlas_general", "atlas_head"})
            mapping += std::string(name) + ",Sources/Product/UI/Atlas/itemdisplay/" + name + ".prefab\r\n";
        for (const char* name : {"ui_item_smallstar", "ui_item_star"})
            mapping += std::string(name) + ",Sources/Product/UI/ItemDisplay/" + name + ".prefab\r\n";
        conquest.windows.manager->LoadAssetMapping(mapping);
        // Decides which windows open under their own name. Other names are recorded and answered
        // with the redirect, or with an empty text while the redirect is null.
        UIController::checkWindowHook = [this](const Text& name)
        {
            static const std::set<std::string, std::less<>> own{"ui_win_home",
                                                                "ui_win_a",
                                                                "ui_win_b",
                                                                "ui_win_c",
                                                                "ui_win_conquer",
                                                                "ui_win_ConquerBarrier",
                                                                "ui_win_ConquerBattleend",
                                                                "ui_win_ConquerStateAward",
                                                                "ui_win_ConquerRank"};
            const std::string& n = name.str();
            // Prefix matching is case sensitive: ui_win_battleend_itemContent passes here, but
            // ui_win_ConquerBattleend needs its entry in the set. ui_win_rule is mapped yet
            // matches neither, so it is recorded.
            if (own.contains(n) || n.starts_with("ui_win_battleend_") || n.starts_with("ui_item_"))
                return name;
            conquest.requested.push_back(n);
            return conquest.redirect.IsNull() ? Text("") : conquest.redirect;
        };
        conquest.engine.CreateObject("Localization").AddComponent<Localization>();
        // The source ignores the language it is asked for, so any code yields Texts. It has to be
        // set before LoadLanguage below, which would otherwise not read these texts.
        Localization::SetLanguageSource([](std::string_view) -> std::optional<std::vector<uint8_t>>
                                        { return std::vector<uint8_t>(Texts.begin(), Texts.end()); });
        Localization::instance()->LoadLanguage(Text("en"));
    }

    // The source is set through a static call and would outlast the fixture, so it is cleared for
    // the tests that follow.
    void Stop() { Localization::SetLanguageSource({}); }

    // While this part's hook is installed, a name it lets through is not recorded.
    // Requested("ui_win_ConquerRank") therefore stays false even if that window opens.
    bool Requested(std::string_view name) const
    {
        for (const std::string& r : conquest.requested)
            if (r == name)
                return true;
        return false;
    }

    // Sets just the name and count; other fields keep the record's defaults.
    static Ref<BattleDropItem> Drop(const char* name, int32_t count = 1)
    {
        auto drop = MakeRef<BattleDropItem>();
        drop->name = Text(name);
        drop->count = count;
        return drop;
    }

    ConquestPart& conquest;
};

/// The conquest and results parts on the city fixture, under the names the results windows' tests use.
class ConquestResultsTest : public CityTest
{
protected:
    void SetUp() override
    {
        CityTest::SetUp();
        conquest.Start();
        results.Start();
    }
    void TearDown() override
    {
        // Reverse of SetUp, since each part builds on the one before it.
        results.Stop();
        conquest.Stop();
        CityTest::TearDown();
    }

    ConquerZevUIManager* OpenMap(const Ref<ZevConquerSummaryInfo>& summary, const Ref<ZevConquerConfigInfo>& config)
    {
        return conquest.OpenMap(summary, config);
    }
    bool Requested(std::string_view name) const { return results.Requested(name); }
    static Ref<BattleDropItem> Drop(const char* name, int32_t count = 1)
    {
        return ConquestResultsPart::Drop(name, count);
    }

    // Declared before results, which binds a reference to it: members are constructed in this
    // order and destroyed in reverse.
    ConquestPart conquest{windows, api, requested, redirect};
    ConquestResultsPart results{conquest};
};
} // namespace zev::testing
