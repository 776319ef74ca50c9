/*
 * Describes the calls for summoning generals, the tavern, the hunts, fight souls and wise skills.
 * Each entry fixes the wire name and the two message types, and most keep the default flags. The
 * tavern calls say JiuGuan in their names and Tavern in their messages, so both words are needed
 * to trace one of them through the code.
 */
#pragma once

#include "protocol/request_descriptor.h"

namespace zev
{
struct ServerAccept;
struct TavernRefreshReq;
struct TavernRefreshResp;
struct TavernReq;
struct ZevActivateWiseSkillReq;
struct ZevActivateWiseSkillResp;
struct ZevAdvanceWiseSkillReq;
struct ZevAdvanceWiseSkillResp;
struct ZevAutoEatFightSoulExpReq;
struct ZevAutoEatFightSoulExpResp;
struct ZevBuyTavernCountResp;
struct ZevEatFightSoulExpReq;
struct ZevEatFightSoulExpResp;
struct ZevEatFightSoulReq;
struct ZevEatFightSoulResp;
struct ZevHuntHorseReq;
struct ZevHuntHorseResp;
struct ZevHuntSoulReq;
struct ZevHuntSoulResp;
struct ZevInitWiseSkillResp;
struct ZevIntensifyWiseSkillReq;
struct ZevIntensifyWiseSkillResp;
struct ZevLimitWuJiangResp;
struct ZevLookForReq;
struct ZevLookForRespExt;
struct ZevRewardLimitWuJiangReq;
struct ZevRewardLimitWuJiangResp;
struct ZevRewardTavernResp;
struct ZevStartLimitWuJiangReq;
struct ZevStartLimitWuJiangResp;
struct ZevSummonReq;
struct ZevSummonResp;
struct ZevTavernInviteResp;

namespace Requests
{
ZEV_REQUEST(ActivateWiseSkill, "ActivateWiseSkill", ZevActivateWiseSkillReq, ZevActivateWiseSkillResp);
ZEV_REQUEST(AdvanceWiseSkill, "AdvanceWiseSkill", ZevAdvanceWiseSkillReq, ZevAdvanceWiseSkillResp);
// Starts with a small letter in the string, whereas EatFightSoulExp below keeps the capital.
ZEV_REQUEST(AutoEatFightSoulExp, "autoEatFightSoulExp", ZevAutoEatFightSoulExpReq, ZevAutoEatFightSoulExpResp);
ZEV_REQUEST(DoHuntHorse, "DoHuntHorse", ZevHuntHorseReq, ZevHuntHorseResp);
ZEV_REQUEST(DoHuntSoul, "DoHuntSoul", ZevHuntSoulReq, ZevHuntSoulResp);
// The answer is ZevLookForRespExt, so the ending differs from the plain Resp of the other two Do
// calls.
ZEV_REQUEST(DoLookFor, "DoLookFor", ZevLookForReq, ZevLookForRespExt);
ZEV_REQUEST(EatFightSoul, "EatFightSoul", ZevEatFightSoulReq, ZevEatFightSoulResp);
ZEV_REQUEST(EatFightSoulExp, "EatFightSoulExp", ZevEatFightSoulExpReq, ZevEatFightSoulExpResp);
ZEV_REQUEST(InitJiuGuanInfo, "initJiuGuanInfo", ServerAccept, ZevTavernInviteResp);
// Retry is off for the whole LimitWuJiang group, this loading call included, while the other Init
// calls here keep the default.
ZEV_REQUEST(InitLimitWuJiang, "InitLimitWuJiang", ServerAccept, ZevLimitWuJiangResp, .retry = false);
ZEV_REQUEST(InitWiseSkill, "InitWiseSkill", ServerAccept, ZevInitWiseSkillResp);
ZEV_REQUEST(IntensifyWiseSkill, "IntensifyWiseSkill", ZevIntensifyWiseSkillReq, ZevIntensifyWiseSkillResp);
ZEV_REQUEST(JiuGuanRefreshEvent, "jiuGuanRefreshEvent", TavernRefreshReq, TavernRefreshResp);
// Its request is TavernReq; TavernRefreshReq goes with the refresh event above, and
// JiuGuanTalkVipBuy sends ServerAccept.
ZEV_REQUEST(JiuGuanTalk, "jiuGuanTalk", TavernReq, ZevRewardTavernResp);
ZEV_REQUEST(JiuGuanTalkVipBuy, "jiuGuanTalkVipBuy", ServerAccept, ZevBuyTavernCountResp);
ZEV_REQUEST(RewardLimitWuJiang, "RewardLimitWuJiang", ZevRewardLimitWuJiangReq, ZevRewardLimitWuJiangResp,
            .retry = false);
ZEV_REQUEST(StartLimitWuJiang, "StartLimitWuJiang", ZevStartLimitWuJiangReq, ZevStartLimitWuJiangResp, .retry = false);
// Not part of the LimitWuJiang group: it has its own messages and leaves retry at the default.
ZEV_REQUEST(SummonWuJiang, "SummonWuJiang", ZevSummonReq, ZevSummonResp);
} // namespace Requests
} // namespace zev
