/*
 * Describes the legion tech, legion boss and legion war messages as tables of numbered members,
 * and gives a few of them helpers for merging new data and computing totals. Each Info() builds
 * its table on the first call and hands out the same object afterwards. The registrar at the end
 * passes the address of each Info() on during static initialisation, which ties the tables to the
 * rest of the protocol code. The update helpers look up an entry by its key and overwrite it in
 * place, so references to that entry stay valid. The query helpers store nothing and recompute
 * from the member lists on each call, so they follow whatever an update or a direct edit left
 * there.
 */
#include "protocol/messages/legion_war.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"

namespace zev
{
// Shows the pattern that the other Info() functions repeat. M has to name the enclosing class,
// because Describe takes its message type from it; a block copied for a new message needs the
// alias, the name string and the table changed together. The string repeats the class name by
// hand, so renaming the class alone leaves the described name as it was.
const MessageInfo& LegionTechInfo::Info()
{
    using M = LegionTechInfo;
    // A function-local static is built when control first reaches it, and the language guards that
    // step against concurrent first calls. This also lets Info() be called during the static
    // initialisation of another source file, when a namespace-scope table might not exist yet.
    static const MessageInfo info = Describe<M>("LegionTechInfo", {
                                                                      {1, ZEV_MEMBER(type)},
                                                                      {2, ZEV_MEMBER(level)},
                                                                      {3, ZEV_MEMBER(addVal)},
                                                                  });
    // Returning a reference is sound because the static outlives the call. Callers share one
    // description object and can compare or keep its address.
    return info;
}

// Member numbers have meaning only inside their own message. zone and legionName are 1 and 3 here,
// but 5 and 6 in ZevLegionWarSchedule, so a number cannot be carried from one table to another by
// member name.
const MessageInfo& LegionWarRankItem::Info()
{
    using M = LegionWarRankItem;
    static const MessageInfo info = Describe<M>("LegionWarRankItem", {
                                                                         {1, ZEV_MEMBER(zone)},
                                                                         {2, ZEV_MEMBER(legionId)},
                                                                         {3, ZEV_MEMBER(legionName)},
                                                                         {4, ZEV_MEMBER(icon)},
                                                                         {5, ZEV_MEMBER(winCount)},
                                                                         {6, ZEV_MEMBER(rank)},
                                                                     });
    return info;
}

// The pair leaveCount and totalCount is numbered 2 and 3 here and 11 and 12 in ZevLegionBossItem.
// Both types also have a whole-object CopyFrom further down.
const MessageInfo& ZevLegionResearch::Info()
{
    using M = ZevLegionResearch;
    static const MessageInfo info = Describe<M>("ZevLegionResearch", {
                                                                         {1, ZEV_MEMBER(researchType)},
                                                                         {2, ZEV_MEMBER(leaveCount)},
                                                                         {3, ZEV_MEMBER(totalCount)},
                                                                         {4, ZEV_MEMBER(needVal)},
                                                                     });
    return info;
}

// techType, the first member, is the key by which ZevLegionTechResp::UpdateTech recognises an
// entry. The remaining members are payload, which that update replaces through CopyFrom.
const MessageInfo& ZevLegionTech::Info()
{
    using M = ZevLegionTech;
    static const MessageInfo info = Describe<M>("ZevLegionTech", {
                                                                     {1, ZEV_MEMBER(techType)},
                                                                     {2, ZEV_MEMBER(level)},
                                                                     {3, ZEV_MEMBER(maxLevel)},
                                                                     {4, ZEV_MEMBER(needLegionLevel)},
                                                                     {5, ZEV_MEMBER(exp)},
                                                                     {6, ZEV_MEMBER(needExp)},
                                                                     {7, ZEV_MEMBER(addVal)},
                                                                     {8, ZEV_MEMBER(nextAddVal)},
                                                                     {9, ZEV_MEMBER(currentLegionMaxTechLevel)},
                                                                     {10, ZEV_MEMBER(researchs)},
                                                                 });
    return info;
}

// The message is a single list. UpdateTech edits that same list later, so an object of this type
// can serve as the current set of techs as well as a reply.
const MessageInfo& ZevLegionTechResp::Info()
{
    using M = ZevLegionTechResp;
    static const MessageInfo info = Describe<M>("ZevLegionTechResp", {
                                                                         {1, ZEV_MEMBER(techs)},
                                                                     });
    return info;
}

// The request joins two keys that each come first in their own message: researchType is 1 in
// ZevLegionResearch and techType is 1 in ZevLegionTech. Here techType has to take 2, as a number
// may stand for one member only.
const MessageInfo& ZevLegionResearchReq::Info()
{
    using M = ZevLegionResearchReq;
    static const MessageInfo info = Describe<M>("ZevLegionResearchReq", {
                                                                            {1, ZEV_MEMBER(researchType)},
                                                                            {2, ZEV_MEMBER(techType)},
                                                                        });
    return info;
}

// Carries the outcome of one research step flat in the message: status, multiple and addExp sit
// beside the changed tech. ZevListLegionResearchResp splits these up, so the numbers of the two
// replies do not line up; tech is 2 in both, but playerInfo is 3 in both while 1 is status here
// and results there.
const MessageInfo& ZevLegionResearchResp::Info()
{
    using M = ZevLegionResearchResp;
    static const MessageInfo info = Describe<M>("ZevLegionResearchResp", {
                                                                             {1, ZEV_MEMBER(status)},
                                                                             {2, ZEV_MEMBER(tech)},
                                                                             {3, ZEV_MEMBER(playerInfo)},
                                                                             {4, ZEV_MEMBER(packageItem)},
                                                                             {5, ZEV_MEMBER(multiple)},
                                                                             {6, ZEV_MEMBER(addExp)},
                                                                         });
    return info;
}

// Nests the request under req instead of repeating researchType and techType, so a member added to
// the nested message does not disturb the number of techcount.
const MessageInfo& ZevLegionResearchtenReq::Info()
{
    using M = ZevLegionResearchtenReq;
    static const MessageInfo info = Describe<M>("ZevLegionResearchtenReq", {
                                                                               {1, ZEV_MEMBER(req)},
                                                                               {2, ZEV_MEMBER(techcount)},
                                                                           });
    return info;
}

// Holds just the three values that ZevLegionResearchResp has and ZevListLegionResearchResp lacks:
// status, multiple and addExp. Their numbers run 1 to 3 here, against 1, 5 and 6 in the flat
// reply.
const MessageInfo& ZevLegionResearchResult::Info()
{
    using M = ZevLegionResearchResult;
    static const MessageInfo info = Describe<M>("ZevLegionResearchResult", {
                                                                               {1, ZEV_MEMBER(status)},
                                                                               {2, ZEV_MEMBER(multiple)},
                                                                               {3, ZEV_MEMBER(addExp)},
                                                                           });
    return info;
}

// The list in results comes with one tech, one playerInfo and one packageItem for the whole reply.
// There is no status at this level, so code that reads a status from ZevLegionResearchResp cannot
// treat this message the same way.
const MessageInfo& ZevListLegionResearchResp::Info()
{
    using M = ZevListLegionResearchResp;
    static const MessageInfo info = Describe<M>("ZevListLegionResearchResp", {
                                                                                 {1, ZEV_MEMBER(results)},
                                                                                 {2, ZEV_MEMBER(tech)},
                                                                                 {3, ZEV_MEMBER(playerInfo)},
                                                                                 {4, ZEV_MEMBER(packageItem)},
                                                                             });
    return info;
}

// bossId is the key that ZevLegionBoss::UpdateBossItem compares. Per-player values such as myRank
// and myHurt share the object with values of the boss itself, so a copy of the whole item replaces
// both groups at once.
const MessageInfo& ZevLegionBossItem::Info()
{
    using M = ZevLegionBossItem;
    static const MessageInfo info = Describe<M>("ZevLegionBossItem", {
                                                                         {1, ZEV_MEMBER(bossId)},
                                                                         {2, ZEV_MEMBER(level)},
                                                                         {3, ZEV_MEMBER(isActive)},
                                                                         {4, ZEV_MEMBER(leaveTime)},
                                                                         {5, ZEV_MEMBER(totalLife)},
                                                                         {6, ZEV_MEMBER(leaveLife)},
                                                                         {7, ZEV_MEMBER(myRank)},
                                                                         {8, ZEV_MEMBER(myHurt)},
                                                                         {9, ZEV_MEMBER(players)},
                                                                         {10, ZEV_MEMBER(rewards)},
                                                                         {11, ZEV_MEMBER(leaveCount)},
                                                                         {12, ZEV_MEMBER(totalCount)},
                                                                         {13, ZEV_MEMBER(formation)},
                                                                     });
    return info;
}

// UpdateBossItem works on the entries of bosses and leaves rankRewards alone, so new rank rewards
// need a separate assignment or a whole new message.
const MessageInfo& ZevLegionBoss::Info()
{
    using M = ZevLegionBoss;
    static const MessageInfo info = Describe<M>("ZevLegionBoss", {
                                                                     {1, ZEV_MEMBER(bosses)},
                                                                     {2, ZEV_MEMBER(rankRewards)},
                                                                 });
    return info;
}

const MessageInfo& ZevActiveLegionBossReq::Info()
{
    using M = ZevActiveLegionBossReq;
    static const MessageInfo info = Describe<M>("ZevActiveLegionBossReq", {
                                                                              {1, ZEV_MEMBER(legionId)},
                                                                              {2, ZEV_MEMBER(bossId)},
                                                                          });
    return info;
}

// Returns a single legionBossItem rather than the full list.
const MessageInfo& ZevActiveLegionBossResp::Info()
{
    using M = ZevActiveLegionBossResp;
    static const MessageInfo info = Describe<M>("ZevActiveLegionBossResp", {
                                                                               {1, ZEV_MEMBER(status)},
                                                                               {2, ZEV_MEMBER(legionBossItem)},
                                                                           });
    return info;
}

// The table has the same members and numbers as ZevActiveLegionBossReq. Only the message name and
// type tell the two requests apart, so the name string must not be mixed up when one block is
// edited from the other.
const MessageInfo& ZevReloadLegionBossItemReq::Info()
{
    using M = ZevReloadLegionBossItemReq;
    static const MessageInfo info = Describe<M>("ZevReloadLegionBossItemReq", {
                                                                                  {1, ZEV_MEMBER(legionId)},
                                                                                  {2, ZEV_MEMBER(bossId)},
                                                                              });
    return info;
}

// legionId and bossId keep the numbers 1 and 2 that they have in the other two boss requests, and
// hurt follows as 3.
const MessageInfo& ZevLegionBossBattleEndReq::Info()
{
    using M = ZevLegionBossBattleEndReq;
    static const MessageInfo info = Describe<M>("ZevLegionBossBattleEndReq", {
                                                                                 {1, ZEV_MEMBER(legionId)},
                                                                                 {2, ZEV_MEMBER(bossId)},
                                                                                 {3, ZEV_MEMBER(hurt)},
                                                                             });
    return info;
}

const MessageInfo& ZevLegionBossBattleEndResp::Info()
{
    using M = ZevLegionBossBattleEndResp;
    static const MessageInfo info = Describe<M>("ZevLegionBossBattleEndResp", {
                                                                                  {1, ZEV_MEMBER(status)},
                                                                                  {2, ZEV_MEMBER(totalHurt)},
                                                                                  {3, ZEV_MEMBER(playerInfo)},
                                                                                  {4, ZEV_MEMBER(silver)},
                                                                                  {5, ZEV_MEMBER(jt)},
                                                                                  {6, ZEV_MEMBER(lastAttackNickName)},
                                                                              });
    return info;
}

const MessageInfo& ZevLegionWarReq::Info()
{
    using M = ZevLegionWarReq;
    static const MessageInfo info = Describe<M>("ZevLegionWarReq", {
                                                                       {1, ZEV_MEMBER(legionId)},
                                                                   });
    return info;
}

// step and startTimeStr appear here as 2 and 3, after round, and in ZevLegionWarStepTime as 1 and
// 2. The start time is a member named as a string in both, separate from the remaining-time
// members of ZevLegionWarScheduleResp.
const MessageInfo& ZevLegionWarSchedule::Info()
{
    using M = ZevLegionWarSchedule;
    static const MessageInfo info = Describe<M>("ZevLegionWarSchedule", {
                                                                            {1, ZEV_MEMBER(round)},
                                                                            {2, ZEV_MEMBER(step)},
                                                                            {3, ZEV_MEMBER(startTimeStr)},
                                                                            {4, ZEV_MEMBER(win)},
                                                                            {5, ZEV_MEMBER(zone)},
                                                                            {6, ZEV_MEMBER(legionName)},
                                                                        });
    return info;
}

const MessageInfo& ZevLegionWarStepTime::Info()
{
    using M = ZevLegionWarStepTime;
    static const MessageInfo info = Describe<M>("ZevLegionWarStepTime", {
                                                                            {1, ZEV_MEMBER(step)},
                                                                            {2, ZEV_MEMBER(startTimeStr)},
                                                                        });
    return info;
}

const MessageInfo& ZevLegionWarScheduleResp::Info()
{
    using M = ZevLegionWarScheduleResp;
    static const MessageInfo info = Describe<M>("ZevLegionWarScheduleResp", {
                                                                                {1, ZEV_MEMBER(schedules)},
                                                                                {2, ZEV_MEMBER(stepTimes)},
                                                                                {3, ZEV_MEMBER(leaveTime)},
                                                                                {4, ZEV_MEMBER(leaveFightTime)},
                                                                                {5, ZEV_MEMBER(leaveRegisterTime)},
                                                                            });
    return info;
}

// Attack and defence counts alternate: attack values have the even numbers 2, 4 and 6, defence
// values the odd numbers 3, 5 and 7. Of these, only totalAttackCount and totalDefenseCount feed
// the sums in ZevLegionWarLegionDetail; the other four are not added up here.
const MessageInfo& ZevLegionWarPosDetail::Info()
{
    using M = ZevLegionWarPosDetail;
    static const MessageInfo info = Describe<M>("ZevLegionWarPosDetail", {
                                                                             {1, ZEV_MEMBER(pos)},
                                                                             {2, ZEV_MEMBER(totalAttackCount)},
                                                                             {3, ZEV_MEMBER(totalDefenseCount)},
                                                                             {4, ZEV_MEMBER(leaveAttackCount)},
                                                                             {5, ZEV_MEMBER(leaveDefenseCount)},
                                                                             {6, ZEV_MEMBER(aliveAttackWuJiangCount)},
                                                                             {7, ZEV_MEMBER(aliveDefenseWuJiangCount)},
                                                                         });
    return info;
}

// The members fall into two groups. zone, legionName, level and icon stay as they were when
// UpdateLegionDetail runs, while score and posDetails are replaced. A new member that changes
// during a war has to be added to that function as well as to this table, or updates will silently
// leave it stale.
const MessageInfo& ZevLegionWarLegionDetail::Info()
{
    using M = ZevLegionWarLegionDetail;
    static const MessageInfo info = Describe<M>("ZevLegionWarLegionDetail", {
                                                                                {1, ZEV_MEMBER(zone)},
                                                                                {2, ZEV_MEMBER(legionName)},
                                                                                {3, ZEV_MEMBER(level)},
                                                                                {4, ZEV_MEMBER(icon)},
                                                                                {5, ZEV_MEMBER(score)},
                                                                                {6, ZEV_MEMBER(posDetails)},
                                                                            });
    return info;
}

const MessageInfo& ZevLegionWarFormation::Info()
{
    using M = ZevLegionWarFormation;
    static const MessageInfo info = Describe<M>("ZevLegionWarFormation", {
                                                                             {1, ZEV_MEMBER(pos)},
                                                                             {2, ZEV_MEMBER(formation)},
                                                                         });
    return info;
}

// Shares name, star, breakLevel, level and fight with ZevLegionWarTeamWuJiang, but only name has
// the same number in both. fight, for instance, is 5 here and 2 there, so the tables cannot be
// swapped or merged.
const MessageInfo& ZevLegionWarWuJiangBase::Info()
{
    using M = ZevLegionWarWuJiangBase;
    static const MessageInfo info = Describe<M>("ZevLegionWarWuJiangBase", {
                                                                               {1, ZEV_MEMBER(name)},
                                                                               {2, ZEV_MEMBER(star)},
                                                                               {3, ZEV_MEMBER(breakLevel)},
                                                                               {4, ZEV_MEMBER(level)},
                                                                               {5, ZEV_MEMBER(fight)},
                                                                           });
    return info;
}

const MessageInfo& ZevLegionWarMemberFormation::Info()
{
    using M = ZevLegionWarMemberFormation;
    static const MessageInfo info = Describe<M>("ZevLegionWarMemberFormation", {
                                                                                   {1, ZEV_MEMBER(nickName)},
                                                                                   {2, ZEV_MEMBER(pos)},
                                                                                   {3, ZEV_MEMBER(wuJiangs)},
                                                                                   {4, ZEV_MEMBER(wiseskillDatas)},
                                                                               });
    return info;
}

// Keeps myformations apart from allMemberFormations. The lower-case f in myformations is the
// declared spelling and has to be used as it stands.
const MessageInfo& ZevLegionWarAllFormation::Info()
{
    using M = ZevLegionWarAllFormation;
    static const MessageInfo info = Describe<M>("ZevLegionWarAllFormation", {
                                                                                {1, ZEV_MEMBER(myformations)},
                                                                                {2, ZEV_MEMBER(allMemberFormations)},
                                                                            });
    return info;
}

// The two legion details are 3 and 4 here but 1 and 2 in ZevRefreshLegionDetailResp, which offers
// the same pair without the schedule, formations and state members.
const MessageInfo& ZevInitLegionWarResp::Info()
{
    using M = ZevInitLegionWarResp;
    static const MessageInfo info = Describe<M>("ZevInitLegionWarResp", {
                                                                            {1, ZEV_MEMBER(allFormation)},
                                                                            {2, ZEV_MEMBER(schedule)},
                                                                            {3, ZEV_MEMBER(myLegionDetail)},
                                                                            {4, ZEV_MEMBER(enemyLegionDetail)},
                                                                            {5, ZEV_MEMBER(step)},
                                                                            {6, ZEV_MEMBER(registered)},
                                                                            {7, ZEV_MEMBER(winCount)},
                                                                            {8, ZEV_MEMBER(matched)},
                                                                            {9, ZEV_MEMBER(canFight)},
                                                                        });
    return info;
}

const MessageInfo& ZevLegionWarRegisterResp::Info()
{
    using M = ZevLegionWarRegisterResp;
    static const MessageInfo info = Describe<M>("ZevLegionWarRegisterResp", {
                                                                                {1, ZEV_MEMBER(status)},
                                                                            });
    return info;
}

const MessageInfo& ZevLegionWarChangeFormationReq::Info()
{
    using M = ZevLegionWarChangeFormationReq;
    static const MessageInfo info = Describe<M>("ZevLegionWarChangeFormationReq", {
                                                                                      {1, ZEV_MEMBER(legionId)},
                                                                                      {2, ZEV_MEMBER(formations)},
                                                                                  });
    return info;
}

// status comes last, as 3, whereas the other replies in this source that have a status number it
// 1. Code or tables written by analogy with those replies would pick the wrong member.
const MessageInfo& ZevLegionWarChangeFormationResp::Info()
{
    using M = ZevLegionWarChangeFormationResp;
    static const MessageInfo info = Describe<M>("ZevLegionWarChangeFormationResp", {
                                                                                       {1, ZEV_MEMBER(allFormation)},
                                                                                       {2, ZEV_MEMBER(myLegionDetail)},
                                                                                       {3, ZEV_MEMBER(status)},
                                                                                   });
    return info;
}

// Adds the battle state isDead, life and totalLife to the base values. ZevLegionWarTeam reads
// isDead in AllDead() and fight in Fight(), so these two members decide the team results.
const MessageInfo& ZevLegionWarTeamWuJiang::Info()
{
    using M = ZevLegionWarTeamWuJiang;
    static const MessageInfo info = Describe<M>("ZevLegionWarTeamWuJiang", {
                                                                               {1, ZEV_MEMBER(name)},
                                                                               {2, ZEV_MEMBER(fight)},
                                                                               {3, ZEV_MEMBER(star)},
                                                                               {4, ZEV_MEMBER(breakLevel)},
                                                                               {5, ZEV_MEMBER(level)},
                                                                               {6, ZEV_MEMBER(isDead)},
                                                                               {7, ZEV_MEMBER(life)},
                                                                               {8, ZEV_MEMBER(totalLife)},
                                                                           });
    return info;
}

// wuJiangs is the list behind Fight(), AllDead() and FirstWuJiang(). showWuJiang is a member of
// its own, and none of those helpers reads or sets it. The last member is spelled bossID, unlike
// bossId in the boss messages, so a search for one spelling misses the other.
const MessageInfo& ZevLegionWarTeam::Info()
{
    using M = ZevLegionWarTeam;
    static const MessageInfo info = Describe<M>("ZevLegionWarTeam", {
                                                                        {1, ZEV_MEMBER(pos)},
                                                                        {2, ZEV_MEMBER(formationName)},
                                                                        {3, ZEV_MEMBER(playerId)},
                                                                        {4, ZEV_MEMBER(nickName)},
                                                                        {5, ZEV_MEMBER(headTexture)},
                                                                        {6, ZEV_MEMBER(leaveFightTime)},
                                                                        {7, ZEV_MEMBER(attackPlayerId)},
                                                                        {8, ZEV_MEMBER(attackNickName)},
                                                                        {9, ZEV_MEMBER(showWuJiang)},
                                                                        {10, ZEV_MEMBER(wuJiangs)},
                                                                        {11, ZEV_MEMBER(wiseskillDatas)},
                                                                        {12, ZEV_MEMBER(bossID)},
                                                                    });
    return info;
}

const MessageInfo& ZevLegionWarAllTeam::Info()
{
    using M = ZevLegionWarAllTeam;
    static const MessageInfo info = Describe<M>("ZevLegionWarAllTeam", {
                                                                           {1, ZEV_MEMBER(myTeams)},
                                                                           {2, ZEV_MEMBER(enemyTeams)},
                                                                       });
    return info;
}

// Bundles both legion details with allTeam, so one reply can refresh the scores and the teams
// together. UpdateLegionDetail takes one detail at a time, which means that each side needs its
// own call.
const MessageInfo& ZevRefreshLegionDetailResp::Info()
{
    using M = ZevRefreshLegionDetailResp;
    static const MessageInfo info = Describe<M>("ZevRefreshLegionDetailResp", {
                                                                                  {1, ZEV_MEMBER(myLegionDetail)},
                                                                                  {2, ZEV_MEMBER(enemyLegionDetail)},
                                                                                  {3, ZEV_MEMBER(allTeam)},
                                                                              });
    return info;
}

const MessageInfo& ZevStartLegionWarReq::Info()
{
    using M = ZevStartLegionWarReq;
    static const MessageInfo info = Describe<M>("ZevStartLegionWarReq", {
                                                                            {1, ZEV_MEMBER(legionId)},
                                                                            {2, ZEV_MEMBER(myFormationName)},
                                                                            {3, ZEV_MEMBER(enemyPlayerId)},
                                                                            {4, ZEV_MEMBER(enemyFormationName)},
                                                                        });
    return info;
}

const MessageInfo& ZevStartLegionWarResp::Info()
{
    using M = ZevStartLegionWarResp;
    static const MessageInfo info = Describe<M>("ZevStartLegionWarResp", {
                                                                             {1, ZEV_MEMBER(status)},
                                                                             {2, ZEV_MEMBER(levelInfo)},
                                                                             {3, ZEV_MEMBER(allTeam)},
                                                                         });
    return info;
}

// The end request carries the start request along in startReq, so the legion, the formation names
// and the enemy player are not listed again here.
const MessageInfo& ZevLegionWarBattleEndReq::Info()
{
    using M = ZevLegionWarBattleEndReq;
    static const MessageInfo info = Describe<M>("ZevLegionWarBattleEndReq", {
                                                                                {1, ZEV_MEMBER(startReq)},
                                                                                {2, ZEV_MEMBER(isWin)},
                                                                                {3, ZEV_MEMBER(wuJiangs)},
                                                                                {4, ZEV_MEMBER(enemies)},
                                                                            });
    return info;
}

// isWin, wuJiangs and enemies have the same numbers, 2 to 4, as in the request. Only member 1
// differs: startReq there, status here.
const MessageInfo& ZevLegionWarBattleEndResp::Info()
{
    using M = ZevLegionWarBattleEndResp;
    static const MessageInfo info = Describe<M>("ZevLegionWarBattleEndResp", {
                                                                                 {1, ZEV_MEMBER(status)},
                                                                                 {2, ZEV_MEMBER(isWin)},
                                                                                 {3, ZEV_MEMBER(wuJiangs)},
                                                                                 {4, ZEV_MEMBER(enemies)},
                                                                             });
    return info;
}

const MessageInfo& ZevLegionWarFightRecordPlayer::Info()
{
    using M = ZevLegionWarFightRecordPlayer;
    static const MessageInfo info = Describe<M>("ZevLegionWarFightRecordPlayer", {
                                                                                     {1, ZEV_MEMBER(nickName)},
                                                                                     {2, ZEV_MEMBER(headTexture)},
                                                                                     {3, ZEV_MEMBER(level)},
                                                                                     {4, ZEV_MEMBER(vipLevel)},
                                                                                     {5, ZEV_MEMBER(wuJiangs)},
                                                                                 });
    return info;
}

// player and enemy are separate members next to isAttack and isWin, so the record states the role
// and the result explicitly and a reader need not infer them from the order of the two sides.
const MessageInfo& ZevLegionWarFightRecord::Info()
{
    using M = ZevLegionWarFightRecord;
    static const MessageInfo info = Describe<M>("ZevLegionWarFightRecord", {
                                                                               {1, ZEV_MEMBER(isAttack)},
                                                                               {2, ZEV_MEMBER(pos)},
                                                                               {3, ZEV_MEMBER(isWin)},
                                                                               {4, ZEV_MEMBER(time)},
                                                                               {5, ZEV_MEMBER(player)},
                                                                               {6, ZEV_MEMBER(enemy)},
                                                                           });
    return info;
}

const MessageInfo& ZevLegionWarFightRecordResp::Info()
{
    using M = ZevLegionWarFightRecordResp;
    static const MessageInfo info = Describe<M>("ZevLegionWarFightRecordResp", {
                                                                                   {1, ZEV_MEMBER(records)},
                                                                               });
    return info;
}

const MessageInfo& ZevLegionWarRankResp::Info()
{
    using M = ZevLegionWarRankResp;
    static const MessageInfo info = Describe<M>("ZevLegionWarRankResp", {
                                                                            {1, ZEV_MEMBER(items)},
                                                                        });
    return info;
}

// Both teams can share one list, because isOurTeam marks the side on each row.
const MessageInfo& ZevLegionWarRewardItem::Info()
{
    using M = ZevLegionWarRewardItem;
    static const MessageInfo info = Describe<M>("ZevLegionWarRewardItem", {
                                                                              {1, ZEV_MEMBER(isOurTeam)},
                                                                              {2, ZEV_MEMBER(playerId)},
                                                                              {3, ZEV_MEMBER(nickName)},
                                                                              {4, ZEV_MEMBER(headTexture)},
                                                                              {5, ZEV_MEMBER(killCount)},
                                                                              {6, ZEV_MEMBER(aliveCount)},
                                                                              {7, ZEV_MEMBER(expectedRewards)},
                                                                          });
    return info;
}

const MessageInfo& ZevLegionWarRewardResp::Info()
{
    using M = ZevLegionWarRewardResp;
    static const MessageInfo info = Describe<M>("ZevLegionWarRewardResp", {
                                                                              {1, ZEV_MEMBER(items)},
                                                                          });
    return info;
}

// Passes the reference on without checking it, so the null case is left to CopyEveryMember. The
// overload below sets the same members from loose values instead.
void LegionTechInfo::CopyFrom(const Ref<LegionTechInfo>& info)
{
    CopyEveryMember(*this, info);
}

// Assigns all three members that the table of this message lists, so nothing from the previous
// contents remains among them. The trailing underscores keep the parameters from hiding the
// members of the same name; without them, type = type would assign the parameter to itself.
void LegionTechInfo::CopyFrom(Text type_, int32_t level_, double addVal_)
{
    // type_ was taken by value, so this function owns it and may move from it. It must not be read
    // after this line.
    type = std::move(type_);
    level = level_;
    addVal = addVal_;
}

void ZevLegionResearch::CopyFrom(const Ref<ZevLegionResearch>& sou)
{
    CopyEveryMember(*this, sou);
}

// Replaces the contents but not the identity of the object. UpdateTech depends on this: the entry
// in its list remains the same object and only its values change.
void ZevLegionTech::CopyFrom(const Ref<ZevLegionTech>& sou)
{
    CopyEveryMember(*this, sou);
}

// Inserts or updates one tech by techType. With entries of types A and B, a val of type B
// overwrites the second entry and leaves the count at 2, while a val of type C is appended and
// makes it 3. The order of existing entries does not change.
void ZevLegionTechResp::UpdateTech(const Ref<ZevLegionTech>& val)
{
    // The key is read from val inside the loop, so a null reference has to be turned away first.
    // The list then stays as it was.
    if (!val)
        return;
    // Null entries are tolerated and skipped before techType is read. The search is linear and
    // stops at the first match, so if two entries had the same type, the later one would keep its
    // old values.
    for (const auto& tech : techs)
        if (tech && tech->techType == val->techType)
        {
            // Compares references, not contents. When val is already the object in the list, its
            // changes are visible there and copying an object onto itself is avoided.
            if (tech != val)
                tech->CopyFrom(val);
            // Leaving here also for the same-object case is what prevents the tech from being
            // added a second time below.
            return;
        }
    // Reached only when no entry has this techType. Adding after the loop matters, since growing
    // the list while the range-for walks it could invalidate the iteration. The list receives the
    // caller's reference and no CopyFrom is made, so a later call with the same val takes the
    // same-object path above.
    techs.Add(val);
}

void ZevLegionBossItem::CopyFrom(const Ref<ZevLegionBossItem>& sou)
{
    CopyEveryMember(*this, sou);
}

// Updates an existing boss by bossId but, unlike UpdateTech, never appends. With bosses 1 and 2 in
// the list, an item for boss 3 changes nothing and the caller gets no sign of it, as the function
// returns void.
void ZevLegionBoss::UpdateBossItem(const Ref<ZevLegionBossItem>& item)
{
    if (!item)
        return;
    // Only the first entry with the id is updated. Null entries are passed over, and an empty list
    // ends the function without effect.
    for (const auto& boss : bosses)
        if (boss && boss->bossId == item->bossId)
        {
            // Skips the copy when the item is the listed object itself, for the same reason as in
            // UpdateTech.
            if (boss != item)
                boss->CopyFrom(item);
            return;
        }
}

namespace
{
// Unsigned sums wrap where the server's 32-bit counts would, without undefined behaviour.
template <class E, class F> int32_t Sum32(const List<Ref<E>>& list, F member)
{
    // Starting at zero makes an empty list, or one holding only null entries, sum to 0. F is a
    // pointer to a data member, which lets one loop serve different element types and fields.
    uint32_t sum = 0;
    // The cast to unsigned comes before the addition, so negative values work too: -1 becomes
    // 4294967295, and adding 5 wraps round to 4, the same result as signed arithmetic.
    for (const auto& e : list)
        if (e)
            sum += static_cast<uint32_t>((*e).*member);
    // Converts the bit pattern back to a signed value. For example, 2147483647 plus 1 is
    // 2147483648 as unsigned and comes back as -2147483648, so a caller can see a negative total
    // after an overflow.
    return static_cast<int32_t>(sum);
}
} // namespace

// Adds totalAttackCount over the positions, so counts of 4, 0 and 7 give 11. It uses the total and
// not leaveAttackCount, and therefore does not fall as remaining attacks are used up.
int32_t ZevLegionWarLegionDetail::allAttackTeamCount() const
{
    return Sum32(posDetails, &ZevLegionWarPosDetail::totalAttackCount);
}

// The defence counterpart, summed over the same posDetails list. Since nothing is cached, both
// totals are current as soon as UpdateLegionDetail has replaced the list.
int32_t ZevLegionWarLegionDetail::allDefenseTeamCount() const
{
    return Sum32(posDetails, &ZevLegionWarPosDetail::totalDefenseCount);
}

// A partial refresh, in contrast to the CopyFrom methods: only score and posDetails are taken
// over. The legion's zone, name, level and icon are kept even if the incoming detail has other
// values for them.
void ZevLegionWarLegionDetail::UpdateLegionDetail(const Ref<ZevLegionWarLegionDetail>& detail)
{
    // Has to come before the first access through detail. When the check reports no source, the
    // old score and positions both stay in place, so the object is never left half updated by this
    // path. The string names the type for the helper.
    if (!CopySourcePresent(detail.get(), "ZevLegionWarLegionDetail"))
        return;
    // The two assignments belong together: score and the per-position counts come from the same
    // detail, and taking only one would mix two states of the war.
    score = detail->score;
    posDetails = detail->posDetails;
}

void ZevLegionWarFormation::CopyFrom(const Ref<ZevLegionWarFormation>& sou)
{
    CopyEveryMember(*this, sou);
}

// Gives a one-line text of the form name--dead--life--totalLife. With integer life values, a
// living entry named A with 120 of 500 reads A--False--120--500. The name is inserted as it is, so
// a name that itself contains two hyphens makes the text ambiguous to split.
std::string ZevLegionWarTeamWuJiang::ToString() const
{
    // The parentheses around the conditional are needed because + binds tighter than ?:. The words
    // True and False are written out, since std::to_string on a bool would give 1 or 0.
    return name.str() + "--" + (isDead ? "True" : "False") + "--" + std::to_string(life) + "--" +
           std::to_string(totalLife);
}

// Sums fight over the members without looking at isDead, so the value does not drop when one dies.
// Members with 300, 200 and 100 give 600 whether or not any of them is still alive. An empty team
// gives 0.
int32_t ZevLegionWarTeam::Fight() const
{
    return Sum32(wuJiangs, &ZevLegionWarTeamWuJiang::fight);
}

// Answers whether no living member is left. This differs from having at least one dead member: a
// team with no entries, or with null entries only, also counts as all dead. Callers that must tell
// an empty team from a beaten one need to check the list as well.
bool ZevLegionWarTeam::AllDead() const
{
    // One living member settles the answer, so the loop stops there. Null entries say nothing
    // about life or death and are skipped.
    for (const auto& w : wuJiangs)
        if (w && !w->isDead)
            return false;
    return true;
}

// Returns the entry at index 0, regardless of whether it is dead. The result is null for an empty
// list and also when the first entry itself is null, so callers have to test it before use.
Ref<ZevLegionWarTeamWuJiang> ZevLegionWarTeam::FirstWuJiang() const
{
    // The count is checked first so that index 0 is never read from an empty list. A null first
    // entry is returned as it is; the search does not go on to the next one.
    return wuJiangs.Count() > 0 ? wuJiangs[0] : nullptr;
}

namespace legion_war_records
{
// Constructing this object during static initialisation is what submits the tables, with no
// explicit call in this source. It takes the addresses of the functions and not their results, so
// listing a function here does not by itself build its table. A new message needs an entry here
// besides its Info() definition: leaving it out still compiles, but this registrar would not know
// the message.
const MessageRegistrar registrar{&LegionTechInfo::Info,
                                 &LegionWarRankItem::Info,
                                 &ZevLegionResearch::Info,
                                 &ZevLegionTech::Info,
                                 &ZevLegionTechResp::Info,
                                 &ZevLegionResearchReq::Info,
                                 &ZevLegionResearchResp::Info,
                                 &ZevLegionResearchtenReq::Info,
                                 &ZevLegionResearchResult::Info,
                                 &ZevListLegionResearchResp::Info,
                                 &ZevLegionBossItem::Info,
                                 &ZevLegionBoss::Info,
                                 &ZevActiveLegionBossReq::Info,
                                 &ZevActiveLegionBossResp::Info,
                                 &ZevReloadLegionBossItemReq::Info,
                                 &ZevLegionBossBattleEndReq::Info,
                                 &ZevLegionBossBattleEndResp::Info,
                                 &ZevLegionWarReq::Info,
                                 &ZevLegionWarSchedule::Info,
                                 &ZevLegionWarStepTime::Info,
                                 &ZevLegionWarScheduleResp::Info,
                                 &ZevLegionWarPosDetail::Info,
                                 &ZevLegionWarLegionDetail::Info,
                                 &ZevLegionWarFormation::Info,
                                 &ZevLegionWarWuJiangBase::Info,
                                 &ZevLegionWarMemberFormation::Info,
                                 &ZevLegionWarAllFormation::Info,
                                 &ZevInitLegionWarResp::Info,
                                 &ZevLegionWarRegisterResp::Info,
                                 &ZevLegionWarChangeFormationReq::Info,
                                 &ZevLegionWarChangeFormationResp::Info,
                                 &ZevLegionWarTeamWuJiang::Info,
                                 &ZevLegionWarTeam::Info,
                                 &ZevLegionWarAllTeam::Info,
                                 &ZevRefreshLegionDetailResp::Info,
                                 &ZevStartLegionWarReq::Info,
                                 &ZevStartLegionWarResp::Info,
                                 &ZevLegionWarBattleEndReq::Info,
                                 &ZevLegionWarBattleEndResp::Info,
                                 &ZevLegionWarFightRecordPlayer::Info,
                                 &ZevLegionWarFightRecord::Info,
                                 &ZevLegionWarFightRecordResp::Info,
                                 &ZevLegionWarRankResp::Info,
                                 &ZevLegionWarRewardItem::Info,
                                 &ZevLegionWarRewardResp::Info};
} // namespace legion_war_records
} // namespace zev
