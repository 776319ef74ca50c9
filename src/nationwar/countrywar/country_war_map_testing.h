/*
 * Lets tests open the war map window against a scripted server and step it frame by frame. Start
 * installs the texts, window mapping, window hook and city table, OpenMap then shows the window
 * and answers its init request, and SentOf reads back what the window sent. The part works on the
 * city fixture's window and facade parts by reference, so those must be set up first and torn down
 * last. The free builders make the records that go into the init reply.
 */
#pragma once

// Test-only: the city fixture with the war map's packed templates, a small city table and text dictionary,
// and short builders of the war records; the windows the map opens by name are recorded and dropped.

#include "city/city_testing.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "nationwar/countrywar/country_war_city_detail_zev_ui_manager.h"
#include "nationwar/countrywar/country_war_city_table.h"
#include "nationwar/countrywar/country_war_helper.h"
#include "nationwar/countrywar/country_war_zev_ui_manager.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/shared_records.h"

#include <set>
#include <string>

namespace zev::testing
{
using MapWindow = countrywar::CountryWarZevUIManager;

// Inline, so all test sources that include this header share one counter. Start sets it back to 0
// for each test.
inline int tickNotices = 0;
inline void OnTick(const Variant&)
{
    ++tickNotices;
}

// A nextCity of 0 stands for the team's own city: WarTeam("a", 1, 2) gives a team in city 2 whose
// next city is also 2 and whose march time is 0, so it stands still. Times are in milliseconds.
inline Ref<CountryWarFormation> WarTeam(const char* name, int32_t status, int32_t city, int64_t nextCityTime = 0,
                                        int32_t nextCity = 0)
{
    auto team = MakeRef<CountryWarFormation>();
    team->formation = MakeRef<ZevFormation>();
    team->formation->name = Text(name);
    team->status = status;
    team->currentCity = city;
    team->nextCity = nextCity ? nextCity : city;
    team->nextCityTime = nextCityTime;
    team->force = 80;
    team->maxForce = 100;
    return team;
}

inline Ref<CountryWarCity> WarCity(int32_t id, int32_t owner, int64_t leaveTime = 0)
{
    auto city = MakeRef<CountryWarCity>();
    city->cityId = id;
    city->belongToCountry = owner;
    city->leaveTime = leaveTime;
    return city;
}

inline Ref<CountryWarWorldEvent> WorldEvent(int32_t city, int64_t leaveTime, int64_t startTime)
{
    auto e = MakeRef<CountryWarWorldEvent>();
    // The id is taken from the start time, so events that a test must tell apart need different
    // start times, and these have to fit in 32 bits.
    e->eventId = static_cast<int32_t>(startTime);
    e->cityId = city;
    e->leaveTime = leaveTime;
    e->startTime = startTime;
    e->eventTitle = Text("plague");
    return e;
}

/// The war map's texts, mapping, hooks and city table, on the city fixture's window and facade parts: Start in
/// SetUp (after the city's), Stop in TearDown (before the city's).
struct CountryWarMapPart
{
    // The templates that are really loaded. Start uses the list twice, for the asset mapping and
    // for the names that the window hook lets through, so a new template needs an entry just here.
    static constexpr const char* Templates[] = {"ui_win_CountryWar", "ui_item_CountryWarCity",
                                                "ui_item_CountryWarWorldEvent", "ui_win_CountryWarCityDetail"};

    CountryWarMapPart(WindowsPart& w, FacadePart& a, std::vector<std::string>& r) : windows(w), api(a), requested(r) {}

    // Needs the window manager to exist already, so the city fixture's SetUp must have run.
    void Start()
    {
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                // One "key = text" entry per line, the same for whichever language is asked. The
                // numbered places are filled by the map's code, so a test's expected string
                // follows these patterns.
                const std::string text = "countryWar_sliderProgress = {0}/{1}\n"
                                         "countryWar_moveCostTime = march {0}s\n"
                                         "countryWar_attackCosArmyToken = costs {0}\n"
                                         "countryWar_recoverTime = {0}:{1}\n"
                                         "condition_itemTime = {0}:{1}:{2}\n"
                                         "countryWar_formationBuffDesc = {0} +{1}\n"
                                         "countryWar_cityBuff = buff\n"
                                         "countryWar_countryBuffDesc = guard {0}\n";
                return std::vector<uint8_t>(text.begin(), text.end());
            });
        if (Localization* texts = Localization::instance())
            texts->SetCurrentLanguage(Text("en"));
        // Each line pairs a window name with its prefab path. The plain test windows are listed
        // along with the map's own templates, so both kinds can be found after this load.
        std::string mapping;
        for (const char* name : {"home", "a", "b", "c", "slow", "popup", "start"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        for (const char* name : Templates)
            mapping += std::string(name) + ",Sources/Product/UI/CountryWarMap/" + name + ".prefab\r\n";
        windows.manager->LoadAssetMapping(mapping);
        UIController::checkWindowHook = [this](const Text& name)
        {
            // The map's own templates keep their name and open as usual. For other names the hook
            // notes the request and returns an empty name, so a test can check what was asked for
            // without that window being built.
            for (const char* own : Templates)
                if (name.str() == own)
                    return name;
            requested.push_back(name.str());
            return Text("");
        };
        // City 1 lies at (0, 0), 2 at (100, 40), 3 at (-200, 100) and 12 at (300, 0). From city 1
        // the road to 3 leads left and the one to 2 right, which covers both marker directions.
        // The jump from 3 to 12 keeps ids from matching row positions.
        auto root = MakeRoot({{"CountryWarCityTable",
                               {{"cityId", {"1", "2", "3", "12"}},
                                {"locationX", {"0", "100", "-200", "300"}},
                                {"locationY", {"0", "40", "100", "0"}},
                                {"cityName", {"Luoyang", "Xuchang", "Changan", "Ye"}},
                                {"cityIcon", {"ui_city_big", "ui_city_small", "ui_city_big", "ui_city_small"}}}}});
        UseTableRoot(root);
        // Reads the root installed just above, so the two calls cannot be swapped.
        CountryWarCityTableHelper::InitTable();
        tickNotices = 0;
        MsgCenter::instance()->Subscribe(MsgDef::Notify_CountryWarUpdateForSeconds, MsgAction(&OnTick));
    }

    void Stop()
    {
        // Empties the helper's lookup before the tables it was built from are dropped.
        CountryWarCityTableHelper::ClearAll();
        DropTables();
    }

    /// An init reply with the given teams and cities, full tokens, no events, marches of 60 s.
    static Ref<InitCountryWarResp> Init(List<Ref<CountryWarFormation>> teams, List<Ref<CountryWarCity>> cities,
                                        int32_t refreshSeconds = 20)
    {
        auto init = MakeRef<InitCountryWarResp>();
        init->myFormations = std::move(teams);
        init->cities = std::move(cities);
        // Full tokens, and more than the 2 that an attack needs, so a test about too few tokens
        // has to lower armyToken itself.
        init->armyToken = init->maxArmyToken = 5;
        init->neighborCityMoveTime = 60'000;
        init->attackNeedArmyToken = 2;
        init->reviveNeedGold = 10;
        init->refreshSeconds = refreshSeconds;
        return init;
    }

    /// Opens the map and answers its "InitCountryWar" with `init`.
    MapWindow* OpenMap(const Ref<InitCountryWarResp>& init)
    {
        windows.controller->ShowWindow(windows.Current(), Text("ui_win_CountryWar"), {}, false, nullptr);
        // Runs frames until the window has sent its request. If that does not happen within the
        // bound the result is null, so a test should assert the pointer before using it.
        if (!engine.RunUntil([this] { return server->Open("InitCountryWar") != nullptr; }, DefaultFrameBound))
            return nullptr;
        server->Reply<InitCountryWarResp>("InitCountryWar", init);
        // Gives the window the frames it needs to take in the reply; fetched earlier, it could
        // still be without its teams and cities.
        windows.Settle();
        return windows.Window<MapWindow>("ui_win_CountryWar");
    }

    /// One frame of exactly `seconds` of real time.
    void Step(float seconds) { engine.Step(seconds); }

    // The cast is unchecked, so T must be the message type that is sent to this url. The pointers
    // are borrowed from the server's record of sent messages and do not keep those messages alive.
    template <class T> [[nodiscard]] std::vector<const T*> SentOf(const std::string& url) const
    {
        std::vector<const T*> found;
        for (const auto& s : server->sent)
            if (s->url.str() == url)
                found.push_back(static_cast<const T*>(s->message.get()));
        return found;
    }

    WindowsPart& windows;
    FacadePart& api;
    std::vector<std::string>& requested;
    // Initialised from windows, which therefore has to be declared before it.
    Engine& engine = windows.engine;
    // A reference to the pointer itself, so a server created or replaced after this part was
    // constructed is still the one seen here.
    ScriptedServer*& server = api.server;
};

/// The war map part on the city fixture, under the names the war map's tests use.
class CountryWarMapTest : public CityTest
{
protected:
    static constexpr const auto& Templates = CountryWarMapPart::Templates;

    void SetUp() override
    {
        // The base comes first because Start uses its window manager; TearDown goes the other way
        // round.
        CityTest::SetUp();
        warMap.Start();
    }
    void TearDown() override
    {
        warMap.Stop();
        CityTest::TearDown();
    }

    static Ref<InitCountryWarResp> Init(List<Ref<CountryWarFormation>> teams, List<Ref<CountryWarCity>> cities,
                                        int32_t refreshSeconds = 20)
    {
        return CountryWarMapPart::Init(std::move(teams), std::move(cities), refreshSeconds);
    }
    MapWindow* OpenMap(const Ref<InitCountryWarResp>& init) { return warMap.OpenMap(init); }
    void Step(float seconds) { warMap.Step(seconds); }
    template <class T> [[nodiscard]] std::vector<const T*> SentOf(const std::string& url) const
    {
        return warMap.SentOf<T>(url);
    }

    // Binds to members of the base class, which are constructed before this one, so the references
    // are valid from the start.
    CountryWarMapPart warMap{windows, api, requested};
};
} // namespace zev::testing
