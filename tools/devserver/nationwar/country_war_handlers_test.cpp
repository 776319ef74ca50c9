#include "devserver/nationwar/nation_war_handlers.h"

#include "devserver/server/handler_testing.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/requests.h"

#include <gtest/gtest.h>

namespace zev::devserver
{
namespace
{
class CountryWarHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        starters = {GeneralRecord{}, GeneralRecord{}};
        starters[0].name = "liubei";
        starters[1].name = "guanyu";
        Open("liubei");
        RegisterNationWarHandlers(table, [this] { return now; });
    }
    int64_t now = 2'000'000;
};
} // namespace

TEST_F(CountryWarHandlersTest, TheInitialWarHasEightCitiesFiveTeamsAndRegeneratingTokens)
{
    const auto init = Ask<InitCountryWarResp>("InitCountryWar", ServerAccept{});
    ASSERT_EQ(init.cities.Count(), 8u);
    EXPECT_EQ(init.cities[1]->cityId, 2);
    EXPECT_EQ(init.cities[1]->belongToCountry, 2);
    ASSERT_EQ(init.myFormations.Count(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(init.myFormations[i]->formation->name, Text(std::to_string(i)));
    ASSERT_EQ(init.myFormations[0]->formation->wuJiangs.Count(), 2u);
    EXPECT_EQ(init.myFormations[0]->formation->wuJiangs[0], "liubei");
    EXPECT_EQ(init.myFormations[1]->formation->wuJiangs.Count(), 0u);
    EXPECT_EQ(init.worldEvents.Count(), 2u);
    EXPECT_EQ(init.maxArmyToken, 5);
    EXPECT_EQ(init.armyTokenRecoverTime, 60000);
    EXPECT_EQ(init.armyToken, 3);
    EXPECT_EQ(init.nextArmyTokenRecoverTime, 60000);
    EXPECT_EQ(init.personEvent->eventId, 0);

    struct Step
    {
        int64_t advance;
        int32_t tokens;
        int64_t next;
    };
    const Step steps[] = {{20'000, 3, 40'000}, {41'000, 4, 59'000}, {200'000, 5, 0}, {70'000, 5, 0}};
    for (const Step& s : steps)
    {
        now += s.advance;
        const auto refresh = Ask<CountryWarRefreshResp>("CountryWarRefresh", ServerAccept{});
        EXPECT_EQ(refresh.armyToken, s.tokens) << now;
        EXPECT_EQ(refresh.nextArmyTokenRecoverTime, s.next) << now;
        EXPECT_EQ(refresh.timeStatus, 0);
        EXPECT_EQ(refresh.myFormations.Count(), 5u);
    }
}

TEST_F(CountryWarHandlersTest, TheTestHooksSetThePersonalEventAndEndTheWar)
{
    const int64_t account = session.accountId.value_or(0);
    auto zone = PlayerStore(*database).CurrentZone(account);
    ASSERT_TRUE(zone);
    ASSERT_TRUE(SetCountryWarPersonEvent(*database, account, *zone, 7, 1, 4, now, 90'000));
    ASSERT_TRUE(EndCountryWar(*database, *zone));
    now += 30'000;
    const auto refresh = Ask<CountryWarRefreshResp>("CountryWarRefresh", ServerAccept{});
    EXPECT_EQ(refresh.timeStatus, 1);
    EXPECT_EQ(refresh.personEvent->eventId, 7);
    EXPECT_EQ(refresh.personEvent->city1, 1);
    EXPECT_EQ(refresh.personEvent->city2, 4);
    EXPECT_EQ(refresh.personEvent->leaveTime, 60'000);
    now += 60'000;
    EXPECT_EQ(Ask<CountryWarRefreshResp>("CountryWarRefresh", ServerAccept{}).personEvent->eventId, 0)
        << "an event whose time ran out is gone";
}
} // namespace zev::devserver
