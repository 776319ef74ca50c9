// Pass-the-gates requests folded into the facade's held mode state, its local formation screen, and the
// ba-zhen-tu requests, whose replies go to the caller after the player, generals and items are folded.

#include "api/modes/guoguan_api.h"

#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/formation_records.h"
#include "api/generals/generals_api.h"
#include "api/mode_request.h"
#include "engine/base/log.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/requests/arena.h"
#include "protocol/requests/challenge.h"

#include <utility>

namespace zev
{
using mode_request::Answer;
using mode_request::Send;

namespace
{
// The reply status that counts as today's reward being taken.
constexpr int32_t RewardTakenStatus = 0;

// Builds the message that names the player. Before a player record is held the request still goes
// out, with accStr left as MakeRef made it.
Ref<ServerAccept> OwnId(const ZevHttpWrapper& facade)
{
    auto req = MakeRef<ServerAccept>();
    if (facade.ZevPlayerInfo())
        req->accStr = facade.ZevPlayerInfo()->playerId;
    return req;
}

// The rank is the normal track's position; without the mode state the server's own stays.
void SetMyRank(const ZevHttpWrapper& facade, ZevCheckRewardResp& rewards)
{
    // The rank is one above the position: with current at 4, myRank becomes 5. Both info and its
    // normal track must be present, as either can be missing.
    if (FacadeFields(facade).info && FacadeFields(facade).info->normal)
        rewards.myRank = FacadeFields(facade).info->normal->current + 1;
    else
        LogWarning("pass-the-gates rewards asked before the mode state was loaded; the rank is the server's");
}

// The folds shared by the ba-zhen-tu battle end and the sao dang. ext is dereferenced at once, so
// callers test it for null first.
void FoldBaZhenTuEnd(PlayerState& st, const Ref<ZevBattleEndRespExt>& ext)
{
    FoldPlayer(st, ext->playerInfo);
    FoldGenerals(st, ext->infos);
    FoldDetails(st, ext->wuJiangDetails);
    FoldItems(st, ext->packageItems);
}
} // namespace

// Asks the server only while no mode state is held. After that the held object is the answer, kept
// current by the folds of the reward, reset and battle-end calls below, so code that changes the
// mode must update this object or later callers see old values.
void ZevCheckGuoGuanInfo(ZevHttpWrapper& facade, GateReply<ZevGuoGuanInitInfo> onFinished)
{
    if (FacadeFields(facade).info)
    {
        // Answered inside the call: onFinished runs before ZevCheckGuoGuanInfo returns, while on
        // the request path it runs with the reply.
        Answer(onFinished, FacadeFields(facade).info);
        return;
    }
    std::function<void(ZevHttpWrapper&, const Ref<ZevGuoGuanInitInfo>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevGuoGuanInitInfo>& reply)
    {
        // A null reply leaves info empty, so the caller is answered with null and the next call
        // asks the server again.
        FacadeFields(f).info = reply;
        // Copied when the state is loaded; the reset and battle-end folds below move the track
        // itself and do not write this field.
        if (reply && reply->normal)
            FacadeFields(f).guoGuanCurrent = reply->normal->current;
        Answer(onFinished, FacadeFields(f).info);
    };
    Send<ServerAccept, ZevGuoGuanInitInfo>(facade, Requests::GuoGuanInfo, OwnId(facade), std::move(fold), nullptr);
}

void ZevGuoGuanReward(ZevHttpWrapper& facade, GateReply<ZevRewardGuoGuanResp> onFinished)
{
    std::function<void(ZevHttpWrapper&, const Ref<ZevRewardGuoGuanResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevRewardGuoGuanResp>& reply)
    {
        if (reply)
        {
            // Assigned in both directions: status 0 sets the flag, any other status clears it. The
            // player and items are folded in either case.
            if (FacadeFields(f).info)
                FacadeFields(f).info->todayRewarded = reply->status == RewardTakenStatus;
            FoldPlayer(FacadeState(f), reply->playerInfo);
            FoldItems(FacadeState(f), reply->items);
        }
        Answer(onFinished, reply);
    };
    Send<ServerAccept, ZevRewardGuoGuanResp>(facade, Requests::RewardGuoGuan, OwnId(facade), std::move(fold), nullptr);
}

// current serves twice: it is sent to the server, and it picks the held track the reply is copied
// into.
void ZevResetGuoGuan(ZevHttpWrapper& facade, int32_t current, GateReply<ZevGuoGuanInfo> onFinished)
{
    auto req = MakeRef<ResetGuoGuanGuanQiaReq>();
    req->current = current;
    std::function<void(ZevHttpWrapper&, const Ref<ZevGuoGuanInfo>&)> fold =
        [current, onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevGuoGuanInfo>& reply)
    {
        // Looked up when the reply arrives, so a mode state loaded while the request was under way
        // is still updated.
        const Ref<ZevGuoGuanInfo> track =
            FacadeFields(f).info ? FacadeFields(f).info->checkGuoGuanInfo(current) : nullptr;
        // Copied into the held track instead of replacing it, so whoever holds that track sees the
        // reset.
        if (track && reply)
            track->CopyFrom(reply);
        // The caller gets the held track where there is one, and so shares later updates to it;
        // without the mode state it gets the bare reply.
        Answer(onFinished, track ? track : reply);
    };
    Send<ResetGuoGuanGuanQiaReq, ZevGuoGuanInfo>(facade, Requests::ResetGuoGuanInfo, std::move(req), std::move(fold),
                                                 nullptr);
}

// The reward list is fetched once and then served from the facade, but its rank is worked out anew
// on every call.
void ZevCheckGuoGuanRewards(ZevHttpWrapper& facade, GateReply<ZevCheckRewardResp> onFinished)
{
    if (FacadeFields(facade).guoGuanRewardZev)
    {
        // The normal track may have moved since the list was stored: a list fetched at position 4
        // said rank 5, and at position 6 it must say 7.
        SetMyRank(facade, *FacadeFields(facade).guoGuanRewardZev);
        Answer(onFinished, FacadeFields(facade).guoGuanRewardZev);
        return;
    }
    std::function<void(ZevHttpWrapper&, const Ref<ZevCheckRewardResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevCheckRewardResp>& reply)
    {
        if (reply)
        {
            // Only a real reply is stored, so after a null one the next call sends the request
            // again.
            FacadeFields(f).guoGuanRewardZev = reply;
            SetMyRank(f, *reply);
        }
        Answer(onFinished, reply);
    };
    Send<ServerAccept, ZevCheckRewardResp>(facade, Requests::GuoGuanReward, OwnId(facade), std::move(fold), nullptr);
}

void ZevGuoGuanBattleEnd(ZevHttpWrapper& facade, Ref<ZevGuoGuanBattleEndReq> req,
                         GateReply<ZevGuoGuanBattleEndResp> onFinished)
{
    ZevGuoGuanBattleEnd(facade, std::move(req), std::move(onFinished), nullptr);
}

void ZevGuoGuanBattleEnd(ZevHttpWrapper& facade, Ref<ZevGuoGuanBattleEndReq> req,
                         GateReply<ZevGuoGuanBattleEndResp> onFinished, GateAction onError)
{
    // The track is the one the battle was fought on, chosen before the reply can move the stage.
    const Ref<ZevGuoGuanInfo> track =
        FacadeFields(facade).info && req ? FacadeFields(facade).info->checkGuoGuanInfo(req->current) : nullptr;
    // The captured Ref keeps the chosen track alive until the reply, even if the facade's mode
    // state is replaced in the meantime.
    std::function<void(ZevHttpWrapper&, const Ref<ZevGuoGuanBattleEndResp>&)> fold =
        [track, onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevGuoGuanBattleEndResp>& reply)
    {
        if (reply)
        {
            FoldPlayer(FacadeState(f), reply->playerInfo);
            FoldItems(FacadeState(f), reply->items);
            // Read at reply time, unlike the track: the reward fields belong to whatever mode
            // state is held now.
            if (FacadeFields(f).info)
            {
                FacadeFields(f).info->guoGuanReward = reply->guoGuanReward;
                // Emptied before the refill, or the rewards of the previous battle would stay in
                // front of the new ones.
                FacadeFields(f).info->rewards->clear();
                for (const auto& reward : reply->rewards)
                    FacadeFields(f).info->rewards.Add(reward);
            }
            // The track may be null while info is set, if the state was loaded after the request
            // went out; the reply's track is then not copied.
            if (track && reply->info)
                track->CopyFrom(reply->info);
        }
        // Runs for a null reply too, so the caller is answered even when there was nothing to
        // fold.
        Answer(onFinished, reply);
    };
    Send<ZevGuoGuanBattleEndReq, ZevGuoGuanBattleEndResp>(facade, Requests::GuoGuanBattleEnd, std::move(req),
                                                          std::move(fold), std::move(onError));
}

// Builds the formation screen from the held generals, the track's dead list and the saved line-up,
// and answers before it returns. Dead generals stay in wuJiangs with their mark, so the screen can
// show them, but are left out of formationWuJiangs.
void ZevGuoGuanFormation(ZevHttpWrapper& facade, int32_t current,
                         GateReply<FormationResp<TongTianWuJiangEx>> onFinished, GateAction onError)
{
    (void)onError; // built locally
    const Ref<ZevGuoGuanInfo> track =
        FacadeFields(facade).info ? FacadeFields(facade).info->checkGuoGuanInfo(current) : nullptr;
    if (!track)
        LogWarning("pass-the-gates formation asked before the mode state was loaded; nobody counts as dead");
    // Without a track this is false for every name, so the whole saved line-up is kept. Capturing
    // the track by reference is enough, as the lambda does not outlive this call.
    auto isDead = [&track](const Text& name) { return track && track->isDead(name.str()); };
    auto resp = MakeRef<FormationResp<TongTianWuJiangEx>>();
    for (const auto& wuJiang : ZevGetAllWuJiangs(facade))
    {
        auto entry = MakeRef<TongTianWuJiangEx>();
        entry->wuJiang = wuJiang;
        entry->isDead = isDead(wuJiang->name);
        resp->wuJiangs.Add(entry);
    }
    // Empty slots and dead generals are skipped and the gaps close up: a saved line-up of A,
    // empty, B, C with B dead gives A, C. An index in the result is therefore not a slot number.
    // The saved list itself is not changed.
    for (const Text& name : FacadeFields(facade).guoGuanFormation)
        if (!name.IsNullOrEmpty() && !isDead(name))
            resp->formationWuJiangs.Add(name);
    // Runs once the entries are complete with their dead marks. Just the list of generals is
    // ordered; the line-up keeps its saved order.
    ChallengeOrder(resp->wuJiangs);
    Answer(onFinished, resp);
}

// Saves the line-up in a new list, so later edits to the caller's list do not reach it. names must
// not be the facade's own guoGuanFormation, which is replaced before names is read.
void ZevresetGuoGuanWuJiang(ZevHttpWrapper& facade, const List<Text>& names)
{
    FacadeFields(facade).guoGuanFormation = List<Text>::New();
    for (const Text& name : names)
        FacadeFields(facade).guoGuanFormation.Add(name);
}

// Saves the wise skills along with the line-up; the overload without them leaves the saved skills
// as they are. The same rule holds here: wiseSkillIds must not be the reference
// ZevGetGuoGuanWiseSKillIds returns, as that list is replaced before it is read.
void ZevresetGuoGuanWuJiang(ZevHttpWrapper& facade, const List<Text>& names, const List<Text>& wiseSkillIds)
{
    ZevresetGuoGuanWuJiang(facade, names);
    FacadeFields(facade).guoGuanWiseSkillIds = List<Text>::New();
    for (const Text& id : wiseSkillIds)
        FacadeFields(facade).guoGuanWiseSkillIds.Add(id);
}

// Refers to the facade's own field, so it is valid no longer than the facade and shows the new
// list after the next save.
const List<Text>& ZevGetGuoGuanWiseSKillIds(const ZevHttpWrapper& facade)
{
    return FacadeFields(facade).guoGuanWiseSkillIds;
}

// Sends an empty ServerAccept, without the player id that OwnId would add. The reply is not kept
// in the facade, so the caller must hold on to the layer state it needs.
void ZevInitBaZhenTu(ZevHttpWrapper& facade, GateReply<ZevBaZhenTuResp> onFinished, GateAction onError)
{
    std::function<void(ZevHttpWrapper&, const Ref<ZevBaZhenTuResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper&, const Ref<ZevBaZhenTuResp>& reply)
    { Answer(onFinished, reply); };
    Send<ServerAccept, ZevBaZhenTuResp>(facade, Requests::InitBaZhenTu, MakeRef<ServerAccept>(), std::move(fold),
                                        std::move(onError));
}

void ZevBaZhenTuPray(ZevHttpWrapper& facade, const Text& layerId, GateReply<ZevChangeGateLimitInfoResp> onFinished,
                     GateAction onError)
{
    auto req = MakeRef<ZevBaZhenTuReq>();
    req->layerId = layerId;
    std::function<void(ZevHttpWrapper&, const Ref<ZevChangeGateLimitInfoResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevChangeGateLimitInfoResp>& reply)
    {
        // This reply folds the player record alone; the reward call below folds items as well.
        if (reply)
            FoldPlayer(FacadeState(f), reply->playerInfo);
        Answer(onFinished, reply);
    };
    Send<ZevBaZhenTuReq, ZevChangeGateLimitInfoResp>(facade, Requests::ChangeGateLimitInfo, std::move(req),
                                                     std::move(fold), std::move(onError));
}

void ZevBaZhenTuReward(ZevHttpWrapper& facade, const Text& layerId, GateReply<ZevBaZhenTuRewardResp> onFinished,
                       GateAction onError)
{
    auto req = MakeRef<ZevBaZhenTuReq>();
    req->layerId = layerId;
    std::function<void(ZevHttpWrapper&, const Ref<ZevBaZhenTuRewardResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevBaZhenTuRewardResp>& reply)
    {
        if (reply)
        {
            FoldPlayer(FacadeState(f), reply->playerInfo);
            FoldItems(FacadeState(f), reply->packageItemInfos);
        }
        Answer(onFinished, reply);
    };
    Send<ZevBaZhenTuReq, ZevBaZhenTuRewardResp>(facade, Requests::BahZhenTuLayerReward, std::move(req), std::move(fold),
                                                std::move(onError));
}

// Answers with the same type as ZevInitBaZhenTu, so a screen can handle both replies with one
// handler. Nothing is folded or stored.
void ZevBaZhenTuNextLayer(ZevHttpWrapper& facade, GateReply<ZevBaZhenTuResp> onFinished, GateAction onError)
{
    std::function<void(ZevHttpWrapper&, const Ref<ZevBaZhenTuResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper&, const Ref<ZevBaZhenTuResp>& reply)
    { Answer(onFinished, reply); };
    Send<ServerAccept, ZevBaZhenTuResp>(facade, Requests::BaZhenTuNextLayer, MakeRef<ServerAccept>(), std::move(fold),
                                        std::move(onError));
}

void ZevBaZhenTuBattleEnd(ZevHttpWrapper& facade, Ref<ZevBaZhenTuBattleEndReq> req,
                          GateReply<ZevBattleEndRespExt> onFinished, GateAction onError)
{
    std::function<void(ZevHttpWrapper&, const Ref<ZevBattleEndRespExt>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevBattleEndRespExt>& ext)
    {
        if (ext)
        {
            FoldBaZhenTuEnd(FacadeState(f), ext);
            // Follows the player fold, so it works on the record this battle returned. The sao
            // dang below does not take this step.
            FoldMainCurrent(FacadeState(f));
        }
        Answer(onFinished, ext);
    };
    Send<ZevBaZhenTuBattleEndReq, ZevBattleEndRespExt>(facade, Requests::BaZhenTuFightEnd, std::move(req),
                                                       std::move(fold), std::move(onError));
}

// The server answers with the extended reply, but the caller gets just the battle result inside
// it; the rest is used up by the folds.
void ZevBaZhenTuSaoDang(ZevHttpWrapper& facade, int32_t curLayer, int32_t guanQia,
                        GateReply<ZevBattleEndResp> onFinished, GateAction onError)
{
    auto req = MakeRef<ZevBaZhenTuSaoDangReq>();
    req->curLayer = curLayer;
    req->guanQia = guanQia;
    std::function<void(ZevHttpWrapper&, const Ref<ZevBattleEndRespExt>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevBattleEndRespExt>& ext)
    {
        // Folded whatever the result.
        if (ext)
            FoldBaZhenTuEnd(FacadeState(f), ext);
        // The caller hears null both when there is no reply and when the reply has no battle
        // result, so onFinished has to allow for it.
        Answer(onFinished, ext ? ext->resp : nullptr);
    };
    Send<ZevBaZhenTuSaoDangReq, ZevBattleEndRespExt>(facade, Requests::BaZhenTuSaoDang, std::move(req), std::move(fold),
                                                     std::move(onError));
}

// Builds the ba-zhen-tu formation screen from the generals cache and answers before it returns,
// without a request.
void ZevBaZhenTuFormation(ZevHttpWrapper& facade, const Ref<ZevFormation>& formation,
                          const std::function<bool(const Ref<WuJiangBase>&)>& condition,
                          GateReply<FormationResp<FormationWuJiangEx>> onFinished, GateAction onError)
{
    (void)onError; // built locally
    ZevWuJiangCache& cache = *FacadeState(facade).wuJCache;
    // Sorted before the candidates are read below, since the entries keep the order in which the
    // candidates come.
    cache.ZevSort(false);
    auto resp = MakeRef<FormationResp<FormationWuJiangEx>>();
    // An unset condition means no filter, and the whole set of generals is offered.
    const List<Ref<WuJiangBase>> candidates = condition ? cache.ZevFindWuJiangs(condition) : ZevGetAllWuJiangs(facade);
    for (const auto& wuJiang : candidates)
    {
        auto entry = MakeRef<FormationWuJiangEx>();
        entry->wuJiang = wuJiang;
        resp->wuJiangs.Add(entry);
    }
    // Without a saved formation the line-up and skills stay as the new response has them, and the
    // candidates are still passed on.
    if (formation)
    {
        for (const Text& name : formation->wuJiangs)
            resp->formationWuJiangs.Add(name);
        // Assigned as a handle, so it shares the formation's list, while the names above were
        // copied into the response's own. Changing the skills in place through the response would
        // change the saved formation too.
        resp->wiseskillIds = formation->wiseSkillIds;
    }
    Answer(onFinished, resp);
}
} // namespace zev
