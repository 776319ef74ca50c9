/*
 * Binds the country war messages to their wire tags and holds the small amount of logic those
 * records carry. Each Info function builds one table on first use, and the registrar at the end
 * hands over their addresses during static initialisation. The CopyFrom functions refresh an
 * existing object, so handles to a formation, city or event keep showing current data.
 * UpdateWorldEvents builds on the world event copy: it pairs old and new events by start time,
 * refreshes the pairs, drops the unmatched old ones and appends the unmatched new ones.
 */
#include "protocol/messages/nation_war_map.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"
#include "core/parse.h"

namespace zev
{
// The table is a local static: the first call builds it, later calls return the same object, and
// the reference stays good for the rest of the run. Concurrent first calls are serialised by the
// language. The same holds for the other Info functions below.
const MessageInfo& CountryWarFormation::Info()
{
    using M = CountryWarFormation;
    // InRefresh, NeedRefresh and BHalfMoveTime, which CopyFrom resets, have no row here. They are
    // local state, and a decoded message doesn't supply them.
    static const MessageInfo info = Describe<M>("CountryWarFormation", {
                                                                           {1, ZEV_MEMBER(formation)},
                                                                           {2, ZEV_MEMBER(status)},
                                                                           {3, ZEV_MEMBER(force)},
                                                                           {4, ZEV_MEMBER(maxForce)},
                                                                           {5, ZEV_MEMBER(reviveTime)},
                                                                           {6, ZEV_MEMBER(currentCity)},
                                                                           {7, ZEV_MEMBER(nextCity)},
                                                                           {8, ZEV_MEMBER(nextCityTime)},
                                                                       });
    return info;
}

const MessageInfo& CountryWarNPCWuJiang::Info()
{
    using M = CountryWarNPCWuJiang;
    // breakLevel comes before level in this record. In CountryWarPlayerFormation the order is the
    // other way round, with level at 6 and breakLevel at 10, so tags can't be carried over by
    // name.
    static const MessageInfo info = Describe<M>("CountryWarNPCWuJiang", {
                                                                            {1, ZEV_MEMBER(name)},
                                                                            {2, ZEV_MEMBER(star)},
                                                                            {3, ZEV_MEMBER(breakLevel)},
                                                                            {4, ZEV_MEMBER(level)},
                                                                        });
    return info;
}

const MessageInfo& CountryWarPersonEvent::Info()
{
    using M = CountryWarPersonEvent;
    // CopyFrom names the members one by one, so a row added here also needs a line there, or
    // refreshed events keep the old value. It assigns ten of these members directly and rebuilds
    // rewardItems and npcWuJiangs entry by entry.
    static const MessageInfo info = Describe<M>("CountryWarPersonEvent", {
                                                                             {1, ZEV_MEMBER(eventId)},
                                                                             {2, ZEV_MEMBER(eventType)},
                                                                             {3, ZEV_MEMBER(val)},
                                                                             {4, ZEV_MEMBER(leaveTime)},
                                                                             {5, ZEV_MEMBER(eventTitle)},
                                                                             {6, ZEV_MEMBER(eventDesc)},
                                                                             {7, ZEV_MEMBER(rewardItems)},
                                                                             {8, ZEV_MEMBER(npcWuJiangs)},
                                                                             {9, ZEV_MEMBER(city1)},
                                                                             {10, ZEV_MEMBER(city2)},
                                                                             {11, ZEV_MEMBER(npcNickName)},
                                                                             {12, ZEV_MEMBER(npcHeadTexture)},
                                                                         });
    return info;
}

const MessageInfo& CountryWarWorldEvent::Info()
{
    using M = CountryWarWorldEvent;
    // startTime is more than data: UpdateWorldEvents uses it, and not eventId, to decide whether
    // two events are the same. Tags 1, 2, 4, 5 and 6 carry the same names as in
    // CountryWarPersonEvent, but tag 3 is cityId here and val there, and tag 7 is startTime here
    // and rewardItems there.
    static const MessageInfo info = Describe<M>("CountryWarWorldEvent", {
                                                                            {1, ZEV_MEMBER(eventId)},
                                                                            {2, ZEV_MEMBER(eventType)},
                                                                            {3, ZEV_MEMBER(cityId)},
                                                                            {4, ZEV_MEMBER(leaveTime)},
                                                                            {5, ZEV_MEMBER(eventTitle)},
                                                                            {6, ZEV_MEMBER(eventDesc)},
                                                                            {7, ZEV_MEMBER(startTime)},
                                                                        });
    return info;
}

const MessageInfo& CountryWarPlayerFormation::Info()
{
    using M = CountryWarPlayerFormation;
    // CountryWarAttackReq has members named for the same three things as the first three rows,
    // enemyZone, enemyPlayerId and enemyFormationName. They sit at tags 2 to 4 there, one higher
    // than here.
    static const MessageInfo info = Describe<M>("CountryWarPlayerFormation", {
                                                                                 {1, ZEV_MEMBER(zone)},
                                                                                 {2, ZEV_MEMBER(playerId)},
                                                                                 {3, ZEV_MEMBER(formationName)},
                                                                                 {4, ZEV_MEMBER(nickName)},
                                                                                 {5, ZEV_MEMBER(headTexture)},
                                                                                 {6, ZEV_MEMBER(level)},
                                                                                 {7, ZEV_MEMBER(fight)},
                                                                                 {8, ZEV_MEMBER(force)},
                                                                                 {9, ZEV_MEMBER(maxForce)},
                                                                                 {10, ZEV_MEMBER(breakLevel)},
                                                                             });
    return info;
}

const MessageInfo& CountryWarFightRecord::Info()
{
    using M = CountryWarFightRecord;
    // The rows have to be declared ahead of info, which is built from them: local statics are
    // initialised in the order in which control reaches them. The tags run across each line and
    // then down, so a new row belongs after 8 at the end.
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(isAttack)},  {2, ZEV_MEMBER(timeString)},     {3, ZEV_MEMBER(time)},          {4, ZEV_MEMBER(isWin)},
        {5, ZEV_MEMBER(loseForce)}, {6, ZEV_MEMBER(enemyLoseForce)}, {7, ZEV_MEMBER(enemyNickName)}, {8, ZEV_MEMBER(enemyLevel)},
    };
    static const MessageInfo info = Describe<M>("CountryWarFightRecord", fields);
    return info;
}

const MessageInfo& CountryWarRankPlayer::Info()
{
    using M = CountryWarRankPlayer;
    // playerBaseInfo can be null, a case that PraisePlayerId allows for. zone has a row of its
    // own, so it is there even when the base info is not.
    static const MessageInfo info = Describe<M>("CountryWarRankPlayer", {
                                                                            {1, ZEV_MEMBER(playerBaseInfo)},
                                                                            {2, ZEV_MEMBER(rank)},
                                                                            {3, ZEV_MEMBER(val1)},
                                                                            {4, ZEV_MEMBER(val2)},
                                                                            {5, ZEV_MEMBER(countryId)},
                                                                            {6, ZEV_MEMBER(zone)},
                                                                        });
    return info;
}

const MessageInfo& CountryWarCityBuff::Info()
{
    using M = CountryWarCityBuff;
    static const MessageInfo info = Describe<M>("CountryWarCityBuff", {
                                                                          {1, ZEV_MEMBER(buffType)},
                                                                          {2, ZEV_MEMBER(buffVal)},
                                                                      });
    return info;
}

const MessageInfo& CountryWarCity::Info()
{
    using M = CountryWarCity;
    // As with the formation record, InRefresh and NeedRefresh are absent from the table: CopyFrom
    // clears them, and the wire doesn't carry them.
    static const MessageInfo info = Describe<M>("CountryWarCity", {
                                                                      {1, ZEV_MEMBER(cityId)},
                                                                      {2, ZEV_MEMBER(cityName)},
                                                                      {3, ZEV_MEMBER(status)},
                                                                      {4, ZEV_MEMBER(belongToCountry)},
                                                                      {5, ZEV_MEMBER(attackedByCountry)},
                                                                      {6, ZEV_MEMBER(cityType)},
                                                                      {7, ZEV_MEMBER(buff)},
                                                                      {8, ZEV_MEMBER(leaveTime)},
                                                                  });
    return info;
}

const MessageInfo& CountryWarCitySituation::Info()
{
    using M = CountryWarCitySituation;
    // Holds three of the names found in CountryWarCity, but belongToCountry is tag 3 here and tag
    // 4 there, where 3 is status. Data encoded as one must not be decoded as the other.
    static const MessageInfo info = Describe<M>("CountryWarCitySituation", {
                                                                               {1, ZEV_MEMBER(cityId)},
                                                                               {2, ZEV_MEMBER(cityName)},
                                                                               {3, ZEV_MEMBER(belongToCountry)},
                                                                           });
    return info;
}

const MessageInfo& CountryWarCountry::Info()
{
    using M = CountryWarCountry;
    // alliedCountry is tag 4 here and tag 6 in CountryWarReport; startCityId is tag 3 here and tag
    // 1 in CountryWarCityReq.
    static const MessageInfo info = Describe<M>("CountryWarCountry", {
                                                                         {1, ZEV_MEMBER(countryId)},
                                                                         {2, ZEV_MEMBER(countryName)},
                                                                         {3, ZEV_MEMBER(startCityId)},
                                                                         {4, ZEV_MEMBER(alliedCountry)},
                                                                         {5, ZEV_MEMBER(protectBuff)},
                                                                     });
    return info;
}

const MessageInfo& CountryWarTime::Info()
{
    using M = CountryWarTime;
    // Two pairs of names differ by a single word: leaveFightStartTime and leaveFightEndTime at 3
    // and 4, leaveStartTime and leaveEndTime at 5 and 6. Exchanging the tags would still compile
    // and would put each value into the wrong member.
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(fightStartTimeStr)}, {2, ZEV_MEMBER(fightEndTimeStr)}, {3, ZEV_MEMBER(leaveFightStartTime)},
        {4, ZEV_MEMBER(leaveFightEndTime)}, {5, ZEV_MEMBER(leaveStartTime)},  {6, ZEV_MEMBER(leaveEndTime)},
    };
    static const MessageInfo info = Describe<M>("CountryWarTime", fields);
    return info;
}

const MessageInfo& CountryWarLog::Info()
{
    using M = CountryWarLog;
    static const MessageInfo info = Describe<M>("CountryWarLog", {
                                                                     {1, ZEV_MEMBER(time)},
                                                                     {2, ZEV_MEMBER(content)},
                                                                 });
    return info;
}

const MessageInfo& CountryWarRank::Info()
{
    using M = CountryWarRank;
    // The member at tag 2 is rankPlayer, in the singular; CountryWarRankResp has rankPlayers at
    // tag 3. They belong to different messages and are easily mixed up.
    static const MessageInfo info = Describe<M>("CountryWarRank", {
                                                                      {1, ZEV_MEMBER(rankType)},
                                                                      {2, ZEV_MEMBER(rankPlayer)},
                                                                  });
    return info;
}

const MessageInfo& CountryWarReport::Info()
{
    using M = CountryWarReport;
    // The Attak spelling is that of the struct's members, so the rows must repeat it to compile.
    // isWin is the last tag, 9, whereas the battle messages have it at 2 or 6.
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(fightCount)},     {2, ZEV_MEMBER(leadAttakCount)}, {3, ZEV_MEMBER(againstAttakCount)},
        {4, ZEV_MEMBER(killCount)},      {5, ZEV_MEMBER(deadCount)},      {6, ZEV_MEMBER(alliedCountry)},
        {7, ZEV_MEMBER(occupiedCities)}, {8, ZEV_MEMBER(lostCities)},     {9, ZEV_MEMBER(isWin)},
    };
    static const MessageInfo info = Describe<M>("CountryWarReport", fields);
    return info;
}

const MessageInfo& CountryWarSituation::Info()
{
    using M = CountryWarSituation;
    // yesterdayReport and resultReport are two separate members, at tags 5 and 8. OccupationCount
    // reads citySituations, tag 6, so its answer is as recent as that list. leaveLikeCount is tag
    // 9 here and tag 3 in CountryWarLikeResp.
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(timeInfo)},        {2, ZEV_MEMBER(countries)},      {3, ZEV_MEMBER(latestLogs)},  {4, ZEV_MEMBER(ranks)},
        {5, ZEV_MEMBER(yesterdayReport)}, {6, ZEV_MEMBER(citySituations)}, {7, ZEV_MEMBER(myCountryId)}, {8, ZEV_MEMBER(resultReport)},
        {9, ZEV_MEMBER(leaveLikeCount)},  {10, ZEV_MEMBER(praiseList)},
    };
    static const MessageInfo info = Describe<M>("CountryWarSituation", fields);
    return info;
}

// Walks citySituations anew on each call and caches nothing, so the result follows changes to the
// list. With owners 1, 2 and 1, asking for country 1 gives 2 and asking for country 3 gives 0. The
// cost grows with the number of cities, which matters to a caller that asks for many countries in
// a row.
int32_t CountryWarSituation::OccupationCount(int32_t countryId) const
{
    int32_t count = 0;
    // Empty entries are passed over; the test for one has to come before its owner is read.
    for (const auto& city : citySituations)
        if (city && city->belongToCountry == countryId)
            ++count;
    return count;
}

const MessageInfo& InitCountryWarResp::Info()
{
    using M = InitCountryWarResp;
    // Besides the state that changes during play, this reply has members the refresh reply lacks,
    // among them maxArmyToken, refreshSeconds and fightBoxIds. Code that handles a refresh has to
    // keep those from here.
    static const MessageInfo info = Describe<M>("InitCountryWarResp", {
                                                                          {1, ZEV_MEMBER(myFormations)},
                                                                          {2, ZEV_MEMBER(cities)},
                                                                          {3, ZEV_MEMBER(worldEvents)},
                                                                          {4, ZEV_MEMBER(personEvent)},
                                                                          {5, ZEV_MEMBER(armyToken)},
                                                                          {6, ZEV_MEMBER(maxArmyToken)},
                                                                          {7, ZEV_MEMBER(armyTokenRecoverTime)},
                                                                          {8, ZEV_MEMBER(nextArmyTokenRecoverTime)},
                                                                          {9, ZEV_MEMBER(neighborCityMoveTime)},
                                                                          {10, ZEV_MEMBER(attackNeedArmyToken)},
                                                                          {11, ZEV_MEMBER(reviveNeedGold)},
                                                                          {12, ZEV_MEMBER(refreshSeconds)},
                                                                          {13, ZEV_MEMBER(fightBoxIds)},
                                                                      });
    return info;
}

const MessageInfo& CountryWarRefreshResp::Info()
{
    using M = CountryWarRefreshResp;
    // Only tags 1 to 5 agree with InitCountryWarResp. Tag 6 is nextArmyTokenRecoverTime here and
    // maxArmyToken there; tag 7 is timeStatus here and armyTokenRecoverTime there. A row copied
    // across by number would therefore fill the wrong member.
    static const MessageInfo info = Describe<M>("CountryWarRefreshResp", {
                                                                             {1, ZEV_MEMBER(myFormations)},
                                                                             {2, ZEV_MEMBER(cities)},
                                                                             {3, ZEV_MEMBER(worldEvents)},
                                                                             {4, ZEV_MEMBER(personEvent)},
                                                                             {5, ZEV_MEMBER(armyToken)},
                                                                             {6, ZEV_MEMBER(nextArmyTokenRecoverTime)},
                                                                             {7, ZEV_MEMBER(timeStatus)},
                                                                         });
    return info;
}

const MessageInfo& CountryWarRefreshWorldEventResp::Info()
{
    using M = CountryWarRefreshWorldEventResp;
    // worldEvents is tag 1 in this reply but tag 3 in both larger ones.
    static const MessageInfo info = Describe<M>("CountryWarRefreshWorldEventResp", {
                                                                                       {1, ZEV_MEMBER(worldEvents)},
                                                                                   });
    return info;
}

const MessageInfo& CountryWarRefreshCityReq::Info()
{
    using M = CountryWarRefreshCityReq;
    static const MessageInfo info = Describe<M>("CountryWarRefreshCityReq", {
                                                                                {1, ZEV_MEMBER(cityId)},
                                                                            });
    return info;
}

const MessageInfo& CountryWarRefreshFormationReq::Info()
{
    using M = CountryWarRefreshFormationReq;
    static const MessageInfo info = Describe<M>("CountryWarRefreshFormationReq", {
                                                                                     {1, ZEV_MEMBER(formationName)},
                                                                                 });
    return info;
}

const MessageInfo& CountryWarCityReq::Info()
{
    using M = CountryWarCityReq;
    // Exchanging the tags of the two city rows would still compile and would send each city as the
    // other, so start stays at 1 and target at 2.
    static const MessageInfo info = Describe<M>("CountryWarCityReq", {
                                                                         {1, ZEV_MEMBER(startCityId)},
                                                                         {2, ZEV_MEMBER(targetCityId)},
                                                                         {3, ZEV_MEMBER(formationName)},
                                                                     });
    return info;
}

const MessageInfo& CountryWarCityDetail::Info()
{
    using M = CountryWarCityDetail;
    // Two values are each followed by their maximum: defense at 1 and 2, defenderForce at 3 and 4.
    // The last three rows are separate statuses for moving, attacking and showing defenders; none
    // is derived from another here.
    static const MessageInfo info = Describe<M>("CountryWarCityDetail", {
                                                                            {1, ZEV_MEMBER(defense)},
                                                                            {2, ZEV_MEMBER(defenseMax)},
                                                                            {3, ZEV_MEMBER(defenderForce)},
                                                                            {4, ZEV_MEMBER(defenderForceMax)},
                                                                            {5, ZEV_MEMBER(moveStatus)},
                                                                            {6, ZEV_MEMBER(attackStatus)},
                                                                            {7, ZEV_MEMBER(showDefenderStatus)},
                                                                        });
    return info;
}

const MessageInfo& CountryWarMoveResp::Info()
{
    using M = CountryWarMoveResp;
    // The target comes before the current city in this reply, at tags 3 and 4, the reverse of the
    // start-then-target order in CountryWarCityReq.
    static const MessageInfo info = Describe<M>("CountryWarMoveResp", {
                                                                          {1, ZEV_MEMBER(status)},
                                                                          {2, ZEV_MEMBER(formation)},
                                                                          {3, ZEV_MEMBER(targetCity)},
                                                                          {4, ZEV_MEMBER(curCity)},
                                                                      });
    return info;
}

const MessageInfo& CountryWarSituationReq::Info()
{
    using M = CountryWarSituationReq;
    static const MessageInfo info = Describe<M>("CountryWarSituationReq", {
                                                                              {1, ZEV_MEMBER(showYesterdayReport)},
                                                                          });
    return info;
}

const MessageInfo& CountryWarShowEnemyReq::Info()
{
    using M = CountryWarShowEnemyReq;
    static const MessageInfo info = Describe<M>("CountryWarShowEnemyReq", {
                                                                              {1, ZEV_MEMBER(targetCityId)},
                                                                              {2, ZEV_MEMBER(formationName)},
                                                                          });
    return info;
}

const MessageInfo& CountryWarShowDefenderReq::Info()
{
    using M = CountryWarShowDefenderReq;
    // The rows repeat those of CountryWarShowEnemyReq tag for tag and name for name. The members
    // alone don't tell the requests apart, so the message type has to be known before decoding,
    // and a change to one table isn't carried to the other.
    static const MessageInfo info = Describe<M>("CountryWarShowDefenderReq", {
                                                                                 {1, ZEV_MEMBER(targetCityId)},
                                                                                 {2, ZEV_MEMBER(formationName)},
                                                                             });
    return info;
}

const MessageInfo& CountryWarPlayerFormationResp::Info()
{
    using M = CountryWarPlayerFormationResp;
    // formations at tag 2 and formation at tag 5 are different members whose names differ by one
    // letter. formationCount has a row of its own, so it is a transmitted value and need not be
    // read as the size of formations.
    static const MessageInfo info = Describe<M>("CountryWarPlayerFormationResp", {
                                                                                     {1, ZEV_MEMBER(status)},
                                                                                     {2, ZEV_MEMBER(formations)},
                                                                                     {3, ZEV_MEMBER(formationCount)},
                                                                                     {4, ZEV_MEMBER(city)},
                                                                                     {5, ZEV_MEMBER(formation)},
                                                                                 });
    return info;
}

const MessageInfo& CountryWarAttackReq::Info()
{
    using M = CountryWarAttackReq;
    // enemyNickname has a lower-case n here, while CountryWarFightRecord spells it enemyNickName.
    // The row has to follow its own struct's spelling.
    static const MessageInfo info = Describe<M>("CountryWarAttackReq", {
                                                                           {1, ZEV_MEMBER(targetCityId)},
                                                                           {2, ZEV_MEMBER(enemyZone)},
                                                                           {3, ZEV_MEMBER(enemyPlayerId)},
                                                                           {4, ZEV_MEMBER(enemyFormationName)},
                                                                           {5, ZEV_MEMBER(myFormationName)},
                                                                           {6, ZEV_MEMBER(isAttack)},
                                                                           {7, ZEV_MEMBER(enemyNickname)},
                                                                       });
    return info;
}

const MessageInfo& CountryWarBattleEndResp::Info()
{
    using M = CountryWarBattleEndResp;
    // enemyLoseForce is tag 3 here and tag 6 in CountryWarFightRecord, and isWin is tag 6 here and
    // tag 4 there. packageItemInfo is singular, unlike packageItemInfos in
    // CountryWarOpenFightBoxResp.
    static const MessageInfo info = Describe<M>("CountryWarBattleEndResp", {
                                                                               {1, ZEV_MEMBER(status)},
                                                                               {2, ZEV_MEMBER(myLoseForce)},
                                                                               {3, ZEV_MEMBER(enemyLoseForce)},
                                                                               {4, ZEV_MEMBER(reward)},
                                                                               {5, ZEV_MEMBER(packageItemInfo)},
                                                                               {6, ZEV_MEMBER(isWin)},
                                                                           });
    return info;
}

const MessageInfo& CountryWarAttackResp::Info()
{
    using M = CountryWarAttackResp;
    // Four names are shared with CountryWarPlayerFormationResp under other tags: city, formation,
    // formations and formationCount are 2, 3, 4 and 5 here, but 4, 5, 2 and 3 there.
    static const MessageInfo info = Describe<M>("CountryWarAttackResp", {
                                                                            {1, ZEV_MEMBER(battleInfo)},
                                                                            {2, ZEV_MEMBER(city)},
                                                                            {3, ZEV_MEMBER(formation)},
                                                                            {4, ZEV_MEMBER(formations)},
                                                                            {5, ZEV_MEMBER(formationCount)},
                                                                            {6, ZEV_MEMBER(armyToken)},
                                                                            {7, ZEV_MEMBER(nextArmyTokenRecoverTime)},
                                                                        });
    return info;
}

const MessageInfo& CountryWarStartBattleResp::Info()
{
    using M = CountryWarStartBattleResp;
    // levelInfo is tag 2 and formation tag 4 in this reply. CountryWarStartPersonEventResp has
    // them exactly the other way round, so the two tables can't share rows.
    static const MessageInfo info = Describe<M>("CountryWarStartBattleResp", {
                                                                                 {1, ZEV_MEMBER(status)},
                                                                                 {2, ZEV_MEMBER(levelInfo)},
                                                                                 {3, ZEV_MEMBER(city)},
                                                                                 {4, ZEV_MEMBER(formation)},
                                                                             });
    return info;
}

const MessageInfo& CountryWarBattleEndReq::Info()
{
    using M = CountryWarBattleEndReq;
    // Rows 3 and 4 differ only in the side they count for. Exchanging the tags would still compile
    // and would report each side's dead as the other's.
    static const MessageInfo info = Describe<M>("CountryWarBattleEndReq", {
                                                                              {1, ZEV_MEMBER(attackReq)},
                                                                              {2, ZEV_MEMBER(isWin)},
                                                                              {3, ZEV_MEMBER(deadWuJiangCount)},
                                                                              {4, ZEV_MEMBER(enemyDeadWuJiangCount)},
                                                                          });
    return info;
}

const MessageInfo& CountryWarFightReq::Info()
{
    using M = CountryWarFightReq;
    // wuJiangs and wiseSkillIds carry the field::Absent mark, which no other row in these tables
    // has. The lists of the same names in ZevStartHuSongReq are without it, so rows can't be moved
    // between the two requests unchanged.
    static const MessageInfo info = Describe<M>("CountryWarFightReq", {
                                                                          {1, ZEV_MEMBER(cityId)},
                                                                          {2, ZEV_MEMBER(formationName)},
                                                                          {3, ZEV_MEMBER(enemyId)},
                                                                          {4, ZEV_MEMBER(wuJiangs), field::Absent},
                                                                          {5, ZEV_MEMBER(wiseSkillIds), field::Absent},
                                                                          {6, ZEV_MEMBER(bossID)},
                                                                      });
    return info;
}

const MessageInfo& CountryWarStartPersonEventReq::Info()
{
    using M = CountryWarStartPersonEventReq;
    static const MessageInfo info = Describe<M>("CountryWarStartPersonEventReq", {
                                                                                     {1, ZEV_MEMBER(formationName)},
                                                                                     {2, ZEV_MEMBER(isCancel)},
                                                                                 });
    return info;
}

const MessageInfo& CountryWarStartPersonEventResp::Info()
{
    using M = CountryWarStartPersonEventResp;
    // status comes first, as in the other replies that have one. The rest may hold objects, and
    // this table says nothing about which of them accompany a given status.
    static const MessageInfo info = Describe<M>("CountryWarStartPersonEventResp", {
                                                                                      {1, ZEV_MEMBER(status)},
                                                                                      {2, ZEV_MEMBER(formation)},
                                                                                      {3, ZEV_MEMBER(personEvent)},
                                                                                      {4, ZEV_MEMBER(levelInfo)},
                                                                                  });
    return info;
}

const MessageInfo& CountryWarChangeFormationResp::Info()
{
    using M = CountryWarChangeFormationResp;
    static const MessageInfo info = Describe<M>("CountryWarChangeFormationResp", {
                                                                                     {1, ZEV_MEMBER(status)},
                                                                                     {2, ZEV_MEMBER(formation)},
                                                                                 });
    return info;
}

const MessageInfo& CountryWarFastReviveReq::Info()
{
    using M = CountryWarFastReviveReq;
    // The table matches that of CountryWarRefreshFormationReq, a single formationName at tag 1,
    // although the two ask for different things. Only the message type separates them.
    static const MessageInfo info = Describe<M>("CountryWarFastReviveReq", {
                                                                               {1, ZEV_MEMBER(formationName)},
                                                                           });
    return info;
}

const MessageInfo& CountryWarFastReviveResp::Info()
{
    using M = CountryWarFastReviveResp;
    static const MessageInfo info = Describe<M>("CountryWarFastReviveResp", {
                                                                                {1, ZEV_MEMBER(status)},
                                                                                {2, ZEV_MEMBER(formation)},
                                                                                {3, ZEV_MEMBER(playerInfo)},
                                                                            });
    return info;
}

const MessageInfo& CountryWarOpenFightBoxResp::Info()
{
    using M = CountryWarOpenFightBoxResp;
    static const MessageInfo info = Describe<M>("CountryWarOpenFightBoxResp", {
                                                                                  {1, ZEV_MEMBER(packageItemInfos)},
                                                                                  {2, ZEV_MEMBER(wuJiangs)},
                                                                                  {3, ZEV_MEMBER(playerInfo)},
                                                                                  {4, ZEV_MEMBER(rewards)},
                                                                              });
    return info;
}

const MessageInfo& CountryWarFightRecordResp::Info()
{
    using M = CountryWarFightRecordResp;
    static const MessageInfo info = Describe<M>("CountryWarFightRecordResp", {
                                                                                 {1, ZEV_MEMBER(fightRecords)},
                                                                             });
    return info;
}

const MessageInfo& CountryWarRankReq::Info()
{
    using M = CountryWarRankReq;
    // rankType and rankTimeType are separate selectors with similar names, at tags 1 and 2.
    // Exchanging them would still compile and would ask for a different list.
    static const MessageInfo info = Describe<M>("CountryWarRankReq", {
                                                                         {1, ZEV_MEMBER(rankType)},
                                                                         {2, ZEV_MEMBER(rankTimeType)},
                                                                         {3, ZEV_MEMBER(country)},
                                                                     });
    return info;
}

const MessageInfo& CountryWarRankResp::Info()
{
    using M = CountryWarRankResp;
    static const MessageInfo info = Describe<M>("CountryWarRankResp", {
                                                                          {1, ZEV_MEMBER(myRank)},
                                                                          {2, ZEV_MEMBER(myVal)},
                                                                          {3, ZEV_MEMBER(rankPlayers)},
                                                                      });
    return info;
}

const MessageInfo& CountryWarLikeReq::Info()
{
    using M = CountryWarLikeReq;
    // These are the two parts that PraisePlayerId joins with "#". The request sends them as
    // separate members and not as the joined text.
    static const MessageInfo info = Describe<M>("CountryWarLikeReq", {
                                                                         {1, ZEV_MEMBER(zone)},
                                                                         {2, ZEV_MEMBER(playerId)},
                                                                     });
    return info;
}

const MessageInfo& CountryWarLikeResp::Info()
{
    using M = CountryWarLikeResp;
    static const MessageInfo info = Describe<M>("CountryWarLikeResp", {
                                                                          {1, ZEV_MEMBER(status)},
                                                                          {2, ZEV_MEMBER(totalLike)},
                                                                          {3, ZEV_MEMBER(leaveLikeCount)},
                                                                      });
    return info;
}

// Copies all seven listed members, the key startTime included. When UpdateWorldEvents calls it,
// both start times are already equal; a direct call can change the key, and the event is then
// matched under its new start time.
void CountryWarWorldEvent::CopyFrom(const Ref<CountryWarWorldEvent>& sou)
{
    // A null source means there is nothing to copy. The event keeps its old values and isn't
    // cleared.
    if (!sou)
        return;
    eventId = sou->eventId;
    eventType = sou->eventType;
    cityId = sou->cityId;
    leaveTime = sou->leaveTime;
    eventTitle = sou->eventTitle;
    eventDesc = sou->eventDesc;
    startTime = sou->startTime;
}

// Refreshes a formation while keeping the object, and the ZevFormation inside it, where they are.
// The local refresh flags are cleared as part of the copy, so a caller that wants one set has to
// set it after this call and not before.
void CountryWarFormation::CopyFrom(const Ref<CountryWarFormation>& sou)
{
    if (!sou)
        return;
    // A source without an inner formation leaves the receiver's alone, so an update that brings
    // only status and force doesn't lose it.
    if (sou->formation)
    {
        // Made only when missing. An existing object is refilled, which keeps other handles to it
        // valid and current.
        if (!formation)
            formation = MakeRef<ZevFormation>();
        formation->CopyFrom(sou->formation);
    }
    // From here on members are overwritten without a test, so zeros in the source replace real
    // values. Only the inner formation survives being left out.
    status = sou->status;
    force = sou->force;
    maxForce = sou->maxForce;
    reviveTime = sou->reviveTime;
    currentCity = sou->currentCity;
    nextCity = sou->nextCity;
    nextCityTime = sou->nextCityTime;
    // The copied data counts as fresh, so marks that described the previous data are dropped. They
    // are taken from no source member: a flag set on sou doesn't come across.
    InRefresh = false;
    NeedRefresh = false;
    BHalfMoveTime = false;
}

// Turns the formation's name, counted from 0, into a number counted from 1. The name "2" gives 2 +
// 1 = 3.
int32_t CountryWarFormation::FormationNumber() const
{
    // A missing formation is passed on as a null view and falls back to 0, as does a name that
    // isn't a number, so both give 1. A result of 1 therefore doesn't prove that the name was "0".
    return ParseInt32Or(formation ? NullableView(formation->name) : NullableView(nullptr), 0) + 1;
}

// Tells whether the two cities are the ends of this formation's present step. The map isn't
// consulted, so two adjacent cities give false when the formation isn't moving between them.
bool CountryWarFormation::IsNearbyCities(int32_t cityId1, int32_t cityId2) const
{
    // Both directions count. With currentCity 4 and nextCity 9, the pairs (4, 9) and (9, 4) give
    // true, while (4, 5) gives false.
    return (cityId1 == currentCity && cityId2 == nextCity) || (cityId2 == currentCity && cityId1 == nextCity);
}

void CountryWarNPCWuJiang::CopyFrom(const Ref<CountryWarNPCWuJiang>& sou)
{
    // The person event copy relies on this early return: an empty entry in its source list leaves
    // the newly made general at its defaults.
    if (!sou)
        return;
    name = sou->name;
    star = sou->star;
    breakLevel = sou->breakLevel;
    level = sou->level;
}

// Refreshes the event in two stages: plain members by assignment, then both lists by emptying the
// receiver's and filling it with new objects. The list objects survive, the entries don't, so a
// handle to a single reward or general goes stale after the call, while a handle to the list stays
// current.
void CountryWarPersonEvent::CopyFrom(const Ref<CountryWarPersonEvent>& sou)
{
    if (!sou)
        return;
    eventId = sou->eventId;
    eventType = sou->eventType;
    val = sou->val;
    leaveTime = sou->leaveTime;
    eventTitle = sou->eventTitle;
    eventDesc = sou->eventDesc;
    city1 = sou->city1;
    city2 = sou->city2;
    npcNickName = sou->npcNickName;
    npcHeadTexture = sou->npcHeadTexture;
    // Emptied in place: windows may hold the list.
    if (rewardItems.IsNull())
        rewardItems = List<Ref<ZevRewardItem>>::New();
    // Old entries have to go before the loop appends, or each refresh would add the source's
    // rewards to those already shown.
    rewardItems->clear();
    for (const auto& item : sou->rewardItems)
    {
        // A new object for each reward keeps the two events independent: a later change to the
        // source's entry doesn't show here. The order of the source is kept.
        auto copy = MakeRef<ZevRewardItem>();
        copy->CopyFrom(item);
        rewardItems->push_back(copy);
    }
    // Dereferencing the list below needs a list object, so one is made first. This happens only
    // when none exists, because a replacement would cut off whoever holds the current list.
    if (npcWuJiangs.IsNull())
        npcWuJiangs = List<Ref<CountryWarNPCWuJiang>>::New();
    // Same order as for the rewards: empty first, then fill, so a source with no generals leaves
    // an empty list and not last time's entries.
    npcWuJiangs->clear();
    for (const auto& general : sou->npcWuJiangs)
    {
        auto copy = MakeRef<CountryWarNPCWuJiang>();
        // An empty source entry copies nothing, yet the blank general is still appended. Both
        // lists therefore end up with the same length and matching indexes.
        copy->CopyFrom(general);
        npcWuJiangs->push_back(copy);
    }
}

// Each of the ten members in the wire table is assigned directly, with no nested object to refill.
// The members are named one by one, so one added to the struct has to be added here too.
void CountryWarPlayerFormation::CopyFrom(const Ref<CountryWarPlayerFormation>& sou)
{
    if (!sou)
        return;
    zone = sou->zone;
    playerId = sou->playerId;
    formationName = sou->formationName;
    nickName = sou->nickName;
    headTexture = sou->headTexture;
    level = sou->level;
    fight = sou->fight;
    force = sou->force;
    maxForce = sou->maxForce;
    breakLevel = sou->breakLevel;
}

// Builds a key from the zone and the player's id: zone "12" and id "abc" give "12#abc". The
// separator keeps different pairs from running together, as "1" with "23" and "12" with "3"
// otherwise both read "123".
Text CountryWarRankPlayer::PraisePlayerId() const
{
    std::string id = zone.str();
    id += "#";
    // Without base info the id part is left empty, so the result is "12#". Callers still get a
    // text, but one that identifies no player.
    if (playerBaseInfo)
        id += playerBaseInfo->playerID.str();
    return Text(id);
}

void CountryWarCityBuff::CopyFrom(const Ref<CountryWarCityBuff>& sou)
{
    // Hands the work to the shared helper instead of listing members. sou isn't tested here, so a
    // null source is left to the helper, unlike in the copies that return early themselves.
    CopyEveryMember(*this, sou);
}

// Overwrites all eight transmitted members and then clears the local refresh marks, so the city
// object held elsewhere becomes current and no longer counts as waiting for data.
void CountryWarCity::CopyFrom(const Ref<CountryWarCity>& sou)
{
    if (!sou)
        return;
    cityId = sou->cityId;
    cityName = sou->cityName;
    status = sou->status;
    belongToCountry = sou->belongToCountry;
    attackedByCountry = sou->attackedByCountry;
    cityType = sou->cityType;
    // buff is taken by plain assignment. It isn't guarded as the inner formation is in
    // CountryWarFormation::CopyFrom, so a source without one replaces what the city had.
    buff = sou->buff;
    leaveTime = sou->leaveTime;
    // Comes after the data so that the city ends up unmarked whatever the flags on sou were. A
    // caller that sets either mark must do so after the copy.
    InRefresh = false;
    NeedRefresh = false;
}

// Values and maximums are overwritten together, so the receiver doesn't end up with a new defense
// beside an old defenseMax. A null source leaves the whole record as it was.
void CountryWarCityDetail::CopyFrom(const Ref<CountryWarCityDetail>& sou)
{
    if (!sou)
        return;
    defense = sou->defense;
    defenseMax = sou->defenseMax;
    defenderForce = sou->defenderForce;
    defenderForceMax = sou->defenderForceMax;
    moveStatus = sou->moveStatus;
    attackStatus = sou->attackStatus;
    showDefenderStatus = sou->showDefenderStatus;
}

// Brings the own list in line with events, keeping the objects of events that continue. With own
// start times 10, 20, 30 and incoming 20, 40, the events at 30 and 10 are dropped, 20 is refreshed
// in place and 40 is appended, giving 20, 40. The incoming list is used up on the way: matched
// entries are removed from it, so the caller is left with only 40 in it.
void InitCountryWarResp::UpdateWorldEvents(const List<Ref<CountryWarWorldEvent>>& events)
{
    // The merge works on the list itself, so a missing one is made first. All incoming events then
    // count as new.
    if (worldEvents.IsNull())
        worldEvents = List<Ref<CountryWarWorldEvent>>::New();
    // The test is needed because matching erases from events. With one list on both sides, each
    // event would match itself and be erased, and the list would end up empty.
    if (worldEvents.SameAs(events))
        return; // merging a list into itself changes nothing
    auto& mine = *worldEvents;
    // Runs from the back because entries are erased on the way: removing index i shifts only those
    // after it, which have already been handled. The decrement inside the condition lets the
    // unsigned index stop after 0 without wrapping round in the body.
    for (std::size_t i = mine.size(); i-- > 0;)
    {
        bool found = false;
        // With a null incoming list nothing can match, so all own events are dropped, just as with
        // an empty one.
        if (!events.IsNull())
        {
            auto& fresh = *events;
            // Empty entries on either side don't match. An empty own entry is therefore erased
            // below, while an empty incoming one stays in events and is appended at the end.
            for (std::size_t j = fresh.size(); j-- > 0;)
                if (fresh[j] && mine[i] && fresh[j]->startTime == mine[i]->startTime)
                {
                    // Refilled and not replaced, so a handle to this event held elsewhere shows
                    // the new data.
                    mine[i]->CopyFrom(fresh[j]);
                    // Taking the matched event out has two effects: it isn't appended again below,
                    // and a second own event with the same start time can't claim it. Of two own
                    // events at 20 and one incoming at 20, the later one in the list stays and the
                    // earlier one is dropped.
                    fresh.erase(fresh.begin() + static_cast<std::ptrdiff_t>(j));
                    found = true;
                    // Leaves the search right after the erase, so one own event uses up at most
                    // one incoming event.
                    break;
                }
        }
        // Not in the incoming list means the event is over for this client, whatever its leaveTime
        // says.
        if (!found)
            mine.erase(mine.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // What remains in events matched nothing and is new. The handles are appended as they are,
    // behind the surviving events, so both lists refer to the same new event objects afterwards.
    for (const auto& e : events)
        mine.push_back(e);
}

namespace nation_war_map_records
{
// Lists the Info function of each message type in this source. Only addresses are passed, so this
// initialiser itself builds no table. A message added above needs an entry here too, and
// forgetting it still compiles.
const MessageRegistrar registrar{&CountryWarFormation::Info,
                                 &CountryWarNPCWuJiang::Info,
                                 &CountryWarPersonEvent::Info,
                                 &CountryWarWorldEvent::Info,
                                 &CountryWarPlayerFormation::Info,
                                 &CountryWarFightRecord::Info,
                                 &CountryWarRankPlayer::Info,
                                 &CountryWarCityBuff::Info,
                                 &CountryWarCity::Info,
                                 &CountryWarCitySituation::Info,
                                 &CountryWarCountry::Info,
                                 &CountryWarTime::Info,
                                 &CountryWarLog::Info,
                                 &CountryWarRank::Info,
                                 &CountryWarReport::Info,
                                 &CountryWarSituation::Info,
                                 &InitCountryWarResp::Info,
                                 &CountryWarRefreshResp::Info,
                                 &CountryWarRefreshWorldEventResp::Info,
                                 &CountryWarRefreshCityReq::Info,
                                 &CountryWarRefreshFormationReq::Info,
                                 &CountryWarCityReq::Info,
                                 &CountryWarCityDetail::Info,
                                 &CountryWarMoveResp::Info,
                                 &CountryWarSituationReq::Info,
                                 &CountryWarShowEnemyReq::Info,
                                 &CountryWarShowDefenderReq::Info,
                                 &CountryWarPlayerFormationResp::Info,
                                 &CountryWarAttackReq::Info,
                                 &CountryWarBattleEndResp::Info,
                                 &CountryWarAttackResp::Info,
                                 &CountryWarStartBattleResp::Info,
                                 &CountryWarBattleEndReq::Info,
                                 &CountryWarFightReq::Info,
                                 &CountryWarStartPersonEventReq::Info,
                                 &CountryWarStartPersonEventResp::Info,
                                 &CountryWarChangeFormationResp::Info,
                                 &CountryWarFastReviveReq::Info,
                                 &CountryWarFastReviveResp::Info,
                                 &CountryWarOpenFightBoxResp::Info,
                                 &CountryWarFightRecordResp::Info,
                                 &CountryWarRankReq::Info,
                                 &CountryWarRankResp::Info,
                                 &CountryWarLikeReq::Info,
                                 &CountryWarLikeResp::Info};
} // namespace nation_war_map_records
} // namespace zev
