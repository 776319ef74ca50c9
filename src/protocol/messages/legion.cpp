#include "protocol/messages/legion.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"

namespace zev
{
const MessageInfo& ZevLegion::Info()
{
    using M = ZevLegion;
    static const MessageInfo info = Describe<M>("ZevLegion", {
                                                                 {1, &M::id},
                                                                 {2, &M::name},
                                                                 {3, &M::level},
                                                                 {4, &M::member},
                                                                 {5, &M::maxMember},
                                                                 {6, &M::cheifId},
                                                                 {7, &M::cheifName},
                                                             });
    return info;
}

const MessageInfo& ZevLegionInfo::Info()
{
    using M = ZevLegionInfo;
    static const MessageInfo info = Describe<M>("ZevLegionInfo", {
                                                                     {1, &M::id},
                                                                     {2, &M::name},
                                                                     {3, &M::flag},
                                                                     {4, &M::member},
                                                                     {5, &M::maxMember},
                                                                     {6, &M::needLevel},
                                                                     {7, &M::level},
                                                                     {8, &M::maxLevel},
                                                                     {9, &M::currentExp},
                                                                     {10, &M::nextExp},
                                                                     {11, &M::declaration},
                                                                     {12, &M::hasApply},
                                                                     {13, &M::donate1SilverCount},
                                                                     {14, &M::donate1Val},
                                                                     {15, &M::donate2SilverCount},
                                                                     {16, &M::donate2Val},
                                                                     {17, &M::donate3GoldCount},
                                                                     {18, &M::donate3Val},
                                                                     {19, &M::hasSendMail},
                                                                     {20, &M::addLegionCond},
                                                                     {21, &M::donate1Exp},
                                                                     {22, &M::donate2Exp},
                                                                     {23, &M::donate3Exp},
                                                                     {24, &M::dailyLimitExp},
                                                                 });
    return info;
}

const MessageInfo& ZevLegionDetail::Info()
{
    using M = ZevLegionDetail;
    static const MessageInfo info = Describe<M>("ZevLegionDetail", {
                                                                       {1, &M::legion},
                                                                       {2, &M::needLevel},
                                                                       {3, &M::cond},
                                                                       {4, &M::flag},
                                                                       {5, &M::declaration},
                                                                   });
    return info;
}

const MessageInfo& ZevPacket::Info()
{
    using M = ZevPacket;
    static const MessageInfo info = Describe<M>("ZevPacket", {
                                                                 {1, &M::id},
                                                             });
    return info;
}

const MessageInfo& ZevLegionMember::Info()
{
    using M = ZevLegionMember;
    static const MessageInfo info = Describe<M>("ZevLegionMember", {
                                                                       {1, &M::playerId},
                                                                       {2, &M::nickName},
                                                                       {3, &M::level},
                                                                       {4, &M::memberType},
                                                                       {5, &M::loginTime},
                                                                       {6, &M::headTexture},
                                                                       {7, &M::packets},
                                                                       {8, &M::todayDonate},
                                                                       {9, &M::weekDonate},
                                                                   });
    return info;
}

const MessageInfo& ZevSelfInfo::Info()
{
    using M = ZevSelfInfo;
    static const MessageInfo info = Describe<M>("ZevSelfInfo", {
                                                                   {1, &M::enableBattle},
                                                                   {2, &M::enableBoss},
                                                                   {3, &M::enableStore},
                                                                   {4, &M::enableDonate},
                                                                   {5, &M::enableTech},
                                                                   {6, &M::memberType},
                                                                   {7, &M::hasDonate},
                                                                   {8, &M::todayDonate},
                                                                   {9, &M::todayBattleCount},
                                                                   {10, &M::maxBattleCount},
                                                               });
    return info;
}

const MessageInfo& ZevAddLegionInfo::Info()
{
    using M = ZevAddLegionInfo;
    static const MessageInfo info = Describe<M>("ZevAddLegionInfo", {
                                                                        {1, &M::maxApplyCount},
                                                                        {2, &M::appliedIds},
                                                                        {3, &M::legionId},
                                                                        {4, &M::legionName},
                                                                        {5, &M::createMoney},
                                                                    });
    return info;
}

const MessageInfo& ZevApplyRecord::Info()
{
    using M = ZevApplyRecord;
    static const MessageInfo info = Describe<M>("ZevApplyRecord", {
                                                                      {1, &M::playerId},
                                                                      {2, &M::nickName},
                                                                      {3, &M::level},
                                                                      {4, &M::headTexture},
                                                                  });
    return info;
}

const MessageInfo& IsInLegionResp::Info()
{
    using M = IsInLegionResp;
    static const MessageInfo info = Describe<M>("IsInLegionResp", {
                                                                      {1, &M::isInLegion},
                                                                      {2, &M::legionId},
                                                                  });
    return info;
}

const MessageInfo& ZevInitLegionInfo::Info()
{
    using M = ZevInitLegionInfo;
    static const MessageInfo info = Describe<M>("ZevInitLegionInfo", {
                                                                         {1, &M::legionInfo},
                                                                         {2, &M::selfInfo},
                                                                         {3, &M::members},
                                                                         {4, &M::myInfo},
                                                                     });
    return info;
}

const MessageInfo& ZevAddLegionResp::Info()
{
    using M = ZevAddLegionResp;
    static const MessageInfo info = Describe<M>("ZevAddLegionResp", {
                                                                        {1, &M::legions},
                                                                        {2, &M::legionInfo},
                                                                        {3, &M::detail},
                                                                    });
    return info;
}

const MessageInfo& ZevInitLegionResp::Info()
{
    using M = ZevInitLegionResp;
    static const MessageInfo info = Describe<M>("ZevInitLegionResp", {
                                                                         {1, &M::isLegion},
                                                                         {2, &M::addLegion},
                                                                         {3, &M::legionInfo},
                                                                         {4, &M::remainingTime},
                                                                     });
    return info;
}

const MessageInfo& ZevLegionDetailReq::Info()
{
    using M = ZevLegionDetailReq;
    static const MessageInfo info = Describe<M>("ZevLegionDetailReq", {
                                                                          {1, &M::legionId},
                                                                      });
    return info;
}

const MessageInfo& ZevLegionDetailResp::Info()
{
    using M = ZevLegionDetailResp;
    static const MessageInfo info = Describe<M>("ZevLegionDetailResp", {
                                                                           {1, &M::detail},
                                                                           {2, &M::info},
                                                                       });
    return info;
}

const MessageInfo& LegionAddReq::Info()
{
    using M = LegionAddReq;
    static const MessageInfo info = Describe<M>("LegionAddReq", {
                                                                    {1, &M::legionId},
                                                                });
    return info;
}

const MessageInfo& ZevLegionAddResp::Info()
{
    using M = ZevLegionAddResp;
    static const MessageInfo info = Describe<M>("ZevLegionAddResp", {
                                                                        {1, &M::info},
                                                                        {2, &M::status},
                                                                        {3, &M::level},
                                                                    });
    return info;
}

const MessageInfo& ZevCreateLegionReq::Info()
{
    using M = ZevCreateLegionReq;
    static const MessageInfo info = Describe<M>("ZevCreateLegionReq", {
                                                                          {1, &M::name},
                                                                          {2, &M::flag},
                                                                          {3, &M::decalaration},
                                                                      });
    return info;
}

const MessageInfo& ZevCreateLegionResp::Info()
{
    using M = ZevCreateLegionResp;
    static const MessageInfo info = Describe<M>("ZevCreateLegionResp", {
                                                                           {1, &M::status},
                                                                           {2, &M::playerInfo},
                                                                           {3, &M::legionId},
                                                                       });
    return info;
}

const MessageInfo& ZevLegionApplyReq::Info()
{
    using M = ZevLegionApplyReq;
    static const MessageInfo info = Describe<M>("ZevLegionApplyReq", {
                                                                         {1, &M::playerId},
                                                                         {2, &M::armyId},
                                                                     });
    return info;
}

const MessageInfo& ZevLegionApplyResp::Info()
{
    using M = ZevLegionApplyResp;
    static const MessageInfo info = Describe<M>("ZevLegionApplyResp", {
                                                                          {1, &M::records},
                                                                          {2, &M::status},
                                                                      });
    return info;
}

const MessageInfo& ZevApprovalApplyReq::Info()
{
    using M = ZevApprovalApplyReq;
    static const MessageInfo info = Describe<M>("ZevApprovalApplyReq", {
                                                                           {1, &M::cheifId},
                                                                           {2, &M::playerId},
                                                                           {3, &M::armyId},
                                                                           {4, &M::accept},
                                                                       });
    return info;
}

const MessageInfo& ZevApprovalApplyResp::Info()
{
    using M = ZevApprovalApplyResp;
    static const MessageInfo info = Describe<M>("ZevApprovalApplyResp", {
                                                                            {1, &M::status},
                                                                            {2, &M::member},
                                                                        });
    return info;
}

const MessageInfo& ZevAppointReq::Info()
{
    using M = ZevAppointReq;
    static const MessageInfo info = Describe<M>("ZevAppointReq", {
                                                                     {1, &M::playerId},
                                                                     {2, &M::armyId},
                                                                     {3, &M::memberId},
                                                                     {4, &M::duty},
                                                                 });
    return info;
}

const MessageInfo& ZevAppointResp::Info()
{
    using M = ZevAppointResp;
    static const MessageInfo info = Describe<M>("ZevAppointResp", {
                                                                      {1, &M::status},
                                                                      {2, &M::member},
                                                                      {3, &M::memberType},
                                                                  });
    return info;
}

const MessageInfo& ZevDemoteReq::Info()
{
    using M = ZevDemoteReq;
    static const MessageInfo info = Describe<M>("ZevDemoteReq", {
                                                                    {1, &M::playerId},
                                                                    {2, &M::armyId},
                                                                    {3, &M::memberId},
                                                                });
    return info;
}

const MessageInfo& ZevDemoteResp::Info()
{
    using M = ZevDemoteResp;
    static const MessageInfo info = Describe<M>("ZevDemoteResp", {
                                                                     {1, &M::status},
                                                                     {2, &M::member},
                                                                 });
    return info;
}

const MessageInfo& ZevDimissReq::Info()
{
    using M = ZevDimissReq;
    static const MessageInfo info = Describe<M>("ZevDimissReq", {
                                                                    {1, &M::playerId},
                                                                    {2, &M::armyId},
                                                                    {3, &M::memberId},
                                                                });
    return info;
}

const MessageInfo& ZevDimissResp::Info()
{
    using M = ZevDimissResp;
    static const MessageInfo info = Describe<M>("ZevDimissResp", {
                                                                     {1, &M::status},
                                                                 });
    return info;
}

const MessageInfo& ZevQuitReq::Info()
{
    using M = ZevQuitReq;
    static const MessageInfo info = Describe<M>("ZevQuitReq", {
                                                                  {1, &M::playerId},
                                                                  {2, &M::armyId},
                                                              });
    return info;
}

const MessageInfo& ZevQuitResp::Info()
{
    using M = ZevQuitResp;
    static const MessageInfo info = Describe<M>("ZevQuitResp", {
                                                                   {1, &M::status},
                                                               });
    return info;
}

const MessageInfo& LegionSetReq::Info()
{
    using M = LegionSetReq;
    static const MessageInfo info = Describe<M>("LegionSetReq", {
                                                                    {1, &M::playerId},
                                                                    {2, &M::armyId},
                                                                    {3, &M::flag},
                                                                    {4, &M::addCond},
                                                                    {5, &M::needLevel},
                                                                    {6, &M::declaration},
                                                                });
    return info;
}

const MessageInfo& LegionSetResp::Info()
{
    using M = LegionSetResp;
    static const MessageInfo info = Describe<M>("LegionSetResp", {
                                                                     {1, &M::status},
                                                                     {2, &M::legion},
                                                                 });
    return info;
}

const MessageInfo& ZevChangeDecReq::Info()
{
    using M = ZevChangeDecReq;
    static const MessageInfo info = Describe<M>("ZevChangeDecReq", {
                                                                       {1, &M::playerId},
                                                                       {2, &M::armyId},
                                                                       {3, &M::decalaration},
                                                                   });
    return info;
}

const MessageInfo& ZevChangeDecResp::Info()
{
    using M = ZevChangeDecResp;
    static const MessageInfo info = Describe<M>("ZevChangeDecResp", {
                                                                        {1, &M::status},
                                                                        {2, &M::legionInfo},
                                                                    });
    return info;
}

const MessageInfo& ZevSendMailReq::Info()
{
    using M = ZevSendMailReq;
    static const MessageInfo info = Describe<M>("ZevSendMailReq", {
                                                                      {1, &M::sender},
                                                                      {2, &M::title},
                                                                      {3, &M::abs},
                                                                      {4, &M::content},
                                                                      {5, &M::armyId},
                                                                  });
    return info;
}

const MessageInfo& ZevSendMailResp::Info()
{
    using M = ZevSendMailResp;
    static const MessageInfo info = Describe<M>("ZevSendMailResp", {
                                                                       {1, &M::status},
                                                                       {2, &M::hasSendMail},
                                                                   });
    return info;
}

const MessageInfo& ZevLegionLogReq::Info()
{
    using M = ZevLegionLogReq;
    static const MessageInfo info = Describe<M>("ZevLegionLogReq", {
                                                                       {1, &M::playerId},
                                                                       {2, &M::armyId},
                                                                   });
    return info;
}

const MessageInfo& ZevLegionLogVal::Info()
{
    using M = ZevLegionLogVal;
    static const MessageInfo info = Describe<M>("ZevLegionLogVal", {
                                                                       {1, &M::date},
                                                                       {2, &M::content},
                                                                   });
    return info;
}

const MessageInfo& ZevLegionLogResp::Info()
{
    using M = ZevLegionLogResp;
    static const MessageInfo info = Describe<M>("ZevLegionLogResp", {
                                                                        {1, &M::logs},
                                                                        {2, &M::success},
                                                                    });
    return info;
}

const MessageInfo& ZevDonateReq::Info()
{
    using M = ZevDonateReq;
    static const MessageInfo info = Describe<M>("ZevDonateReq", {
                                                                    {1, &M::playerId},
                                                                    {2, &M::donateType},
                                                                    {3, &M::armyId},
                                                                });
    return info;
}

const MessageInfo& ZevDonateResp::Info()
{
    using M = ZevDonateResp;
    static const MessageInfo info = Describe<M>("ZevDonateResp", {
                                                                     {1, &M::status},
                                                                     {2, &M::legionInfo},
                                                                     {3, &M::selfInfo},
                                                                     {4, &M::member},
                                                                     {5, &M::playerInfo},
                                                                 });
    return info;
}

const MessageInfo& ZevLegionPacketReq::Info()
{
    using M = ZevLegionPacketReq;
    static const MessageInfo info = Describe<M>("ZevLegionPacketReq", {
                                                                          {1, &M::playerId},
                                                                          {2, &M::armyId},
                                                                          {3, &M::memberId},
                                                                          {4, &M::packetId},
                                                                      });
    return info;
}

const MessageInfo& ZevLegionPacketLog::Info()
{
    using M = ZevLegionPacketLog;
    static const MessageInfo info = Describe<M>("ZevLegionPacketLog", {
                                                                          {1, &M::playerId},
                                                                          {2, &M::nickName},
                                                                          {3, &M::gold},
                                                                      });
    return info;
}

const MessageInfo& ZevLegionPacketResp::Info()
{
    using M = ZevLegionPacketResp;
    static const MessageInfo info = Describe<M>("ZevLegionPacketResp", {
                                                                           {1, &M::status},
                                                                           {2, &M::member},
                                                                           {3, &M::gold},
                                                                           {4, &M::pickedCount},
                                                                           {5, &M::allCount},
                                                                           {6, &M::logs},
                                                                           {7, &M::playerInfo},
                                                                           {8, &M::totalGold},
                                                                       });
    return info;
}

const MessageInfo& ZevLegionBattleReq::Info()
{
    using M = ZevLegionBattleReq;
    static const MessageInfo info = Describe<M>("ZevLegionBattleReq", {
                                                                          {1, &M::oppId},
                                                                      });
    return info;
}

const MessageInfo& ZevLegionBattleResp::Info()
{
    using M = ZevLegionBattleResp;
    static const MessageInfo info = Describe<M>("ZevLegionBattleResp", {
                                                                           {1, &M::status},
                                                                           {2, &M::selfInfo},
                                                                           {3, &M::playerInfo},
                                                                           {4, &M::levelInfo},
                                                                       });
    return info;
}

void ZevLegion::checkIsApplied(const List<int32_t>& appliedIds)
{
    isApplied = false;
    for (const int32_t applied : appliedIds)
        if (applied == id)
        {
            isApplied = true;
            return;
        }
}

void ZevLegionInfo::CopyFrom(const Ref<ZevLegionInfo>& sou)
{
    CopyEveryMember(*this, sou);
}

void ZevPacket::CopyFrom(const Ref<ZevPacket>& sou)
{
    CopyEveryMember(*this, sou);
}

void ZevLegionMember::CopyFrom(const Ref<ZevLegionMember>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevLegionMember"))
        return;
    playerId = sou->playerId;
    nickName = sou->nickName;
    level = sou->level;
    memberType = sou->memberType;
    loginTime = sou->loginTime;
    headTexture = sou->headTexture;
    CopyCloned(packets, sou->packets);
    todayDonate = sou->todayDonate;
    weekDonate = sou->weekDonate;
}

void ZevSelfInfo::CopyFrom(const Ref<ZevSelfInfo>& sou)
{
    CopyEveryMember(*this, sou);
}

void ZevAddLegionInfo::CopyFrom(const Ref<ZevAddLegionInfo>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevAddLegionInfo"))
        return;
    maxApplyCount = sou->maxApplyCount;
    CopyRefilled(appliedIds, sou->appliedIds);
    legionId = sou->legionId;
}

namespace
{
const MessageRegistrar registrar{
    &ZevLegion::Info,           &ZevLegionInfo::Info,        &ZevLegionDetail::Info,    &ZevPacket::Info,
    &ZevLegionMember::Info,     &ZevSelfInfo::Info,          &ZevAddLegionInfo::Info,   &ZevApplyRecord::Info,
    &IsInLegionResp::Info,      &ZevInitLegionInfo::Info,    &ZevAddLegionResp::Info,   &ZevInitLegionResp::Info,
    &ZevLegionDetailReq::Info,  &ZevLegionDetailResp::Info,  &LegionAddReq::Info,       &ZevLegionAddResp::Info,
    &ZevCreateLegionReq::Info,  &ZevCreateLegionResp::Info,  &ZevLegionApplyReq::Info,  &ZevLegionApplyResp::Info,
    &ZevApprovalApplyReq::Info, &ZevApprovalApplyResp::Info, &ZevAppointReq::Info,      &ZevAppointResp::Info,
    &ZevDemoteReq::Info,        &ZevDemoteResp::Info,        &ZevDimissReq::Info,       &ZevDimissResp::Info,
    &ZevQuitReq::Info,          &ZevQuitResp::Info,          &LegionSetReq::Info,       &LegionSetResp::Info,
    &ZevChangeDecReq::Info,     &ZevChangeDecResp::Info,     &ZevSendMailReq::Info,     &ZevSendMailResp::Info,
    &ZevLegionLogReq::Info,     &ZevLegionLogVal::Info,      &ZevLegionLogResp::Info,   &ZevDonateReq::Info,
    &ZevDonateResp::Info,       &ZevLegionPacketReq::Info,   &ZevLegionPacketLog::Info, &ZevLegionPacketResp::Info,
    &ZevLegionBattleReq::Info,  &ZevLegionBattleResp::Info};
} // namespace
} // namespace zev
