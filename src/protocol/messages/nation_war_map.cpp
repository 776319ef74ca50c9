#include "protocol/messages/nation_war_map.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"

namespace zev
{
const MessageInfo& CountryWarFormation::Info()
{
    using M = CountryWarFormation;
    static const MessageInfo info = Describe<M>("CountryWarFormation", {
                                                                           {1, &M::formation},
                                                                           {2, &M::status},
                                                                           {3, &M::force},
                                                                           {4, &M::maxForce},
                                                                           {5, &M::reviveTime},
                                                                           {6, &M::currentCity},
                                                                           {7, &M::nextCity},
                                                                           {8, &M::nextCityTime},
                                                                       });
    return info;
}

const MessageInfo& CountryWarNPCWuJiang::Info()
{
    using M = CountryWarNPCWuJiang;
    static const MessageInfo info = Describe<M>("CountryWarNPCWuJiang", {
                                                                            {1, &M::name},
                                                                            {2, &M::star},
                                                                            {3, &M::breakLevel},
                                                                            {4, &M::level},
                                                                        });
    return info;
}

const MessageInfo& CountryWarPersonEvent::Info()
{
    using M = CountryWarPersonEvent;
    static const MessageInfo info = Describe<M>("CountryWarPersonEvent", {
                                                                             {1, &M::eventId},
                                                                             {2, &M::eventType},
                                                                             {3, &M::val},
                                                                             {4, &M::leaveTime},
                                                                             {5, &M::eventTitle},
                                                                             {6, &M::eventDesc},
                                                                             {7, &M::rewardItems},
                                                                             {8, &M::npcWuJiangs},
                                                                             {9, &M::city1},
                                                                             {10, &M::city2},
                                                                             {11, &M::npcNickName},
                                                                             {12, &M::npcHeadTexture},
                                                                         });
    return info;
}

const MessageInfo& CountryWarWorldEvent::Info()
{
    using M = CountryWarWorldEvent;
    static const MessageInfo info = Describe<M>("CountryWarWorldEvent", {
                                                                            {1, &M::eventId},
                                                                            {2, &M::eventType},
                                                                            {3, &M::cityId},
                                                                            {4, &M::leaveTime},
                                                                            {5, &M::eventTitle},
                                                                            {6, &M::eventDesc},
                                                                            {7, &M::startTime},
                                                                        });
    return info;
}

const MessageInfo& CountryWarPlayerFormation::Info()
{
    using M = CountryWarPlayerFormation;
    static const MessageInfo info = Describe<M>("CountryWarPlayerFormation", {
                                                                                 {1, &M::zone},
                                                                                 {2, &M::playerId},
                                                                                 {3, &M::formationName},
                                                                                 {4, &M::nickName},
                                                                                 {5, &M::headTexture},
                                                                                 {6, &M::level},
                                                                                 {7, &M::fight},
                                                                                 {8, &M::force},
                                                                                 {9, &M::maxForce},
                                                                                 {10, &M::breakLevel},
                                                                             });
    return info;
}

const MessageInfo& CountryWarFightRecord::Info()
{
    using M = CountryWarFightRecord;
    static const FieldOf<M> fields[] = {
        {1, &M::isAttack},  {2, &M::timeString},     {3, &M::time},          {4, &M::isWin},
        {5, &M::loseForce}, {6, &M::enemyLoseForce}, {7, &M::enemyNickName}, {8, &M::enemyLevel},
    };
    static const MessageInfo info = Describe<M>("CountryWarFightRecord", fields);
    return info;
}

const MessageInfo& CountryWarRankPlayer::Info()
{
    using M = CountryWarRankPlayer;
    static const MessageInfo info = Describe<M>("CountryWarRankPlayer", {
                                                                            {1, &M::playerBaseInfo},
                                                                            {2, &M::rank},
                                                                            {3, &M::val1},
                                                                            {4, &M::val2},
                                                                            {5, &M::countryId},
                                                                            {6, &M::zone},
                                                                        });
    return info;
}

const MessageInfo& CountryWarCityBuff::Info()
{
    using M = CountryWarCityBuff;
    static const MessageInfo info = Describe<M>("CountryWarCityBuff", {
                                                                          {1, &M::buffType},
                                                                          {2, &M::buffVal},
                                                                      });
    return info;
}

const MessageInfo& CountryWarCity::Info()
{
    using M = CountryWarCity;
    static const MessageInfo info = Describe<M>("CountryWarCity", {
                                                                      {1, &M::cityId},
                                                                      {2, &M::cityName},
                                                                      {3, &M::status},
                                                                      {4, &M::belongToCountry},
                                                                      {5, &M::attackedByCountry},
                                                                      {6, &M::cityType},
                                                                      {7, &M::buff},
                                                                      {8, &M::leaveTime},
                                                                  });
    return info;
}

const MessageInfo& CountryWarCitySituation::Info()
{
    using M = CountryWarCitySituation;
    static const MessageInfo info = Describe<M>("CountryWarCitySituation", {
                                                                               {1, &M::cityId},
                                                                               {2, &M::cityName},
                                                                               {3, &M::belongToCountry},
                                                                           });
    return info;
}

const MessageInfo& CountryWarCountry::Info()
{
    using M = CountryWarCountry;
    static const MessageInfo info = Describe<M>("CountryWarCountry", {
                                                                         {1, &M::countryId},
                                                                         {2, &M::countryName},
                                                                         {3, &M::startCityId},
                                                                         {4, &M::alliedCountry},
                                                                         {5, &M::protectBuff},
                                                                     });
    return info;
}

const MessageInfo& CountryWarTime::Info()
{
    using M = CountryWarTime;
    static const FieldOf<M> fields[] = {
        {1, &M::fightStartTimeStr}, {2, &M::fightEndTimeStr}, {3, &M::leaveFightStartTime},
        {4, &M::leaveFightEndTime}, {5, &M::leaveStartTime},  {6, &M::leaveEndTime},
    };
    static const MessageInfo info = Describe<M>("CountryWarTime", fields);
    return info;
}

const MessageInfo& CountryWarLog::Info()
{
    using M = CountryWarLog;
    static const MessageInfo info = Describe<M>("CountryWarLog", {
                                                                     {1, &M::time},
                                                                     {2, &M::content},
                                                                 });
    return info;
}

const MessageInfo& CountryWarRank::Info()
{
    using M = CountryWarRank;
    static const MessageInfo info = Describe<M>("CountryWarRank", {
                                                                      {1, &M::rankType},
                                                                      {2, &M::rankPlayer},
                                                                  });
    return info;
}

const MessageInfo& CountryWarReport::Info()
{
    using M = CountryWarReport;
    static const FieldOf<M> fields[] = {
        {1, &M::fightCount},     {2, &M::leadAttakCount}, {3, &M::againstAttakCount},
        {4, &M::killCount},      {5, &M::deadCount},      {6, &M::alliedCountry},
        {7, &M::occupiedCities}, {8, &M::lostCities},     {9, &M::isWin},
    };
    static const MessageInfo info = Describe<M>("CountryWarReport", fields);
    return info;
}

const MessageInfo& CountryWarSituation::Info()
{
    using M = CountryWarSituation;
    static const FieldOf<M> fields[] = {
        {1, &M::timeInfo},        {2, &M::countries},      {3, &M::latestLogs},  {4, &M::ranks},
        {5, &M::yesterdayReport}, {6, &M::citySituations}, {7, &M::myCountryId}, {8, &M::resultReport},
        {9, &M::leaveLikeCount},  {10, &M::praiseList},
    };
    static const MessageInfo info = Describe<M>("CountryWarSituation", fields);
    return info;
}

int32_t CountryWarSituation::OccupationCount(int32_t countryId) const
{
    int32_t count = 0;
    for (const auto& city : citySituations)
        if (city && city->belongToCountry == countryId)
            ++count;
    return count;
}

const MessageInfo& InitCountryWarResp::Info()
{
    using M = InitCountryWarResp;
    static const MessageInfo info = Describe<M>("InitCountryWarResp", {
                                                                          {1, &M::myFormations},
                                                                          {2, &M::cities},
                                                                          {3, &M::worldEvents},
                                                                          {4, &M::personEvent},
                                                                          {5, &M::armyToken},
                                                                          {6, &M::maxArmyToken},
                                                                          {7, &M::armyTokenRecoverTime},
                                                                          {8, &M::nextArmyTokenRecoverTime},
                                                                          {9, &M::neighborCityMoveTime},
                                                                          {10, &M::attackNeedArmyToken},
                                                                          {11, &M::reviveNeedGold},
                                                                          {12, &M::refreshSeconds},
                                                                          {13, &M::fightBoxIds},
                                                                      });
    return info;
}

const MessageInfo& CountryWarRefreshResp::Info()
{
    using M = CountryWarRefreshResp;
    static const MessageInfo info = Describe<M>("CountryWarRefreshResp", {
                                                                             {1, &M::myFormations},
                                                                             {2, &M::cities},
                                                                             {3, &M::worldEvents},
                                                                             {4, &M::personEvent},
                                                                             {5, &M::armyToken},
                                                                             {6, &M::nextArmyTokenRecoverTime},
                                                                             {7, &M::timeStatus},
                                                                         });
    return info;
}

const MessageInfo& CountryWarRefreshWorldEventResp::Info()
{
    using M = CountryWarRefreshWorldEventResp;
    static const MessageInfo info = Describe<M>("CountryWarRefreshWorldEventResp", {
                                                                                       {1, &M::worldEvents},
                                                                                   });
    return info;
}

const MessageInfo& CountryWarRefreshCityReq::Info()
{
    using M = CountryWarRefreshCityReq;
    static const MessageInfo info = Describe<M>("CountryWarRefreshCityReq", {
                                                                                {1, &M::cityId},
                                                                            });
    return info;
}

const MessageInfo& CountryWarRefreshFormationReq::Info()
{
    using M = CountryWarRefreshFormationReq;
    static const MessageInfo info = Describe<M>("CountryWarRefreshFormationReq", {
                                                                                     {1, &M::formationName},
                                                                                 });
    return info;
}

const MessageInfo& CountryWarCityReq::Info()
{
    using M = CountryWarCityReq;
    static const MessageInfo info = Describe<M>("CountryWarCityReq", {
                                                                         {1, &M::startCityId},
                                                                         {2, &M::targetCityId},
                                                                         {3, &M::formationName},
                                                                     });
    return info;
}

const MessageInfo& CountryWarCityDetail::Info()
{
    using M = CountryWarCityDetail;
    static const MessageInfo info = Describe<M>("CountryWarCityDetail", {
                                                                            {1, &M::defense},
                                                                            {2, &M::defenseMax},
                                                                            {3, &M::defenderForce},
                                                                            {4, &M::defenderForceMax},
                                                                            {5, &M::moveStatus},
                                                                            {6, &M::attackStatus},
                                                                            {7, &M::showDefenderStatus},
                                                                        });
    return info;
}

const MessageInfo& CountryWarMoveResp::Info()
{
    using M = CountryWarMoveResp;
    static const MessageInfo info = Describe<M>("CountryWarMoveResp", {
                                                                          {1, &M::status},
                                                                          {2, &M::formation},
                                                                          {3, &M::targetCity},
                                                                          {4, &M::curCity},
                                                                      });
    return info;
}

const MessageInfo& CountryWarSituationReq::Info()
{
    using M = CountryWarSituationReq;
    static const MessageInfo info = Describe<M>("CountryWarSituationReq", {
                                                                              {1, &M::showYesterdayReport},
                                                                          });
    return info;
}

const MessageInfo& CountryWarShowEnemyReq::Info()
{
    using M = CountryWarShowEnemyReq;
    static const MessageInfo info = Describe<M>("CountryWarShowEnemyReq", {
                                                                              {1, &M::targetCityId},
                                                                              {2, &M::formationName},
                                                                          });
    return info;
}

const MessageInfo& CountryWarShowDefenderReq::Info()
{
    using M = CountryWarShowDefenderReq;
    static const MessageInfo info = Describe<M>("CountryWarShowDefenderReq", {
                                                                                 {1, &M::targetCityId},
                                                                                 {2, &M::formationName},
                                                                             });
    return info;
}

const MessageInfo& CountryWarPlayerFormationResp::Info()
{
    using M = CountryWarPlayerFormationResp;
    static const MessageInfo info = Describe<M>("CountryWarPlayerFormationResp", {
                                                                                     {1, &M::status},
                                                                                     {2, &M::formations},
                                                                                     {3, &M::formationCount},
                                                                                     {4, &M::city},
                                                                                     {5, &M::formation},
                                                                                 });
    return info;
}

const MessageInfo& CountryWarAttackReq::Info()
{
    using M = CountryWarAttackReq;
    static const MessageInfo info = Describe<M>("CountryWarAttackReq", {
                                                                           {1, &M::targetCityId},
                                                                           {2, &M::enemyZone},
                                                                           {3, &M::enemyPlayerId},
                                                                           {4, &M::enemyFormationName},
                                                                           {5, &M::myFormationName},
                                                                           {6, &M::isAttack},
                                                                           {7, &M::enemyNickname},
                                                                       });
    return info;
}

const MessageInfo& CountryWarBattleEndResp::Info()
{
    using M = CountryWarBattleEndResp;
    static const MessageInfo info = Describe<M>("CountryWarBattleEndResp", {
                                                                               {1, &M::status},
                                                                               {2, &M::myLoseForce},
                                                                               {3, &M::enemyLoseForce},
                                                                               {4, &M::reward},
                                                                               {5, &M::packageItemInfo},
                                                                               {6, &M::isWin},
                                                                           });
    return info;
}

const MessageInfo& CountryWarAttackResp::Info()
{
    using M = CountryWarAttackResp;
    static const MessageInfo info = Describe<M>("CountryWarAttackResp", {
                                                                            {1, &M::battleInfo},
                                                                            {2, &M::city},
                                                                            {3, &M::formation},
                                                                            {4, &M::formations},
                                                                            {5, &M::formationCount},
                                                                            {6, &M::armyToken},
                                                                            {7, &M::nextArmyTokenRecoverTime},
                                                                        });
    return info;
}

const MessageInfo& CountryWarStartBattleResp::Info()
{
    using M = CountryWarStartBattleResp;
    static const MessageInfo info = Describe<M>("CountryWarStartBattleResp", {
                                                                                 {1, &M::status},
                                                                                 {2, &M::levelInfo},
                                                                                 {3, &M::city},
                                                                                 {4, &M::formation},
                                                                             });
    return info;
}

const MessageInfo& CountryWarBattleEndReq::Info()
{
    using M = CountryWarBattleEndReq;
    static const MessageInfo info = Describe<M>("CountryWarBattleEndReq", {
                                                                              {1, &M::attackReq},
                                                                              {2, &M::isWin},
                                                                              {3, &M::deadWuJiangCount},
                                                                              {4, &M::enemyDeadWuJiangCount},
                                                                          });
    return info;
}

const MessageInfo& CountryWarFightReq::Info()
{
    using M = CountryWarFightReq;
    static const MessageInfo info = Describe<M>("CountryWarFightReq", {
                                                                          {1, &M::cityId},
                                                                          {2, &M::formationName},
                                                                          {3, &M::enemyId},
                                                                          {4, &M::wuJiangs, field::Absent},
                                                                          {5, &M::wiseSkillIds, field::Absent},
                                                                          {6, &M::bossID},
                                                                      });
    return info;
}

const MessageInfo& CountryWarStartPersonEventReq::Info()
{
    using M = CountryWarStartPersonEventReq;
    static const MessageInfo info = Describe<M>("CountryWarStartPersonEventReq", {
                                                                                     {1, &M::formationName},
                                                                                     {2, &M::isCancel},
                                                                                 });
    return info;
}

const MessageInfo& CountryWarStartPersonEventResp::Info()
{
    using M = CountryWarStartPersonEventResp;
    static const MessageInfo info = Describe<M>("CountryWarStartPersonEventResp", {
                                                                                      {1, &M::status},
                                                                                      {2, &M::formation},
                                                                                      {3, &M::personEvent},
                                                                                      {4, &M::levelInfo},
                                                                                  });
    return info;
}

const MessageInfo& CountryWarChangeFormationResp::Info()
{
    using M = CountryWarChangeFormationResp;
    static const MessageInfo info = Describe<M>("CountryWarChangeFormationResp", {
                                                                                     {1, &M::status},
                                                                                     {2, &M::formation},
                                                                                 });
    return info;
}

const MessageInfo& CountryWarFastReviveReq::Info()
{
    using M = CountryWarFastReviveReq;
    static const MessageInfo info = Describe<M>("CountryWarFastReviveReq", {
                                                                               {1, &M::formationName},
                                                                           });
    return info;
}

const MessageInfo& CountryWarFastReviveResp::Info()
{
    using M = CountryWarFastReviveResp;
    static const MessageInfo info = Describe<M>("CountryWarFastReviveResp", {
                                                                                {1, &M::status},
                                                                                {2, &M::formation},
                                                                                {3, &M::playerInfo},
                                                                            });
    return info;
}

const MessageInfo& CountryWarOpenFightBoxResp::Info()
{
    using M = CountryWarOpenFightBoxResp;
    static const MessageInfo info = Describe<M>("CountryWarOpenFightBoxResp", {
                                                                                  {1, &M::packageItemInfos},
                                                                                  {2, &M::wuJiangs},
                                                                                  {3, &M::playerInfo},
                                                                                  {4, &M::rewards},
                                                                              });
    return info;
}

const MessageInfo& CountryWarFightRecordResp::Info()
{
    using M = CountryWarFightRecordResp;
    static const MessageInfo info = Describe<M>("CountryWarFightRecordResp", {
                                                                                 {1, &M::fightRecords},
                                                                             });
    return info;
}

const MessageInfo& CountryWarRankReq::Info()
{
    using M = CountryWarRankReq;
    static const MessageInfo info = Describe<M>("CountryWarRankReq", {
                                                                         {1, &M::rankType},
                                                                         {2, &M::rankTimeType},
                                                                         {3, &M::country},
                                                                     });
    return info;
}

const MessageInfo& CountryWarRankResp::Info()
{
    using M = CountryWarRankResp;
    static const MessageInfo info = Describe<M>("CountryWarRankResp", {
                                                                          {1, &M::myRank},
                                                                          {2, &M::myVal},
                                                                          {3, &M::rankPlayers},
                                                                      });
    return info;
}

const MessageInfo& CountryWarLikeReq::Info()
{
    using M = CountryWarLikeReq;
    static const MessageInfo info = Describe<M>("CountryWarLikeReq", {
                                                                         {1, &M::zone},
                                                                         {2, &M::playerId},
                                                                     });
    return info;
}

const MessageInfo& CountryWarLikeResp::Info()
{
    using M = CountryWarLikeResp;
    static const MessageInfo info = Describe<M>("CountryWarLikeResp", {
                                                                          {1, &M::status},
                                                                          {2, &M::totalLike},
                                                                          {3, &M::leaveLikeCount},
                                                                      });
    return info;
}

void CountryWarWorldEvent::CopyFrom(const Ref<CountryWarWorldEvent>& sou)
{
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

void CountryWarCityBuff::CopyFrom(const Ref<CountryWarCityBuff>& sou)
{
    CopyEveryMember(*this, sou);
}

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
    buff = sou->buff;
    leaveTime = sou->leaveTime;
    InRefresh = false;
    NeedRefresh = false;
}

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

void InitCountryWarResp::UpdateWorldEvents(const List<Ref<CountryWarWorldEvent>>& events)
{
    if (worldEvents.IsNull())
        worldEvents = List<Ref<CountryWarWorldEvent>>::New();
    if (worldEvents.SameAs(events))
        return; // merging a list into itself changes nothing
    auto& mine = *worldEvents;
    for (std::size_t i = mine.size(); i-- > 0;)
    {
        bool found = false;
        if (!events.IsNull())
        {
            auto& fresh = *events;
            for (std::size_t j = fresh.size(); j-- > 0;)
                if (fresh[j] && mine[i] && fresh[j]->startTime == mine[i]->startTime)
                {
                    mine[i]->CopyFrom(fresh[j]);
                    fresh.erase(fresh.begin() + static_cast<std::ptrdiff_t>(j));
                    found = true;
                    break;
                }
        }
        if (!found)
            mine.erase(mine.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (const auto& e : events)
        mine.push_back(e);
}

namespace
{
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
} // namespace
} // namespace zev
