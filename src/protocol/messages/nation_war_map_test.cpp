/*
 * Checks the nation-war messages in two ways. One hand-written catalogue of tags, names and kinds
 * feeds three generic checks: of the field tables, of the codec round trip, and of agreement with
 * protobuf. The remaining tests build messages by hand and cover behaviour that a field table
 * cannot express: merging world events by startTime, copying in place, clearing client-only flags,
 * treating status 0 as permission, and reading a nested situation from raw bytes. The tests share
 * no mutable state, so their order does not matter; Event and StartTimes serve the world-event
 * tests.
 */
#include "protocol/codec.h"
#include "protocol/messages/catalogue_testing.h"
#include "protocol/messages/nation_war_map.h"

#include <gtest/gtest.h>
#include <vector>

namespace zev
{
namespace
{
using testing::ExpectedMessage;

// The members of every class as listed: tag, name, kind, list, optional, list left absent by the
// constructor, record made by the constructor.
// clang-format off
const ExpectedMessage NationWarMapCatalogue[] = {
    {"CountryWarFormation", {
        {1, "formation", WireKind::Message, false, false, false, false},
        {2, "status", WireKind::Int32, false, false, false, false},
        {3, "force", WireKind::Int32, false, false, false, false},
        {4, "maxForce", WireKind::Int32, false, false, false, false},
        {5, "reviveTime", WireKind::Int64, false, false, false, false},
        {6, "currentCity", WireKind::Int32, false, false, false, false},
        {7, "nextCity", WireKind::Int32, false, false, false, false},
        {8, "nextCityTime", WireKind::Int64, false, false, false, false}}},
    {"CountryWarNPCWuJiang", {
        {1, "name", WireKind::Text, false, false, false, false},
        {2, "star", WireKind::Int32, false, false, false, false},
        {3, "breakLevel", WireKind::Int32, false, false, false, false},
        {4, "level", WireKind::Int32, false, false, false, false}}},
    {"CountryWarPersonEvent", {
        {1, "eventId", WireKind::Int32, false, false, false, false},
        {2, "eventType", WireKind::Int32, false, false, false, false},
        {3, "val", WireKind::Int32, false, false, false, false},
        {4, "leaveTime", WireKind::Int64, false, false, false, false},
        {5, "eventTitle", WireKind::Text, false, false, false, false},
        {6, "eventDesc", WireKind::Text, false, false, false, false},
        {7, "rewardItems", WireKind::Message, true, false, false, false},
        {8, "npcWuJiangs", WireKind::Message, true, false, false, false},
        {9, "city1", WireKind::Int32, false, false, false, false},
        {10, "city2", WireKind::Int32, false, false, false, false},
        {11, "npcNickName", WireKind::Text, false, false, false, false},
        {12, "npcHeadTexture", WireKind::Text, false, false, false, false}}},
    {"CountryWarWorldEvent", {
        {1, "eventId", WireKind::Int32, false, false, false, false},
        {2, "eventType", WireKind::Int32, false, false, false, false},
        {3, "cityId", WireKind::Int32, false, false, false, false},
        {4, "leaveTime", WireKind::Int64, false, false, false, false},
        {5, "eventTitle", WireKind::Text, false, false, false, false},
        {6, "eventDesc", WireKind::Text, false, false, false, false},
        {7, "startTime", WireKind::Int64, false, false, false, false}}},
    {"CountryWarPlayerFormation", {
        {1, "zone", WireKind::Text, false, false, false, false},
        {2, "playerId", WireKind::Text, false, false, false, false},
        {3, "formationName", WireKind::Text, false, false, false, false},
        {4, "nickName", WireKind::Text, false, false, false, false},
        {5, "headTexture", WireKind::Text, false, false, false, false},
        {6, "level", WireKind::Int32, false, false, false, false},
        {7, "fight", WireKind::Int32, false, false, false, false},
        {8, "force", WireKind::Int32, false, false, false, false},
        {9, "maxForce", WireKind::Int32, false, false, false, false},
        {10, "breakLevel", WireKind::Int32, false, false, false, false}}},
    {"CountryWarFightRecord", {
        {1, "isAttack", WireKind::Bool, false, false, false, false},
        {2, "timeString", WireKind::Text, false, false, false, false},
        {3, "time", WireKind::Int64, false, false, false, false},
        {4, "isWin", WireKind::Bool, false, false, false, false},
        {5, "loseForce", WireKind::Int32, false, false, false, false},
        {6, "enemyLoseForce", WireKind::Int32, false, false, false, false},
        {7, "enemyNickName", WireKind::Text, false, false, false, false},
        {8, "enemyLevel", WireKind::Int32, false, false, false, false}}},
    {"CountryWarRankPlayer", {
        {1, "playerBaseInfo", WireKind::Message, false, false, false, false},
        {2, "rank", WireKind::Int32, false, false, false, false},
        {3, "val1", WireKind::Int64, false, false, false, false},
        {4, "val2", WireKind::Int64, false, false, false, false},
        {5, "countryId", WireKind::Int32, false, false, false, false},
        {6, "zone", WireKind::Text, false, false, false, false}}},
    {"CountryWarCityBuff", {
        {1, "buffType", WireKind::Int32, false, false, false, false},
        {2, "buffVal", WireKind::Int32, false, false, false, false}}},
    {"CountryWarCity", {
        {1, "cityId", WireKind::Int32, false, false, false, false},
        {2, "cityName", WireKind::Text, false, false, false, false},
        {3, "status", WireKind::Int32, false, false, false, false},
        {4, "belongToCountry", WireKind::Int32, false, false, false, false},
        {5, "attackedByCountry", WireKind::Int32, false, false, false, false},
        {6, "cityType", WireKind::Int32, false, false, false, false},
        {7, "buff", WireKind::Message, false, false, false, false},
        {8, "leaveTime", WireKind::Int64, false, false, false, false}}},
    {"CountryWarCitySituation", {
        {1, "cityId", WireKind::Int32, false, false, false, false},
        {2, "cityName", WireKind::Text, false, false, false, false},
        {3, "belongToCountry", WireKind::Int32, false, false, false, false}}},
    {"CountryWarCountry", {
        {1, "countryId", WireKind::Int32, false, false, false, false},
        {2, "countryName", WireKind::Text, false, false, false, false},
        {3, "startCityId", WireKind::Int32, false, false, false, false},
        {4, "alliedCountry", WireKind::Int32, false, false, false, false},
        {5, "protectBuff", WireKind::Int32, false, false, false, false}}},
    {"CountryWarSituation", {
        {1, "timeInfo", WireKind::Message, false, false, false, false},
        {2, "countries", WireKind::Message, true, false, false, false},
        {3, "latestLogs", WireKind::Message, true, false, false, false},
        {4, "ranks", WireKind::Message, true, false, false, false},
        {5, "yesterdayReport", WireKind::Message, false, false, false, false},
        {6, "citySituations", WireKind::Message, true, false, false, false},
        {7, "myCountryId", WireKind::Int32, false, false, false, false},
        {8, "resultReport", WireKind::Message, false, false, false, false},
        {9, "leaveLikeCount", WireKind::Int32, false, false, false, false},
        {10, "praiseList", WireKind::Text, true, false, false, false}}},
    {"InitCountryWarResp", {
        {1, "myFormations", WireKind::Message, true, false, false, false},
        {2, "cities", WireKind::Message, true, false, false, false},
        {3, "worldEvents", WireKind::Message, true, false, false, false},
        {4, "personEvent", WireKind::Message, false, false, false, true},
        {5, "armyToken", WireKind::Int32, false, false, false, false},
        {6, "maxArmyToken", WireKind::Int32, false, false, false, false},
        {7, "armyTokenRecoverTime", WireKind::Int64, false, false, false, false},
        {8, "nextArmyTokenRecoverTime", WireKind::Int64, false, false, false, false},
        {9, "neighborCityMoveTime", WireKind::Int64, false, false, false, false},
        {10, "attackNeedArmyToken", WireKind::Int32, false, false, false, false},
        {11, "reviveNeedGold", WireKind::Int32, false, false, false, false},
        {12, "refreshSeconds", WireKind::Int32, false, false, false, false},
        {13, "fightBoxIds", WireKind::Text, true, false, false, false}}},
    {"CountryWarRefreshResp", {
        {1, "myFormations", WireKind::Message, true, false, false, false},
        {2, "cities", WireKind::Message, true, false, false, false},
        {3, "worldEvents", WireKind::Message, true, false, false, false},
        {4, "personEvent", WireKind::Message, false, false, false, true},
        {5, "armyToken", WireKind::Int32, false, false, false, false},
        {6, "nextArmyTokenRecoverTime", WireKind::Int64, false, false, false, false},
        {7, "timeStatus", WireKind::Int32, false, false, false, false}}},
    {"CountryWarRefreshWorldEventResp", {
        {1, "worldEvents", WireKind::Message, true, false, false, false}}},
    {"CountryWarRefreshCityReq", {
        {1, "cityId", WireKind::Int32, false, false, false, false}}},
    {"CountryWarRefreshFormationReq", {
        {1, "formationName", WireKind::Text, false, false, false, false}}},
    {"CountryWarCityReq", {
        {1, "startCityId", WireKind::Int32, false, false, false, false},
        {2, "targetCityId", WireKind::Int32, false, false, false, false},
        {3, "formationName", WireKind::Text, false, false, false, false}}},
    {"CountryWarCityDetail", {
        {1, "defense", WireKind::Int32, false, false, false, false},
        {2, "defenseMax", WireKind::Int32, false, false, false, false},
        {3, "defenderForce", WireKind::Int32, false, false, false, false},
        {4, "defenderForceMax", WireKind::Int32, false, false, false, false},
        {5, "moveStatus", WireKind::Int32, false, false, false, false},
        {6, "attackStatus", WireKind::Int32, false, false, false, false},
        {7, "showDefenderStatus", WireKind::Int32, false, false, false, false}}},
    {"CountryWarMoveResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "formation", WireKind::Message, false, false, false, false},
        {3, "targetCity", WireKind::Message, false, false, false, false},
        {4, "curCity", WireKind::Message, false, false, false, false}}},
    {"CountryWarSituationReq", {
        {1, "showYesterdayReport", WireKind::Bool, false, false, false, false}}},
    {"CountryWarShowEnemyReq", {
        {1, "targetCityId", WireKind::Int32, false, false, false, false},
        {2, "formationName", WireKind::Text, false, false, false, false}}},
    {"CountryWarShowDefenderReq", {
        {1, "targetCityId", WireKind::Int32, false, false, false, false},
        {2, "formationName", WireKind::Text, false, false, false, false}}},
    {"CountryWarPlayerFormationResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "formations", WireKind::Message, true, false, false, false},
        {3, "formationCount", WireKind::Int32, false, false, false, false},
        {4, "city", WireKind::Message, false, false, false, false},
        {5, "formation", WireKind::Message, false, false, false, false}}},
    {"CountryWarAttackReq", {
        {1, "targetCityId", WireKind::Int32, false, false, false, false},
        {2, "enemyZone", WireKind::Text, false, false, false, false},
        {3, "enemyPlayerId", WireKind::Text, false, false, false, false},
        {4, "enemyFormationName", WireKind::Text, false, false, false, false},
        {5, "myFormationName", WireKind::Text, false, false, false, false},
        {6, "isAttack", WireKind::Bool, false, false, false, false},
        {7, "enemyNickname", WireKind::Text, false, false, false, false}}},
    {"CountryWarBattleEndResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "myLoseForce", WireKind::Int32, false, false, false, false},
        {3, "enemyLoseForce", WireKind::Int32, false, false, false, false},
        {4, "reward", WireKind::Message, false, false, false, false},
        {5, "packageItemInfo", WireKind::Message, false, false, false, false},
        {6, "isWin", WireKind::Bool, false, false, false, false}}},
    {"CountryWarAttackResp", {
        {1, "battleInfo", WireKind::Message, false, false, false, false},
        {2, "city", WireKind::Message, false, false, false, false},
        {3, "formation", WireKind::Message, false, false, false, false},
        {4, "formations", WireKind::Message, true, false, false, false},
        {5, "formationCount", WireKind::Int32, false, false, false, false},
        {6, "armyToken", WireKind::Int32, false, false, false, false},
        {7, "nextArmyTokenRecoverTime", WireKind::Int64, false, false, false, false}}},
    {"CountryWarStartBattleResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "levelInfo", WireKind::Message, false, false, false, false},
        {3, "city", WireKind::Message, false, false, false, false},
        {4, "formation", WireKind::Message, false, false, false, false}}},
    {"CountryWarBattleEndReq", {
        {1, "attackReq", WireKind::Message, false, false, false, false},
        {2, "isWin", WireKind::Bool, false, false, false, false},
        {3, "deadWuJiangCount", WireKind::Int32, false, false, false, false},
        {4, "enemyDeadWuJiangCount", WireKind::Int32, false, false, false, false}}},
    {"CountryWarFightReq", {
        {1, "cityId", WireKind::Int32, false, false, false, false},
        {2, "formationName", WireKind::Text, false, false, false, false},
        {3, "enemyId", WireKind::Text, false, false, false, false},
        {4, "wuJiangs", WireKind::Text, true, false, true, false},
        {5, "wiseSkillIds", WireKind::Text, true, false, true, false},
        {6, "bossID", WireKind::Text, false, false, false, false}}},
    {"CountryWarStartPersonEventReq", {
        {1, "formationName", WireKind::Text, false, false, false, false},
        {2, "isCancel", WireKind::Bool, false, false, false, false}}},
    {"CountryWarStartPersonEventResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "formation", WireKind::Message, false, false, false, false},
        {3, "personEvent", WireKind::Message, false, false, false, true},
        {4, "levelInfo", WireKind::Message, false, false, false, false}}},
    {"CountryWarChangeFormationResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "formation", WireKind::Message, false, false, false, false}}},
    {"CountryWarFastReviveReq", {
        {1, "formationName", WireKind::Text, false, false, false, false}}},
    {"CountryWarFastReviveResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "formation", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false}}},
    {"CountryWarOpenFightBoxResp", {
        {1, "packageItemInfos", WireKind::Message, true, false, false, false},
        {2, "wuJiangs", WireKind::Message, true, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "rewards", WireKind::Message, true, false, false, false}}},
    {"CountryWarFightRecordResp", {
        {1, "fightRecords", WireKind::Message, true, false, false, false}}},
    {"CountryWarRankReq", {
        {1, "rankType", WireKind::Int32, false, false, false, false},
        {2, "rankTimeType", WireKind::Int32, false, false, false, false},
        {3, "country", WireKind::Int32, false, false, false, false}}},
    {"CountryWarRankResp", {
        {1, "myRank", WireKind::Int32, false, false, false, false},
        {2, "myVal", WireKind::Int64, false, false, false, false},
        {3, "rankPlayers", WireKind::Message, true, false, false, false}}},
    {"CountryWarLikeReq", {
        {1, "zone", WireKind::Text, false, false, false, false},
        {2, "playerId", WireKind::Text, false, false, false, false}}},
    {"CountryWarLikeResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "totalLike", WireKind::Int64, false, false, false, false},
        {3, "leaveLikeCount", WireKind::Int32, false, false, false, false}}},
};
// clang-format on

TEST(NationWarMapMessagesTest, FieldTablesMatchTheCatalogue)
{
    // The catalogue is written out as literals and not derived from Info(), so it acts as a second
    // statement of the wire layout. Changing a tag or a kind means changing both places, and it
    // also changes what goes over the wire. Client-only members such as InRefresh, RankType or
    // npcId have no row, because they are not wire fields.
    testing::CheckFieldTables(NationWarMapCatalogue);
}

// A round trip shows that the codec's reader and writer agree with each other. Coverage follows
// the catalogue: a new message class is exercised here once it has an entry there.
TEST(NationWarMapMessagesTest, EveryClassRoundTripsThroughTheCodec)
{
    testing::CheckRoundTrips(NationWarMapCatalogue);
}

// A reader and writer that share the same mistake would still pass a round trip of their own.
// Protobuf is an independent implementation of the format, so agreement with it also pins the
// encoding itself.
TEST(NationWarMapMessagesTest, ProtobufReadsAndRewritesEveryClassIdentically)
{
    testing::CheckAgainstProtobuf(NationWarMapCatalogue);
}

// Builds an event from the two members the merge tests look at: startTime, the key by which events
// are matched, and eventId, a payload whose change shows that a known event was refilled. The
// other members keep their defaults.
Ref<CountryWarWorldEvent> Event(int64_t startTime, int32_t eventId = 0)
{
    auto e = MakeRef<CountryWarWorldEvent>();
    e->startTime = startTime;
    e->eventId = eventId;
    return e;
}

// Reduces a list to its keys in list order, so one comparison checks which events are present, how
// many there are and how they are ordered. Each element is dereferenced, so the list must hold no
// null entries.
std::vector<int64_t> StartTimes(const List<Ref<CountryWarWorldEvent>>& list)
{
    std::vector<int64_t> out;
    for (const auto& e : list)
        out.push_back(e->startTime);
    return out;
}

// Covers the three outcomes of a merge at once. The held list has 10 and 20, the refreshed one 20
// and 30: 10 is gone and gets dropped, 20 is known and gets updated, 30 is new and gets appended,
// which leaves 20, 30.
TEST(NationWarMapMessagesTest, UpdateWorldEventsFillsKnownEventsDropsGoneOnesAndAppendsNewOnes)
{
    InitCountryWarResp resp;
    resp.worldEvents.Add(Event(10));
    resp.worldEvents.Add(Event(20));
    // A second reference to the held event 20, taken before the merge. It lets the test tell an
    // event updated in place from one replaced by the incoming object with the same startTime.
    const auto kept20 = resp.worldEvents[1];
    // Event 20 arrives with eventId 7 while the held one has 0, so a match that failed to copy the
    // payload would be noticed.
    List<Ref<CountryWarWorldEvent>> refreshed{Event(20, 7), Event(30, 8)};
    // This has to be fetched before the merge: the call takes event 20 out of the refreshed list,
    // after which index 1 no longer exists and event 30 sits at index 0.
    const auto new30 = refreshed[1];

    // The parameter is a const reference, yet the call changes the contents of the caller's list.
    // A caller that still needs the complete refreshed list must read it before merging.
    resp.UpdateWorldEvents(refreshed);

    EXPECT_EQ(StartTimes(resp.worldEvents), (std::vector<int64_t>{20, 30}));
    // The object at the front is the one held before the merge, so code that keeps a reference to
    // a known event goes on seeing current data.
    EXPECT_EQ(resp.worldEvents[0], kept20);
    // The old reference now reads 7 where it read 0, which proves the fill went into the existing
    // object.
    EXPECT_EQ(kept20->eventId, 7);
    // A new event is not cloned: the incoming object itself moves into the held list.
    EXPECT_EQ(resp.worldEvents[1], new30);
    // Only 30 remains, since the matched event 20 was taken out. What is left over tells the
    // caller which events have just appeared.
    EXPECT_EQ(StartTimes(refreshed), (std::vector<int64_t>{30}));
}

// Three edge cases run on the same response: an empty refreshed list, an absent one, and an empty
// held list. Each of the first two leaves the held list empty, which is the starting point for the
// next step.
TEST(NationWarMapMessagesTest, UpdateWorldEventsWithAnEmptySide)
{
    InitCountryWarResp resp;
    resp.worldEvents.Add(Event(10));
    // A refresh without events means that none are running any more, so event 10 is removed and
    // not kept as a leftover.
    resp.UpdateWorldEvents(List<Ref<CountryWarWorldEvent>>::New());
    EXPECT_EQ(resp.worldEvents.Count(), 0u);

    // An event is added again so that the next call has something to remove; with an empty list
    // the check after it would pass even if the call did nothing.
    resp.worldEvents.Add(Event(5));
    // An absent list counts as an empty one and clears the held events. This differs from the
    // CopyFrom methods, where a null source leaves the target untouched, so null must not be
    // passed here to mean "no update".
    resp.UpdateWorldEvents(nullptr);
    EXPECT_EQ(resp.worldEvents.Count(), 0u);

    // With nothing held, no startTime can match, so both incoming events count as new and keep
    // their order.
    List<Ref<CountryWarWorldEvent>> refreshed{Event(1), Event(2)};
    resp.UpdateWorldEvents(refreshed);
    EXPECT_EQ(StartTimes(resp.worldEvents), (std::vector<int64_t>{1, 2}));
    // Nothing matched, so nothing was taken out: the refreshed list still holds 1 and 2 as well,
    // and both lists now refer to the same events.
    EXPECT_EQ(StartTimes(refreshed), (std::vector<int64_t>{1, 2}));
}

// Two rules of one method, checked in sequence on the same city. The null call comes first, while
// the flags are still set, because a real copy would clear them and hide whether null had touched
// them.
TEST(NationWarMapMessagesTest, CityCopyClearsBothFlagsAndANullSourceChangesNothing)
{
    CountryWarCity city;
    city.cityId = 3;
    // Both flags start as true because false is their default; only a set flag can show that the
    // null call left it alone and that the later copy cleared it.
    city.InRefresh = true;
    city.NeedRefresh = true;
    city.CopyFrom(nullptr);
    EXPECT_EQ(city.cityId, 3);
    EXPECT_TRUE(city.InRefresh);
    EXPECT_TRUE(city.NeedRefresh);

    auto sou = MakeRef<CountryWarCity>();
    sou->cityId = 9;
    // A value of 2^35 needs more than 32 bits: squeezed through an int32_t it would come out as 0.
    // The int64_t{1} matters too, since shifting a plain 32-bit int by 35 is undefined.
    sou->leaveTime = int64_t{1} << 35;
    // The buff has to be a real object. The target's buff is null so far, and with a null source
    // the comparison below would hold even if the member were not copied.
    sou->buff = MakeRef<CountryWarCityBuff>();
    // The source's flags are set as well, so copying them across would leave the target's flags
    // true and fail the test. This separates clearing the flags from merely taking them over.
    sou->InRefresh = true;
    sou->NeedRefresh = true;
    city.CopyFrom(sou);
    EXPECT_EQ(city.cityId, 9);
    EXPECT_EQ(city.leaveTime, int64_t{1} << 35);
    // The two cities refer to one buff object, not to equal copies, so a change made through
    // either city is visible in the other.
    EXPECT_EQ(city.buff, sou->buff);
    // Fresh server data answers a pending refresh, which is why a copy ends with both client-only
    // flags down whatever the source held.
    EXPECT_FALSE(city.InRefresh);
    EXPECT_FALSE(city.NeedRefresh);
}

// The two kinds of number read in opposite ways: for the city detail's status fields 0 grants and
// other values refuse, while for protectBuff 0 means no protection and a positive value means
// protection.
TEST(NationWarMapMessagesTest, CityDetailPermissionsAndCountryProtection)
{
    struct Case
    {
        int32_t status;
        bool want;
    };
    // The values on either side of 0 pin the comparison to exact equality: 1 would pass a test for
    // "at least 0", and -1 would pass one for "at most 0".
    for (const Case c : {Case{0, true}, Case{1, false}, Case{-1, false}})
    {
        // Adds the current status to the message of a failed check, which would otherwise name the
        // same line for each of the three cases.
        SCOPED_TRACE(c.status);
        CountryWarCityDetail detail;
        detail.moveStatus = detail.attackStatus = detail.showDefenderStatus = c.status;
        EXPECT_EQ(detail.CanAttack(), c.want);
        EXPECT_EQ(detail.CanMove(), c.want);
        EXPECT_EQ(detail.CanShowDefender(), c.want);
    }
    CountryWarCountry country;
    // A newly made country has protectBuff 0 and counts as unprotected. Together with the value 1
    // below, this fixes the boundary directly above 0.
    EXPECT_FALSE(country.HasProtectBuff());
    country.protectBuff = 1;
    EXPECT_TRUE(country.HasProtectBuff());
}

// Both copies are judged by their serialized bytes, which covers the wire members in one
// comparison. That suits these two classes because neither has client-only members, which the
// bytes would not show.
TEST(NationWarMapMessagesTest, DetailAndWorldEventCopyEveryMemberAndIgnoreANullSource)
{
    auto detail = MakeRef<CountryWarCityDetail>();
    // The seven values differ from each other and from the default 0, so a member that is skipped,
    // or swapped with another, changes the bytes.
    detail->defense = 1;
    detail->defenseMax = 2;
    detail->defenderForce = 3;
    detail->defenderForceMax = 4;
    detail->moveStatus = 5;
    detail->attackStatus = 6;
    detail->showDefenderStatus = 7;
    // The target can be a plain local object, whereas the source has to be a Ref because that is
    // what CopyFrom takes.
    CountryWarCityDetail copy;
    copy.CopyFrom(detail);
    EXPECT_EQ(Serialize(copy), Serialize(*detail));
    // The null call runs on a target that is already filled; on a fresh one, a reset to defaults
    // would go unnoticed.
    copy.CopyFrom(nullptr);
    EXPECT_EQ(Serialize(copy), Serialize(*detail));

    // As with the detail, no numeric member stays at its default: startTime is 77, eventId 3,
    // eventType 2, cityId 4 and leaveTime -5.
    auto e = Event(77, 3);
    e->eventType = 2;
    e->cityId = 4;
    // A negative time shows that the copy keeps the sign of this signed 64-bit member.
    e->leaveTime = -5;
    e->eventTitle = "t";
    e->eventDesc = "d";
    CountryWarWorldEvent event;
    event.CopyFrom(e);
    EXPECT_EQ(Serialize(event), Serialize(*e));
    event.CopyFrom(nullptr);
    EXPECT_EQ(Serialize(event), Serialize(*e));
}

// Reads a situation from hand-written bytes, so the expected values do not depend on the project's
// own writer. Field 7 comes before field 6 in the input, so the reader must not rely on ascending
// tags.
TEST(NationWarMapMessagesTest, SituationReadsItsTimesCountriesCitiesAndOwnCountry)
{
    // Field 1 (the phase times, with a time left in its field 3), 2 (a country), 7 (the own country), 6 (a city).
    const std::vector<uint8_t> bytes = {0x0A, 0x02, 0x18, 0x01, 0x12, 0x02, 0x08,
                                        0x03, 0x38, 0x02, 0x32, 0x02, 0x08, 0x04};
    // A new situation has no timeInfo but does have its lists, so the read has to create the time
    // object itself and append to the existing lists.
    CountryWarSituation situation;
    // ASSERT and not EXPECT: after a failed parse the lines below would dereference a null
    // timeInfo or index into an empty list.
    ASSERT_TRUE(ParseInto(situation, bytes));
    ASSERT_TRUE(situation.timeInfo != nullptr);
    // CountryWarTime has no row of its own in the catalogue, so this check is what ties its tag 3
    // to leaveFightStartTime here.
    EXPECT_EQ(situation.timeInfo->leaveFightStartTime, 1);
    // The four numbers in the input differ: 1 for the time left, 2 for the own country, 3 for the
    // listed country and 4 for the city. A value stored in the wrong member therefore fails a
    // check.
    EXPECT_EQ(situation.myCountryId, 2);
    ASSERT_EQ(situation.countries.Count(), 1u);
    EXPECT_EQ(situation.countries[0]->countryId, 3);
    // The count is asserted before the index is used, and it also shows that the single occurrence
    // of the field produced exactly one entry.
    ASSERT_EQ(situation.citySituations.Count(), 1u);
    EXPECT_EQ(situation.citySituations[0]->cityId, 4);
}
} // namespace
} // namespace zev
