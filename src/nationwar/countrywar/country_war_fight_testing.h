/*
 * Builds the world in which the fight windows' tests run and puts it on top of the city and war
 * map fixtures. CountryWarFightPart installs the texts, the asset mapping, the window and warning
 * hooks and the war state; CountryWarFightTest starts the parts in order and forwards the helpers
 * to its tests. The hooks write into the fixture's own variables, so a test reads there which
 * windows and warnings the code asked for. The helper's team list and the tests share one team
 * object, which makes merged replies visible.
 */
#pragma once

// Test-only: the war map fixture with the fight windows' packed templates as well, their texts, a war state
// with one own team, and an own country (1) allied with country 3.

#include "engine/ui/label.h"
#include "nationwar/countrywar/country_war_battle_end_zev_ui_manager.h"
#include "nationwar/countrywar/country_war_encounter_zev_ui_manager.h"
#include "nationwar/countrywar/country_war_enemy_member_team_zev_ui_manager.h"
#include "nationwar/countrywar/country_war_event_detail_zev_ui_manager.h"
#include "nationwar/countrywar/country_war_map_testing.h"
#include "nationwar/countrywar/country_war_statics.h"
#include "nationwar/countrywar/country_war_strike_result_zev_ui_manager.h"
#include "nationwar/countrywar/country_war_team_formation_item.h"
#include "nationwar/countrywar/country_war_team_formation_list.h"
#include "nationwar/countrywar/country_war_team_formation_zev_ui_manager.h"
#include "protocol/alert_hooks.h"

#include <string>

namespace zev::testing
{
/// The fight windows' texts, mapping and hooks, the war state and the own country beside the war map part: Start
/// after it, Stop before it. Warnings join the city fixture's alerts by their content.
struct CountryWarFightPart
{
    // Used twice in Start: for the asset mapping, and as the names that the window hook lets
    // through. A new fight window has to be added here for both.
    static constexpr const char* FightTemplates[] = {
        "ui_win_CountryWarMemberTeam",       "ui_item_CountryWarMemberTeam",  "ui_win_CountryWarEnemyMemberTeam",
        "ui_item_CountryWarEnemyMemberTeam", "ui_win_CountryWarStrikeResult", "ui_win_CountryWarBattleEnd",
        "ui_win_CountryWarEncounter",        "ui_win_CountryWarEventDetail",  "ui_win_CountryWarTeamFormation",
        "ui_item_CountryWarTeamFormation"};

    // Keeps references, not copies: the map part and the three variables must outlive this part,
    // and the hooks see what a test assigns to `redirect` later on.
    CountryWarFightPart(CountryWarMapPart& m, Text& d, std::vector<std::string>& a, std::function<void()>& s)
        : warMap(m), redirect(d), alerts(a), lastSure(s)
    {
    }

    // Texts and mapping come first, then the hooks, then the war state, so all of it is in place
    // before a test opens its first window.
    void Start()
    {
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                // The tests expect a key that is not in this table to be shown as the key itself,
                // for example "countryWar_personalEventTips". Add a line here when a test needs to
                // see the arguments in a text.
                const std::string text = "level = Lv.{0}\n"
                                         "countryWar_formationFight = fight {0}\n"
                                         "countryWar_NPCUnknown = ??\n"
                                         "countryWar_memberForceDesc = {0}/{1}\n"
                                         "countryWar_memberTeamCount0 = {0} defenders\n"
                                         "countryWar_memberTeamCount1 = {0} enemies\n"
                                         "countryWar_strikeResultMyLose = lost {0}\n"
                                         "countryWar_strikeResultEnemyLose = slain {0}\n"
                                         "countryWar_eventDurationTime = {0}:{1}:{2}\n"
                                         "countryWar_inRevive = revive {0}:{1}:{2}\n"
                                         "LockOptimize = from level {0}\n";
                return std::vector<uint8_t>(text.begin(), text.end());
            });
        if (Localization* texts = Localization::instance())
            texts->LoadLanguage(Text("en"));
        std::string mapping;
        // Each entry is one line of name, comma and path, ended by a carriage return and a line
        // feed, as in "ui_win_a,Sources/Product/UI/TestWindows/ui_win_a.prefab".
        for (const char* name : {"home", "a", "b", "c", "slow", "popup", "start"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        for (const char* name : FightTemplates)
            mapping += std::string(name) + ",Sources/Product/UI/CountryWarFight/" + name + ".prefab\r\n";
        mapping +=
            "ui_win_battleend_itemContent,Sources/Product/UI/Windows/ui_win_battleend_itemContent.prefab\r\n"
            "ui_win_battleend_wujiangContent,Sources/Product/UI/Windows/ui_win_battleend_wujiangContent.prefab\r\n"
            "ui_item_receiveditem,Sources/Product/UI/Popups/ui_item_receiveditem.prefab\r\n";
        warMap.windows.manager->LoadAssetMapping(mapping);
        UIController::checkWindowHook = [this](const Text& name)
        {
            for (const char* own : FightTemplates)
                if (name.str() == own)
                    return name;
            for (const char* stand : {"ui_win_a", "ui_win_b", "ui_win_c"})
                if (name.str() == stand)
                    return name;
            warMap.requested.push_back(name.str());
            return redirect.IsNull() ? Text("") : redirect;
        };
        // No dialog is shown. The content goes to `alerts`, and the confirm action is kept in
        // `lastSure`, which a test calls to play the player's "yes"; a later warning replaces it.
        AlertHooks::showWarning =
            [this](const Text&, const Text& content, const Text&, std::function<void()> onSure, bool)
        {
            alerts.push_back(content.str());
            lastSure = std::move(onSure);
        };
        // With own country 1 and ally 3, the cities below cover the three cases: city 1 is the
        // player's, city 2 belongs to an enemy and city 3 to the ally.
        auto mine = MakeRef<CountryWarCountry>();
        mine->countryId = 1;
        mine->alliedCountry = 3;
        mine->startCityId = 1;
        CountryWarSituationZevUIManager::m_MyCountryInfo = mine;
        team = WarTeam("0", 0, 1);
        // Two generals, a number that the battle test counts again in the request it receives.
        team->formation->wuJiangs = List<Text>::New();
        for (const char* name : {"wujiang_guanyu", "wujiang_zhangfei"})
            team->formation->wuJiangs.Add(Text(name));
        auto teams = List<Ref<CountryWarFormation>>::New();
        // The list holds the same object as `team`, so a test can change the team before opening a
        // window and read merged values from it afterwards.
        teams.Add(team);
        CountryWarHelper::SetCountryWarFormationList(teams);
        auto cities = List<Ref<CountryWarCity>>::New();
        for (const auto& [id, owner] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 3}})
            cities.Add(WarCity(id, owner));
        CountryWarHelper::SetCountryWarCityList(cities);
        CountryWarHelper::SetCountryWarArmyTokenCount(3);
    }

    // The country is static and would otherwise stay set for the tests that follow.
    void Stop() { CountryWarSituationZevUIManager::m_MyCountryInfo = nullptr; }

    // An enemy row with fixed values: force 40 of 100 gives "40/100" in the member force text. The
    // player id and nickname tell rows apart, and the head texture follows from the nickname.
    static Ref<CountryWarPlayerFormation> Enemy(const char* playerId, const char* nick)
    {
        auto e = MakeRef<CountryWarPlayerFormation>();
        e->zone = Text("z2");
        e->playerId = Text(playerId);
        e->formationName = Text("1");
        e->nickName = Text(nick);
        e->headTexture = Text("head_" + std::string(nick));
        e->level = 30;
        e->fight = 12'000;
        e->force = 40;
        e->maxForce = 100;
        return e;
    }

    // A reply whose count equals the number of rows given; without rows it is an empty reply with
    // count 0.
    static Ref<CountryWarPlayerFormationResp> Teams(std::initializer_list<Ref<CountryWarPlayerFormation>> rows)
    {
        auto r = MakeRef<CountryWarPlayerFormationResp>();
        for (const auto& row : rows)
            r->formations.Add(row);
        r->formationCount = static_cast<int32_t>(rows.size());
        return r;
    }

    /// Opens the enemy list of city `cityId` over a stand-in of the city detail ("ui_win_b").
    CountryWarEnemyMemberTeamZevUIManager* OpenEnemies(int32_t cityId, const Ref<CountryWarPlayerFormationResp>& reply)
    {
        WindowsPart& windows = warMap.windows;
        windows.controller->ShowWindow(windows.Current(), Text("ui_win_b"), {}, false, nullptr);
        windows.Settle();
        UIManager::Pars pars = UIManager::Pars::New();
        // The window takes these by position: city, the teams in it, then the player's own team.
        pars.Add(Variant::Shared(CityOf(cityId)));
        pars.Add(Variant::Shared(reply));
        pars.Add(Variant::Shared(team));
        windows.controller->ShowWindow(windows.Current(), Text("ui_win_CountryWarEnemyMemberTeam"), pars, false,
                                       nullptr);
        // The opening has to settle before the window can be looked up by name.
        windows.Settle();
        return windows.Window<CountryWarEnemyMemberTeamZevUIManager>("ui_win_CountryWarEnemyMemberTeam");
    }

    // Finds a city of the helper's list by id. Start sets up ids 1 to 3; another id gives null.
    static Ref<CountryWarCity> CityOf(int32_t cityId)
    {
        for (const auto& c : CountryWarHelper::CountryWarCityList())
            if (c->cityId == cityId)
                return c;
        return nullptr;
    }

    /// The labels of the list's shown rows, in order.
    template <class Item> static std::vector<Item*> Rows(const GameObject& listRoot)
    {
        std::vector<Item*> rows;
        // `false` leaves out inactive objects, so rows that the list has hidden are not counted.
        for (Item* item : listRoot.GetComponentsInChildren<Item>(false))
            rows.push_back(item);
        return rows;
    }

    static std::string TextOf(const Handle<ui::Label>& label) { return label ? label->text() : "<none>"; }

    CountryWarMapPart& warMap;
    Text& redirect;
    std::vector<std::string>& alerts;
    std::function<void()>& lastSure;
    // Null until Start creates it.
    Ref<CountryWarFormation> team;
};

/// The war map and fight parts on the city fixture, under the names the fight windows' tests use.
class CountryWarFightTest : public CityTest
{
protected:
    // Each step builds on the one before: the map part on the city fixture, the fight part on the
    // map part's window manager. TearDown goes the opposite way.
    void SetUp() override
    {
        CityTest::SetUp();
        warMap.Start();
        fight.Start();
    }
    void TearDown() override
    {
        fight.Stop();
        warMap.Stop();
        CityTest::TearDown();
    }

    // The forwarders from here on let the tests call the parts' helpers without naming the parts.
    template <class T> [[nodiscard]] std::vector<const T*> SentOf(const std::string& url) const
    {
        return warMap.SentOf<T>(url);
    }
    static Ref<CountryWarPlayerFormation> Enemy(const char* playerId, const char* nick)
    {
        return CountryWarFightPart::Enemy(playerId, nick);
    }
    static Ref<CountryWarPlayerFormationResp> Teams(std::initializer_list<Ref<CountryWarPlayerFormation>> rows)
    {
        return CountryWarFightPart::Teams(rows);
    }
    CountryWarEnemyMemberTeamZevUIManager* OpenEnemies(int32_t cityId, const Ref<CountryWarPlayerFormationResp>& reply)
    {
        return fight.OpenEnemies(cityId, reply);
    }
    static Ref<CountryWarCity> CityOf(int32_t cityId) { return CountryWarFightPart::CityOf(cityId); }
    template <class Item> static std::vector<Item*> Rows(const GameObject& listRoot)
    {
        return CountryWarFightPart::Rows<Item>(listRoot);
    }
    static std::string TextOf(const Handle<ui::Label>& label) { return CountryWarFightPart::TextOf(label); }

    // Declared before `fight`, which takes a reference to it; members are built in the order of
    // declaration.
    CountryWarMapPart warMap{windows, api, requested};
    CountryWarFightPart fight{warMap, redirect, alerts, lastSure};
    // Bound while the team is still null. As a reference to the part's member, it shows the team
    // that Start assigns later.
    Ref<CountryWarFormation>& team = fight.team;
};
} // namespace zev::testing
