/*
 * Drives the three entrance requests through the handler table against a small zone with known
 * levels and countries. The fixture owns the clock `now`, and the tests move it to reach later
 * phases or the next day. Requests run as the account that logged in last, so the order of logins
 * decides who the caller is.
 */
#include "devserver/nationwar/war_situation_handlers.h"

#include "devserver/nationwar/nation_war_handlers.h"
#include "devserver/server/handler_testing.h"
#include "devserver/store/account_store.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/requests.h"

#include <gtest/gtest.h>

namespace zev::devserver
{
namespace
{
constexpr int64_t DayMs = 86'400'000;

class WarSituationHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        // Noon of a day leaves room on both sides, so steps of some seconds do not cross into
        // another day and renew the likes.
        now = 100 * DayMs + 12 * 3'600'000;
        Open();
        // Three roles of the zone: the caller is the last, with the highest level.
        for (const char* name : {"cao", "sun", "liu"})
        {
            // The ids are kept in login order: 0 is cao, 1 is sun and 2 is liu. The expected ties
            // rely on liu's account coming after cao's.
            ids.push_back(LogIn(name));
            ASSERT_TRUE(database->Execute("INSERT INTO players (account_id, zone, nick_name) VALUES (?, ?, ?)",
                                          {ids.back(), std::string("zone1"), std::string(name)}));
            // The level follows the number of ids so far, which gives 10, 20 and 30.
            ASSERT_TRUE(database->Execute("INSERT OR REPLACE INTO player_state VALUES (?, ?, ?, 0, 0)",
                                          {ids.back(), std::string("zone1"), int64_t{10 * static_cast<int64_t>(ids.size())}}));
        }
        // "sun" fights for country 2.
        ASSERT_TRUE(database->Execute("INSERT INTO country_war_players VALUES (?, 'zone1', 2, 3, 0, 0, 0, 0, 0)",
                                      {ids[1]}));
        RegisterNationWarHandlers(table);
        RegisterWarSituationHandlers(table);
    }

    // Praises an account of zone1 on behalf of whoever is logged in.
    CountryWarLikeResp Like(int64_t account)
    {
        CountryWarLikeReq req;
        req.zone = Text("zone1");
        req.playerId = Text(PlayerIdOf(account));
        return Ask<CountryWarLikeResp>("CountryWarLike", req);
    }

    CountryWarSituation Situation(bool yesterday)
    {
        CountryWarSituationReq req;
        req.showYesterdayReport = yesterday;
        return Ask<CountryWarSituation>("CountryWarSituation", req);
    }

    std::vector<int64_t> ids;
};
} // namespace

TEST_F(WarSituationHandlersTest, TheSituationShowsCountriesCitiesTopPlayersAndAnOpenFight)
{
    const auto s = Situation(false);
    ASSERT_EQ(s.countries.Count(), 3u);
    EXPECT_EQ(s.myCountryId, 1);
    ASSERT_EQ(s.citySituations.Count(), 8u);
    // Nobody has taken a city, so the start owners stand: three cities each for countries 1 and 2,
    // two for country 3. The tie for the lead goes to country 1, which leaves 2 and 3 as allies.
    EXPECT_EQ(s.OccupationCount(1), 3);
    EXPECT_EQ(s.OccupationCount(2), 3);
    EXPECT_EQ(s.countries[1]->alliedCountry, 3); // the two weaker countries stand together
    EXPECT_EQ(s.countries[2]->alliedCountry, 2);
    EXPECT_EQ(s.countries[0]->alliedCountry, 0);
    EXPECT_GT(s.countries[2]->protectBuff, 0);
    ASSERT_EQ(s.ranks.Count(), 3u);
    ASSERT_TRUE(s.ranks[0]->rankPlayer);
    EXPECT_EQ(s.ranks[0]->rankType, 1);
    EXPECT_EQ(s.ranks[0]->rankPlayer->playerBaseInfo->playerName.str(), "liu");
    EXPECT_EQ(s.ranks[0]->rankPlayer->val1, 30);
    EXPECT_EQ(s.ranks[0]->rankPlayer->zone.str(), "zone1");
    EXPECT_EQ(s.leaveLikeCount, CountryWarLikesPerDay);
    EXPECT_EQ(s.praiseList.Count(), 0u);
    // No phases are stored here, so the defaults around `now` apply: both starts have passed and
    // both ends lie ahead.
    EXPECT_EQ(s.timeInfo->leaveStartTime, 0);
    EXPECT_EQ(s.timeInfo->leaveFightStartTime, 0);
    EXPECT_GT(s.timeInfo->leaveFightEndTime, 0);
    EXPECT_GT(s.timeInfo->leaveEndTime, 0);
    EXPECT_FALSE(s.yesterdayReport);
    EXPECT_FALSE(s.resultReport);
    EXPECT_TRUE(Situation(true).yesterdayReport);
}

TEST_F(WarSituationHandlersTest, ThePhaseHookDrivesTheCountdownsAndTheEndBringsTheResult)
{
    // All four times are relative to the clock at this moment, and the steps below count from it.
    ASSERT_TRUE(SetCountryWarPhases(*database, "zone1", {now + 10'000, now + 50'000, now + 20'000, now + 30'000}));
    struct Step
    {
        int64_t advance;
        std::array<int64_t, 4> left; // start, end, fight start, fight end
        bool result;
    };
    // The advances add up: the second check runs at 25,000 ms, with 5,000 of the fight and 25,000
    // of the war left. The third runs at 55,000, past the end at 50,000, and the result appears.
    const Step steps[] = {{0, {10'000, 50'000, 20'000, 30'000}, false},
                          {25'000, {0, 25'000, 0, 5'000}, false},
                          {30'000, {0, 0, 0, 0}, true}};
    for (const Step& step : steps)
    {
        now += step.advance;
        const auto s = Situation(false);
        SCOPED_TRACE(now);
        EXPECT_EQ(s.timeInfo->leaveStartTime, step.left[0]);
        EXPECT_EQ(s.timeInfo->leaveEndTime, step.left[1]);
        EXPECT_EQ(s.timeInfo->leaveFightStartTime, step.left[2]);
        EXPECT_EQ(s.timeInfo->leaveFightEndTime, step.left[3]);
        EXPECT_EQ(static_cast<bool>(s.resultReport), step.result);
    }
}

TEST_F(WarSituationHandlersTest, ThreeLikesADayOncePerPlayer)
{
    ASSERT_TRUE(database->Execute("INSERT INTO players (account_id, zone, nick_name) VALUES (?, 'zone1', 'ma')",
                                  {LogIn("ma")}));
    const int64_t ma = session.accountId.value_or(0);
    // LoadEntries lists players by their player_state rows, so without this one a praise for ma
    // would be answered as an unknown player.
    ASSERT_TRUE(database->Execute("INSERT INTO player_state VALUES (?, 'zone1', 5, 0, 0)", {ma}));
    // Logging ma in made him the caller; this makes liu the caller again before the likes are
    // given.
    LogIn("liu");
    struct Step
    {
        int64_t target;
        int32_t status;
        int32_t left;
        int64_t total;
    };
    // The repeated praise costs nothing and leaves the total at 1. After cao, sun and ma the likes
    // are used up, so the last step, liu praising himself, is refused for that reason and his
    // total stays 0.
    const Step steps[] = {{ids[0], 0, 2, 1}, {ids[0], 2, 2, 1}, {ids[1], 0, 1, 1}, {ma, 0, 0, 1}, {ids[2], 1, 0, 0}};
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.target);
        const auto like = Like(step.target);
        EXPECT_EQ(like.status, step.status);
        EXPECT_EQ(like.leaveLikeCount, step.left);
        EXPECT_EQ(like.totalLike, step.total);
    }
    CountryWarLikeReq stranger;
    stranger.zone = Text("zone1");
    stranger.playerId = Text("nobody");
    // The status is 3 although no likes remain, because the unknown player is checked first.
    EXPECT_EQ(Ask<CountryWarLikeResp>("CountryWarLike", stranger).status, 3);
    auto s = Situation(false);
    EXPECT_EQ(s.leaveLikeCount, 0);
    EXPECT_EQ(s.praiseList.Count(), 3u);
    EXPECT_EQ(s.ranks[0]->rankPlayer->val2, 0); // liu himself was praised by nobody

    // The next day brings back the full number of likes and empties the list of praised players.
    // Cao can be praised again, and his total rises to 2 because the earlier row still counts.
    now += DayMs;
    s = Situation(false);
    EXPECT_EQ(s.leaveLikeCount, CountryWarLikesPerDay);
    EXPECT_EQ(s.praiseList.Count(), 0u);
    const auto again = Like(ids[0]);
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.totalLike, 2);
}

TEST_F(WarSituationHandlersTest, TheRankListsOneCountrysPlayersWithTheCallersOwnLine)
{
    struct Case
    {
        int32_t type;
        int32_t country;
        std::vector<std::string> names;
        int32_t myRank;
        int64_t myVal;
    };
    // In the second case the caller belongs to another country, so his rank and value stay 0. In
    // the third nobody has taken a city: all values are 0 and cao leads by his earlier account.
    const Case cases[] = {{1, 1, {"liu", "cao"}, 1, 30}, {1, 2, {"sun"}, 0, 0}, {2, 1, {"cao", "liu"}, 2, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type * 10 + c.country);
        CountryWarRankReq req;
        req.rankType = c.type;
        req.country = c.country;
        req.rankTimeType = 3;
        const auto resp = Ask<CountryWarRankResp>("CountryWarRank", req);
        std::vector<std::string> names;
        for (const auto& p : resp.rankPlayers)
            names.push_back(p->playerBaseInfo->playerName.str());
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(resp.myRank, c.myRank);
        EXPECT_EQ(resp.myVal, c.myVal);
        if (!resp.rankPlayers.IsNullOrEmpty())
        {
            EXPECT_EQ(resp.rankPlayers[0]->rank, 1);
        }
    }
}
} // namespace zev::devserver
