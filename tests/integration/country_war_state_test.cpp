// The country war's live state filled from the development server and kept current by its refresh.
#include "api/nationwar/nation_war_api.h"
#include "api/zev_http_wrapper.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "devserver/store/player_store.h"
#include "loopback_testing.h"
#include "nationwar/countrywar/country_war_helper.h"
#include "protocol/messages/nation_war_map.h"

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace zev
{
namespace
{
// The subscriber is a plain function and can't capture, so the notices are collected at namespace
// scope. They outlive a single test, which is why SetUp clears them.
std::vector<Variant> tokenNotices;
void OnToken(const Variant& info)
{
    tokenNotices.push_back(info);
}

// Needs no windows, tables or resource manager: the test copies server replies into the static
// CountryWarHelper and checks what its listeners hear. The starting reply is stored first, then
// the clock is moved and a refresh is merged into the stored objects.
class CountryWarStateLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        tokenNotices.clear();
        StartLoopback(
            "country-war-device",
            [this](devserver::DevServerOptions& o)
            {
                o.features.Of<devserver::PlayerStart>().starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000}};
                o.clock = [clock = clock] { return clock->load(); };
            });
    }
    // The server's time, which the test moves forward by hand to let a token regenerate without
    // waiting.
    std::shared_ptr<std::atomic<int64_t>> clock = std::make_shared<std::atomic<int64_t>>(7'000'000);
};
} // namespace

TEST_F(CountryWarStateLoopbackTest, TheInitFillsTheStateAndARefreshMergesIntoTheStoredObjects)
{
    ASSERT_TRUE(ConnectAndLogin("country-war-player"));
    ASSERT_TRUE(LoadMain());
    // Subscribed before the first setter runs, so that the notice sent while the state is filled
    // is counted too.
    MsgCenter::instance()->Subscribe(MsgDef::Notify_CountryWarArmyToken, MsgAction(&OnToken));

    Ref<InitCountryWarResp> init;
    InitCountryWar(*wrapper, [&](const Ref<InitCountryWarResp>& r) { init = r; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return init != nullptr; }));
    // The map's order: teams, cities, tokens, maximum, recover time, next recover time, move times, event.
    CountryWarHelper::SetCountryWarFormationList(init->myFormations);
    CountryWarHelper::SetCountryWarCityList(init->cities);
    CountryWarHelper::SetCountryWarArmyTokenCount(init->armyToken);
    CountryWarHelper::SetCountryWarArmyTokenMaxCount(init->maxArmyToken);
    CountryWarHelper::SetArmyTokenRecoverTime(init->armyTokenRecoverTime);
    CountryWarHelper::SetCountryWarNextArmyTokenRecoverTime(init->nextArmyTokenRecoverTime);
    CountryWarHelper::SetNeighborCityMoveTime(init->neighborCityMoveTime);
    // Derived on the client; the reply carries only the full move time.
    CountryWarHelper::SetHalfNeighborCityMoveTime(init->neighborCityMoveTime / 2);
    CountryWarHelper::SetCountryWarPersonEvent(init->personEvent);

    ASSERT_EQ(CountryWarHelper::CountryWarFormationList().Count(), 5u);
    ASSERT_EQ(CountryWarHelper::CountryWarCityList().Count(), 8u);
    const int32_t tokens = CountryWarHelper::CountryWarArmyTokenCount();
    // Leaves at least two free places. With a maximum of 10, tokens is at most 8, so after one
    // more the count is 9, still below the maximum, and a next recover time still applies.
    ASSERT_LT(tokens, CountryWarHelper::CountryWarArmyTokenMaxCount() - 1) << "room for a token to regenerate";
    // The whole series of setters above may send just one token notice.
    ASSERT_EQ(tokenNotices.size(), 1u);
    EXPECT_EQ(tokenNotices[0], Variant(true));

    // Addresses are kept instead of copies, because the checks below ask which object was passed,
    // not what it contains.
    std::vector<const CountryWarFormation*> teamsHeard;
    std::vector<const CountryWarCity*> citiesHeard;
    const auto teamListener = CountryWarHelper::UpdateFormationDelegate::FromFunction(
        [&](const Ref<CountryWarFormation>& team) { teamsHeard.push_back(team.get()); });
    const auto cityListener = CountryWarHelper::UpdateCityDelegate::FromFunction(
        [&](const Ref<CountryWarCity>& city) { citiesHeard.push_back(city.get()); });
    // Added after the state was filled, so the lists hold nothing but the refresh's updates.
    CountryWarHelper::AddUpdateFormation(teamListener);
    CountryWarHelper::AddUpdateCity(cityListener);

    // One full interval plus 1000, so exactly one token is due and the next is already 1000 under
    // way. With an interval of 600'000, the clock moves by 601'000 and 599'000 remain.
    clock->fetch_add(init->armyTokenRecoverTime + 1000);
    Ref<CountryWarRefreshResp> refresh;
    CountryWarRefresh(*wrapper, [&](const Ref<CountryWarRefreshResp>& r) { refresh = r; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return refresh != nullptr; }));
    // The Update calls merge into the stored teams and cities, unlike the Set calls above, which
    // put the lists in place.
    CountryWarHelper::UpdateFormations(refresh->myFormations);
    CountryWarHelper::UpdateCities(refresh->cities);
    CountryWarHelper::SetCountryWarArmyTokenCount(refresh->armyToken);
    // Cleared between the two setters, so a notice from setting the count is left out and the one
    // checked below comes from the calls that follow.
    tokenNotices.clear();
    CountryWarHelper::SetCountryWarNextArmyTokenRecoverTime(refresh->nextArmyTokenRecoverTime);
    CountryWarHelper::SetCountryWarStatus(refresh->timeStatus);

    EXPECT_EQ(CountryWarHelper::CountryWarArmyTokenCount(), tokens + 1);
    // The value is the time left, not a point in time. It can be compared exactly because the
    // clock stands still between the steps.
    EXPECT_EQ(CountryWarHelper::CountryWarNextArmyTokenRecoverTime(), init->armyTokenRecoverTime - 1000);
    ASSERT_EQ(tokenNotices.size(), 1u);
    EXPECT_EQ(tokenNotices[0], Variant(true));
    const auto& teams = CountryWarHelper::CountryWarFormationList();
    ASSERT_EQ(teamsHeard.size(), 5u);
    // The listener must have heard the teams in list order, each as the object already stored, so
    // that anything holding a team sees the new values.
    for (std::size_t i = 0; i < teams.Count(); ++i)
        EXPECT_EQ(teamsHeard[i], teams[i].get()) << "the stored object, not the reply's";
    // The list itself is still the one from the starting reply; the refresh replaced neither it
    // nor its entries.
    EXPECT_TRUE(teams.SameAs(init->myFormations));
    ASSERT_EQ(citiesHeard.size(), 8u);
    EXPECT_EQ(citiesHeard[0], init->cities[0].get());
    // Depends on the status taken from the refresh, as the filling steps above set none.
    EXPECT_TRUE(CountryWarHelper::CheckCountryWarStatus());
}
} // namespace zev
