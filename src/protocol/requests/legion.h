/*
 * Describes the legion calls: joining and leaving, ranks, donations, mail, logs and settings. Each
 * entry couples a wire name with a request and a response type, and none changes a flag, so the
 * descriptor's defaults hold throughout. The strings mix capital and small first letters, so a
 * name has to be copied from its entry and not rebuilt from the C++ identifier.
 */
#pragma once

#include "protocol/request_descriptor.h"

namespace zev
{
struct LegionAddReq;
struct LegionSetReq;
struct LegionSetResp;
struct ServerAccept;
struct ZevAddLegionInfo;
struct ZevAppointReq;
struct ZevAppointResp;
struct ZevApprovalApplyReq;
struct ZevApprovalApplyResp;
struct ZevChangeDecReq;
struct ZevChangeDecResp;
struct ZevCreateLegionReq;
struct ZevCreateLegionResp;
struct ZevDemoteReq;
struct ZevDemoteResp;
struct ZevDimissReq;
struct ZevDimissResp;
struct ZevDonateReq;
struct ZevDonateResp;
struct ZevInitLegionResp;
struct ZevLegionAddResp;
struct ZevLegionApplyReq;
struct ZevLegionApplyResp;
struct ZevLegionBattleReq;
struct ZevLegionBattleResp;
struct ZevLegionDetailReq;
struct ZevLegionDetailResp;
struct ZevLegionLogReq;
struct ZevLegionLogResp;
struct ZevLegionPacketReq;
struct ZevLegionPacketResp;
struct ZevQuitReq;
struct ZevQuitResp;
struct ZevSendMailReq;
struct ZevSendMailResp;

namespace Requests
{
ZEV_REQUEST(AddLegion, "addLegion", LegionAddReq, ZevLegionAddResp);
ZEV_REQUEST(Appoint, "Appoint", ZevAppointReq, ZevAppointResp);
ZEV_REQUEST(ApprovalApply, "ApprovalApply", ZevApprovalApplyReq, ZevApprovalApplyResp);
// Takes the LegionAddReq of AddLegion, but the answer is ZevAddLegionInfo and not the similarly
// spelled ZevLegionAddResp.
ZEV_REQUEST(CancelAddLegion, "cancelAddLegion", LegionAddReq, ZevAddLegionInfo);
ZEV_REQUEST(ChangeDec, "ChangeDec", ZevChangeDecReq, ZevChangeDecResp);
// ZevLegionApplyReq belongs to this check; the request for joining is LegionAddReq, and the one
// for deciding on an application is ZevApprovalApplyReq.
ZEV_REQUEST(CheckLegionApply, "CheckLegionApply", ZevLegionApplyReq, ZevLegionApplyResp);
ZEV_REQUEST(CheckLegionLog, "CheckLegionLog", ZevLegionLogReq, ZevLegionLogResp);
ZEV_REQUEST(CreateLegion, "CreateLegion", ZevCreateLegionReq, ZevCreateLegionResp);
ZEV_REQUEST(Demote, "Demote", ZevDemoteReq, ZevDemoteResp);
ZEV_REQUEST(Dimiss, "Dimiss", ZevDimissReq, ZevDimissResp);
// Small first letter in the string, unlike its neighbours Dimiss and InitLegion.
ZEV_REQUEST(Donate, "donate", ZevDonateReq, ZevDonateResp);
ZEV_REQUEST(InitLegion, "InitLegion", ServerAccept, ZevInitLegionResp);
ZEV_REQUEST(LegionBattle, "LegionBattle", ZevLegionBattleReq, ZevLegionBattleResp);
ZEV_REQUEST(LegionDetail, "legionDetail", ZevLegionDetailReq, ZevLegionDetailResp);
ZEV_REQUEST(LegionSet, "legionSet", LegionSetReq, LegionSetResp);
ZEV_REQUEST(PickPacket, "pickPacket", ZevLegionPacketReq, ZevLegionPacketResp);
ZEV_REQUEST(QuitLegion, "quitLegion", ZevQuitReq, ZevQuitResp);
ZEV_REQUEST(SendLegionMail, "SendLegionMail", ZevSendMailReq, ZevSendMailResp);
} // namespace Requests
} // namespace zev
