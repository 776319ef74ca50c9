#include "protocol/messages/nation_war_conquest.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"

namespace zev
{
const MessageInfo& ZevZlzyFightLimit::Info()
{
    using M = ZevZlzyFightLimit;
    static const MessageInfo info = Describe<M>("ZevZlzyFightLimit", {
                                                                         {1, &M::totalFightCount},
                                                                         {2, &M::leaveFightCount},
                                                                         {3, &M::isCanBuy},
                                                                         {4, &M::costGold},
                                                                     });
    return info;
}

const MessageInfo& ZevZlzyAttribute::Info()
{
    using M = ZevZlzyAttribute;
    static const MessageInfo info = Describe<M>("ZevZlzyAttribute", {
                                                                        {4, &M::teamPhyAtk},
                                                                        {5, &M::teamMogAtk},
                                                                        {6, &M::teamHp},
                                                                        {7, &M::teamHit},
                                                                        {8, &M::teamDodge},
                                                                        {9, &M::teamCrit},
                                                                        {10, &M::teamPhyAtkPercent},
                                                                        {11, &M::teamMogAtkPercent},
                                                                        {12, &M::teamHpPercent},
                                                                        {13, &M::atkShu},
                                                                        {14, &M::defShu},
                                                                        {15, &M::atkWei},
                                                                        {16, &M::defWei},
                                                                        {17, &M::atkWu},
                                                                        {18, &M::defWu},
                                                                        {19, &M::atkQun},
                                                                        {20, &M::defQun},
                                                                        {21, &M::defBao},
                                                                    });
    return info;
}

const MessageInfo& ZevWujiangTeamInfo::Info()
{
    using M = ZevWujiangTeamInfo;
    static const MessageInfo info = Describe<M>("ZevWujiangTeamInfo", {
                                                                          {1, &M::citySid},
                                                                          {2, &M::countryId},
                                                                          {3, &M::wuJiangTeamAttribute},
                                                                          {4, &M::currentJiangLing},
                                                                          {5, &M::neddJiangLing},
                                                                          {6, &M::nextWuJiangTeamAttribute},
                                                                      });
    return info;
}

void ZevWujiangTeamInfo::CopyFrom(const Ref<ZevWujiangTeamInfo>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& ZevState::Info()
{
    using M = ZevState;
    static const MessageInfo info = Describe<M>("ZevState", {
                                                                {1, &M::id},
                                                                {2, &M::name},
                                                                {3, &M::begin},
                                                                {4, &M::headLevelSid},
                                                                {5, &M::nextSid},
                                                                {6, &M::banCountry},
                                                                {7, &M::vipLevel},
                                                            });
    return info;
}

const MessageInfo& ZevCity::Info()
{
    using M = ZevCity;
    static const MessageInfo info = Describe<M>("ZevCity", {
                                                               {1, &M::id},
                                                               {2, &M::name},
                                                               {3, &M::begin},
                                                               {4, &M::stateSid},
                                                               {5, &M::nextSid},
                                                           });
    return info;
}

const MessageInfo& ZevConquerConfigInfo::Info()
{
    using M = ZevConquerConfigInfo;
    static const MessageInfo info = Describe<M>("ZevConquerConfigInfo", {
                                                                            {1, &M::states},
                                                                            {2, &M::cities},
                                                                        });
    return info;
}

const MessageInfo& ZevBarrierDso::Info()
{
    using M = ZevBarrierDso;
    static const MessageInfo info = Describe<M>("ZevBarrierDso", {
                                                                     {1, &M::barrierSid},
                                                                     {2, &M::isPass},
                                                                     {3, &M::lastGetAwardTime},
                                                                 });
    return info;
}

const MessageInfo& ZevCityDso::Info()
{
    using M = ZevCityDso;
    static const MessageInfo info = Describe<M>("ZevCityDso", {
                                                                  {1, &M::citySid},
                                                                  {2, &M::isPass},
                                                                  {3, &M::show},
                                                                  {4, &M::wuJiangName},
                                                                  {5, &M::titleLevel},
                                                                  {6, &M::barrierDso},
                                                                  {7, &M::difficultyCityAwards},
                                                              });
    return info;
}

const MessageInfo& ZevStateDso::Info()
{
    using M = ZevStateDso;
    static const MessageInfo info = Describe<M>("ZevStateDso", {
                                                                   {1, &M::stateSid},
                                                                   {2, &M::currentLevel},
                                                                   {3, &M::currentBoom},
                                                                   {4, &M::currentAward},
                                                                   {5, &M::isPass},
                                                                   {6, &M::show},
                                                                   {7, &M::cityInfos},
                                                                   {10, &M::stateArrtributeSid},
                                                                   {11, &M::addBoomSpeed},
                                                                   {12, &M::difficultyStateAwards},
                                                                   {13, &M::difficulty},
                                                               });
    return info;
}

const MessageInfo& ZevStateUp::Info()
{
    using M = ZevStateUp;
    static const MessageInfo info = Describe<M>("ZevStateUp", {
                                                                  {1, &M::id},
                                                                  {2, &M::name},
                                                                  {3, &M::needBoom},
                                                                  {4, &M::outResource},
                                                                  {5, &M::awardMax},
                                                              });
    return info;
}

const MessageInfo& ZevStateAttribute::Info()
{
    using M = ZevStateAttribute;
    static const MessageInfo info = Describe<M>("ZevStateAttribute", {
                                                                         {1, &M::id},
                                                                         {2, &M::name},
                                                                         {3, &M::stateSid},
                                                                         {4, &M::titleSid},
                                                                         {5, &M::atkShu},
                                                                         {6, &M::defShu},
                                                                         {7, &M::atkWei},
                                                                         {8, &M::defWei},
                                                                         {9, &M::atkWu},
                                                                         {10, &M::defWu},
                                                                         {11, &M::atkQun},
                                                                         {12, &M::defQun},
                                                                         {13, &M::defBao},
                                                                     });
    return info;
}

const MessageInfo& ZevStateFull::Info()
{
    using M = ZevStateFull;
    static const MessageInfo info = Describe<M>("ZevStateFull", {
                                                                    {1, &M::stateDeo},
                                                                    {2, &M::stateUp},
                                                                    {3, &M::stateAttribute, field::Absent},
                                                                });
    return info;
}

const MessageInfo& ZevConquerSummaryInfo::Info()
{
    using M = ZevConquerSummaryInfo;
    static const MessageInfo info = Describe<M>("ZevConquerSummaryInfo", {
                                                                             {1, &M::states},
                                                                             {2, &M::capacity},
                                                                             {3, &M::fightLimit},
                                                                             {4, &M::time},
                                                                         });
    return info;
}

const MessageInfo& ZevReqZlzyStateShow::Info()
{
    using M = ZevReqZlzyStateShow;
    static const MessageInfo info = Describe<M>("ZevReqZlzyStateShow", {
                                                                           {1, &M::stateSid},
                                                                           {2, &M::citySid},
                                                                       });
    return info;
}

const MessageInfo& ZevRespZlzyStateShow::Info()
{
    using M = ZevRespZlzyStateShow;
    static const MessageInfo info = Describe<M>("ZevRespZlzyStateShow", {
                                                                            {1, &M::success},
                                                                        });
    return info;
}

const MessageInfo& ZevReqStateUpLevel::Info()
{
    using M = ZevReqStateUpLevel;
    static const MessageInfo info = Describe<M>("ZevReqStateUpLevel", {
                                                                          {1, &M::stateSid},
                                                                      });
    return info;
}

const MessageInfo& ZevRespStateUpLevel::Info()
{
    using M = ZevRespStateUpLevel;
    static const MessageInfo info = Describe<M>("ZevRespStateUpLevel", {
                                                                           {1, &M::success},
                                                                           {2, &M::stateFull},
                                                                       });
    return info;
}

const MessageInfo& ZevBarrierInfoReq::Info()
{
    using M = ZevBarrierInfoReq;
    static const MessageInfo info = Describe<M>("ZevBarrierInfoReq", {
                                                                         {1, &M::StateID},
                                                                         {2, &M::cityID},
                                                                         {3, &M::difficulty},
                                                                     });
    return info;
}

const MessageInfo& ZevBarrier::Info()
{
    using M = ZevBarrier;
    static const MessageInfo info = Describe<M>("ZevBarrier", {
                                                                  {1, &M::id},
                                                                  {2, &M::name},
                                                                  {3, &M::begin},
                                                                  {4, &M::citySid},
                                                                  {5, &M::difficulty},
                                                                  {6, &M::nextSid},
                                                              });
    return info;
}

const MessageInfo& ZevBarrierItem::Info()
{
    using M = ZevBarrierItem;
    static const MessageInfo info = Describe<M>("ZevBarrierItem", {
                                                                      {1, &M::barrierSid},
                                                                      {2, &M::power},
                                                                      {3, &M::dropItems},
                                                                  });
    return info;
}

const MessageInfo& ZevBarrierInfoResp::Info()
{
    using M = ZevBarrierInfoResp;
    static const MessageInfo info = Describe<M>("ZevBarrierInfoResp", {
                                                                          {1, &M::barriersStatus},
                                                                          {2, &M::barriers},
                                                                          {3, &M::barrierItems},
                                                                          {4, &M::fightLimit},
                                                                      });
    return info;
}

const MessageInfo& ZevreqConquerBattleBegin::Info()
{
    using M = ZevreqConquerBattleBegin;
    static const MessageInfo info = Describe<M>("ZevreqConquerBattleBegin", {
                                                                                {1, &M::stateId},
                                                                                {2, &M::citySid},
                                                                                {3, &M::barrierSid},
                                                                                {4, &M::wuJiangs},
                                                                                {5, &M::wiseSkillIds},
                                                                                {6, &M::bossID},
                                                                            });
    return info;
}

const MessageInfo& ZevReqConquerBattleEnd::Info()
{
    using M = ZevReqConquerBattleEnd;
    static const MessageInfo info = Describe<M>("ZevReqConquerBattleEnd", {
                                                                              {1, &M::stateId},
                                                                              {2, &M::citySid},
                                                                              {3, &M::barrierSid},
                                                                              {4, &M::isWin},
                                                                              {5, &M::actionPlayerCount},
                                                                              {6, &M::killWuJiangs, field::Absent},
                                                                              {7, &M::duration},
                                                                          });
    return info;
}

const MessageInfo& ZevRespConquerBattleEnd::Info()
{
    using M = ZevRespConquerBattleEnd;
    static const MessageInfo info = Describe<M>("ZevRespConquerBattleEnd", {
                                                                               {1, &M::validation},
                                                                               {2, &M::powEnough},
                                                                               {3, &M::stateStatus},
                                                                               {4, &M::battleEndResp},
                                                                           });
    return info;
}

const MessageInfo& ZevReqStateGetAward::Info()
{
    using M = ZevReqStateGetAward;
    static const MessageInfo info = Describe<M>("ZevReqStateGetAward", {
                                                                           {1, &M::stateSid},
                                                                           {2, &M::isAll},
                                                                       });
    return info;
}

const MessageInfo& ZevRespStateGetAward::Info()
{
    using M = ZevRespStateGetAward;
    static const MessageInfo info = Describe<M>("ZevRespStateGetAward", {
                                                                            {1, &M::success},
                                                                            {2, &M::getAwardCount},
                                                                        });
    return info;
}

const MessageInfo& ZevReqStatePassAwardInfo::Info()
{
    using M = ZevReqStatePassAwardInfo;
    static const MessageInfo info = Describe<M>("ZevReqStatePassAwardInfo", {
                                                                                {1, &M::stateSid},
                                                                            });
    return info;
}

const MessageInfo& ZevStateAward::Info()
{
    using M = ZevStateAward;
    static const MessageInfo info = Describe<M>("ZevStateAward", {
                                                                     {1, &M::id},
                                                                     {2, &M::name},
                                                                     {3, &M::stateSid},
                                                                     {4, &M::difficlty},
                                                                     {5, &M::awardId},
                                                                     {6, &M::num},
                                                                 });
    return info;
}

const MessageInfo& ZevCityAward::Info()
{
    using M = ZevCityAward;
    static const MessageInfo info = Describe<M>("ZevCityAward", {
                                                                    {1, &M::id},
                                                                    {2, &M::name},
                                                                    {3, &M::citySid},
                                                                    {4, &M::difficlty},
                                                                    {5, &M::awardId},
                                                                    {6, &M::num},
                                                                });
    return info;
}

const MessageInfo& ZevDifficultyStateAward::Info()
{
    using M = ZevDifficultyStateAward;
    static const MessageInfo info = Describe<M>("ZevDifficultyStateAward", {
                                                                               {1, &M::difficulty},
                                                                               {2, &M::stateAwardCanGet},
                                                                               {3, &M::stateAward},
                                                                               {4, &M::cityAwards},
                                                                               {5, &M::cityAwardsCanGet},
                                                                           });
    return info;
}

const MessageInfo& ZevRespStatePassAwardInfo::Info()
{
    using M = ZevRespStatePassAwardInfo;
    static const MessageInfo info = Describe<M>("ZevRespStatePassAwardInfo", {
                                                                                 {1, &M::difficultyStateAwards},
                                                                             });
    return info;
}

const MessageInfo& ZevReqGetStatePassAward::Info()
{
    using M = ZevReqGetStatePassAward;
    static const MessageInfo info = Describe<M>("ZevReqGetStatePassAward", {
                                                                               {1, &M::stateSid},
                                                                               {2, &M::difficulty},
                                                                               {3, &M::citySid},
                                                                           });
    return info;
}

const MessageInfo& ZevRespGetStatePassAward::Info()
{
    using M = ZevRespGetStatePassAward;
    static const MessageInfo info = Describe<M>("ZevRespGetStatePassAward", {
                                                                                {1, &M::success},
                                                                                {2, &M::difficultyStateAwards},
                                                                                {3, &M::itemsInfo},
                                                                                {4, &M::wujiangs},
                                                                                {5, &M::playerInfo},
                                                                            });
    return info;
}

const MessageInfo& ZevConquerRank::Info()
{
    using M = ZevConquerRank;
    static const MessageInfo info = Describe<M>("ZevConquerRank", {
                                                                      {1, &M::playerId},
                                                                      {2, &M::playerName},
                                                                      {3, &M::zoneId},
                                                                      {4, &M::zoneName},
                                                                      {5, &M::headTexture},
                                                                      {6, &M::capacity},
                                                                      {7, &M::rank},
                                                                      {8, &M::level},
                                                                      {9, &M::breakLevel},
                                                                  });
    return info;
}

const MessageInfo& ZevRespZlzyRankInfo::Info()
{
    using M = ZevRespZlzyRankInfo;
    static const MessageInfo info = Describe<M>("ZevRespZlzyRankInfo", {
                                                                           {1, &M::success},
                                                                           {2, &M::capacity},
                                                                           {3, &M::rank},
                                                                           {4, &M::playerRankInfos},
                                                                       });
    return info;
}

const MessageInfo& ZevWujiangTeamInfoResp::Info()
{
    using M = ZevWujiangTeamInfoResp;
    static const MessageInfo info = Describe<M>("ZevWujiangTeamInfoResp", {
                                                                              {1, &M::WujiangTeamInfos},
                                                                          });
    return info;
}

const MessageInfo& ZevReqWujiangUpTitle::Info()
{
    using M = ZevReqWujiangUpTitle;
    static const MessageInfo info = Describe<M>("ZevReqWujiangUpTitle", {
                                                                            {1, &M::wujiangName},
                                                                        });
    return info;
}

const MessageInfo& ZevRespWujiangUpTitle::Info()
{
    using M = ZevRespWujiangUpTitle;
    static const MessageInfo info = Describe<M>("ZevRespWujiangUpTitle", {
                                                                             {1, &M::success},
                                                                             {2, &M::wujiangTeamInfo},
                                                                             {3, &M::wujiangs},
                                                                             {4, &M::wujiangdetial},
                                                                         });
    return info;
}

const MessageInfo& ZevReqAppointedManager::Info()
{
    using M = ZevReqAppointedManager;
    static const MessageInfo info = Describe<M>("ZevReqAppointedManager", {
                                                                              {1, &M::stateSid},
                                                                              {2, &M::citySid},
                                                                              {3, &M::wujiangName},
                                                                          });
    return info;
}

const MessageInfo& ZevRespAppointedManager::Info()
{
    using M = ZevRespAppointedManager;
    static const MessageInfo info = Describe<M>("ZevRespAppointedManager", {
                                                                               {1, &M::result},
                                                                               {2, &M::stateDso},
                                                                           });
    return info;
}

const MessageInfo& ZevQuickAppointReq::Info()
{
    using M = ZevQuickAppointReq;
    static const MessageInfo info = Describe<M>("ZevQuickAppointReq", {
                                                                          {1, &M::isAppoint},
                                                                          {2, &M::stateId},
                                                                      });
    return info;
}

const MessageInfo& ZevGoldLookFor::Info()
{
    using M = ZevGoldLookFor;
    static const MessageInfo info = Describe<M>("ZevGoldLookFor", {
                                                                      {1, &M::leaveCount},
                                                                      {2, &M::totalCount},
                                                                      {3, &M::needGold},
                                                                  });
    return info;
}

const MessageInfo& ZevSpendMat::Info()
{
    using M = ZevSpendMat;
    static const MessageInfo info = Describe<M>("ZevSpendMat", {
                                                                   {1, &M::name},
                                                                   {2, &M::needCount},
                                                                   {3, &M::hours},
                                                               });
    return info;
}

const MessageInfo& ZevSilverLookFor::Info()
{
    using M = ZevSilverLookFor;
    static const MessageInfo info = Describe<M>("ZevSilverLookFor", {
                                                                        {1, &M::lookForStatus},
                                                                        {2, &M::needSiliver},
                                                                        {3, &M::nextRecoverTime},
                                                                        {4, &M::visitStateID},
                                                                        {5, &M::nextVisitStateID},
                                                                        {6, &M::horesSpend},
                                                                        {7, &M::playerInfo},
                                                                    });
    return info;
}

const MessageInfo& ZevInitConquerLookFor::Info()
{
    using M = ZevInitConquerLookFor;
    static const MessageInfo info = Describe<M>("ZevInitConquerLookFor", {
                                                                             {1, &M::goldLookFor},
                                                                             {2, &M::silverLookFor},
                                                                         });
    return info;
}

const MessageInfo& ZevrespTianziLookFor::Info()
{
    using M = ZevrespTianziLookFor;
    static const MessageInfo info = Describe<M>("ZevrespTianziLookFor", {
                                                                            {1, &M::status},
                                                                            {2, &M::goldLookFor},
                                                                            {3, &M::rewards},
                                                                            {4, &M::infos},
                                                                            {5, &M::packageItems},
                                                                            {6, &M::playerInfo},
                                                                        });
    return info;
}

const MessageInfo& ZevReqUpToSilverLookFor::Info()
{
    using M = ZevReqUpToSilverLookFor;
    static const MessageInfo info = Describe<M>("ZevReqUpToSilverLookFor", {
                                                                               {1, &M::hour},
                                                                               {2, &M::spendMat},
                                                                           });
    return info;
}

const MessageInfo& ZevRespUpToSilverLookFor::Info()
{
    using M = ZevRespUpToSilverLookFor;
    static const MessageInfo info = Describe<M>("ZevRespUpToSilverLookFor", {
                                                                                {1, &M::silverLookFor},
                                                                                {2, &M::gold},
                                                                                {3, &M::item},
                                                                            });
    return info;
}

const MessageInfo& ZevRespLingDiLookForReward::Info()
{
    using M = ZevRespLingDiLookForReward;
    static const MessageInfo info = Describe<M>("ZevRespLingDiLookForReward", {
                                                                                  {1, &M::status},
                                                                                  {2, &M::silverLookFor},
                                                                                  {3, &M::rewards},
                                                                                  {4, &M::infos},
                                                                                  {5, &M::packageItems},
                                                                                  {6, &M::playerInfo},
                                                                              });
    return info;
}

const MessageInfo& ZevRandomEventItem::Info()
{
    using M = ZevRandomEventItem;
    static const MessageInfo info = Describe<M>("ZevRandomEventItem", {
                                                                          {1, &M::posID},
                                                                          {2, &M::type},
                                                                          {3, &M::questionID},
                                                                          {4, &M::rewards},
                                                                      });
    return info;
}

const MessageInfo& ZevRespRandomEventItem::Info()
{
    using M = ZevRespRandomEventItem;
    static const MessageInfo info = Describe<M>("ZevRespRandomEventItem", {
                                                                              {1, &M::nextTime},
                                                                              {2, &M::randomEventList},
                                                                          });
    return info;
}

const MessageInfo& ZevReqRandomEventQuestion::Info()
{
    using M = ZevReqRandomEventQuestion;
    static const MessageInfo info = Describe<M>("ZevReqRandomEventQuestion", {
                                                                                 {1, &M::posID},
                                                                                 {2, &M::type},
                                                                                 {3, &M::questionID},
                                                                                 {4, &M::answerID},
                                                                             });
    return info;
}

const MessageInfo& ZevRespRandomEventQuestion::Info()
{
    using M = ZevRespRandomEventQuestion;
    static const MessageInfo info = Describe<M>("ZevRespRandomEventQuestion", {
                                                                                  {1, &M::isCorrect},
                                                                                  {2, &M::randomEventItem},
                                                                                  {3, &M::rewards},
                                                                                  {4, &M::infos},
                                                                                  {5, &M::packageItems},
                                                                                  {6, &M::playerInfo},
                                                                              });
    return info;
}

const MessageInfo& ZevReqRandomEventReward::Info()
{
    using M = ZevReqRandomEventReward;
    static const MessageInfo info = Describe<M>("ZevReqRandomEventReward", {
                                                                               {1, &M::posID},
                                                                               {2, &M::type},
                                                                           });
    return info;
}

const MessageInfo& ZevRespRandomEventReward::Info()
{
    using M = ZevRespRandomEventReward;
    static const MessageInfo info = Describe<M>("ZevRespRandomEventReward", {
                                                                                {1, &M::success},
                                                                                {2, &M::randomEventItem},
                                                                                {3, &M::rewards},
                                                                                {4, &M::infos},
                                                                                {5, &M::packageItems},
                                                                                {6, &M::playerInfo},
                                                                            });
    return info;
}

void ZevStateDso::CopyFrom(const Ref<ZevStateDso>& sou)
{
    CopyEveryMember(*this, sou);
}

void ZevStateUp::CopyFrom(const Ref<ZevStateUp>& sou)
{
    CopyEveryMember(*this, sou);
}

void ZevGoldLookFor::CopyFrom(const Ref<ZevGoldLookFor>& sou)
{
    CopyEveryMember(*this, sou);
}

void ZevSilverLookFor::CopyFrom(const Ref<ZevSilverLookFor>& sou)
{
    CopyEveryMember(*this, sou);
}

void ZevRandomEventItem::CopyFrom(const Ref<ZevRandomEventItem>& sou)
{
    CopyEveryMember(*this, sou);
}

namespace
{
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
} // namespace
} // namespace zev
