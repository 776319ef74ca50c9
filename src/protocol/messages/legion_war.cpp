#include "protocol/messages/legion_war.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"

namespace zev
{
const MessageInfo& LegionTechInfo::Info()
{
    using M = LegionTechInfo;
    static const MessageInfo info = Describe<M>("LegionTechInfo", {
                                                                      {1, &M::type},
                                                                      {2, &M::level},
                                                                      {3, &M::addVal},
                                                                  });
    return info;
}

const MessageInfo& LegionWarRankItem::Info()
{
    using M = LegionWarRankItem;
    static const MessageInfo info = Describe<M>("LegionWarRankItem", {
                                                                         {1, &M::zone},
                                                                         {2, &M::legionId},
                                                                         {3, &M::legionName},
                                                                         {4, &M::icon},
                                                                         {5, &M::winCount},
                                                                         {6, &M::rank},
                                                                     });
    return info;
}

const MessageInfo& ZevLegionResearch::Info()
{
    using M = ZevLegionResearch;
    static const MessageInfo info = Describe<M>("ZevLegionResearch", {
                                                                         {1, &M::researchType},
                                                                         {2, &M::leaveCount},
                                                                         {3, &M::totalCount},
                                                                         {4, &M::needVal},
                                                                     });
    return info;
}

const MessageInfo& ZevLegionTech::Info()
{
    using M = ZevLegionTech;
    static const MessageInfo info = Describe<M>("ZevLegionTech", {
                                                                     {1, &M::techType},
                                                                     {2, &M::level},
                                                                     {3, &M::maxLevel},
                                                                     {4, &M::needLegionLevel},
                                                                     {5, &M::exp},
                                                                     {6, &M::needExp},
                                                                     {7, &M::addVal},
                                                                     {8, &M::nextAddVal},
                                                                     {9, &M::currentLegionMaxTechLevel},
                                                                     {10, &M::researchs},
                                                                 });
    return info;
}

const MessageInfo& ZevLegionTechResp::Info()
{
    using M = ZevLegionTechResp;
    static const MessageInfo info = Describe<M>("ZevLegionTechResp", {
                                                                         {1, &M::techs},
                                                                     });
    return info;
}

const MessageInfo& ZevLegionResearchReq::Info()
{
    using M = ZevLegionResearchReq;
    static const MessageInfo info = Describe<M>("ZevLegionResearchReq", {
                                                                            {1, &M::researchType},
                                                                            {2, &M::techType},
                                                                        });
    return info;
}

const MessageInfo& ZevLegionResearchResp::Info()
{
    using M = ZevLegionResearchResp;
    static const MessageInfo info = Describe<M>("ZevLegionResearchResp", {
                                                                             {1, &M::status},
                                                                             {2, &M::tech},
                                                                             {3, &M::playerInfo},
                                                                             {4, &M::packageItem},
                                                                             {5, &M::multiple},
                                                                             {6, &M::addExp},
                                                                         });
    return info;
}

const MessageInfo& ZevLegionResearchtenReq::Info()
{
    using M = ZevLegionResearchtenReq;
    static const MessageInfo info = Describe<M>("ZevLegionResearchtenReq", {
                                                                               {1, &M::req},
                                                                               {2, &M::techcount},
                                                                           });
    return info;
}

const MessageInfo& ZevLegionResearchResult::Info()
{
    using M = ZevLegionResearchResult;
    static const MessageInfo info = Describe<M>("ZevLegionResearchResult", {
                                                                               {1, &M::status},
                                                                               {2, &M::multiple},
                                                                               {3, &M::addExp},
                                                                           });
    return info;
}

const MessageInfo& ZevListLegionResearchResp::Info()
{
    using M = ZevListLegionResearchResp;
    static const MessageInfo info = Describe<M>("ZevListLegionResearchResp", {
                                                                                 {1, &M::results},
                                                                                 {2, &M::tech},
                                                                                 {3, &M::playerInfo},
                                                                                 {4, &M::packageItem},
                                                                             });
    return info;
}

const MessageInfo& ZevLegionBossItem::Info()
{
    using M = ZevLegionBossItem;
    static const MessageInfo info = Describe<M>("ZevLegionBossItem", {
                                                                         {1, &M::bossId},
                                                                         {2, &M::level},
                                                                         {3, &M::isActive},
                                                                         {4, &M::leaveTime},
                                                                         {5, &M::totalLife},
                                                                         {6, &M::leaveLife},
                                                                         {7, &M::myRank},
                                                                         {8, &M::myHurt},
                                                                         {9, &M::players},
                                                                         {10, &M::rewards},
                                                                         {11, &M::leaveCount},
                                                                         {12, &M::totalCount},
                                                                         {13, &M::formation},
                                                                     });
    return info;
}

const MessageInfo& ZevLegionBoss::Info()
{
    using M = ZevLegionBoss;
    static const MessageInfo info = Describe<M>("ZevLegionBoss", {
                                                                     {1, &M::bosses},
                                                                     {2, &M::rankRewards},
                                                                 });
    return info;
}

const MessageInfo& ZevActiveLegionBossReq::Info()
{
    using M = ZevActiveLegionBossReq;
    static const MessageInfo info = Describe<M>("ZevActiveLegionBossReq", {
                                                                              {1, &M::legionId},
                                                                              {2, &M::bossId},
                                                                          });
    return info;
}

const MessageInfo& ZevActiveLegionBossResp::Info()
{
    using M = ZevActiveLegionBossResp;
    static const MessageInfo info = Describe<M>("ZevActiveLegionBossResp", {
                                                                               {1, &M::status},
                                                                               {2, &M::legionBossItem},
                                                                           });
    return info;
}

const MessageInfo& ZevReloadLegionBossItemReq::Info()
{
    using M = ZevReloadLegionBossItemReq;
    static const MessageInfo info = Describe<M>("ZevReloadLegionBossItemReq", {
                                                                                  {1, &M::legionId},
                                                                                  {2, &M::bossId},
                                                                              });
    return info;
}

const MessageInfo& ZevLegionBossBattleEndReq::Info()
{
    using M = ZevLegionBossBattleEndReq;
    static const MessageInfo info = Describe<M>("ZevLegionBossBattleEndReq", {
                                                                                 {1, &M::legionId},
                                                                                 {2, &M::bossId},
                                                                                 {3, &M::hurt},
                                                                             });
    return info;
}

const MessageInfo& ZevLegionBossBattleEndResp::Info()
{
    using M = ZevLegionBossBattleEndResp;
    static const MessageInfo info = Describe<M>("ZevLegionBossBattleEndResp", {
                                                                                  {1, &M::status},
                                                                                  {2, &M::totalHurt},
                                                                                  {3, &M::playerInfo},
                                                                                  {4, &M::silver},
                                                                                  {5, &M::jt},
                                                                                  {6, &M::lastAttackNickName},
                                                                              });
    return info;
}

const MessageInfo& ZevLegionWarReq::Info()
{
    using M = ZevLegionWarReq;
    static const MessageInfo info = Describe<M>("ZevLegionWarReq", {
                                                                       {1, &M::legionId},
                                                                   });
    return info;
}

const MessageInfo& ZevLegionWarSchedule::Info()
{
    using M = ZevLegionWarSchedule;
    static const MessageInfo info = Describe<M>("ZevLegionWarSchedule", {
                                                                            {1, &M::round},
                                                                            {2, &M::step},
                                                                            {3, &M::startTimeStr},
                                                                            {4, &M::win},
                                                                            {5, &M::zone},
                                                                            {6, &M::legionName},
                                                                        });
    return info;
}

const MessageInfo& ZevLegionWarStepTime::Info()
{
    using M = ZevLegionWarStepTime;
    static const MessageInfo info = Describe<M>("ZevLegionWarStepTime", {
                                                                            {1, &M::step},
                                                                            {2, &M::startTimeStr},
                                                                        });
    return info;
}

const MessageInfo& ZevLegionWarScheduleResp::Info()
{
    using M = ZevLegionWarScheduleResp;
    static const MessageInfo info = Describe<M>("ZevLegionWarScheduleResp", {
                                                                                {1, &M::schedules},
                                                                                {2, &M::stepTimes},
                                                                                {3, &M::leaveTime},
                                                                                {4, &M::leaveFightTime},
                                                                                {5, &M::leaveRegisterTime},
                                                                            });
    return info;
}

const MessageInfo& ZevLegionWarPosDetail::Info()
{
    using M = ZevLegionWarPosDetail;
    static const MessageInfo info = Describe<M>("ZevLegionWarPosDetail", {
                                                                             {1, &M::pos},
                                                                             {2, &M::totalAttackCount},
                                                                             {3, &M::totalDefenseCount},
                                                                             {4, &M::leaveAttackCount},
                                                                             {5, &M::leaveDefenseCount},
                                                                             {6, &M::aliveAttackWuJiangCount},
                                                                             {7, &M::aliveDefenseWuJiangCount},
                                                                         });
    return info;
}

const MessageInfo& ZevLegionWarLegionDetail::Info()
{
    using M = ZevLegionWarLegionDetail;
    static const MessageInfo info = Describe<M>("ZevLegionWarLegionDetail", {
                                                                                {1, &M::zone},
                                                                                {2, &M::legionName},
                                                                                {3, &M::level},
                                                                                {4, &M::icon},
                                                                                {5, &M::score},
                                                                                {6, &M::posDetails},
                                                                            });
    return info;
}

const MessageInfo& ZevLegionWarFormation::Info()
{
    using M = ZevLegionWarFormation;
    static const MessageInfo info = Describe<M>("ZevLegionWarFormation", {
                                                                             {1, &M::pos},
                                                                             {2, &M::formation},
                                                                         });
    return info;
}

const MessageInfo& ZevLegionWarWuJiangBase::Info()
{
    using M = ZevLegionWarWuJiangBase;
    static const MessageInfo info = Describe<M>("ZevLegionWarWuJiangBase", {
                                                                               {1, &M::name},
                                                                               {2, &M::star},
                                                                               {3, &M::breakLevel},
                                                                               {4, &M::level},
                                                                               {5, &M::fight},
                                                                           });
    return info;
}

const MessageInfo& ZevLegionWarMemberFormation::Info()
{
    using M = ZevLegionWarMemberFormation;
    static const MessageInfo info = Describe<M>("ZevLegionWarMemberFormation", {
                                                                                   {1, &M::nickName},
                                                                                   {2, &M::pos},
                                                                                   {3, &M::wuJiangs},
                                                                                   {4, &M::wiseskillDatas},
                                                                               });
    return info;
}

const MessageInfo& ZevLegionWarAllFormation::Info()
{
    using M = ZevLegionWarAllFormation;
    static const MessageInfo info = Describe<M>("ZevLegionWarAllFormation", {
                                                                                {1, &M::myformations},
                                                                                {2, &M::allMemberFormations},
                                                                            });
    return info;
}

const MessageInfo& ZevInitLegionWarResp::Info()
{
    using M = ZevInitLegionWarResp;
    static const MessageInfo info = Describe<M>("ZevInitLegionWarResp", {
                                                                            {1, &M::allFormation},
                                                                            {2, &M::schedule},
                                                                            {3, &M::myLegionDetail},
                                                                            {4, &M::enemyLegionDetail},
                                                                            {5, &M::step},
                                                                            {6, &M::registered},
                                                                            {7, &M::winCount},
                                                                            {8, &M::matched},
                                                                            {9, &M::canFight},
                                                                        });
    return info;
}

const MessageInfo& ZevLegionWarRegisterResp::Info()
{
    using M = ZevLegionWarRegisterResp;
    static const MessageInfo info = Describe<M>("ZevLegionWarRegisterResp", {
                                                                                {1, &M::status},
                                                                            });
    return info;
}

const MessageInfo& ZevLegionWarChangeFormationReq::Info()
{
    using M = ZevLegionWarChangeFormationReq;
    static const MessageInfo info = Describe<M>("ZevLegionWarChangeFormationReq", {
                                                                                      {1, &M::legionId},
                                                                                      {2, &M::formations},
                                                                                  });
    return info;
}

const MessageInfo& ZevLegionWarChangeFormationResp::Info()
{
    using M = ZevLegionWarChangeFormationResp;
    static const MessageInfo info = Describe<M>("ZevLegionWarChangeFormationResp", {
                                                                                       {1, &M::allFormation},
                                                                                       {2, &M::myLegionDetail},
                                                                                       {3, &M::status},
                                                                                   });
    return info;
}

const MessageInfo& ZevLegionWarTeamWuJiang::Info()
{
    using M = ZevLegionWarTeamWuJiang;
    static const MessageInfo info = Describe<M>("ZevLegionWarTeamWuJiang", {
                                                                               {1, &M::name},
                                                                               {2, &M::fight},
                                                                               {3, &M::star},
                                                                               {4, &M::breakLevel},
                                                                               {5, &M::level},
                                                                               {6, &M::isDead},
                                                                               {7, &M::life},
                                                                               {8, &M::totalLife},
                                                                           });
    return info;
}

const MessageInfo& ZevLegionWarTeam::Info()
{
    using M = ZevLegionWarTeam;
    static const MessageInfo info = Describe<M>("ZevLegionWarTeam", {
                                                                        {1, &M::pos},
                                                                        {2, &M::formationName},
                                                                        {3, &M::playerId},
                                                                        {4, &M::nickName},
                                                                        {5, &M::headTexture},
                                                                        {6, &M::leaveFightTime},
                                                                        {7, &M::attackPlayerId},
                                                                        {8, &M::attackNickName},
                                                                        {9, &M::showWuJiang},
                                                                        {10, &M::wuJiangs},
                                                                        {11, &M::wiseskillDatas},
                                                                        {12, &M::bossID},
                                                                    });
    return info;
}

const MessageInfo& ZevLegionWarAllTeam::Info()
{
    using M = ZevLegionWarAllTeam;
    static const MessageInfo info = Describe<M>("ZevLegionWarAllTeam", {
                                                                           {1, &M::myTeams},
                                                                           {2, &M::enemyTeams},
                                                                       });
    return info;
}

const MessageInfo& ZevRefreshLegionDetailResp::Info()
{
    using M = ZevRefreshLegionDetailResp;
    static const MessageInfo info = Describe<M>("ZevRefreshLegionDetailResp", {
                                                                                  {1, &M::myLegionDetail},
                                                                                  {2, &M::enemyLegionDetail},
                                                                                  {3, &M::allTeam},
                                                                              });
    return info;
}

const MessageInfo& ZevStartLegionWarReq::Info()
{
    using M = ZevStartLegionWarReq;
    static const MessageInfo info = Describe<M>("ZevStartLegionWarReq", {
                                                                            {1, &M::legionId},
                                                                            {2, &M::myFormationName},
                                                                            {3, &M::enemyPlayerId},
                                                                            {4, &M::enemyFormationName},
                                                                        });
    return info;
}

const MessageInfo& ZevStartLegionWarResp::Info()
{
    using M = ZevStartLegionWarResp;
    static const MessageInfo info = Describe<M>("ZevStartLegionWarResp", {
                                                                             {1, &M::status},
                                                                             {2, &M::levelInfo},
                                                                             {3, &M::allTeam},
                                                                         });
    return info;
}

const MessageInfo& ZevLegionWarBattleEndReq::Info()
{
    using M = ZevLegionWarBattleEndReq;
    static const MessageInfo info = Describe<M>("ZevLegionWarBattleEndReq", {
                                                                                {1, &M::startReq},
                                                                                {2, &M::isWin},
                                                                                {3, &M::wuJiangs},
                                                                                {4, &M::enemies},
                                                                            });
    return info;
}

const MessageInfo& ZevLegionWarBattleEndResp::Info()
{
    using M = ZevLegionWarBattleEndResp;
    static const MessageInfo info = Describe<M>("ZevLegionWarBattleEndResp", {
                                                                                 {1, &M::status},
                                                                                 {2, &M::isWin},
                                                                                 {3, &M::wuJiangs},
                                                                                 {4, &M::enemies},
                                                                             });
    return info;
}

const MessageInfo& ZevLegionWarFightRecordPlayer::Info()
{
    using M = ZevLegionWarFightRecordPlayer;
    static const MessageInfo info = Describe<M>("ZevLegionWarFightRecordPlayer", {
                                                                                     {1, &M::nickName},
                                                                                     {2, &M::headTexture},
                                                                                     {3, &M::level},
                                                                                     {4, &M::vipLevel},
                                                                                     {5, &M::wuJiangs},
                                                                                 });
    return info;
}

const MessageInfo& ZevLegionWarFightRecord::Info()
{
    using M = ZevLegionWarFightRecord;
    static const MessageInfo info = Describe<M>("ZevLegionWarFightRecord", {
                                                                               {1, &M::isAttack},
                                                                               {2, &M::pos},
                                                                               {3, &M::isWin},
                                                                               {4, &M::time},
                                                                               {5, &M::player},
                                                                               {6, &M::enemy},
                                                                           });
    return info;
}

const MessageInfo& ZevLegionWarFightRecordResp::Info()
{
    using M = ZevLegionWarFightRecordResp;
    static const MessageInfo info = Describe<M>("ZevLegionWarFightRecordResp", {
                                                                                   {1, &M::records},
                                                                               });
    return info;
}

const MessageInfo& ZevLegionWarRankResp::Info()
{
    using M = ZevLegionWarRankResp;
    static const MessageInfo info = Describe<M>("ZevLegionWarRankResp", {
                                                                            {1, &M::items},
                                                                        });
    return info;
}

const MessageInfo& ZevLegionWarRewardItem::Info()
{
    using M = ZevLegionWarRewardItem;
    static const MessageInfo info = Describe<M>("ZevLegionWarRewardItem", {
                                                                              {1, &M::isOurTeam},
                                                                              {2, &M::playerId},
                                                                              {3, &M::nickName},
                                                                              {4, &M::headTexture},
                                                                              {5, &M::killCount},
                                                                              {6, &M::aliveCount},
                                                                              {7, &M::expectedRewards},
                                                                          });
    return info;
}

const MessageInfo& ZevLegionWarRewardResp::Info()
{
    using M = ZevLegionWarRewardResp;
    static const MessageInfo info = Describe<M>("ZevLegionWarRewardResp", {
                                                                              {1, &M::items},
                                                                          });
    return info;
}

void LegionTechInfo::CopyFrom(const Ref<LegionTechInfo>& info)
{
    CopyEveryMember(*this, info);
}

void LegionTechInfo::CopyFrom(Text type_, int32_t level_, double addVal_)
{
    type = std::move(type_);
    level = level_;
    addVal = addVal_;
}

void ZevLegionResearch::CopyFrom(const Ref<ZevLegionResearch>& sou)
{
    CopyEveryMember(*this, sou);
}

void ZevLegionTech::CopyFrom(const Ref<ZevLegionTech>& sou)
{
    CopyEveryMember(*this, sou);
}

void ZevLegionTechResp::UpdateTech(const Ref<ZevLegionTech>& val)
{
    if (!val)
        return;
    for (const auto& tech : techs)
        if (tech && tech->techType == val->techType)
        {
            if (tech != val)
                tech->CopyFrom(val);
            return;
        }
    techs.Add(val);
}

void ZevLegionBossItem::CopyFrom(const Ref<ZevLegionBossItem>& sou)
{
    CopyEveryMember(*this, sou);
}

void ZevLegionBoss::UpdateBossItem(const Ref<ZevLegionBossItem>& item)
{
    if (!item)
        return;
    for (const auto& boss : bosses)
        if (boss && boss->bossId == item->bossId)
        {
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
    uint32_t sum = 0;
    for (const auto& e : list)
        if (e)
            sum += static_cast<uint32_t>((*e).*member);
    return static_cast<int32_t>(sum);
}
} // namespace

int32_t ZevLegionWarLegionDetail::allAttackTeamCount() const
{
    return Sum32(posDetails, &ZevLegionWarPosDetail::totalAttackCount);
}

int32_t ZevLegionWarLegionDetail::allDefenseTeamCount() const
{
    return Sum32(posDetails, &ZevLegionWarPosDetail::totalDefenseCount);
}

void ZevLegionWarLegionDetail::UpdateLegionDetail(const Ref<ZevLegionWarLegionDetail>& detail)
{
    if (!CopySourcePresent(detail.get(), "ZevLegionWarLegionDetail"))
        return;
    score = detail->score;
    posDetails = detail->posDetails;
}

void ZevLegionWarFormation::CopyFrom(const Ref<ZevLegionWarFormation>& sou)
{
    CopyEveryMember(*this, sou);
}

std::string ZevLegionWarTeamWuJiang::ToString() const
{
    return name.str() + "--" + (isDead ? "True" : "False") + "--" + std::to_string(life) + "--" +
           std::to_string(totalLife);
}

int32_t ZevLegionWarTeam::Fight() const
{
    return Sum32(wuJiangs, &ZevLegionWarTeamWuJiang::fight);
}

bool ZevLegionWarTeam::AllDead() const
{
    for (const auto& w : wuJiangs)
        if (w && !w->isDead)
            return false;
    return true;
}

Ref<ZevLegionWarTeamWuJiang> ZevLegionWarTeam::FirstWuJiang() const
{
    return wuJiangs.Count() > 0 ? wuJiangs[0] : nullptr;
}

namespace
{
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
} // namespace
} // namespace zev
