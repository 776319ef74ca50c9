// Boss modes fold less than the stage modes: their battle ends touch the mode record and at most the player,
// generals and items. The qunxiong and hengsao screens read their caches here.

#include "api/modes/boss_modes_api.h"

#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/mode_request.h"
#include "gamedata/state/challenge_caches.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/tower.h"
#include "protocol/requests/arena.h"
#include "protocol/requests/challenge.h"
#include "protocol/requests/tower.h"

#include <utility>

namespace zev
{
using mode_request::Answer;
using mode_request::Send;

namespace
{
// The xianren, demon king and limit boss rankings differ only in their descriptor. The reply goes
// to the caller unchanged, null included, and is not cached, so each opening of a ranking costs a
// request.
void SendRank(ZevHttpWrapper& facade, const RequestDescriptor<ZevSingleRankReq, ZevSingleRankResp>& request,
              Ref<ZevSingleRankReq> req, BossModeAnswer<ZevSingleRankResp> onFinished, BossModeAction onError)
{
    mode_request::PassThrough(facade, request, std::move(req), std::move(onFinished), std::move(onError));
}

Ref<ZevSingleRankReq> RankReq(int32_t count)
{
    auto req = MakeRef<ZevSingleRankReq>();
    req->count = count;
    return req;
}

// Before a player record exists this gives a default Text instead of following a null Ref, and the
// load request still goes out.
Text OwnPlayerId(const ZevHttpWrapper& facade)
{
    const auto& player = FacadeState(facade).playerInfo;
    return player ? player->playerId : Text();
}

// The xianren battle end and its sweep share their reply and their fold.
template <class Req>
void SendXianRenEnd(ZevHttpWrapper& facade, const RequestDescriptor<Req, XianRenBattleEndResp>& request, Ref<Req> req,
                    BossModeAnswer<XianRenBattleEndResp> onFinished, BossModeAction onError)
{
    // The fold works on the f it is handed and does not capture facade. The reply arrives later,
    // and Send runs the fold only while the facade still lives, so a captured reference could
    // outlast its object.
    std::function<void(ZevHttpWrapper&, const Ref<XianRenBattleEndResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<XianRenBattleEndResp>& reply)
    {
        // A null reply changes no cache but is still answered below, so the screen is not left
        // waiting.
        if (reply)
        {
            // The record is optional in the reply; without it the cached one stays as it is while
            // the player is still folded.
            if (reply->xianRenResp)
                FacadeState(f).xianRenCache->ZevUpdateXianRenResp(reply->xianRenResp);
            FoldPlayer(FacadeState(f), reply->playerInfo);
        }
        // Comes last, so that a callback which reads ZevGetXianRenResp finds the updated record.
        // The caller gets the battle end reply itself, not the cached record.
        Answer(onFinished, reply);
    };
    Send<Req, XianRenBattleEndResp>(facade, request, std::move(req), std::move(fold), std::move(onError));
}
} // namespace

// Xianren.

void ZevInitXianRenResp(ZevHttpWrapper& facade, BossModeAnswer<XianRenResp> onFinished, BossModeAction)
{
    // Sends nothing: the callback gets the cached record before this function returns, and the
    // error action is left unnamed because there is no request that could fail.
    Answer(onFinished, FacadeState(facade).xianRenCache->resp);
}

void ZevLoadXianRenResp(ZevHttpWrapper& facade, BossModeAnswer<XianRenResp> onFinished, BossModeAction onError)
{
    auto req = MakeRef<XianRenReq>();
    req->playerId = OwnPlayerId(facade);
    std::function<void(ZevHttpWrapper&, const Ref<XianRenResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<XianRenResp>& reply)
    {
        if (reply)
            FacadeState(f).xianRenCache->ZevUpdateXianRenResp(reply);
        // Hands out the cached record and not the reply. After a null reply that is the record as
        // it stood before the request, so a caller sees the same kind of object either way.
        Answer(onFinished, FacadeState(f).xianRenCache->resp);
    };
    Send<XianRenReq, XianRenResp>(facade, Requests::LoadXianRenResp, std::move(req), std::move(fold),
                                  std::move(onError));
}

void ZevXianRenBattleEnd(ZevHttpWrapper& facade, bool isWin, int64_t hurt,
                         BossModeAnswer<XianRenBattleEndResp> onFinished, BossModeAction onError)
{
    auto req = MakeRef<XianRenBattleEndReq>();
    req->isWin = isWin;
    req->hurt = hurt;
    SendXianRenEnd(facade, Requests::XianRenBattleEnd, std::move(req), std::move(onFinished), std::move(onError));
}

// The caller learns only whether the buff was granted; the changed record and player are read from
// the caches afterwards.
void ZevXianRenBuff(ZevHttpWrapper& facade, int32_t buffType, std::function<void(bool)> onFinished,
                    BossModeAction onError)
{
    auto req = MakeRef<XianRenBuffReq>();
    req->buffType = buffType;
    std::function<void(ZevHttpWrapper&, const Ref<XianRenBuffResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<XianRenBuffResp>& reply)
    {
        // No reply counts as not granted, and the early return keeps the lines below from
        // following a null Ref.
        if (!reply)
        {
            Answer(onFinished, false);
            return;
        }
        FoldPlayer(FacadeState(f), reply->playerInfo);
        if (reply->xianRenResp)
            FacadeState(f).xianRenCache->ZevUpdateXianRenResp(reply->xianRenResp);
        // The folds above do not depend on success. A refusal that carries a player or a record
        // still updates the caches, and the callback then gets false.
        Answer(onFinished, reply->success);
    };
    Send<XianRenBuffReq, XianRenBuffResp>(facade, Requests::XianRenBuff, std::move(req), std::move(fold),
                                          std::move(onError));
}

// Sweeps a level without a fight, so it sends a level id where the battle end sends a result and
// the damage. The reply has the same type and runs through the same fold.
void ZevXianRenSaoDang(ZevHttpWrapper& facade, int32_t levelId, BossModeAnswer<XianRenBattleEndResp> onFinished,
                       BossModeAction onError)
{
    auto req = MakeRef<XianRenSaoDangReq>();
    req->levelId = levelId;
    SendXianRenEnd(facade, Requests::XianRenSaoDang, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevGetXianRenRank(ZevHttpWrapper& facade, int32_t count, BossModeAnswer<ZevSingleRankResp> onFinished,
                       BossModeAction onError)
{
    SendRank(facade, Requests::GetXianRenRank, RankReq(count), std::move(onFinished), std::move(onError));
}

// Gives the cache's own record, not a copy: a change made through the returned Ref is seen by
// everyone who reads the cache.
Ref<XianRenResp> ZevGetXianRenResp(const ZevHttpWrapper& facade)
{
    return FacadeState(facade).xianRenCache->resp;
}

Ref<ZevFormation> ZevXianRenFormation(const ZevHttpWrapper& facade)
{
    // The cache must hold a record at this point, since resp is followed directly. The formation
    // is passed on as found, null included.
    return FacadeState(facade).xianRenCache->resp->formation;
}

// Demon king.

void ZevInitMoWangResp(ZevHttpWrapper& facade, BossModeAnswer<ZevMoWangResp> onFinished, BossModeAction)
{
    // As with xianren, answered at once from the cache with no request, so the error action is not
    // used.
    Answer(onFinished, FacadeState(facade).moWangCache->resp);
}

void ZevLoadMoWangResp(ZevHttpWrapper& facade, BossModeAnswer<ZevMoWangResp> onFinished, BossModeAction onError)
{
    auto req = MakeRef<ZevMoWangReq>();
    req->playerId = OwnPlayerId(facade);
    std::function<void(ZevHttpWrapper&, const Ref<ZevMoWangResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevMoWangResp>& reply)
    {
        if (reply)
            FacadeState(f).moWangCache->ZevUpdateMoWangResp(reply);
        // The cached record again, also after a null reply, when it is unchanged.
        Answer(onFinished, FacadeState(f).moWangCache->resp);
    };
    Send<ZevMoWangReq, ZevMoWangResp>(facade, Requests::LoadMoWangResp, std::move(req), std::move(fold),
                                      std::move(onError));
}

void ZevMoWangBattleEnd(ZevHttpWrapper& facade, int64_t hurt, BossModeAnswer<ZevMoWangBattleEndResp> onFinished,
                        BossModeAction onError)
{
    auto req = MakeRef<ZevMoWangBattleEndReq>();
    req->hurt = hurt;
    std::function<void(ZevHttpWrapper&, const Ref<ZevMoWangBattleEndResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevMoWangBattleEndResp>& reply)
    {
        if (reply)
        {
            if (reply->moWangResp)
                FacadeState(f).moWangCache->ZevUpdateMoWangResp(reply->moWangResp);
            // Unlike the xianren end, this fold takes nothing from the reply. It runs for each
            // reply that is not null, with or without a moWangResp, and before the callback.
            FoldMainCurrent(FacadeState(f));
        }
        Answer(onFinished, reply);
    };
    Send<ZevMoWangBattleEndReq, ZevMoWangBattleEndResp>(facade, Requests::MoWangBattleEnd, std::move(req),
                                                        std::move(fold), std::move(onError));
}

void ZevMoWangBuff(ZevHttpWrapper& facade, int32_t buffType, std::function<void(bool)> onFinished,
                   BossModeAction onError)
{
    auto req = MakeRef<ZevMoWangBuffReq>();
    req->buffType = buffType;
    std::function<void(ZevHttpWrapper&, const Ref<ZevMoWangBuffResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevMoWangBuffResp>& reply)
    {
        // Same rule as the xianren buff: no reply is reported as false and nothing is folded.
        if (!reply)
        {
            Answer(onFinished, false);
            return;
        }
        FoldPlayer(FacadeState(f), reply->playerInfo);
        if (reply->moWangResp)
            FacadeState(f).moWangCache->ZevUpdateMoWangResp(reply->moWangResp);
        Answer(onFinished, reply->success);
    };
    Send<ZevMoWangBuffReq, ZevMoWangBuffResp>(facade, Requests::MoWangBuff, std::move(req), std::move(fold),
                                              std::move(onError));
}

void ZevGetMoWangRank(ZevHttpWrapper& facade, int32_t count, BossModeAnswer<ZevSingleRankResp> onFinished,
                      BossModeAction onError)
{
    SendRank(facade, Requests::GetMoWangRank, RankReq(count), std::move(onFinished), std::move(onError));
}

Ref<ZevMoWangResp> ZevGetMoWangResp(const ZevHttpWrapper& facade)
{
    return FacadeState(facade).moWangCache->resp;
}

Ref<ZevFormation> ZevMoWangFormation(const ZevHttpWrapper& facade)
{
    // Needs a record in the cache, as the xianren formation does.
    return FacadeState(facade).moWangCache->resp->formation;
}

// Limit boss.

void ZevLoadLimitBossResp(ZevHttpWrapper& facade, BossModeAnswer<ZevLimitBossResp> onFinished, BossModeAction onError)
{
    // This record lives in the facade's fields and not in a state cache, and the request carries
    // no player id.
    std::function<void(ZevHttpWrapper&, const Ref<ZevLimitBossResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevLimitBossResp>& reply)
    {
        // Copies into the existing object. The main sync fills the same object, and windows keep
        // Refs to it, so putting the reply in its place would cut them off from later updates.
        if (reply)
            FacadeFields(f).limitBossResp->CopyFrom(reply);
        Answer(onFinished, FacadeFields(f).limitBossResp);
    };
    Send<ServerAccept, ZevLimitBossResp>(facade, Requests::LoadLimitBossResp, MakeRef<ServerAccept>(), std::move(fold),
                                         std::move(onError));
}

// The damage is an int32_t here, while the xianren and demon king ends take an int64_t. The caller
// must stay within 2147483647; a total of 3000000000 fits the other two but not this one.
void ZevLimitBossBattleEnd(ZevHttpWrapper& facade, int32_t hurt, BossModeAnswer<ZevLimitBossBattleEndResp> onFinished,
                           BossModeAction onError)
{
    auto req = MakeRef<ZevLimitBossBattleEndReq>();
    req->hurt = hurt;
    std::function<void(ZevHttpWrapper&, const Ref<ZevLimitBossBattleEndResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevLimitBossBattleEndResp>& reply)
    {
        if (reply)
        {
            if (reply->limitBossResp)
                FacadeFields(f).limitBossResp->CopyFrom(reply->limitBossResp);
            // Takes the whole reply by reference, so it must stay inside the null check. It does
            // not depend on limitBossResp: a reply with rewards alone is still folded.
            FoldRewards(FacadeState(f), *reply);
        }
        Answer(onFinished, reply);
    };
    Send<ZevLimitBossBattleEndReq, ZevLimitBossBattleEndResp>(facade, Requests::LimitBossBattleEnd, std::move(req),
                                                              std::move(fold), std::move(onError));
}

void ZevGetLimitBossRank(ZevHttpWrapper& facade, int32_t count, BossModeAnswer<ZevSingleRankResp> onFinished,
                         BossModeAction onError)
{
    SendRank(facade, Requests::GetLimitBossRank, RankReq(count), std::move(onFinished), std::move(onError));
}

// The same object that loads, battle ends and the main sync copy into, so a Ref kept by a screen
// stays current.
Ref<ZevLimitBossResp> ZevGetLimitBossResp(const ZevHttpWrapper& facade)
{
    return FacadeFields(facade).limitBossResp;
}

// Qunxiong.

void ZevLoadQunXiongInfo(ZevHttpWrapper& facade, BossModeAnswer<ZevQunXiongInitPB> onFinished, BossModeAction)
{
    // No request is made: the screen gets what the cache already holds, and it gets it before this
    // call returns.
    Answer(onFinished, FacadeState(facade).qunxiongCache->initPb);
}

Ref<ZevQunXiongDaGuanInfo> ZevGetQunXiongDaGuanInfo(const ZevHttpWrapper& facade, int32_t daguanId)
{
    return FacadeState(facade).qunxiongCache->ZevFindDaGuanInfo(daguanId);
}

Ref<ZevQunXiongXiaoGuanInfo> ZevGetQunXiongXiaoGuanInfo(const ZevHttpWrapper& facade, int32_t daguanId,
                                                        int32_t xiaoguanId)
{
    return FacadeState(facade).qunxiongCache->ZevFindXiaoGuanInfo(daguanId, xiaoguanId);
}

Ref<ZevFormation> ZevQunXiongFormation(const ZevHttpWrapper& facade, int32_t daguanId)
{
    const Ref<ZevQunXiongDaGuanInfo> chapter = ZevGetQunXiongDaGuanInfo(facade, daguanId);
    // An id with no chapter gives a null formation, so callers can ask for any id and test a
    // single result.
    return chapter ? chapter->formation : nullptr;
}

// Hengsao.

void ZevLoadHengSaoDaGuanInfo(
    ZevHttpWrapper& facade,
    std::function<void(const Ref<ZevHengSaoDaGuanAll>&, const Ref<ZevHengSaoDaGuanAll>&)> onFinished, BossModeAction)
{
    // The record must exist, because both of its members are read directly. Nothing is sent, so
    // the error action stays unused.
    const auto& pb = FacadeState(facade).hengsaoCache->initPb;
    // The order is part of the contract: changbanpo first, then qixingguan. Both have the same
    // type, so swapping them would still compile and would fill each part of the screen with the
    // other's data.
    Answer(onFinished, pb->changbanpo, pb->qixingguan);
}

Ref<ZevHengSaoDaGuanInfo> ZevGetHengSaoDaGuanInfo(const ZevHttpWrapper& facade, int32_t daguanId)
{
    return FacadeState(facade).hengsaoCache->ZevFindDaGuanInfo(daguanId);
}

Ref<ZevHengSaoXiaoGuanInfo> ZevGetHengSaoXiaoGuanInfo(const ZevHttpWrapper& facade, int32_t daguanId,
                                                      int32_t xiaoguanId)
{
    return FacadeState(facade).hengsaoCache->ZevFindXiaoGuanInfo(daguanId, xiaoguanId);
}

// Ranks one stage, named by chapter and stage id together. Its request type differs from the one
// SendRank takes, so it calls PassThrough itself; as with the other rankings, the reply is not
// cached.
void ZevGetHengSaoRank(ZevHttpWrapper& facade, int32_t count, int32_t daguanId, int32_t xiaoguanId,
                       BossModeAnswer<ZevSingleRankResp> onFinished, BossModeAction onError)
{
    auto req = MakeRef<ZevHengSaoRankReq>();
    req->count = count;
    req->daguanId = daguanId;
    req->xiaoguanId = xiaoguanId;
    mode_request::PassThrough(facade, Requests::GetHengSaoRank, std::move(req), std::move(onFinished),
                              std::move(onError));
}
} // namespace zev
