#pragma once

// The legion windows' requests through the facade. Each is the generic request with its descriptor's flags
// (encipher, decipher, busy indicator, retry); the reply goes to the caller unchanged, a null one too, while the
// facade lives, and the windows fold what it carries themselves. Main thread only.

#include "core/ref.h"

#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct LegionAddReq;
struct LegionSetReq;
struct LegionSetResp;
struct ServerAccept;
struct ZevActiveLegionBossReq;
struct ZevActiveLegionBossResp;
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
struct ZevInitLegionWarResp;
struct ZevLegionAddResp;
struct ZevLegionApplyReq;
struct ZevLegionApplyResp;
struct ZevLegionBoss;
struct ZevLegionBossItem;
struct ZevLegionDetailReq;
struct ZevLegionDetailResp;
struct ZevLegionLogReq;
struct ZevLegionLogResp;
struct ZevLegionPacketReq;
struct ZevLegionPacketResp;
struct ZevLegionTechResp;
struct ZevLegionWarAllTeam;
struct ZevLegionWarChangeFormationReq;
struct ZevLegionWarChangeFormationResp;
struct ZevLegionWarFightRecordResp;
struct ZevLegionWarRankResp;
struct ZevLegionWarRegisterResp;
struct ZevLegionWarReq;
struct ZevQuitReq;
struct ZevQuitResp;
struct ZevRefreshLegionDetailResp;
struct ZevReloadLegionBossItemReq;
struct ZevSendMailReq;
struct ZevSendMailResp;
struct ZevStartLegionWarReq;
struct ZevStartLegionWarResp;

template <class T> using LegionReply = std::function<void(const Ref<T>&)>;
using LegionError = std::function<void()>;

/// "legionDetail": a legion's page, asked for before joining
void ZevAskLegionDetail(ZevHttpWrapper& facade, Ref<ZevLegionDetailReq> req,
                        LegionReply<ZevLegionDetailResp> onFinished, LegionError onError = nullptr);
/// "CreateLegion": a new legion led by the player
void ZevCreateLegion(ZevHttpWrapper& facade, Ref<ZevCreateLegionReq> req, LegionReply<ZevCreateLegionResp> onFinished,
                     LegionError onError = nullptr);
/// "addLegion": the player's application to a legion
void ZevAddLegion(ZevHttpWrapper& facade, Ref<LegionAddReq> req, LegionReply<ZevLegionAddResp> onFinished,
                  LegionError onError = nullptr);
/// "cancelAddLegion": the application taken back
void ZevCancelAddLegion(ZevHttpWrapper& facade, Ref<LegionAddReq> req, LegionReply<ZevAddLegionInfo> onFinished,
                        LegionError onError = nullptr);
/// "quitLegion": the player leaves the legion
void ZevQuitLegion(ZevHttpWrapper& facade, Ref<ZevQuitReq> req, LegionReply<ZevQuitResp> onFinished,
                   LegionError onError = nullptr);
/// "legionSet": the legion's joining rules
void ZevLegionSet(ZevHttpWrapper& facade, Ref<LegionSetReq> req, LegionReply<LegionSetResp> onFinished,
                  LegionError onError = nullptr);
/// "ChangeDec": the legion's declaration
void ZevChangeDec(ZevHttpWrapper& facade, Ref<ZevChangeDecReq> req, LegionReply<ZevChangeDecResp> onFinished,
                  LegionError onError = nullptr);
/// "donate": a donation to the legion
void ZevLegionDonate(ZevHttpWrapper& facade, Ref<ZevDonateReq> req, LegionReply<ZevDonateResp> onFinished,
                     LegionError onError = nullptr);
/// "SendLegionMail": a mail to every member
void ZevSendLegionMail(ZevHttpWrapper& facade, Ref<ZevSendMailReq> req, LegionReply<ZevSendMailResp> onFinished,
                       LegionError onError = nullptr);
/// "pickPacket": a red packet picked up
void ZevPickPacket(ZevHttpWrapper& facade, Ref<ZevLegionPacketReq> req, LegionReply<ZevLegionPacketResp> onFinished,
                   LegionError onError = nullptr);
/// "Appoint": a member raised to an office
void ZevAppoint(ZevHttpWrapper& facade, Ref<ZevAppointReq> req, LegionReply<ZevAppointResp> onFinished,
                LegionError onError = nullptr);
/// "Demote": a member's office taken away
void ZevDemote(ZevHttpWrapper& facade, Ref<ZevDemoteReq> req, LegionReply<ZevDemoteResp> onFinished,
               LegionError onError = nullptr);
/// "Dimiss": a member sent out of the legion
void ZevDimiss(ZevHttpWrapper& facade, Ref<ZevDimissReq> req, LegionReply<ZevDimissResp> onFinished,
               LegionError onError = nullptr);
/// "CheckLegionLog": the legion's log
void ZevCheckLegionLog(ZevHttpWrapper& facade, Ref<ZevLegionLogReq> req, LegionReply<ZevLegionLogResp> onFinished,
                       LegionError onError = nullptr);
/// "CheckLegionApply": the applications waiting
void ZevCheckLegionApply(ZevHttpWrapper& facade, Ref<ZevLegionApplyReq> req, LegionReply<ZevLegionApplyResp> onFinished,
                         LegionError onError = nullptr);
/// "ApprovalApply": an application agreed or refused
void ZevApprovalApply(ZevHttpWrapper& facade, Ref<ZevApprovalApplyReq> req,
                      LegionReply<ZevApprovalApplyResp> onFinished, LegionError onError = nullptr);
/// "InitLegionTech": the legion's techniques
void ZevInitLegionTech(ZevHttpWrapper& facade, LegionReply<ZevLegionTechResp> onFinished,
                       LegionError onError = nullptr);
/// "InitLegionBoss": the legion boss's state
void ZevInitLegionBoss(ZevHttpWrapper& facade, LegionReply<ZevLegionBoss> onFinished, LegionError onError = nullptr);
/// "ReloadLegionBossItem": one boss's state again
void ZevReloadLegionBossItem(ZevHttpWrapper& facade, Ref<ZevReloadLegionBossItemReq> req,
                             LegionReply<ZevLegionBossItem> onFinished, LegionError onError = nullptr);
/// "ActiveLegionBoss": a boss woken
void ZevActiveLegionBoss(ZevHttpWrapper& facade, Ref<ZevActiveLegionBossReq> req,
                         LegionReply<ZevActiveLegionBossResp> onFinished, LegionError onError = nullptr);
/// "InitLegionWar": the legion war's state
void ZevInitLegionWar(ZevHttpWrapper& facade, Ref<ZevLegionWarReq> req, LegionReply<ZevInitLegionWarResp> onFinished,
                      LegionError onError = nullptr);
/// "LegionWarRegister": the legion signed up for the war
void ZevLegionWarRegister(ZevHttpWrapper& facade, Ref<ZevLegionWarReq> req,
                          LegionReply<ZevLegionWarRegisterResp> onFinished, LegionError onError = nullptr);
/// "LegionWarGetBattleTeam": the legion's teams
void ZevLegionWarGetBattleTeam(ZevHttpWrapper& facade, Ref<ZevLegionWarReq> req,
                               LegionReply<ZevLegionWarAllTeam> onFinished, LegionError onError = nullptr);
/// "LegionWarChangeFormation": a team's formation
void ZevLegionWarChangeFormation(ZevHttpWrapper& facade, Ref<ZevLegionWarChangeFormationReq> req,
                                 LegionReply<ZevLegionWarChangeFormationResp> onFinished,
                                 LegionError onError = nullptr);
/// "LegionWarFightRecord": the war's fights
void ZevLegionWarFightRecords(ZevHttpWrapper& facade, Ref<ZevLegionWarReq> req,
                              LegionReply<ZevLegionWarFightRecordResp> onFinished, LegionError onError = nullptr);
/// "LegionWarRank": the war's ranking
void ZevLegionWarRank(ZevHttpWrapper& facade, LegionReply<ZevLegionWarRankResp> onFinished,
                      LegionError onError = nullptr);
/// "RefreshLegionDetail": an enemy legion's page in the war
void ZevRefreshLegionDetail(ZevHttpWrapper& facade, Ref<ZevLegionWarReq> req,
                            LegionReply<ZevRefreshLegionDetailResp> onFinished, LegionError onError = nullptr);
/// "StartLegionWar": an attack on a city of the war
void ZevStartLegionWar(ZevHttpWrapper& facade, Ref<ZevStartLegionWarReq> req,
                       LegionReply<ZevStartLegionWarResp> onFinished, LegionError onError = nullptr);
} // namespace zev
