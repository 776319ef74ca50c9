/*
 * Describes the calls for the legion's boss, its research and the legion war. The war calls lean
 * on one common request, ZevLegionWarReq, and differ in name and response, so the response type
 * has to be chosen by the call and cannot be told from what was sent. No entry sets a flag, which
 * leaves retry and loading display at their defaults.
 */
#pragma once

#include "protocol/request_descriptor.h"

namespace zev
{
struct ServerAccept;
struct ZevActiveLegionBossReq;
struct ZevActiveLegionBossResp;
struct ZevInitLegionWarResp;
struct ZevLegionBoss;
struct ZevLegionBossBattleEndReq;
struct ZevLegionBossBattleEndResp;
struct ZevLegionBossItem;
struct ZevLegionResearchReq;
struct ZevLegionResearchResp;
struct ZevLegionResearchtenReq;
struct ZevLegionTechResp;
struct ZevLegionWarAllTeam;
struct ZevLegionWarBattleEndReq;
struct ZevLegionWarBattleEndResp;
struct ZevLegionWarChangeFormationReq;
struct ZevLegionWarChangeFormationResp;
struct ZevLegionWarFightRecordResp;
struct ZevLegionWarRankResp;
struct ZevLegionWarRegisterResp;
struct ZevLegionWarReq;
struct ZevLegionWarRewardResp;
struct ZevListLegionResearchResp;
struct ZevRefreshLegionDetailResp;
struct ZevReloadLegionBossItemReq;
struct ZevStartLegionWarReq;
struct ZevStartLegionWarResp;

namespace Requests
{
ZEV_REQUEST(ActiveLegionBoss, "ActiveLegionBoss", ZevActiveLegionBossReq, ZevActiveLegionBossResp);
ZEV_REQUEST(InitLegionBoss, "InitLegionBoss", ServerAccept, ZevLegionBoss);
ZEV_REQUEST(InitLegionTech, "InitLegionTech", ServerAccept, ZevLegionTechResp);
// ZevLegionWarReq is also sent by LegionWarFightRecord, LegionWarGetBattleTeam, LegionWarRegister,
// LegionWarReward and RefreshLegionDetail; a changed field affects all six calls.
ZEV_REQUEST(InitLegionWar, "InitLegionWar", ZevLegionWarReq, ZevInitLegionWarResp);
ZEV_REQUEST(LegionBossBattleEnd, "LegionBossBattleEnd", ZevLegionBossBattleEndReq, ZevLegionBossBattleEndResp);
ZEV_REQUEST(LegionResearch, "LegionResearch", ZevLegionResearchReq, ZevLegionResearchResp);
// Differs from LegionResearch in both types, and its answer is the ZevListLegionResearchResp, so
// the two results need separate readers.
ZEV_REQUEST(LegionResearchten, "LegionResearchten", ZevLegionResearchtenReq, ZevListLegionResearchResp);
ZEV_REQUEST(LegionWarBattleEnd, "LegionWarBattleEnd", ZevLegionWarBattleEndReq, ZevLegionWarBattleEndResp);
ZEV_REQUEST(LegionWarChangeFormation, "LegionWarChangeFormation", ZevLegionWarChangeFormationReq,
            ZevLegionWarChangeFormationResp);
ZEV_REQUEST(LegionWarFightRecord, "LegionWarFightRecord", ZevLegionWarReq, ZevLegionWarFightRecordResp);
ZEV_REQUEST(LegionWarGetBattleTeam, "LegionWarGetBattleTeam", ZevLegionWarReq, ZevLegionWarAllTeam);
// Unlike the other LegionWar calls here, this one takes ServerAccept and so has no request type
// specific to the war.
ZEV_REQUEST(LegionWarRank, "LegionWarRank", ServerAccept, ZevLegionWarRankResp);
ZEV_REQUEST(LegionWarRegister, "LegionWarRegister", ZevLegionWarReq, ZevLegionWarRegisterResp);
ZEV_REQUEST(LegionWarReward, "LegionWarReward", ZevLegionWarReq, ZevLegionWarRewardResp);
ZEV_REQUEST(RefreshLegionDetail, "RefreshLegionDetail", ZevLegionWarReq, ZevRefreshLegionDetailResp);
ZEV_REQUEST(ReloadLegionBossItem, "ReloadLegionBossItem", ZevReloadLegionBossItemReq, ZevLegionBossItem);
ZEV_REQUEST(StartLegionWar, "StartLegionWar", ZevStartLegionWarReq, ZevStartLegionWarResp);
} // namespace Requests
} // namespace zev
