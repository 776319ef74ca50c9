/*
 * Builds the surroundings in which the situation and rank windows can open without a real server,
 * and supplies the replies they show. SetUp installs tables, texts, clock, asset paths and a
 * window filter on top of the city fixture, and TearDown takes the texts and tables away again
 * before the base fixture ends. A test can build data with Reply, pass it to OpenSituation, which
 * carries the window through its first request, and then read Last and TakeToasts to see what was
 * sent and shown. The ids in the tables and in Reply refer to each other, so they have to be
 * changed together.
 */
#pragma once

// Test-only (the situation and rank windows' tests): the city's window fixture with the shipped templates of the
// nation war's entrance, small city, ranking and skill tables, texts that show their arguments, a wall clock in
// UTC, and builders of situation replies.

#include "city/city_testing.h"
#include "engine/wall_clock.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "nationwar/countrywar/country_war_city_table.h"
#include "nationwar/countrywar/country_war_situation_log_item.h"
#include "nationwar/countrywar/country_war_situation_window.h"
#include "nationwar/countrywar/country_war_small_city_item.h"
#include "nationwar/countrywar/country_war_super_rank_item.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/shared_records.h"
#include "resources/atlas_manager.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace zev::testing
{
class SituationTest : public CityTest
{
protected:
    static constexpr const char* Bundle = "Sources/Product/UI/CountryWarSituation/";
    // In milliseconds. With the zone set to UTC the day number is 120 days before May plus 1,
    // which is 121.
    static constexpr int64_t May1st2026Noon = 1777636800000; // day 121 of the year, UTC

    // Serves both the asset mapping and the window filter in SetUp, so a prefab name added here is
    // given a path and let through in one step.
    static const std::vector<std::string>& Own()
    {
        static const std::vector<std::string> names{
            "ui_win_CountryWarSituation", "ui_item_CountryWarSituationLog", "ui_item_CountryWarSuperRank",
            "ui_item_CountryWarOccupyCity", "ui_item_SmallCountryWarCity", "ui_win_CountryWarRank",
            "ui_item_CountryWarRankItem"};
        return names;
    }

    void SetUp() override
    {
        // The base runs first because the steps below build on the engine and the manager that
        // this fixture inherits.
        CityTest::SetUp();
        // Each column lists its values by row, so the columns of a table need equal lengths: city
        // 2 is at (200, 20) and named "xuchang". In the ranking table rankId and rankType differ
        // on purpose of lookup: type 2 is the row with id 1, titled "cities".
        const auto tables = MakeRoot({
            {"CountryWarCityTable",
             {{"cityId", {"1", "2", "3"}},
              {"locationX", {"100", "200", "300"}},
              {"locationY", {"10", "20", "30"}},
              {"cityName", {"luoyang", "xuchang", "jianye"}},
              {"cityIcon", {"i1", "i2", "i3"}}}},
            {"CountryWarRank",
             {{"rankId", {"1", "2"}},
              {"rankType", {"2", "1"}},
              {"rankTitle", {"cities", "level"}},
              {"iconAtlas", {"", ""}},
              {"icon", {"", ""}}}},
            {"skill", {{"skillName", {"sunjian0"}}, {"atlasName", {"atlas_skill"}}}},
            {"Rule", {{"type", {"52"}}, {"title", {"war rules"}}, {"content", {"three countries"}}}},
        });
        UseTableRoot(tables);
        // The source ignores the language name it is asked for and returns the same lines. The
        // placeholders keep arguments visible, so a battle count of 5 reads "battles 5". It must
        // be installed before LoadLanguage below, which reads from it.
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                const std::string_view text = "countryWar_levaveTimeFormat = {0}:{1}:{2}\n"
                                              "countryWar_summaryOccupyDesc = taken {0}\n"
                                              "countryWar_summaryAlliedDesc = allied with {0}\n"
                                              "countryWar_summaryBattleDesc = battles {0}\n"
                                              "countryWar_situationCountryDesc = {0} holds {1}\n"
                                              "CountryWar_Country1 = Wei\nCountryWar_Country2 = Shu\n"
                                              "CountryWar_Country3 = Wu\nlevel = Lv{0}\n";
                return std::vector<uint8_t>(text.begin(), text.end());
            });
        Localization::instance()->LoadLanguage(Text("en"));
        // A fixed zone keeps the local date, and with it the day of the year, independent of the
        // machine that runs the tests.
        WallClock::SetZone("UTC0");
        WallClock::SetEpoch(May1st2026Noon);
        LocalPlayerData::SetCurrentUser("tester");
        engine.CreateObject("atlasManager").AddComponent<AtlasManager>();

        // One asset per line, as name, comma, prefab path and CRLF. For example, "ui_win_a" maps
        // to "Sources/Product/UI/TestWindows/ui_win_a.prefab".
        std::string mapping;
        for (const char* name : {"home", "a", "b", "c", "slow", "popup", "start"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        for (const std::string& name : Own())
            mapping += name + "," + Bundle + name + ".prefab\r\n";
        mapping += std::string("atlas_countrywar,") + Bundle + "atlas_countrywar.prefab\r\n";
        mapping += "ui_item_rankBtn,Sources/Product/UI/King/ui_item_rankBtn.prefab\r\n";
        mapping += "atlas_legion,Sources/Product/UI/Legion/atlas_legion.prefab\r\n";
        mapping += "atlas_legion_1,Sources/Product/UI/Legion/atlas_legion_1.prefab\r\n";
        mapping += "ui_win_rule,Sources/Product/UI/Popups/ui_win_rule.prefab\r\n";
        mapping += "atlas_skill,Sources/Product/UI/Legion/atlas_skill.prefab\r\n";
        mapping += "atlas_head,Sources/Product/UI/Atlas/itemdisplay/atlas_head.prefab\r\n";
        manager->LoadAssetMapping(mapping);
        // Names that pass are returned unchanged; others are recorded in requested and answered
        // with an empty name. Having a path is not enough: "ui_win_popup" is mapped above, yet it
        // ends up in requested. A test can thus check that a window was asked for without its
        // prefab being opened.
        UIController::checkWindowHook = [this](const Text& name)
        {
            const std::string& n = name.str();
            if (n == "ui_win_home" || n == "ui_win_a" || n == "ui_win_b" || n == "ui_item_rankBtn" || n == "ui_win_rule" ||
                std::find(Own().begin(), Own().end(), n) != Own().end())
                return name;
            requested.push_back(n);
            return Text("");
        };
    }

    void TearDown() override
    {
        // The language source is set through a static call and does not belong to this object, so
        // it is replaced by an empty one here.
        Localization::SetLanguageSource({});
        DropTables();
        CityTest::TearDown();
    }

    static Ref<CountryWarCountry> Country(int32_t id, int32_t allied = 0, int32_t protect = 0)
    {
        auto c = MakeRef<CountryWarCountry>();
        c->countryId = id;
        c->alliedCountry = allied;
        c->protectBuff = protect;
        return c;
    }

    // Without a name the player's id doubles as the name, so "p7" appears as both. Level, zone and
    // the two values are the same for each entry, leaving type, id and country to tell entries
    // apart.
    static Ref<CountryWarRank> Top(int32_t type, const char* id, int32_t country, const char* name = nullptr)
    {
        auto rank = MakeRef<CountryWarRank>();
        rank->rankType = type;
        auto p = MakeRef<CountryWarRankPlayer>();
        p->playerBaseInfo = MakeRef<ZevPlayerBaseInfo>();
        p->playerBaseInfo->playerID = Text(id);
        p->playerBaseInfo->playerName = Text(name ? name : id);
        p->playerBaseInfo->level = 20;
        p->zone = Text("s1");
        p->countryId = country;
        p->val1 = 7;
        p->val2 = 2;
        rank->rankPlayer = p;
        return rank;
    }

    /// Three countries (the player's is 1), three cities, two log lines, two ranking entries, the given phase
    /// countdowns (start, end, fight start, fight end) and likes.
    static Ref<CountryWarSituation> Reply(std::array<int64_t, 4> phases = {0, 86'400'000, 0, 3'600'000},
                                          int32_t likes = 3)
    {
        auto r = MakeRef<CountryWarSituation>();
        r->myCountryId = 1;
        // Countries 2 and 3 name each other as allies, the player's country 1 has none, and only
        // country 3 carries the protect buff.
        r->countries.Add(Country(1));
        r->countries.Add(Country(2, 3));
        r->countries.Add(Country(3, 2, 1));
        for (int32_t id = 1; id <= 3; ++id)
        {
            auto city = MakeRef<CountryWarCitySituation>();
            city->cityId = id;
            // City 2 goes to country 1, so the owners are 1, 1 and 3: the player's country holds
            // two cities and country 2 holds none.
            city->belongToCountry = id == 2 ? 1 : id;
            r->citySituations.Add(city);
        }
        for (const char* line : {"first", "last"})
        {
            auto log = MakeRef<CountryWarLog>();
            log->time = Text("12:00");
            log->content = Text(line);
            r->latestLogs.Add(log);
        }
        r->ranks.Add(Top(2, "p7", 1));
        // Type 3 has no row in the ranking table of SetUp, while type 2 has one.
        r->ranks.Add(Top(3, "p8", 2));
        r->timeInfo = MakeRef<CountryWarTime>();
        // The array order is fixed: leave start, leave end, fight start, fight end, in
        // milliseconds. The defaults give 0 and one day, then 0 and one hour.
        r->timeInfo->leaveStartTime = phases[0];
        r->timeInfo->leaveEndTime = phases[1];
        r->timeInfo->leaveFightStartTime = phases[2];
        r->timeInfo->leaveFightEndTime = phases[3];
        r->leaveLikeCount = likes;
        return r;
    }

    /// Opens the situation window and answers its first request with the reply.
    CountryWarSituationWindow* OpenSituation(const Ref<CountryWarSituation>& reply)
    {
        controller->ShowWindow(Current(), Text("ui_win_CountryWarSituation"), {}, false, nullptr);
        // The reply can only be delivered once the window's request is open, so frames run until
        // then. If the frame bound is reached first the result is null, which a test should check
        // before using the window.
        if (!engine.RunUntil([this] { return server->Open("CountryWarSituation") != nullptr; }, DefaultFrameBound))
            return nullptr;
        server->Reply("CountryWarSituation", reply);
        Settle();
        return Window<CountryWarSituationWindow>("ui_win_CountryWarSituation");
    }

    template <class T> std::shared_ptr<const T> Last(const std::string& url) const
    {
        // Searches from the newest message back, so a repeated request yields its latest content,
        // and null means none was sent to that url. The cast is unchecked: T must be the message
        // type that belongs to the url.
        for (auto it = server->sent.rbegin(); it != server->sent.rend(); ++it)
            if ((*it)->url.str() == url)
                return std::static_pointer_cast<const T>((*it)->message);
        return nullptr;
    }

    // Taking empties the list, so a second call returns just the toasts shown since the first.
    std::vector<std::string> TakeToasts() { return std::exchange(toasts, {}); }
};
} // namespace zev::testing
