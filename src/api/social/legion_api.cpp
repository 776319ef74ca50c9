/*
 * Sends the legion windows' requests, from joining and offices to the boss and the legion war, by
 * pairing a descriptor with a body and a reply type and passing them to mode_request::PassThrough.
 * Most bodies come from the caller already filled and are forwarded without being looked at; the
 * few calls without parameters make an empty ServerAccept instead. Nothing is stored here and no
 * order between calls is enforced, so a window that needs one reply before the next request must
 * chain them in onFinished.
 */
#include "api/social/legion_api.h"

#include "api/mode_request.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/legion.h"
#include "protocol/requests/legion_war.h"

#include <utility>

namespace zev
{
// The body, like those of the other calls taking a req, goes on unchecked, so the caller must have
// filled it before calling. For an enemy legion during the war there is a separate request with
// its own reply type, ZevRefreshLegionDetail.
void ZevAskLegionDetail(ZevHttpWrapper& facade, Ref<ZevLegionDetailReq> req,
                        LegionReply<ZevLegionDetailResp> onFinished, LegionError onError)
{
    // req and both callbacks are by-value parameters, so moving them hands over this function's
    // own copies and spares another copy of each std::function. Each move touches a different
    // parameter, so the order in which the arguments are evaluated does not matter.
    mode_request::PassThrough(facade, Requests::LegionDetail, std::move(req), std::move(onFinished),
                              std::move(onError));
}

void ZevCreateLegion(ZevHttpWrapper& facade, Ref<ZevCreateLegionReq> req, LegionReply<ZevCreateLegionResp> onFinished,
                     LegionError onError)
{
    mode_request::PassThrough(facade, Requests::CreateLegion, std::move(req), std::move(onFinished),
                              std::move(onError));
}

void ZevAddLegion(ZevHttpWrapper& facade, Ref<LegionAddReq> req, LegionReply<ZevLegionAddResp> onFinished,
                  LegionError onError)
{
    mode_request::PassThrough(facade, Requests::AddLegion, std::move(req), std::move(onFinished), std::move(onError));
}

// Takes the same LegionAddReq as ZevAddLegion, so only the descriptor tells applying from taking
// back. The reply type differs, though: ZevAddLegionInfo here against ZevLegionAddResp there, so
// one handler cannot serve both.
void ZevCancelAddLegion(ZevHttpWrapper& facade, Ref<LegionAddReq> req, LegionReply<ZevAddLegionInfo> onFinished,
                        LegionError onError)
{
    mode_request::PassThrough(facade, Requests::CancelAddLegion, std::move(req), std::move(onFinished),
                              std::move(onError));
}

void ZevQuitLegion(ZevHttpWrapper& facade, Ref<ZevQuitReq> req, LegionReply<ZevQuitResp> onFinished,
                   LegionError onError)
{
    mode_request::PassThrough(facade, Requests::QuitLegion, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevLegionSet(ZevHttpWrapper& facade, Ref<LegionSetReq> req, LegionReply<LegionSetResp> onFinished,
                  LegionError onError)
{
    mode_request::PassThrough(facade, Requests::LegionSet, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevChangeDec(ZevHttpWrapper& facade, Ref<ZevChangeDecReq> req, LegionReply<ZevChangeDecResp> onFinished,
                  LegionError onError)
{
    mode_request::PassThrough(facade, Requests::ChangeDec, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevLegionDonate(ZevHttpWrapper& facade, Ref<ZevDonateReq> req, LegionReply<ZevDonateResp> onFinished,
                     LegionError onError)
{
    // An omitted onError arrives as an empty std::function and is forwarded as it is, here as in
    // the other calls; no default handler is put in its place.
    mode_request::PassThrough(facade, Requests::Donate, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevSendLegionMail(ZevHttpWrapper& facade, Ref<ZevSendMailReq> req, LegionReply<ZevSendMailResp> onFinished,
                       LegionError onError)
{
    mode_request::PassThrough(facade, Requests::SendLegionMail, std::move(req), std::move(onFinished),
                              std::move(onError));
}

void ZevPickPacket(ZevHttpWrapper& facade, Ref<ZevLegionPacketReq> req, LegionReply<ZevLegionPacketResp> onFinished,
                   LegionError onError)
{
    mode_request::PassThrough(facade, Requests::PickPacket, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevAppoint(ZevHttpWrapper& facade, Ref<ZevAppointReq> req, LegionReply<ZevAppointResp> onFinished,
                LegionError onError)
{
    mode_request::PassThrough(facade, Requests::Appoint, std::move(req), std::move(onFinished), std::move(onError));
}

// Not a variant of ZevAppoint with another value: the two have separate descriptors, bodies and
// replies, so a change to one does not carry over to the other.
void ZevDemote(ZevHttpWrapper& facade, Ref<ZevDemoteReq> req, LegionReply<ZevDemoteResp> onFinished,
               LegionError onError)
{
    mode_request::PassThrough(facade, Requests::Demote, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevDimiss(ZevHttpWrapper& facade, Ref<ZevDimissReq> req, LegionReply<ZevDimissResp> onFinished,
               LegionError onError)
{
    mode_request::PassThrough(facade, Requests::Dimiss, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevCheckLegionLog(ZevHttpWrapper& facade, Ref<ZevLegionLogReq> req, LegionReply<ZevLegionLogResp> onFinished,
                       LegionError onError)
{
    mode_request::PassThrough(facade, Requests::CheckLegionLog, std::move(req), std::move(onFinished),
                              std::move(onError));
}

void ZevCheckLegionApply(ZevHttpWrapper& facade, Ref<ZevLegionApplyReq> req, LegionReply<ZevLegionApplyResp> onFinished,
                         LegionError onError)
{
    mode_request::PassThrough(facade, Requests::CheckLegionApply, std::move(req), std::move(onFinished),
                              std::move(onError));
}

// Answers what ZevCheckLegionApply lists. Agreeing and refusing share this one call, so the choice
// has to be in the body the caller fills. The list is not asked for again afterwards; a window
// showing it must update it from the reply or send ZevCheckLegionApply itself.
void ZevApprovalApply(ZevHttpWrapper& facade, Ref<ZevApprovalApplyReq> req,
                      LegionReply<ZevApprovalApplyResp> onFinished, LegionError onError)
{
    mode_request::PassThrough(facade, Requests::ApprovalApply, std::move(req), std::move(onFinished),
                              std::move(onError));
}

void ZevInitLegionTech(ZevHttpWrapper& facade, LegionReply<ZevLegionTechResp> onFinished, LegionError onError)
{
    // The request has no parameters, but PassThrough is still given a body, so a new ServerAccept
    // stands in for one. Here it is the outgoing body, while the reply is ZevLegionTechResp.
    mode_request::PassThrough(facade, Requests::InitLegionTech, MakeRef<ServerAccept>(), std::move(onFinished),
                              std::move(onError));
}

void ZevInitLegionBoss(ZevHttpWrapper& facade, LegionReply<ZevLegionBoss> onFinished, LegionError onError)
{
    mode_request::PassThrough(facade, Requests::InitLegionBoss, MakeRef<ServerAccept>(), std::move(onFinished),
                              std::move(onError));
}

// The reply is a single ZevLegionBossItem, not the ZevLegionBoss that ZevInitLegionBoss brings. A
// window holding the whole state has to put the item into it itself, as nothing is merged here.
void ZevReloadLegionBossItem(ZevHttpWrapper& facade, Ref<ZevReloadLegionBossItemReq> req,
                             LegionReply<ZevLegionBossItem> onFinished, LegionError onError)
{
    mode_request::PassThrough(facade, Requests::ReloadLegionBossItem, std::move(req), std::move(onFinished),
                              std::move(onError));
}

void ZevActiveLegionBoss(ZevHttpWrapper& facade, Ref<ZevActiveLegionBossReq> req,
                         LegionReply<ZevActiveLegionBossResp> onFinished, LegionError onError)
{
    mode_request::PassThrough(facade, Requests::ActiveLegionBoss, std::move(req), std::move(onFinished),
                              std::move(onError));
}

// ZevLegionWarReq is the body of five war calls: this one, registering, the battle teams, the
// fight records and the refreshed legion page. A field added for one of them becomes part of the
// body of all five, and only the descriptor separates them.
void ZevInitLegionWar(ZevHttpWrapper& facade, Ref<ZevLegionWarReq> req, LegionReply<ZevInitLegionWarResp> onFinished,
                      LegionError onError)
{
    mode_request::PassThrough(facade, Requests::InitLegionWar, std::move(req), std::move(onFinished),
                              std::move(onError));
}

void ZevLegionWarRegister(ZevHttpWrapper& facade, Ref<ZevLegionWarReq> req,
                          LegionReply<ZevLegionWarRegisterResp> onFinished, LegionError onError)
{
    mode_request::PassThrough(facade, Requests::LegionWarRegister, std::move(req), std::move(onFinished),
                              std::move(onError));
}

void ZevLegionWarGetBattleTeam(ZevHttpWrapper& facade, Ref<ZevLegionWarReq> req,
                               LegionReply<ZevLegionWarAllTeam> onFinished, LegionError onError)
{
    mode_request::PassThrough(facade, Requests::LegionWarGetBattleTeam, std::move(req), std::move(onFinished),
                              std::move(onError));
}

// Needs its own body, unlike the call that reads the teams, and its own reply type. The teams a
// window got from ZevLegionWarGetBattleTeam are not touched here, so its handler must bring them
// up to date.
void ZevLegionWarChangeFormation(ZevHttpWrapper& facade, Ref<ZevLegionWarChangeFormationReq> req,
                                 LegionReply<ZevLegionWarChangeFormationResp> onFinished, LegionError onError)
{
    mode_request::PassThrough(facade, Requests::LegionWarChangeFormation, std::move(req), std::move(onFinished),
                              std::move(onError));
}

void ZevLegionWarFightRecords(ZevHttpWrapper& facade, Ref<ZevLegionWarReq> req,
                              LegionReply<ZevLegionWarFightRecordResp> onFinished, LegionError onError)
{
    // The descriptor's name is singular, LegionWarFightRecord, while the function's is plural;
    // search for both when tracing this request.
    mode_request::PassThrough(facade, Requests::LegionWarFightRecord, std::move(req), std::move(onFinished),
                              std::move(onError));
}

// The one war call without a req parameter: it sends an empty ServerAccept, so a caller cannot
// narrow the ranking through it.
void ZevLegionWarRank(ZevHttpWrapper& facade, LegionReply<ZevLegionWarRankResp> onFinished, LegionError onError)
{
    mode_request::PassThrough(facade, Requests::LegionWarRank, MakeRef<ServerAccept>(), std::move(onFinished),
                              std::move(onError));
}

void ZevRefreshLegionDetail(ZevHttpWrapper& facade, Ref<ZevLegionWarReq> req,
                            LegionReply<ZevRefreshLegionDetailResp> onFinished, LegionError onError)
{
    mode_request::PassThrough(facade, Requests::RefreshLegionDetail, std::move(req), std::move(onFinished),
                              std::move(onError));
}

void ZevStartLegionWar(ZevHttpWrapper& facade, Ref<ZevStartLegionWarReq> req,
                       LegionReply<ZevStartLegionWarResp> onFinished, LegionError onError)
{
    mode_request::PassThrough(facade, Requests::StartLegionWar, std::move(req), std::move(onFinished),
                              std::move(onError));
}
} // namespace zev
