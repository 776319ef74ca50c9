/*
 * Drives the country war store and the city table cache through their static interfaces and checks
 * the stored state, the messages sent, the listeners called and the log. Both fixtures build on
 * WindowsTest: the first records token notices, personal event notices and warnings, the second
 * installs a small in-memory city table. A list handed to the store stays shared with the test, so
 * a test can keep its own handle and read the stored teams or cities through it. Replies are built
 * as separate objects, which lets a check tell a copied value from a swapped object.
 */
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/log.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "nationwar/countrywar/country_war_city_table.h"
#include "nationwar/countrywar/country_war_helper.h"
#include "nationwar/countrywar/country_war_statics.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/nation_war_map.h"
#include "ui/ui_testing.h"

#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// The message callbacks are free functions with no fixture to write to, so what they hear is kept
// at namespace scope. It outlives a single test, which is why SetUp clears it.
std::vector<Variant> tokenNotices;
int personEventNotices = 0;
void OnToken(const Variant& info)
{
    // The payload is kept and not just counted, because the token test also compares its boolean.
    tokenNotices.push_back(info);
}
void OnPersonEvent(const Variant&)
{
    ++personEventNotices;
}

// A merge finds its stored team by the formation's name, so two calls with the same name give a
// stored team and a reply that matches it.
Ref<CountryWarFormation> Team(const char* name, int32_t status = 0)
{
    auto team = MakeRef<CountryWarFormation>();
    team->formation = MakeRef<ZevFormation>();
    team->formation->name = Text(name);
    team->status = status;
    return team;
}

// The id is the key of a city merge, as the name is for a team; the owner is the value the tests
// watch being copied.
Ref<CountryWarCity> City(int32_t id, int32_t owner)
{
    auto city = MakeRef<CountryWarCity>();
    city->cityId = id;
    city->belongToCountry = owner;
    return city;
}

// Replaces the warning window with a recorder: the text of a warning is kept and its button action
// is held until a test runs it.
class CountryWarHelperTest : public WindowsTest
{
protected:
    void SetUp() override
    {
        WindowsTest::SetUp();
        tokenNotices.clear();
        personEventNotices = 0;
        MsgCenter::instance()->Subscribe(MsgDef::Notify_CountryWarArmyToken, MsgAction(&OnToken));
        MsgCenter::instance()->Subscribe(MsgDef::Notify_CountryWarUpdatePersonEvent, MsgAction(&OnPersonEvent));
        AlertHooks::showWarning =
            [this](const Text& title, const Text& content, const Text& sure, std::function<void()> onSure, bool)
        {
            // The three texts are joined with slashes so that one string compares the whole
            // warning.
            warnings.push_back(title.str() + "/" + content.str() + "/" + sure.str());
            lastSure = std::move(onSure);
        };
    }

    /// Stored teams "0" to "n-1", all in city 1.
    static List<Ref<CountryWarFormation>> StoreTeams(int n)
    {
        auto list = List<Ref<CountryWarFormation>>::New();
        for (int i = 0; i < n; ++i)
            list.Add(Team(std::to_string(i).c_str()));
        // The store keeps this very list, so the returned handle reaches the stored teams:
        // teams[0] is the object that later merges write into.
        CountryWarHelper::SetCountryWarFormationList(list);
        return list;
    }

    std::vector<std::string> warnings;
    // Button action of the latest warning, empty until one has been shown.
    std::function<void()> lastSure;
};

TEST_F(CountryWarHelperTest, ArmyTokensRegenerateOnePerCallAndAnnounceWhetherACountdownRuns)
{
    struct Case
    {
        int32_t count;
        int64_t stored;
        int64_t set;
        int32_t wantCount;
        int64_t wantNext;
        // Expected payload: true when the count ends below the maximum and the resulting time is
        // above 0.
        bool wantCounting;
    };
    // With a period of 60000, -300 becomes -300 + 60000 = 59700 and the count goes from 3 to 4. In
    // the last case -200000 becomes -140000, which is still not above 0, so the notice says false
    // although a token is missing.
    const Case cases[] = {
        {3, 1000, -300, 4, 59700, true},  // the overshoot carries into the next period
        {4, 1000, 0, 5, 60000, false},    // the maximum is reached: no countdown
        {3, 1000, 2500, 3, 2500, true},   // a time still running is stored
        {5, 1000, -300, 5, 1000, false},  // at the maximum nothing is stored
        {3, 1000, -200000, 4, -140000, false}, // far behind: one token per call, caught up next tick
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.count) + " tokens, set " + std::to_string(c.set));
        CountryWarHelper::SetCountryWarArmyTokenMaxCount(5);
        CountryWarHelper::SetArmyTokenRecoverTime(60000);
        // Four tokens first, whatever the case starts with: at 5 the seed time would not be
        // stored, and the case that starts full could not show that 1000 survives.
        CountryWarHelper::SetCountryWarArmyTokenCount(4);
        CountryWarHelper::SetCountryWarNextArmyTokenRecoverTime(c.stored); // stores it while below the maximum
        CountryWarHelper::SetCountryWarArmyTokenCount(c.count);
        // Seeding the time has sent a notice as well; only the one from the next call may be
        // counted.
        tokenNotices.clear();
        CountryWarHelper::SetCountryWarNextArmyTokenRecoverTime(c.set);
        EXPECT_EQ(CountryWarHelper::CountryWarArmyTokenCount(), c.wantCount);
        EXPECT_EQ(CountryWarHelper::CountryWarNextArmyTokenRecoverTime(), c.wantNext);
        ASSERT_EQ(tokenNotices.size(), 1u);
        EXPECT_EQ(tokenNotices[0], Variant(c.wantCounting));
    }
}

TEST_F(CountryWarHelperTest, SettingThePersonalEventMovesTheTeamsOnItsRoadToTheMidpoint)
{
    struct Case
    {
        const char* what;
        int32_t eventId;
        int64_t leaveTime;
        int32_t current;
        int32_t next;
        int64_t left;
        int64_t wantLeft;
        bool wantHalf;
    };
    // The event's road joins cities 3 and 4 and the half time is 30000, so 40000 left becomes
    // 40000 - 30000 = 10000 in either direction. The comparison is strict: exactly 30000 left
    // stays as it is and the flag stays false.
    const Case cases[] = {
        {"marching city2 to city1, before the midpoint", 9, 5000, 4, 3, 40000, 10000, true},
        {"marching city1 to city2", 9, 5000, 3, 4, 40000, 10000, true},
        {"past the midpoint", 9, 5000, 4, 3, 25000, 25000, false},
        {"exactly at the midpoint", 9, 5000, 4, 3, 30000, 30000, false},
        {"on another road", 9, 5000, 4, 5, 40000, 40000, false},
        {"no event", 0, 5000, 4, 3, 40000, 40000, false},
        {"an event that is over", 9, 0, 4, 3, 40000, 40000, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CountryWarHelper::SetNeighborCityMoveTime(60000);
        CountryWarHelper::SetHalfNeighborCityMoveTime(30000);
        // A fresh list for each case brings a fresh team, so a time or flag adjusted by the case
        // before cannot leak in.
        const auto teams = StoreTeams(1);
        teams[0]->status = 1;
        teams[0]->currentCity = c.current;
        teams[0]->nextCity = c.next;
        teams[0]->nextCityTime = c.left;
        auto event = MakeRef<CountryWarPersonEvent>();
        event->eventId = c.eventId;
        event->leaveTime = c.leaveTime;
        event->city1 = 3;
        event->city2 = 4;
        personEventNotices = 0;
        // The team has to be stored and filled in by now, because this call is what walks the
        // stored teams.
        CountryWarHelper::SetCountryWarPersonEvent(event);
        // The notice is expected for the cases with no event or a finished one too; only the team
        // adjustment depends on a live event.
        EXPECT_EQ(personEventNotices, 1);
        EXPECT_EQ(teams[0]->nextCityTime, c.wantLeft);
        EXPECT_EQ(teams[0]->BHalfMoveTime, c.wantHalf);
        EXPECT_NE(CountryWarHelper::CountryWarPersonEvent(), event) << "copied into the one stored event";
    }
}

TEST_F(CountryWarHelperTest, AMergedTeamIsAdjustedAfreshFromTheServersTime)
{
    CountryWarHelper::SetHalfNeighborCityMoveTime(30000);
    const auto teams = StoreTeams(2);
    auto event = MakeRef<CountryWarPersonEvent>();
    event->eventId = 2;
    event->leaveTime = 9000;
    event->city1 = 3;
    event->city2 = 4;
    CountryWarHelper::SetCountryWarPersonEvent(event);
    // Values such as an earlier adjustment would leave behind. The merge must overwrite both and
    // not build on them.
    teams[1]->BHalfMoveTime = true;
    teams[1]->nextCityTime = 5000;

    auto fresh = Team("1", 1);
    fresh->currentCity = 3;
    fresh->nextCity = 4;
    fresh->nextCityTime = 50000;
    fresh->BHalfMoveTime = true; // never travels; the merge decides
    CountryWarHelper::UpdateFormation(fresh);
    // The server's 50000 replaces the old 5000 first and is then adjusted: 50000 - 30000 = 20000.
    EXPECT_EQ(teams[1]->nextCityTime, 20000);
    EXPECT_TRUE(teams[1]->BHalfMoveTime);

    // City 5 to city 4 is not the event's road, so the copied time stands. That it is 50000 again
    // also shows that the first merge adjusted the stored team and left the reply's own time
    // alone.
    fresh->currentCity = 5;
    CountryWarHelper::UpdateFormation(fresh);
    EXPECT_EQ(teams[1]->nextCityTime, 50000);
    EXPECT_FALSE(teams[1]->BHalfMoveTime) << "the copy clears the flag of the stored team";
}

TEST_F(CountryWarHelperTest, MergesHandListenersTheStoredObjectsOnceEachInOrder)
{
    const auto teams = StoreTeams(3);
    // Raw pointers make the comparison one of identity: an equal copy, or the reply object itself,
    // would fail it.
    std::vector<const CountryWarFormation*> heard;
    // Kept in a variable because the same delegate is needed again for the removal.
    const auto listener = CountryWarHelper::UpdateFormationDelegate::FromFunction(
        [&heard](const Ref<CountryWarFormation>& team) { heard.push_back(team.get()); });
    CountryWarHelper::AddUpdateFormation(listener);
    ASSERT_TRUE(CountryWarHelper::CheckFormationUpdate());

    auto reply = Team("1", 0);
    reply->force = 77;
    CountryWarHelper::UpdateFormation(reply);
    ASSERT_EQ(heard, (std::vector<const CountryWarFormation*>{teams[1].get()}));
    EXPECT_EQ(teams[1]->force, 77);

    heard.clear();
    // The null entry and the unknown "9" are passed over. The others are heard in the order of the
    // reply, "2" before "0", and not in stored order.
    CountryWarHelper::UpdateFormations(List<Ref<CountryWarFormation>>{Team("2"), nullptr, Team("9"), Team("0")});
    EXPECT_EQ(heard, (std::vector<const CountryWarFormation*>{teams[2].get(), teams[0].get()}));
    EXPECT_EQ(CountryWarHelper::CountryWarFormationList().Count(), 3u) << "a team not stored is dropped";

    heard.clear();
    CountryWarHelper::UpdateAllFormation();
    EXPECT_EQ(heard, (std::vector<const CountryWarFormation*>{teams[0].get(), teams[1].get(), teams[2].get()}));

    CountryWarHelper::RemoveUpdateFormation(listener);
    EXPECT_FALSE(CountryWarHelper::CheckFormationUpdate());
    heard.clear();
    CountryWarHelper::UpdateAllFormation();
    EXPECT_TRUE(heard.empty());
}

TEST_F(CountryWarHelperTest, AnEncounterIsSeenEvenInATeamThatIsNotStored)
{
    StoreTeams(2);
    EXPECT_FALSE(CountryWarHelper::ExistEncounter());
    CountryWarHelper::UpdateFormation(nullptr);
    // Status 4 is what counts as an encounter. The flag follows the reply's own status, so it
    // rises although the merge finds no stored team to write to.
    CountryWarHelper::UpdateFormation(Team("stranger", 4));
    EXPECT_TRUE(CountryWarHelper::ExistEncounter());
    EXPECT_EQ(CountryWarHelper::CountryWarFormationList().Count(), 2u);
    EXPECT_EQ(CountryWarHelper::CountryWarFormationList()[0]->status, 0);

    CountryWarHelper::SetCountryWarFormationList(List<Ref<CountryWarFormation>>{Team("0"), Team("1", 4)});
    EXPECT_TRUE(CountryWarHelper::ExistEncounter());
    CountryWarHelper::SetCountryWarFormationList(List<Ref<CountryWarFormation>>{Team("0")});
    EXPECT_FALSE(CountryWarHelper::ExistEncounter()) << "a new list decides afresh";
}

TEST_F(CountryWarHelperTest, AListenerRemovedDuringAMergeIsSkippedAndOneAddedWaitsForTheNext)
{
    auto cities = List<Ref<CountryWarCity>>{City(1, 1), City(2, 2)};
    CountryWarHelper::SetCountryWarCityList(cities);
    std::vector<std::string> calls;
    // Declared before the first listener, which captures it by reference in order to remove it,
    // and given its value further down.
    CountryWarHelper::UpdateCityDelegate second;
    CountryWarHelper::UpdateCityDelegate third = CountryWarHelper::UpdateCityDelegate::FromFunction(
        [&calls](const Ref<CountryWarCity>& city) { calls.push_back("third " + std::to_string(city->cityId)); });
    // Stops the first listener from merging again when its own nested merge calls it; without this
    // the recursion would not end.
    bool reentered = false;
    const auto first = CountryWarHelper::UpdateCityDelegate::FromFunction(
        [&](const Ref<CountryWarCity>& city)
        {
            calls.push_back("first " + std::to_string(city->cityId));
            if (reentered)
                return;
            reentered = true;
            CountryWarHelper::RemoveUpdateCity(second);
            CountryWarHelper::AddUpdateCity(third);
            CountryWarHelper::UpdateCity(City(2, 3)); // a listener may merge again
        });
    second = CountryWarHelper::UpdateCityDelegate::FromFunction(
        [&calls](const Ref<CountryWarCity>& city) { calls.push_back("second " + std::to_string(city->cityId)); });
    CountryWarHelper::AddUpdateCity(first);
    CountryWarHelper::AddUpdateCity(second);

    auto reply = City(1, 3);
    // The flags are set on opposite sides, one on the reply and one on the stored city, and both
    // must read false on the stored city after the merge.
    reply->NeedRefresh = true;
    cities[0]->InRefresh = true;
    // The first listener hears city 1, swaps the second for the third and merges city 2, which
    // reaches the first and the third. Back in the outer merge the second is skipped as removed,
    // and the third does not hear city 1 because it was added after that merge began.
    CountryWarHelper::UpdateCity(reply);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "first 2", "third 2"}));
    EXPECT_EQ(cities[0]->belongToCountry, 3);
    EXPECT_FALSE(cities[0]->InRefresh);
    EXPECT_FALSE(cities[0]->NeedRefresh);
    EXPECT_EQ(cities[1]->belongToCountry, 3);
}

TEST_F(CountryWarHelperTest, ClearAllEmptiesTheReplysListsButKeepsTokensTimesAndTheEvent)
{
    const auto teams = StoreTeams(2);
    auto cities = List<Ref<CountryWarCity>>{City(1, 1)};
    CountryWarHelper::SetCountryWarCityList(cities);
    // A status other than 0, so that the reset can be seen.
    CountryWarHelper::SetCountryWarStatus(1);
    CountryWarHelper::SetCountryWarArmyTokenCount(3);
    CountryWarHelper::SetNeighborCityMoveTime(60000);
    auto event = MakeRef<CountryWarPersonEvent>();
    event->eventId = 4;
    CountryWarHelper::SetCountryWarPersonEvent(event);

    CountryWarHelper::ClearAll();
    EXPECT_EQ(teams.Count(), 0u) << "the reply's own list is emptied";
    EXPECT_EQ(cities.Count(), 0u);
    // SameAs asks for the same list object: clearing empties it in place, so handles taken earlier
    // stay connected to the store.
    EXPECT_TRUE(CountryWarHelper::CountryWarFormationList().SameAs(teams));
    EXPECT_EQ(CountryWarHelper::CountryWarStatus(), 0);
    EXPECT_EQ(CountryWarHelper::CountryWarArmyTokenCount(), 3);
    EXPECT_EQ(CountryWarHelper::NeighborCityMoveTime(), 60000);
    EXPECT_EQ(CountryWarHelper::CountryWarPersonEvent()->eventId, 4);
}

TEST_F(CountryWarHelperTest, AWindowOpensOnlyWhileTheWarRunsAndTheMapFollowsTouchesOnceBack)
{
    // Status 1 refuses the window and status 0 lets it open further down, so 0 is the value of a
    // running war.
    CountryWarHelper::SetCountryWarStatus(1);
    bool finished = false;
    CountryWarHelper::ShowWindow(Current(), Text("ui_win_a"), {}, false, [&finished] { finished = true; });
    ASSERT_TRUE(Settle());
    EXPECT_EQ(controller->currentWindow, "ui_win_home");
    EXPECT_FALSE(finished);
    EXPECT_TRUE(CountryWarZevUIManager::m_IsEnabelMapMove);
    ASSERT_EQ(warnings, (std::vector<std::string>{"tip/countryWar_overTips/sure"}));

    CountryWarHelper::SetCountryWarStatus(0);
    CountryWarHelper::ShowWindow(Current(), Text("ui_win_a"), {}, false, [&finished] { finished = true; });
    ASSERT_TRUE(engine.RunUntil([&finished] { return finished; }, DefaultFrameBound));
    EXPECT_EQ(controller->currentWindow, "ui_win_a");
    EXPECT_FALSE(CountryWarZevUIManager::m_IsEnabelMapMove) << "the map stops following touches";

    bool back = false;
    // The flag is read inside the callback, because a read after Settle could not tell whether it
    // was set before or after the callback ran.
    CountryWarHelper::DoReturnBack(Current(), [&back] { back = CountryWarZevUIManager::m_IsEnabelMapMove; });
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(back) << "the map follows touches again before the caller hears the return completed";
    EXPECT_EQ(controller->currentWindow, "ui_win_home");
}

TEST_F(CountryWarHelperTest, TheWarOverWarningLeavesTheCurrentWindow)
{
    bool opened = false;
    CountryWarHelper::ShowWindow(Current(), Text("ui_win_a"), {}, false, [&opened] { opened = true; });
    ASSERT_TRUE(engine.RunUntil([&opened] { return opened; }, DefaultFrameBound));
    // Changed only once the window is open, since ShowWindow would refuse to open it under this
    // status.
    CountryWarHelper::SetCountryWarStatus(2);
    EXPECT_FALSE(CountryWarHelper::CheckCountryWarStatus());
    // Calling an empty std::function throws, so the test stops here if no warning was recorded.
    ASSERT_TRUE(lastSure);
    lastSure();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(controller->currentWindow, "ui_win_home");
}

class CountryWarCityTableTest : public WindowsTest
{
protected:
    void SetUp() override
    {
        WindowsTest::SetUp();
        // Columns are parallel lists, and the entries at one index form a row. City 7 appears
        // twice, the fourth row has an id that is no number and the fifth an x position that is
        // none, which leaves cities 7 and 3.
        auto root = MakeRoot({{"CountryWarCityTable",
                               {{"cityId", {"7", "3", "7", "x", "5"}},
                                {"locationX", {"1.5", "-20", "9", "4", "oops"}},
                                {"locationY", {"2", "30.25", "9", "4", "1"}},
                                {"cityName", {"Luoyang", "Xuchang", "Other", "Bad", "Worse"}},
                                {"cityIcon", {"ui_city_big", "ui_city_small", "ui_city_other", "i", "j"}}}}});
        UseTableRoot(root);
    }
    void TearDown() override
    {
        DropTables();
        WindowsTest::TearDown();
    }
};

TEST_F(CountryWarCityTableTest, EachCityKeepsItsFirstRowAndRowsThatDoNotParseAreLeftOutWhole)
{
    LogCapture log;
    CountryWarCityTableHelper::InitTable();
    const Vector3 first = CountryWarCityTableHelper::CityPosition(7);
    EXPECT_FLOAT_EQ(first.x, 1.5f);
    EXPECT_FLOAT_EQ(first.y, 2.0f);
    EXPECT_FLOAT_EQ(first.z, 0.0f);
    EXPECT_EQ(CountryWarCityTableHelper::CityName(7), "Luoyang");
    EXPECT_EQ(CountryWarCityTableHelper::CityIconName(7), "ui_city_big");
    EXPECT_FLOAT_EQ(CountryWarCityTableHelper::CityPosition(3).y, 30.25f);
    EXPECT_EQ(CountryWarCityTableHelper::CityName(5), "") << "a position that does not parse drops the whole row";
    EXPECT_EQ(CountryWarCityTableHelper::PositionCache().size(), 2u);
    // Two rows are left out, yet one warning is expected for the whole load.
    EXPECT_EQ(log.Count(LogType::Warning), 1) << "the rows left out are reported once";
}

TEST_F(CountryWarCityTableTest, ACityTheTableLacksAnswersNothingAndIsLogged)
{
    CountryWarCityTableHelper::InitTable();
    // Capture starts after the load, so that the load's own warning stays out of it.
    LogCapture log;
    const Vector3 missing = CountryWarCityTableHelper::CityPosition(9);
    EXPECT_EQ(missing.x, 0.0f);
    EXPECT_EQ(missing.y, 0.0f);
    EXPECT_EQ(CountryWarCityTableHelper::CityName(9), "");
    EXPECT_EQ(CountryWarCityTableHelper::CityIconName(9), "");
    EXPECT_TRUE(log.Contains(LogType::Log, "9"));
    CountryWarCityTableHelper::ClearAll();
    EXPECT_EQ(CountryWarCityTableHelper::CityName(7), "");
}

TEST_F(CountryWarCityTableTest, AMissingTableLeavesTheCachesEmpty)
{
    CountryWarCityTableHelper::InitTable();
    // The caches were filled from the first root, so finding them empty below shows that old
    // cities do not survive a reload that lacks the table.
    ResTableContainer::SetRootLoader([](std::string_view, bool) { return MakeRoot({}); });
    ResTableContainer::UnloadAll();
    ResTableContainer::LoadTables();
    LogCapture log;
    CountryWarCityTableHelper::InitTable();
    EXPECT_TRUE(CountryWarCityTableHelper::PositionCache().empty());
    EXPECT_EQ(CountryWarCityTableHelper::CityName(7), "");
    EXPECT_EQ(log.Count(LogType::Warning), 1);
}
} // namespace
} // namespace zev::testing
