/*
 * Builds the field tables that describe the conquest messages: state, city and barrier records,
 * and the requests and replies for battles, awards, appointments, searches and random events. Each
 * Info() pairs field numbers with members and keeps the result in a function-local static, which
 * is made on the first call and reused afterwards. The registrar at the end is given each Info()
 * during static initialisation, so a message added here needs an entry there as well. The CopyFrom
 * methods hand their work to CopyEveryMember and keep no member list. Two random-event replies
 * draw their common fields from one helper.
 */
#include "protocol/messages/nation_war_conquest.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"
#include "protocol/messages/shape_tables.h"

#include <vector>

namespace zev
{
// Numbers are written out and not taken from position, so moving a line leaves its member's number
// alone. A new member needs a number that its table does not use yet.
const MessageInfo& ZevZlzyFightLimit::Info()
{
    using M = ZevZlzyFightLimit;
    // The language runs this initialiser once, even if several threads make the first call
    // together. Later calls return the same object, so a caller may keep the reference while the
    // program runs. Being built on demand, the table is also ready for code that asks for it
    // during static initialisation, whatever the order of the source files.
    static const MessageInfo info = Describe<M>("ZevZlzyFightLimit", {
                                                                         {1, ZEV_MEMBER(totalFightCount)},
                                                                         {2, ZEV_MEMBER(leaveFightCount)},
                                                                         {3, ZEV_MEMBER(isCanBuy)},
                                                                         {4, ZEV_MEMBER(costGold)},
                                                                     });
    return info;
}

// Takes its whole field list from TeamBonusFields, instantiated for this type, so a change to that
// template changes this message too. It names no member itself, which is why it has no alias M,
// unlike the functions that use ZEV_MEMBER.
const MessageInfo& ZevZlzyAttribute::Info()
{
    static const MessageInfo info = Describe<ZevZlzyAttribute>("ZevZlzyAttribute", TeamBonusFields<ZevZlzyAttribute>());
    return info;
}

// The two attribute members are not neighbours: wuJiangTeamAttribute is 3 and
// nextWuJiangTeamAttribute is 6, with the two JiangLing values between them. The spelling
// neddJiangLing is the member's declared name, so a rename has to be made in the struct and here
// together.
const MessageInfo& ZevWujiangTeamInfo::Info()
{
    using M = ZevWujiangTeamInfo;
    static const MessageInfo info = Describe<M>("ZevWujiangTeamInfo", {
                                                                          {1, ZEV_MEMBER(citySid)},
                                                                          {2, ZEV_MEMBER(countryId)},
                                                                          {3, ZEV_MEMBER(wuJiangTeamAttribute)},
                                                                          {4, ZEV_MEMBER(currentJiangLing)},
                                                                          {5, ZEV_MEMBER(neddJiangLing)},
                                                                          {6, ZEV_MEMBER(nextWuJiangTeamAttribute)},
                                                                      });
    return info;
}

// Writes into this object and leaves the choice of what is copied, and how, to CopyEveryMember.
// There is no null check in this method: sou is passed on as it came, so the behaviour for an
// absent source is decided in the helper.
void ZevWujiangTeamInfo::CopyFrom(const Ref<ZevWujiangTeamInfo>& sou)
{
    CopyEveryMember(*this, sou);
}

// Fields 1 to 3 (id, name, begin) are the same as in ZevCity and ZevBarrier. From 4 on they part:
// this table has headLevelSid there, where the other two have stateSid and citySid.
const MessageInfo& ZevState::Info()
{
    using M = ZevState;
    static const MessageInfo info = Describe<M>("ZevState", {
                                                                {1, ZEV_MEMBER(id)},
                                                                {2, ZEV_MEMBER(name)},
                                                                {3, ZEV_MEMBER(begin)},
                                                                {4, ZEV_MEMBER(headLevelSid)},
                                                                {5, ZEV_MEMBER(nextSid)},
                                                                {6, ZEV_MEMBER(banCountry)},
                                                                {7, ZEV_MEMBER(vipLevel)},
                                                            });
    return info;
}

// nextSid is 5 here and in ZevState but 6 in ZevBarrier, which has difficulty at 5. Numbers cannot
// be carried over from one of the three tables to another by member name.
const MessageInfo& ZevCity::Info()
{
    using M = ZevCity;
    static const MessageInfo info = Describe<M>("ZevCity", {
                                                               {1, ZEV_MEMBER(id)},
                                                               {2, ZEV_MEMBER(name)},
                                                               {3, ZEV_MEMBER(begin)},
                                                               {4, ZEV_MEMBER(stateSid)},
                                                               {5, ZEV_MEMBER(nextSid)},
                                                           });
    return info;
}

// Cities are a member beside the states and not part of ZevState, whose table has no city field. A
// city's state is named by the stateSid in its own record. ZevConquerSummaryInfo also has a states
// member at 1, but its field 2 is capacity.
const MessageInfo& ZevConquerConfigInfo::Info()
{
    using M = ZevConquerConfigInfo;
    static const MessageInfo info = Describe<M>("ZevConquerConfigInfo", {
                                                                            {1, ZEV_MEMBER(states)},
                                                                            {2, ZEV_MEMBER(cities)},
                                                                        });
    return info;
}

// Identifies its barrier by barrierSid and has no name, city or difficulty; those are fields of
// ZevBarrier. A reader who needs them has to hold both records.
const MessageInfo& ZevBarrierDso::Info()
{
    using M = ZevBarrierDso;
    static const MessageInfo info = Describe<M>("ZevBarrierDso", {
                                                                     {1, ZEV_MEMBER(barrierSid)},
                                                                     {2, ZEV_MEMBER(isPass)},
                                                                     {3, ZEV_MEMBER(lastGetAwardTime)},
                                                                 });
    return info;
}

// isPass and show are 2 and 3 here but 5 and 6 in ZevStateDso. The award members differ as well:
// difficultyCityAwards is 7, while the state record has difficultyStateAwards at 12.
const MessageInfo& ZevCityDso::Info()
{
    using M = ZevCityDso;
    static const MessageInfo info = Describe<M>("ZevCityDso", {
                                                                  {1, ZEV_MEMBER(citySid)},
                                                                  {2, ZEV_MEMBER(isPass)},
                                                                  {3, ZEV_MEMBER(show)},
                                                                  {4, ZEV_MEMBER(wuJiangName)},
                                                                  {5, ZEV_MEMBER(titleLevel)},
                                                                  {6, ZEV_MEMBER(barrierDso)},
                                                                  {7, ZEV_MEMBER(difficultyCityAwards)},
                                                              });
    return info;
}

// The spelling stateArrtributeSid is the declared one and has to stay the same as in the struct. A
// change to this table should be checked against CopyFrom further down, which hands the whole
// record to a helper and names no field.
const MessageInfo& ZevStateDso::Info()
{
    using M = ZevStateDso;
    // Numbers run from 1 to 7 and go on at 10, which works because each entry states its own. Do
    // not close the gap: moving stateArrtributeSid from 10 to 8 and the rest along with it would
    // make difficulty 11 instead of 13, and a peer that keeps the present numbers would take it
    // for addBoomSpeed.
    static const MessageInfo info = Describe<M>("ZevStateDso", {
                                                                   {1, ZEV_MEMBER(stateSid)},
                                                                   {2, ZEV_MEMBER(currentLevel)},
                                                                   {3, ZEV_MEMBER(currentBoom)},
                                                                   {4, ZEV_MEMBER(currentAward)},
                                                                   {5, ZEV_MEMBER(isPass)},
                                                                   {6, ZEV_MEMBER(show)},
                                                                   {7, ZEV_MEMBER(cityInfos)},
                                                                   {10, ZEV_MEMBER(stateArrtributeSid)},
                                                                   {11, ZEV_MEMBER(addBoomSpeed)},
                                                                   {12, ZEV_MEMBER(difficultyStateAwards)},
                                                                   {13, ZEV_MEMBER(difficulty)},
                                                               });
    return info;
}

// needBoom and awardMax are here, whereas currentBoom and currentAward are in ZevStateDso. Neither
// record alone gives both sides of such a pair, so code that compares them needs the two together.
const MessageInfo& ZevStateUp::Info()
{
    using M = ZevStateUp;
    static const MessageInfo info = Describe<M>("ZevStateUp", {
                                                                  {1, ZEV_MEMBER(id)},
                                                                  {2, ZEV_MEMBER(name)},
                                                                  {3, ZEV_MEMBER(needBoom)},
                                                                  {4, ZEV_MEMBER(outResource)},
                                                                  {5, ZEV_MEMBER(awardMax)},
                                                              });
    return info;
}

// Fields 5 to 12 go in pairs, atk then def, for Shu, Wei, Wu and Qun: atkWei is 7 and defWei is 8.
// defBao at 13 has no atk partner, so code that walks the pairs must stop at 12 and treat 13
// separately.
const MessageInfo& ZevStateAttribute::Info()
{
    using M = ZevStateAttribute;
    static const MessageInfo info = Describe<M>("ZevStateAttribute", {
                                                                         {1, ZEV_MEMBER(id)},
                                                                         {2, ZEV_MEMBER(name)},
                                                                         {3, ZEV_MEMBER(stateSid)},
                                                                         {4, ZEV_MEMBER(titleSid)},
                                                                         {5, ZEV_MEMBER(atkShu)},
                                                                         {6, ZEV_MEMBER(defShu)},
                                                                         {7, ZEV_MEMBER(atkWei)},
                                                                         {8, ZEV_MEMBER(defWei)},
                                                                         {9, ZEV_MEMBER(atkWu)},
                                                                         {10, ZEV_MEMBER(defWu)},
                                                                         {11, ZEV_MEMBER(atkQun)},
                                                                         {12, ZEV_MEMBER(defQun)},
                                                                         {13, ZEV_MEMBER(defBao)},
                                                                     });
    return info;
}

// The first member is stateDeo, although the record type with a similar name ends in Dso.
// ZEV_MEMBER needs the name as declared, so it cannot be brought into line here alone.
const MessageInfo& ZevStateFull::Info()
{
    using M = ZevStateFull;
    // stateAttribute has a third value, field::Absent, beside its number and member. In these
    // tables killWuJiangs in ZevReqConquerBattleEnd is the one other field that has it. Keep the
    // marker when editing the line, since it is part of what Describe is told about the field.
    static const MessageInfo info = Describe<M>("ZevStateFull", {
                                                                    {1, ZEV_MEMBER(stateDeo)},
                                                                    {2, ZEV_MEMBER(stateUp)},
                                                                    {3, ZEV_MEMBER(stateAttribute), field::Absent},
                                                                });
    return info;
}

// fightLimit is 3 here but 4 in ZevBarrierInfoResp, so the same member name does not mean the same
// number. capacity does agree with ZevRespZlzyRankInfo, being 2 in both.
const MessageInfo& ZevConquerSummaryInfo::Info()
{
    using M = ZevConquerSummaryInfo;
    static const MessageInfo info = Describe<M>("ZevConquerSummaryInfo", {
                                                                             {1, ZEV_MEMBER(states)},
                                                                             {2, ZEV_MEMBER(capacity)},
                                                                             {3, ZEV_MEMBER(fightLimit)},
                                                                             {4, ZEV_MEMBER(time)},
                                                                         });
    return info;
}

// State first, city second, as in ZevReqAppointedManager. Either sid can be given a value
// independently, since the table sets no condition between them.
const MessageInfo& ZevReqZlzyStateShow::Info()
{
    using M = ZevReqZlzyStateShow;
    static const MessageInfo info = Describe<M>("ZevReqZlzyStateShow", {
                                                                           {1, ZEV_MEMBER(stateSid)},
                                                                           {2, ZEV_MEMBER(citySid)},
                                                                       });
    return info;
}

// The reply repeats neither sid. A caller with several such requests under way has to remember
// which state and city each was for, and has to update its own show value, as no record comes
// back.
const MessageInfo& ZevRespZlzyStateShow::Info()
{
    using M = ZevRespZlzyStateShow;
    static const MessageInfo info = Describe<M>("ZevRespZlzyStateShow", {
                                                                            {1, ZEV_MEMBER(success)},
                                                                        });
    return info;
}

// Neither the present level nor the wanted one is sent. The receiver therefore has to take the
// level from its own data, and the sender learns the outcome from the reply.
const MessageInfo& ZevReqStateUpLevel::Info()
{
    using M = ZevReqStateUpLevel;
    static const MessageInfo info = Describe<M>("ZevReqStateUpLevel", {
                                                                          {1, ZEV_MEMBER(stateSid)},
                                                                      });
    return info;
}

// Besides the flag it has a stateFull member, so the record can be replaced from the reply instead
// of being adjusted by hand. The table ties no condition to the two fields, so look at success
// before using stateFull.
const MessageInfo& ZevRespStateUpLevel::Info()
{
    using M = ZevRespStateUpLevel;
    static const MessageInfo info = Describe<M>("ZevRespStateUpLevel", {
                                                                           {1, ZEV_MEMBER(success)},
                                                                           {2, ZEV_MEMBER(stateFull)},
                                                                       });
    return info;
}

// Case matters: StateID begins with a capital S and cityID ends in capitals, unlike the stateSid
// and citySid of many tables here. The names have to be written as the struct declares them.
const MessageInfo& ZevBarrierInfoReq::Info()
{
    using M = ZevBarrierInfoReq;
    static const MessageInfo info = Describe<M>("ZevBarrierInfoReq", {
                                                                         {1, ZEV_MEMBER(StateID)},
                                                                         {2, ZEV_MEMBER(cityID)},
                                                                         {3, ZEV_MEMBER(difficulty)},
                                                                     });
    return info;
}

// difficulty belongs to the barrier record, while ZevState and ZevCity have no such field.
// Filtering by difficulty is therefore done on barriers, and the request for them has a difficulty
// of its own at field 3.
const MessageInfo& ZevBarrier::Info()
{
    using M = ZevBarrier;
    static const MessageInfo info = Describe<M>("ZevBarrier", {
                                                                  {1, ZEV_MEMBER(id)},
                                                                  {2, ZEV_MEMBER(name)},
                                                                  {3, ZEV_MEMBER(begin)},
                                                                  {4, ZEV_MEMBER(citySid)},
                                                                  {5, ZEV_MEMBER(difficulty)},
                                                                  {6, ZEV_MEMBER(nextSid)},
                                                              });
    return info;
}

// Adds power and dropItems under a barrierSid and repeats nothing else about the barrier. Like
// ZevBarrierDso it has that sid at field 1, so the two can be matched on the same member.
const MessageInfo& ZevBarrierItem::Info()
{
    using M = ZevBarrierItem;
    static const MessageInfo info = Describe<M>("ZevBarrierItem", {
                                                                      {1, ZEV_MEMBER(barrierSid)},
                                                                      {2, ZEV_MEMBER(power)},
                                                                      {3, ZEV_MEMBER(dropItems)},
                                                                  });
    return info;
}

// barriersStatus, barriers and barrierItems travel side by side, and nothing in the table promises
// that their entries are in the same order. Match them by sid and not by index. There is no
// success member either, so a reader has to go by the contents.
const MessageInfo& ZevBarrierInfoResp::Info()
{
    using M = ZevBarrierInfoResp;
    static const MessageInfo info = Describe<M>("ZevBarrierInfoResp", {
                                                                          {1, ZEV_MEMBER(barriersStatus)},
                                                                          {2, ZEV_MEMBER(barriers)},
                                                                          {3, ZEV_MEMBER(barrierItems)},
                                                                          {4, ZEV_MEMBER(fightLimit)},
                                                                      });
    return info;
}

// The lower-case req is part of both the type name and the string given to Describe, as is the
// resp in ZevrespTianziLookFor. A case-sensitive search for ZevReq or ZevResp misses the two.
// Altering the string changes the name under which the message is described, so it is not a matter
// of style.
const MessageInfo& ZevreqConquerBattleBegin::Info()
{
    using M = ZevreqConquerBattleBegin;
    static const MessageInfo info = Describe<M>("ZevreqConquerBattleBegin", {
                                                                                {1, ZEV_MEMBER(stateId)},
                                                                                {2, ZEV_MEMBER(citySid)},
                                                                                {3, ZEV_MEMBER(barrierSid)},
                                                                                {4, ZEV_MEMBER(wuJiangs)},
                                                                                {5, ZEV_MEMBER(wiseSkillIds)},
                                                                                {6, ZEV_MEMBER(bossID)},
                                                                            });
    return info;
}

// Fields 1 to 3 repeat stateId, citySid and barrierSid from ZevreqConquerBattleBegin under the
// same numbers, so the end of a battle names its barrier itself. From 4 on the two tables differ:
// 4 is wuJiangs in the begin request and isWin here.
const MessageInfo& ZevReqConquerBattleEnd::Info()
{
    using M = ZevReqConquerBattleEnd;
    // killWuJiangs is given with field::Absent, whereas wuJiangs in the begin request has no such
    // marker. The two lists are thus not described alike, and the line should not be copied from
    // one table to the other.
    static const MessageInfo info = Describe<M>("ZevReqConquerBattleEnd", {
                                                                              {1, ZEV_MEMBER(stateId)},
                                                                              {2, ZEV_MEMBER(citySid)},
                                                                              {3, ZEV_MEMBER(barrierSid)},
                                                                              {4, ZEV_MEMBER(isWin)},
                                                                              {5, ZEV_MEMBER(actionPlayerCount)},
                                                                              {6, ZEV_MEMBER(killWuJiangs), field::Absent},
                                                                              {7, ZEV_MEMBER(duration)},
                                                                          });
    return info;
}

// Gives two answers instead of one success flag: validation at 1 and powEnough at 2. They are
// separate members, so code that tests the first alone may overlook what the second reports.
const MessageInfo& ZevRespConquerBattleEnd::Info()
{
    using M = ZevRespConquerBattleEnd;
    static const MessageInfo info = Describe<M>("ZevRespConquerBattleEnd", {
                                                                               {1, ZEV_MEMBER(validation)},
                                                                               {2, ZEV_MEMBER(powEnough)},
                                                                               {3, ZEV_MEMBER(stateStatus)},
                                                                               {4, ZEV_MEMBER(battleEndResp)},
                                                                           });
    return info;
}

// isAll stands beside stateSid and does not replace it. The table lets a sender fill both, so a
// receiver has to decide which one counts before it looks up a state.
const MessageInfo& ZevReqStateGetAward::Info()
{
    using M = ZevReqStateGetAward;
    static const MessageInfo info = Describe<M>("ZevReqStateGetAward", {
                                                                           {1, ZEV_MEMBER(stateSid)},
                                                                           {2, ZEV_MEMBER(isAll)},
                                                                       });
    return info;
}

// Returns getAwardCount but no state record. A currentAward taken from an earlier ZevStateDso is
// not renewed by this reply, so the caller has to adjust it or ask for the state again.
const MessageInfo& ZevRespStateGetAward::Info()
{
    using M = ZevRespStateGetAward;
    static const MessageInfo info = Describe<M>("ZevRespStateGetAward", {
                                                                            {1, ZEV_MEMBER(success)},
                                                                            {2, ZEV_MEMBER(getAwardCount)},
                                                                        });
    return info;
}

// Asks by state alone. No difficulty is sent, because the reply's single member,
// difficultyStateAwards, is about awards that state their difficulty themselves.
const MessageInfo& ZevReqStatePassAwardInfo::Info()
{
    using M = ZevReqStatePassAwardInfo;
    static const MessageInfo info = Describe<M>("ZevReqStatePassAwardInfo", {
                                                                                {1, ZEV_MEMBER(stateSid)},
                                                                            });
    return info;
}

// The spelling difficlty is the declared name in this type and in ZevCityAward, while
// ZevDifficultyStateAward, ZevBarrier and ZevStateDso have difficulty. A template that reads the
// member by one name does not compile for types with the other.
const MessageInfo& ZevStateAward::Info()
{
    using M = ZevStateAward;
    static const MessageInfo info = Describe<M>("ZevStateAward", {
                                                                     {1, ZEV_MEMBER(id)},
                                                                     {2, ZEV_MEMBER(name)},
                                                                     {3, ZEV_MEMBER(stateSid)},
                                                                     {4, ZEV_MEMBER(difficlty)},
                                                                     {5, ZEV_MEMBER(awardId)},
                                                                     {6, ZEV_MEMBER(num)},
                                                                 });
    return info;
}

// Agrees with ZevStateAward number for number except at 3, which is citySid in place of stateSid.
// Apart from that member, the message name is what tells the two apart, so take care not to mix
// them up when copying a line.
const MessageInfo& ZevCityAward::Info()
{
    using M = ZevCityAward;
    static const MessageInfo info = Describe<M>("ZevCityAward", {
                                                                    {1, ZEV_MEMBER(id)},
                                                                    {2, ZEV_MEMBER(name)},
                                                                    {3, ZEV_MEMBER(citySid)},
                                                                    {4, ZEV_MEMBER(difficlty)},
                                                                    {5, ZEV_MEMBER(awardId)},
                                                                    {6, ZEV_MEMBER(num)},
                                                                });
    return info;
}

// The flags and awards are not in the same order in both pairs: stateAwardCanGet (2) comes before
// stateAward (3), but cityAwardsCanGet (5) comes after cityAwards (4). Deriving one pair's numbers
// from the other would swap the city fields.
const MessageInfo& ZevDifficultyStateAward::Info()
{
    using M = ZevDifficultyStateAward;
    static const MessageInfo info = Describe<M>("ZevDifficultyStateAward", {
                                                                               {1, ZEV_MEMBER(difficulty)},
                                                                               {2, ZEV_MEMBER(stateAwardCanGet)},
                                                                               {3, ZEV_MEMBER(stateAward)},
                                                                               {4, ZEV_MEMBER(cityAwards)},
                                                                               {5, ZEV_MEMBER(cityAwardsCanGet)},
                                                                           });
    return info;
}

// The single member is field 1 here, but a member of the same name is 2 in
// ZevRespGetStatePassAward, where success comes first, and 12 in ZevStateDso.
const MessageInfo& ZevRespStatePassAwardInfo::Info()
{
    using M = ZevRespStatePassAwardInfo;
    static const MessageInfo info = Describe<M>("ZevRespStatePassAwardInfo", {
                                                                                 {1, ZEV_MEMBER(difficultyStateAwards)},
                                                                             });
    return info;
}

// Difficulty comes before the city, the reverse of ZevBarrierInfoReq. For state 4, city 9 and
// difficulty 2, this message has 1=4, 2=2, 3=9, while the barrier request has 1=4, 2=9, 3=2.
// Swapped values would still be plausible numbers, so such a mistake is hard to notice.
const MessageInfo& ZevReqGetStatePassAward::Info()
{
    using M = ZevReqGetStatePassAward;
    static const MessageInfo info = Describe<M>("ZevReqGetStatePassAward", {
                                                                               {1, ZEV_MEMBER(stateSid)},
                                                                               {2, ZEV_MEMBER(difficulty)},
                                                                               {3, ZEV_MEMBER(citySid)},
                                                                           });
    return info;
}

// Along with the flag and the award overview it has members for items, wujiangs and the player. A
// caller that applies the reply should go through all of them, or its view of one may lag behind
// the others.
const MessageInfo& ZevRespGetStatePassAward::Info()
{
    using M = ZevRespGetStatePassAward;
    static const MessageInfo info = Describe<M>("ZevRespGetStatePassAward", {
                                                                                {1, ZEV_MEMBER(success)},
                                                                                {2, ZEV_MEMBER(difficultyStateAwards)},
                                                                                {3, ZEV_MEMBER(itemsInfo)},
                                                                                {4, ZEV_MEMBER(wujiangs)},
                                                                                {5, ZEV_MEMBER(playerInfo)},
                                                                            });
    return info;
}

// Each row has ids and names for both player and zone, so it can be shown without a further
// lookup. rank is a field of its own, so filtering or reordering the rows does not lose a player's
// place.
const MessageInfo& ZevConquerRank::Info()
{
    using M = ZevConquerRank;
    static const MessageInfo info = Describe<M>("ZevConquerRank", {
                                                                      {1, ZEV_MEMBER(playerId)},
                                                                      {2, ZEV_MEMBER(playerName)},
                                                                      {3, ZEV_MEMBER(zoneId)},
                                                                      {4, ZEV_MEMBER(zoneName)},
                                                                      {5, ZEV_MEMBER(headTexture)},
                                                                      {6, ZEV_MEMBER(capacity)},
                                                                      {7, ZEV_MEMBER(rank)},
                                                                      {8, ZEV_MEMBER(level)},
                                                                      {9, ZEV_MEMBER(breakLevel)},
                                                                  });
    return info;
}

// capacity and rank at 2 and 3 belong to the reply and not to a row of playerRankInfos.
// ZevConquerRank has the same two names at 6 and 7, so be clear which level is being read.
const MessageInfo& ZevRespZlzyRankInfo::Info()
{
    using M = ZevRespZlzyRankInfo;
    static const MessageInfo info = Describe<M>("ZevRespZlzyRankInfo", {
                                                                           {1, ZEV_MEMBER(success)},
                                                                           {2, ZEV_MEMBER(capacity)},
                                                                           {3, ZEV_MEMBER(rank)},
                                                                           {4, ZEV_MEMBER(playerRankInfos)},
                                                                       });
    return info;
}

// The member begins with a capital W and is plural, unlike wujiangTeamInfo in
// ZevRespWujiangUpTitle. With no flag beside it, the reply consists of the infos alone.
const MessageInfo& ZevWujiangTeamInfoResp::Info()
{
    using M = ZevWujiangTeamInfoResp;
    static const MessageInfo info = Describe<M>("ZevWujiangTeamInfoResp", {
                                                                              {1, ZEV_MEMBER(WujiangTeamInfos)},
                                                                          });
    return info;
}

// Picks the wujiang by name, with no id in the message. The name therefore has to be sent exactly
// as the receiver knows it, and a display text that was shortened or translated will not do.
const MessageInfo& ZevReqWujiangUpTitle::Info()
{
    using M = ZevReqWujiangUpTitle;
    static const MessageInfo info = Describe<M>("ZevReqWujiangUpTitle", {
                                                                            {1, ZEV_MEMBER(wujiangName)},
                                                                        });
    return info;
}

// wujiangTeamInfo, wujiangs and wujiangdetial are three members with similar names, at 2, 3 and 4.
// The last spelling is the declared one. When adding a field, check which of the three it belongs
// with before choosing a place.
const MessageInfo& ZevRespWujiangUpTitle::Info()
{
    using M = ZevRespWujiangUpTitle;
    static const MessageInfo info = Describe<M>("ZevRespWujiangUpTitle", {
                                                                             {1, ZEV_MEMBER(success)},
                                                                             {2, ZEV_MEMBER(wujiangTeamInfo)},
                                                                             {3, ZEV_MEMBER(wujiangs)},
                                                                             {4, ZEV_MEMBER(wujiangdetial)},
                                                                         });
    return info;
}

// Needs the state and the city as well as the wujiang, who is again given by name. Compare
// ZevQuickAppointReq, which has a flag and a state but no city or name.
const MessageInfo& ZevReqAppointedManager::Info()
{
    using M = ZevReqAppointedManager;
    static const MessageInfo info = Describe<M>("ZevReqAppointedManager", {
                                                                              {1, ZEV_MEMBER(stateSid)},
                                                                              {2, ZEV_MEMBER(citySid)},
                                                                              {3, ZEV_MEMBER(wujiangName)},
                                                                          });
    return info;
}

// The outcome member is called result here, where many of the replies have success. Its type is
// not visible in the table, so look at the struct before testing it as a flag.
const MessageInfo& ZevRespAppointedManager::Info()
{
    using M = ZevRespAppointedManager;
    static const MessageInfo info = Describe<M>("ZevRespAppointedManager", {
                                                                               {1, ZEV_MEMBER(result)},
                                                                               {2, ZEV_MEMBER(stateDso)},
                                                                           });
    return info;
}

// The state is field 2, after isAppoint, whereas each other request here that names a state has it
// at 1. It is also stateId, as in the two battle requests, and not stateSid.
const MessageInfo& ZevQuickAppointReq::Info()
{
    using M = ZevQuickAppointReq;
    static const MessageInfo info = Describe<M>("ZevQuickAppointReq", {
                                                                          {1, ZEV_MEMBER(isAppoint)},
                                                                          {2, ZEV_MEMBER(stateId)},
                                                                      });
    return info;
}

// leaveCount comes before totalCount, the reverse of ZevZlzyFightLimit. A leaveCount of 3 and a
// totalCount of 10 are 1=3, 2=10 here, but the matching pair there is 1=10, 2=3.
const MessageInfo& ZevGoldLookFor::Info()
{
    using M = ZevGoldLookFor;
    static const MessageInfo info = Describe<M>("ZevGoldLookFor", {
                                                                      {1, ZEV_MEMBER(leaveCount)},
                                                                      {2, ZEV_MEMBER(totalCount)},
                                                                      {3, ZEV_MEMBER(needGold)},
                                                                  });
    return info;
}

// hours is plural here, while ZevReqUpToSilverLookFor has a single hour next to its spendMat. They
// are separate members, and neither table requires them to agree.
const MessageInfo& ZevSpendMat::Info()
{
    using M = ZevSpendMat;
    static const MessageInfo info = Describe<M>("ZevSpendMat", {
                                                                   {1, ZEV_MEMBER(name)},
                                                                   {2, ZEV_MEMBER(needCount)},
                                                                   {3, ZEV_MEMBER(hours)},
                                                               });
    return info;
}

// needSiliver and horesSpend are the declared spellings. visitStateID (4) and nextVisitStateID (5)
// differ by one word and one number, so they are easy to exchange. playerInfo is part of this
// record, while ZevRespLingDiLookForReward has one of its own beside its silverLookFor, so be
// clear which of them is being read.
const MessageInfo& ZevSilverLookFor::Info()
{
    using M = ZevSilverLookFor;
    static const MessageInfo info = Describe<M>("ZevSilverLookFor", {
                                                                        {1, ZEV_MEMBER(lookForStatus)},
                                                                        {2, ZEV_MEMBER(needSiliver)},
                                                                        {3, ZEV_MEMBER(nextRecoverTime)},
                                                                        {4, ZEV_MEMBER(visitStateID)},
                                                                        {5, ZEV_MEMBER(nextVisitStateID)},
                                                                        {6, ZEV_MEMBER(horesSpend)},
                                                                        {7, ZEV_MEMBER(playerInfo)},
                                                                    });
    return info;
}

// Has both searches at once, gold at 1 and silver at 2. Later replies have one of them:
// goldLookFor is 2 in ZevrespTianziLookFor, and silverLookFor is 2 in ZevRespLingDiLookForReward
// but 1 in ZevRespUpToSilverLookFor.
const MessageInfo& ZevInitConquerLookFor::Info()
{
    using M = ZevInitConquerLookFor;
    static const MessageInfo info = Describe<M>("ZevInitConquerLookFor", {
                                                                             {1, ZEV_MEMBER(goldLookFor)},
                                                                             {2, ZEV_MEMBER(silverLookFor)},
                                                                         });
    return info;
}

// rewards, infos, packageItems and playerInfo are 3 to 6, as in ZevRespLingDiLookForReward and the
// two random-event replies. RandomEventOutcomeFields cannot supply them here, because it also
// brings randomEventItem at 2, where this table has goldLookFor. Keep the four numbers in step by
// hand.
const MessageInfo& ZevrespTianziLookFor::Info()
{
    using M = ZevrespTianziLookFor;
    static const MessageInfo info = Describe<M>("ZevrespTianziLookFor", {
                                                                            {1, ZEV_MEMBER(status)},
                                                                            {2, ZEV_MEMBER(goldLookFor)},
                                                                            {3, ZEV_MEMBER(rewards)},
                                                                            {4, ZEV_MEMBER(infos)},
                                                                            {5, ZEV_MEMBER(packageItems)},
                                                                            {6, ZEV_MEMBER(playerInfo)},
                                                                        });
    return info;
}

// The request states both the duration and what is spent on it, so the receiver gets two values
// that have to fit each other. Nothing in the table checks that they do.
const MessageInfo& ZevReqUpToSilverLookFor::Info()
{
    using M = ZevReqUpToSilverLookFor;
    static const MessageInfo info = Describe<M>("ZevReqUpToSilverLookFor", {
                                                                               {1, ZEV_MEMBER(hour)},
                                                                               {2, ZEV_MEMBER(spendMat)},
                                                                           });
    return info;
}

// Field 1 is the silverLookFor record and not an outcome flag. Code that reads field 1 of a reply
// as its success value must leave this message out.
const MessageInfo& ZevRespUpToSilverLookFor::Info()
{
    using M = ZevRespUpToSilverLookFor;
    static const MessageInfo info = Describe<M>("ZevRespUpToSilverLookFor", {
                                                                                {1, ZEV_MEMBER(silverLookFor)},
                                                                                {2, ZEV_MEMBER(gold)},
                                                                                {3, ZEV_MEMBER(item)},
                                                                            });
    return info;
}

// Has the same layout as ZevrespTianziLookFor, with silverLookFor at 2 in place of goldLookFor. A
// field added to one reward reply probably has to be considered for the other, since they are two
// separate lists.
const MessageInfo& ZevRespLingDiLookForReward::Info()
{
    using M = ZevRespLingDiLookForReward;
    static const MessageInfo info = Describe<M>("ZevRespLingDiLookForReward", {
                                                                                  {1, ZEV_MEMBER(status)},
                                                                                  {2, ZEV_MEMBER(silverLookFor)},
                                                                                  {3, ZEV_MEMBER(rewards)},
                                                                                  {4, ZEV_MEMBER(infos)},
                                                                                  {5, ZEV_MEMBER(packageItems)},
                                                                                  {6, ZEV_MEMBER(playerInfo)},
                                                                              });
    return info;
}

// posID, type and questionID keep the numbers 1 to 3 in ZevReqRandomEventQuestion, so an answer
// can name its event with the values received here.
const MessageInfo& ZevRandomEventItem::Info()
{
    using M = ZevRandomEventItem;
    static const MessageInfo info = Describe<M>("ZevRandomEventItem", {
                                                                          {1, ZEV_MEMBER(posID)},
                                                                          {2, ZEV_MEMBER(type)},
                                                                          {3, ZEV_MEMBER(questionID)},
                                                                          {4, ZEV_MEMBER(rewards)},
                                                                      });
    return info;
}

// nextTime stands outside randomEventList, so there is one time for the whole reply and none for a
// single event. It is still there to read when the list is empty.
const MessageInfo& ZevRespRandomEventItem::Info()
{
    using M = ZevRespRandomEventItem;
    static const MessageInfo info = Describe<M>("ZevRespRandomEventItem", {
                                                                              {1, ZEV_MEMBER(nextTime)},
                                                                              {2, ZEV_MEMBER(randomEventList)},
                                                                          });
    return info;
}

// Field 4 is answerID, where ZevRandomEventItem has rewards. The first three numbers match that
// record but the fourth does not, so the one cannot stand in for the other.
const MessageInfo& ZevReqRandomEventQuestion::Info()
{
    using M = ZevReqRandomEventQuestion;
    static const MessageInfo info = Describe<M>("ZevReqRandomEventQuestion", {
                                                                                 {1, ZEV_MEMBER(posID)},
                                                                                 {2, ZEV_MEMBER(type)},
                                                                                 {3, ZEV_MEMBER(questionID)},
                                                                                 {4, ZEV_MEMBER(answerID)},
                                                                             });
    return info;
}

namespace
{
// Supplies the fields that both random-event replies have, bound to the members of whichever reply
// M is. Number 1 is left free for the outcome flag that each reply adds itself. M has to have all
// five members under these names, or the instantiation does not compile. The parameter keeps the
// name M because ZEV_MEMBER is used with a type of that name in scope throughout these tables.
template <class M> std::vector<FieldOf<M>> RandomEventOutcomeFields()
{
    // The vector is made anew on each call. That costs little, as both callers use it inside the
    // initialiser of a static, which runs once.
    return {
        {2, ZEV_MEMBER(randomEventItem)}, {3, ZEV_MEMBER(rewards)},    {4, ZEV_MEMBER(infos)},
        {5, ZEV_MEMBER(packageItems)},    {6, ZEV_MEMBER(playerInfo)},
    };
}
} // namespace

// The flag is isCorrect, not success: it is about the answer given. The remaining members match
// those of ZevRespRandomEventReward, so the handling of rewards can be the same for both.
const MessageInfo& ZevRespRandomEventQuestion::Info()
{
    using M = ZevRespRandomEventQuestion;
    // The shared fields 2 to 6 are passed first and field 1 follows in a list of its own. The
    // explicit numbers still give 1 isCorrect, 2 randomEventItem, 3 rewards, 4 infos, 5
    // packageItems and 6 playerInfo.
    static const MessageInfo info =
        Describe<M>("ZevRespRandomEventQuestion", RandomEventOutcomeFields<M>(), {{1, ZEV_MEMBER(isCorrect)}});
    return info;
}

// Sends posID and type under the same numbers as the question request, but neither questionID nor
// answerID. An event that is to be answered therefore needs the other message.
const MessageInfo& ZevReqRandomEventReward::Info()
{
    using M = ZevReqRandomEventReward;
    static const MessageInfo info = Describe<M>("ZevReqRandomEventReward", {
                                                                               {1, ZEV_MEMBER(posID)},
                                                                               {2, ZEV_MEMBER(type)},
                                                                           });
    return info;
}

const MessageInfo& ZevRespRandomEventReward::Info()
{
    using M = ZevRespRandomEventReward;
    // A field meant for this reply alone goes into the last list, with a number from 7 up, since 2
    // to 6 come from the helper. Adding it to the helper would give it to the question reply as
    // well and require the member there.
    static const MessageInfo info =
        Describe<M>("ZevRespRandomEventReward", RandomEventOutcomeFields<M>(), {{1, ZEV_MEMBER(success)}});
    return info;
}

// Updates the record in place, so code that already holds a reference to it sees the new values
// without being handed another object.
void ZevStateDso::CopyFrom(const Ref<ZevStateDso>& sou)
{
    CopyEveryMember(*this, sou);
}

// Source and target are the same type, so a ZevStateUp cannot be filled from a ZevStateDso or a
// ZevStateFull; a caller with a combined record has to pass the matching part.
void ZevStateUp::CopyFrom(const Ref<ZevStateUp>& sou)
{
    CopyEveryMember(*this, sou);
}

// Takes the record as a whole. A caller that wants to change leaveCount alone should assign it
// directly, or the other values may be replaced along with it.
void ZevGoldLookFor::CopyFrom(const Ref<ZevGoldLookFor>& sou)
{
    CopyEveryMember(*this, sou);
}

// The record has a playerInfo member. Whether such nested data is shared with the source or
// duplicated is settled in CopyEveryMember, so look there before changing it through one of the
// two records.
void ZevSilverLookFor::CopyFrom(const Ref<ZevSilverLookFor>& sou)
{
    CopyEveryMember(*this, sou);
}

// The same question arises for rewards: check the helper before editing that member after a copy,
// since the source may still be in use.
void ZevRandomEventItem::CopyFrom(const Ref<ZevRandomEventItem>& sou)
{
    CopyEveryMember(*this, sou);
}

namespace nation_war_conquest_records
{
// Names the Info() of each message above, in the order of their definitions, which makes a gap
// easy to find by comparing the two. The entries are addresses, so listing a message does not
// itself build its table. The object is const at namespace scope and so local to this source file,
// and the named namespace around it keeps it apart from the registrar in nation_war_records.
const MessageRegistrar registrar{&ZevZlzyFightLimit::Info,
                                 &ZevZlzyAttribute::Info,
                                 &ZevWujiangTeamInfo::Info,
                                 &ZevState::Info,
                                 &ZevCity::Info,
                                 &ZevConquerConfigInfo::Info,
                                 &ZevBarrierDso::Info,
                                 &ZevCityDso::Info,
                                 &ZevStateDso::Info,
                                 &ZevStateUp::Info,
                                 &ZevStateAttribute::Info,
                                 &ZevStateFull::Info,
                                 &ZevConquerSummaryInfo::Info,
                                 &ZevReqZlzyStateShow::Info,
                                 &ZevRespZlzyStateShow::Info,
                                 &ZevReqStateUpLevel::Info,
                                 &ZevRespStateUpLevel::Info,
                                 &ZevBarrierInfoReq::Info,
                                 &ZevBarrier::Info,
                                 &ZevBarrierItem::Info,
                                 &ZevBarrierInfoResp::Info,
                                 &ZevreqConquerBattleBegin::Info,
                                 &ZevReqConquerBattleEnd::Info,
                                 &ZevRespConquerBattleEnd::Info,
                                 &ZevReqStateGetAward::Info,
                                 &ZevRespStateGetAward::Info,
                                 &ZevReqStatePassAwardInfo::Info,
                                 &ZevStateAward::Info,
                                 &ZevCityAward::Info,
                                 &ZevDifficultyStateAward::Info,
                                 &ZevRespStatePassAwardInfo::Info,
                                 &ZevReqGetStatePassAward::Info,
                                 &ZevRespGetStatePassAward::Info,
                                 &ZevConquerRank::Info,
                                 &ZevRespZlzyRankInfo::Info,
                                 &ZevWujiangTeamInfoResp::Info,
                                 &ZevReqWujiangUpTitle::Info,
                                 &ZevRespWujiangUpTitle::Info,
                                 &ZevReqAppointedManager::Info,
                                 &ZevRespAppointedManager::Info,
                                 &ZevQuickAppointReq::Info,
                                 &ZevGoldLookFor::Info,
                                 &ZevSpendMat::Info,
                                 &ZevSilverLookFor::Info,
                                 &ZevInitConquerLookFor::Info,
                                 &ZevrespTianziLookFor::Info,
                                 &ZevReqUpToSilverLookFor::Info,
                                 &ZevRespUpToSilverLookFor::Info,
                                 &ZevRespLingDiLookForReward::Info,
                                 &ZevRandomEventItem::Info,
                                 &ZevRespRandomEventItem::Info,
                                 &ZevReqRandomEventQuestion::Info,
                                 &ZevRespRandomEventQuestion::Info,
                                 &ZevReqRandomEventReward::Info,
                                 &ZevRespRandomEventReward::Info};
} // namespace nation_war_conquest_records
} // namespace zev
