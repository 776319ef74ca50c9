/*
 * Covers the war map: cities, army tokens, marches, fights and personal events, all driven by
 * requests against the handler table. Time is simulated: a test adds milliseconds to `now`, and
 * the next reply shows tokens, marches and events as they stand at that moment. One fixture serves
 * the plain war, one the marches, and one the fights, which also need a level file on disk. Status
 * numbers belong to their request: having no token is 2 from CountryWarStartBattle but 5 from
 * CountryWarAttack.
 */
#include "devserver/nationwar/nation_war_handlers.h"
#include "devserver/server/handler_testing.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/nation_war_map.h"
#include "protocol/messages/requests.h"
#include "testing/scoped_temp_dir.h"

#include <fstream>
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
        now = 2'000'000;
        // Two generals, so the first test can see that both start in team 0, in this order, while
        // team 1 starts empty.
        starters = {GeneralRecord{}, GeneralRecord{}};
        starters[0].name = "liubei";
        starters[1].name = "guanyu";
        Open("liubei");
        RegisterNationWarHandlers(table);
    }
};
} // namespace

TEST_F(CountryWarHandlersTest, TheInitialWarHasEightCitiesFiveTeamsAndRegeneratingTokens)
{
    // The first request of the test, so the reply shows how a new war begins. The token countdown
    // starts here with a full 60,000.
    const auto init = Ask<InitCountryWarResp>("InitCountryWar", ServerAccept{});
    ASSERT_EQ(init.cities.Count(), 8u);
    EXPECT_EQ(init.cities[1]->cityId, 2);
    EXPECT_EQ(init.cities[1]->belongToCountry, 2);
    ASSERT_EQ(init.myFormations.Count(), 5u);
    // A team's name is its index as text, "0" to "4"; later requests pick a team by this name.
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
    // Event id 0 stands for no personal event; the object itself is still sent.
    EXPECT_EQ(init.personEvent->eventId, 0);

    struct Step
    {
        int64_t advance;
        int32_t tokens;
        int64_t next;
    };
    // Time since the start is 20, 61, 261 and 331 seconds. At 61 one token has come back and 59 of
    // the next 60 seconds remain. At 261 four have come due, but 3 + 4 is capped at 5, and a full
    // stock shows a countdown of 0.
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
    // *zone is read below, so the test must stop here if the account has no zone.
    ASSERT_TRUE(zone);
    // The event belongs to one account and gets 90,000 ms counted from `now`; ending the war takes
    // the zone alone.
    ASSERT_TRUE(SetCountryWarPersonEvent(*database, account, *zone, 7, 1, 4, now, 90'000));
    ASSERT_TRUE(EndCountryWar(*database, *zone));
    now += 30'000;
    const auto refresh = Ask<CountryWarRefreshResp>("CountryWarRefresh", ServerAccept{});
    // 1 once the war has ended; a running war answers 0. The event is still reported after the
    // end.
    EXPECT_EQ(refresh.timeStatus, 1);
    EXPECT_EQ(refresh.personEvent->eventId, 7);
    EXPECT_EQ(refresh.personEvent->city1, 1);
    EXPECT_EQ(refresh.personEvent->city2, 4);
    EXPECT_EQ(refresh.personEvent->leaveTime, 60'000);
    // 30,000 + 60,000 uses up the 90,000 exactly. An event is gone at the moment its time reaches
    // 0, not one millisecond later.
    now += 60'000;
    EXPECT_EQ(Ask<CountryWarRefreshResp>("CountryWarRefresh", ServerAccept{}).personEvent->eventId, 0)
        << "an event whose time ran out is gone";
}
} // namespace zev::devserver

namespace zev::devserver
{
namespace
{
// One general is enough here: teams 1 to 4 have no generals, yet they can be asked about and count
// as ready.
class CountryWarMarchTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        now = 5'000'000;
        starters = {GeneralRecord{}};
        starters[0].name = "liubei";
        Open("liubei");
        RegisterNationWarHandlers(table);
    }
    CountryWarCityDetail Detail(const char* team, int32_t from, int32_t to)
    {
        CountryWarCityReq req;
        req.formationName = Text(team);
        req.startCityId = from;
        req.targetCityId = to;
        return Ask<CountryWarCityDetail>("CountryWarCityDetail", req);
    }
    // The start is fixed to city 1, where the teams stand at first, so this suits a team's first
    // march and not one from a city it has reached.
    CountryWarMoveResp Move(const char* team, int32_t to)
    {
        CountryWarCityReq req;
        req.formationName = Text(team);
        req.startCityId = 1;
        req.targetCityId = to;
        return Ask<CountryWarMoveResp>("CountryWarMove", req);
    }
    // Asks for a single team, which lets a test follow a march without the full refresh.
    CountryWarFormation Team(const char* name)
    {
        CountryWarRefreshFormationReq req;
        req.formationName = Text(name);
        return Ask<CountryWarFormation>("CountryWarRefreshFormation", req);
    }
};
} // namespace

TEST_F(CountryWarMarchTest, TheCityDetailAllowsAMarchIntoANeighbourForAReadyTeamAndDefendersInOwnCities)
{
    struct Case
    {
        int32_t city;
        // 0 means allowed in all three. attackStatus follows the owner and not the roads: city 3
        // has no road from city 1 and still gives 0, while the own cities 4 and 1 give 1. City 1
        // also refuses the move, as the team already stands there.
        int32_t moveStatus, showDefenderStatus, attackStatus;
    };
    // The teams stand in city 1 of country 1: 2 and 4 are its neighbours, 3 is not; 4 and 7 are its own.
    const Case cases[] = {{2, 0, 1, 0}, {4, 0, 0, 1}, {3, 1, 1, 0}, {1, 1, 0, 1}};
    for (const Case& c : cases)
    {
        const CountryWarCityDetail d = Detail("0", 1, c.city);
        EXPECT_EQ(d.moveStatus, c.moveStatus) << c.city;
        EXPECT_EQ(d.showDefenderStatus, c.showDefenderStatus) << c.city;
        EXPECT_EQ(d.attackStatus, c.attackStatus) << c.city;
    }
    // ASSERT, because the next two checks mean nothing unless team 0 is really on the road.
    ASSERT_EQ(Move("0", 2).status, 0);
    EXPECT_EQ(Detail("0", 1, 4).moveStatus, 5) << "a marching team is not ready";
    EXPECT_EQ(Detail("1", 1, 4).moveStatus, 0) << "the other teams are";
}

TEST_F(CountryWarMarchTest, AMarchRunsThirtySecondsOfTheClockAndTheTeamArrivesOnceItHasPassed)
{
    // A missing road is 3 here, while the city detail reports it as moveStatus 1. The refused team
    // comes back with status 0, still ready.
    const CountryWarMoveResp refused = Move("0", 3);
    EXPECT_EQ(refused.status, 3) << "no road to city 3";
    ASSERT_TRUE(refused.formation);
    EXPECT_EQ(refused.formation->status, 0);

    const CountryWarMoveResp started = Move("0", 2);
    ASSERT_EQ(started.status, 0);
    ASSERT_TRUE(started.formation && started.targetCity && started.curCity);
    EXPECT_EQ(started.formation->status, 1);
    // During the march the team still counts as being in the city it left; currentCity changes on
    // arrival.
    EXPECT_EQ(started.formation->currentCity, 1);
    EXPECT_EQ(started.formation->nextCity, 2);
    EXPECT_EQ(started.formation->nextCityTime, 30'000);
    EXPECT_EQ(started.targetCity->cityId, 2);
    EXPECT_EQ(started.curCity->cityId, 1);
    EXPECT_EQ(Move("0", 4).status, 5) << "one march at a time";

    struct Step
    {
        int64_t advance;
        int32_t status, currentCity;
        int64_t left;
    };
    // The steps add up to 12,000, 29,999, 30,000 and 90,000. One millisecond before the end the
    // team is still marching with 1 left, and at exactly 30,000 it stands in city 2. The last step
    // shows that it stays there and the time left does not go below 0.
    const Step steps[] = {{12'000, 1, 1, 18'000}, {17'999, 1, 1, 1}, {1, 0, 2, 0}, {60'000, 0, 2, 0}};
    for (const Step& s : steps)
    {
        now += s.advance;
        const CountryWarFormation team = Team("0");
        EXPECT_EQ(team.status, s.status) << now;
        EXPECT_EQ(team.currentCity, s.currentCity) << now;
        EXPECT_EQ(team.nextCityTime, s.left) << now;
    }
    const auto refresh = Ask<CountryWarRefreshResp>("CountryWarRefresh", ServerAccept{});
    EXPECT_EQ(refresh.myFormations[0]->currentCity, 2) << "the full refresh agrees";
    EXPECT_EQ(refresh.myFormations[1]->currentCity, 1);
    // No team is named in this request, and the reply carries the one standing in city 2, which is
    // team 0.
    CountryWarAttackReq attack;
    attack.targetCityId = 3;
    const auto battle = Ask<CountryWarStartBattleResp>("CountryWarStartBattle", attack);
    ASSERT_TRUE(battle.formation);
    EXPECT_EQ(battle.formation->currentCity, 2) << "every reply's team stands where it marched";
    EXPECT_EQ(Ask<InitCountryWarResp>("InitCountryWar", ServerAccept{}).refreshSeconds, 20);
}
} // namespace zev::devserver

namespace zev::devserver
{
namespace
{
// Adds a level file to the setup, so that battle starts have a level to hand out.
class CountryWarFightHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        now = 2'000'000;
        starters = {GeneralRecord{}};
        starters[0].name = "liubei";
        Open("liubei");
        // The stream is a temporary, destroyed at the end of this statement, so the file is
        // flushed and closed before the handlers are registered. The seed 7 is what the tests look
        // for in levelInfo.
        std::ofstream(dir.path() / "level_pvp.json") << R"({"firstLevelInfo":{"mode":2,"randomSeed":7}})";
        RegisterNationWarHandlers(table, dir.path());
    }
    // Always attacks with team "0", the team that holds the general.
    static CountryWarAttackReq AttackOn(int32_t city)
    {
        CountryWarAttackReq req;
        req.targetCityId = city;
        req.myFormationName = Text("0");
        return req;
    }
    // A member and not a local of SetUp, so the directory lasts as long as the test and its
    // requests.
    ScopedTempDir dir;
};
} // namespace

TEST_F(CountryWarFightHandlersTest, CitiesListTheirComputerGarrisonAndTheOwnTeamsStandingThere)
{
    struct Case
    {
        const char* name;
        int32_t city;
        size_t teams;
        bool ownFirst;
    };
    // Enemies are listed for a foreign city only: city 2 has a garrison of two, the own city 1 has
    // none. Defenders are whoever holds the city, so city 1 gives the player's five teams and city
    // 2 the same garrison of two.
    const Case cases[] = {{"CountryWarShowEnemy", 2, 2, false},
                          {"CountryWarShowEnemy", 1, 0, false},
                          {"CountryWarShowDefender", 1, 5, true},
                          {"CountryWarShowDefender", 2, 2, false}};
    for (const Case& c : cases)
    {
        CountryWarShowEnemyReq enemies;
        enemies.targetCityId = c.city;
        enemies.formationName = Text("0");
        CountryWarShowDefenderReq defenders;
        defenders.targetCityId = c.city;
        defenders.formationName = Text("0");
        // The conditional evaluates one branch, so each case sends a single request although both
        // request objects are filled.
        const auto reply = std::string(c.name) == "CountryWarShowEnemy"
                               ? Ask<CountryWarPlayerFormationResp>(c.name, enemies)
                               : Ask<CountryWarPlayerFormationResp>(c.name, defenders);
        ASSERT_EQ(reply.formations.Count(), c.teams) << c.name << c.city;
        EXPECT_EQ(reply.formationCount, static_cast<int32_t>(c.teams));
        ASSERT_TRUE(reply.city);
        EXPECT_EQ(reply.city->cityId, c.city);
        // An empty list has no first entry to read. A computer team is recognised by its empty
        // playerId.
        if (c.teams > 0)
        {
            EXPECT_EQ(reply.formations[0]->playerId.IsNullOrEmpty(), !c.ownFirst) << c.name << c.city;
        }
    }
}

TEST_F(CountryWarFightHandlersTest, ABattleStartSpendsATokenAndIsRefusedWithoutOne)
{
    // A war starts with three tokens and the clock stands still, so none comes back between the
    // starts: 2, 1 and 0 are left.
    for (int32_t left = 2; left >= 0; --left)
    {
        const auto battle = Ask<CountryWarStartBattleResp>("CountryWarStartBattle", AttackOn(2));
        EXPECT_EQ(battle.status, 0);
        ASSERT_TRUE(battle.levelInfo);
        EXPECT_EQ(battle.levelInfo->randomSeed, 7);
        EXPECT_EQ(Ask<CountryWarRefreshResp>("CountryWarRefresh", ServerAccept{}).armyToken, left);
    }
    const auto refused = Ask<CountryWarStartBattleResp>("CountryWarStartBattle", AttackOn(2));
    // The refusal still carries the formation, but no level, so there is nothing to play.
    EXPECT_EQ(refused.status, 2);
    EXPECT_FALSE(refused.levelInfo);
    ASSERT_TRUE(refused.formation);
}

TEST_F(CountryWarFightHandlersTest, AStrikeResolvesAtOnceAndAnswersTheCityAfterItAndTheTokensLeft)
{
    // Fights and settles in one request, with no CountryWarBattleEnd after it; the reply already
    // shows the city with its new owner.
    const auto won = Ask<CountryWarAttackResp>("CountryWarAttack", AttackOn(2));
    ASSERT_TRUE(won.battleInfo);
    EXPECT_EQ(won.battleInfo->status, 0);
    EXPECT_TRUE(won.battleInfo->isWin);
    EXPECT_GT(won.battleInfo->enemyLoseForce, 0);
    ASSERT_TRUE(won.battleInfo->reward);
    ASSERT_TRUE(won.city);
    EXPECT_EQ(won.city->belongToCountry, 1) << "a won fight takes the city";
    EXPECT_EQ(won.formationCount, 0) << "no garrison is left in a city of the own country";
    EXPECT_EQ(won.armyToken, 2);
    EXPECT_EQ(won.nextArmyTokenRecoverTime, 60'000);
    // These two spend the remaining tokens. They go to other cities because city 2 now belongs to
    // the player's own country.
    Ask<CountryWarAttackResp>("CountryWarAttack", AttackOn(3));
    Ask<CountryWarAttackResp>("CountryWarAttack", AttackOn(5));
    const auto noToken = Ask<CountryWarAttackResp>("CountryWarAttack", AttackOn(6));
    ASSERT_TRUE(noToken.battleInfo);
    EXPECT_EQ(noToken.battleInfo->status, 5);
    ASSERT_TRUE(noToken.city);
    // Owner and garrison of city 6 are as before, which shows that the token is checked before
    // anything is fought.
    EXPECT_EQ(noToken.city->belongToCountry, 3) << "nothing fought";
    EXPECT_EQ(noToken.formationCount, 2);
}

TEST_F(CountryWarFightHandlersTest, ABattleEndTakesTheReportedLossesFromTheTeamAndALostOneAllItsForce)
{
    struct Case
    {
        bool isWin;
        int32_t dead, slain;
        int32_t myLose, enemyLose, forceAfter;
    };
    // One team fights them in turn; counts out of range are held to a team's size.
    const Case cases[] = {
        {true, 0, 0, 0, 0, 100}, {true, 2, 3, 40, 60, 60}, {false, 1, 1, 60, 20, 0}, {true, 9, -1, 0, 0, 0}};
    for (const Case& c : cases)
    {
        CountryWarBattleEndReq end;
        // The report names no team, and the losses fall on team "0", whose force is read back
        // below.
        end.attackReq = MakeRef<CountryWarAttackReq>();
        end.attackReq->targetCityId = 2;
        end.isWin = c.isWin;
        end.deadWuJiangCount = c.dead;
        end.enemyDeadWuJiangCount = c.slain;
        const auto reply = Ask<CountryWarBattleEndResp>("CountryWarBattleEnd", end);
        EXPECT_EQ(reply.myLoseForce, c.myLose) << c.dead;
        EXPECT_EQ(reply.enemyLoseForce, c.enemyLose) << c.slain;
        ASSERT_TRUE(reply.reward);
        CountryWarRefreshFormationReq ask;
        ask.formationName = Text("0");
        EXPECT_EQ(Ask<CountryWarFormation>("CountryWarRefreshFormation", ask).force, c.forceAfter) << c.dead;
    }
}

TEST_F(CountryWarFightHandlersTest, ThePersonalEventFightsOnStatusOneAndAGiveUpClearsIt)
{
    const int64_t account = session.accountId.value_or(0);
    auto zone = PlayerStore(*database).CurrentZone(account);
    ASSERT_TRUE(zone);
    ASSERT_TRUE(SetCountryWarPersonEvent(*database, account, *zone, 7, 1, 2, now, 600'000));
    CountryWarStartPersonEventReq fight;
    fight.formationName = Text("0");
    const auto started = Ask<CountryWarStartPersonEventResp>("CountryWarStartPersonEvent", fight);
    // Status 1 is the good answer here and comes with a level. A give up answers 0, and 2 means
    // there is no event to fight.
    EXPECT_EQ(started.status, 1);
    ASSERT_TRUE(started.levelInfo);
    EXPECT_EQ(started.levelInfo->randomSeed, 7);
    EXPECT_EQ(started.personEvent->eventId, 7);
    CountryWarStartPersonEventReq cancel = fight;
    cancel.isCancel = true;
    const auto given = Ask<CountryWarStartPersonEventResp>("CountryWarStartPersonEvent", cancel);
    EXPECT_EQ(given.status, 0);
    EXPECT_EQ(given.personEvent->eventId, 0);
    ASSERT_TRUE(given.formation);
    EXPECT_EQ(Ask<CountryWarStartPersonEventResp>("CountryWarStartPersonEvent", fight).status, 2) << "no event left";

    // The give up removed event 7, so a new one is needed to show that finishing the fight clears
    // the event as well.
    ASSERT_TRUE(SetCountryWarPersonEvent(*database, account, *zone, 8, 1, 2, now, 600'000));
    CountryWarPersonEventEndReq end;
    end.formationName = Text("0");
    EXPECT_TRUE(Ask<CountryWarBattleEndResp>("CountryWarPersonEventEnd", end).reward);
    EXPECT_EQ(Ask<CountryWarStartPersonEventResp>("CountryWarStartPersonEvent", fight).status, 2) << "fought out";
}

TEST_F(CountryWarFightHandlersTest, AFormationChangeKeepsTheGeneralsOnlyInTheStartCity)
{
    ZevChangeFormationReq change;
    change.formationName = Text("0");
    // A team has five slots and empty ones are sent as empty strings. They must be kept, so that
    // each general stays in its slot.
    for (const char* name : {"liubei", "", "", "", ""})
        change.wuJiangs.Add(Text(name));
    const auto changed = Ask<CountryWarChangeFormationResp>("CountryWarChangeFormation", change);
    EXPECT_EQ(changed.status, 0);
    ASSERT_TRUE(changed.formation);
    ASSERT_EQ(changed.formation->formation->wuJiangs.Count(), 5u);
    EXPECT_EQ(changed.formation->formation->wuJiangs[1], "");
    // Sent without an attackReq at all: the loss still reaches team "0", which the force of 80
    // below shows (100 - 20).
    CountryWarBattleEndReq end;
    end.isWin = true;
    end.deadWuJiangCount = 1;
    Ask<CountryWarBattleEndResp>("CountryWarBattleEnd", end);
    CountryWarRefreshFormationReq ask;
    ask.formationName = Text("0");
    const auto kept = Ask<CountryWarFormation>("CountryWarRefreshFormation", ask);
    // The losses lower the force and leave the five slots as the change stored them.
    EXPECT_EQ(kept.formation->wuJiangs.Count(), 5u) << "a fight's losses keep the stored generals";
    EXPECT_EQ(kept.force, 80);

    CountryWarCityReq move;
    move.startCityId = 1;
    move.targetCityId = 2;
    move.formationName = Text("0");
    // Puts the team on the road, so the same change that was accepted above is now refused with 2.
    Ask<CountryWarMoveResp>("CountryWarMove", move);
    EXPECT_EQ(Ask<CountryWarChangeFormationResp>("CountryWarChangeFormation", change).status, 2) << "on the road";
}

TEST_F(CountryWarFightHandlersTest, OptimisingAnswersSuccessWithThePlayersGenerals)
{
    const auto reply = Ask<ZevOptimizeFormationResp>("optimize", ZevOptimizeFormationReq{});
    EXPECT_TRUE(reply.success);
    // The request is empty, so the list holds the generals the player owns, here the single
    // starter.
    ASSERT_EQ(reply.allwuJiangs.Count(), 1u);
    EXPECT_EQ(reply.allwuJiangs[0]->name, "liubei");
}
} // namespace zev::devserver
