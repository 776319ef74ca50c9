// The tower and always-attack requests, folded step by step into their caches, and their local formation screens.

#include "api/modes/tower_api.h"

#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/formation_records.h"
#include "api/generals/generals_api.h"
#include "api/mode_request.h"
#include "api/zev_http_wrapper.h"
#include "gamedata/state/arena_caches.h"
#include "gamedata/state/cache_merge.h"
#include "gamedata/state/challenge_caches.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/tower.h"
#include "protocol/requests/tower.h"

#include <string_view>
#include <utility>

namespace zev
{
using mode_request::Answer;
using mode_request::Send;

namespace
{
// A tower sweep and a charge fold the same parts.
template <class Resp> void FoldTowerRun(ZevHttpWrapper& f, const Ref<Resp>& reply)
{
    // Without a reply no cache is touched; the callers still answer their own caller with the null
    // reply.
    if (!reply)
        return;
    FoldPlayer(FacadeState(f), reply->playerInfo);
    if (reply->info)
        FacadeState(f).tongTianCache->ZevUpdateTongTianInfo(reply->info);
    // A null list means the reply carries no such part. An empty list is not null and is still
    // handed to the cache.
    if (!reply->fightSoulItems.IsNull())
        FacadeState(f).fightSoulCache->ZevUpdateFightSouls(reply->fightSoulItems);
}

// Shared by the sweep and the charge. In contrast to a battle end it neither looks for a finished
// run nor calls FoldMainCurrent, so the health records of the run stay in place.
void FoldAlwaysAttackRun(ZevHttpWrapper& f, const Ref<ZevAlwaysAttackSaoDangResp>& reply)
{
    if (!reply)
        return;
    PlayerState& st = FacadeState(f);
    FoldPlayer(st, reply->playerInfo);
    if (reply->info)
        st.alwaysAttackCache->ZevUpdateAlwaysAttackInfo(reply->info);
    FoldGenerals(st, reply->infos);
    FoldItems(st, reply->packageItems);
    FoldKills(st, reply->wuJiangs);
}

// Sweep and charge use the same request and reply types, so the descriptor is all that tells them
// apart. The request message goes out with its default contents.
void SendAlwaysAttackRun(ZevHttpWrapper& facade,
                         const RequestDescriptor<ZevAlwaysAttackSaoDangReq, ZevAlwaysAttackSaoDangResp>& request,
                         ModeReply<ZevAlwaysAttackSaoDangResp> onFinished, ModeAction onError)
{
    // The caller's callback is moved into the fold because the reply comes after this function has
    // returned. Folding precedes the answer, so a callback that reads the caches sees the new
    // state.
    std::function<void(ZevHttpWrapper&, const Ref<ZevAlwaysAttackSaoDangResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevAlwaysAttackSaoDangResp>& reply)
    {
        FoldAlwaysAttackRun(f, reply);
        Answer(onFinished, reply);
    };
    Send<ZevAlwaysAttackSaoDangReq, ZevAlwaysAttackSaoDangResp>(facade, request, MakeRef<ZevAlwaysAttackSaoDangReq>(),
                                                                std::move(fold), std::move(onError));
}
} // namespace

// Folds only the tower info. The callback carries no reply, so the caller cannot tell a null reply
// from a real one here.
void ZevResetTongTian(ZevHttpWrapper& facade, ModeAction onFinished, ModeAction onError)
{
    std::function<void(ZevHttpWrapper&, const Ref<ZevTongTianResetResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevTongTianResetResp>& reply)
    {
        if (reply && reply->info)
            FacadeState(f).tongTianCache->ZevUpdateTongTianInfo(reply->info);
        // Invoking an empty std::function throws, hence the test before the call.
        if (onFinished)
            onFinished();
    };
    Send<ServerAccept, ZevTongTianResetResp>(facade, Requests::ResetTongTian, MakeRef<ServerAccept>(), std::move(fold),
                                             std::move(onError));
}

// Merges the parts of the reply into the player, tower and fight-soul caches, then hands the whole
// reply on. The caller is answered even when the reply is null, in which case nothing has been
// folded.
void ZevTongTianBattleEnd(ZevHttpWrapper& facade, Ref<ZevTongTianBattleEndReq> req,
                          ModeReply<TongTianBattleEndRespEx> onFinished, ModeAction onError)
{
    std::function<void(ZevHttpWrapper&, const Ref<TongTianBattleEndRespEx>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<TongTianBattleEndRespEx>& reply)
    {
        if (reply)
        {
            PlayerState& st = FacadeState(f);
            ZevTongTianCache& tower = *st.tongTianCache;
            FoldPlayer(st, reply->playerInfo);
            if (reply->info)
                tower.ZevUpdateTongTianInfo(reply->info);
            if (!reply->floors.IsNull())
                tower.ZevUpdateFloorItems(reply->floors);
            if (!reply->fightSoulItems.IsNull())
                st.fightSoulCache->ZevUpdateFightSouls(reply->fightSoulItems);
            // Has to follow the info and floor merges: the same reply can bring fallen generals
            // and guards, and clearing first would leave those marks in the cache after the run is
            // over.
            if (reply->resp && reply->resp->isGameOver)
                tower.ZevclearBattleInfo();
            // The sweep, charge and reset skip this step. The tests find the facade initialised
            // after a battle end but not after those three.
            FoldMainCurrent(st);
        }
        Answer(onFinished, reply);
    };
    Send<ZevTongTianBattleEndReq, TongTianBattleEndRespEx>(facade, Requests::TongTianBattleEnd, std::move(req),
                                                           std::move(fold), std::move(onError));
}

void ZevTongTianSaoDang(ZevHttpWrapper& facade, ModeReply<ZevTongTianSaoDangResp> onFinished, ModeAction onError)
{
    auto req = MakeRef<ZevTongTianSaoDangReq>();
    // The player id is filled in only when a player record is held; otherwise the request keeps
    // its default id.
    if (facade.ZevPlayerInfo())
        req->playerId = facade.ZevPlayerInfo()->playerId;
    std::function<void(ZevHttpWrapper&, const Ref<ZevTongTianSaoDangResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevTongTianSaoDangResp>& reply)
    {
        FoldTowerRun(f, reply);
        Answer(onFinished, reply);
    };
    Send<ZevTongTianSaoDangReq, ZevTongTianSaoDangResp>(facade, Requests::TongTianSaoDang, std::move(req),
                                                        std::move(fold), std::move(onError));
}

// Folds the same parts as the sweep but sends a plain ServerAccept, with no player id in it.
void ZevTongTianChongFeng(ZevHttpWrapper& facade, ModeReply<ZevTongTianChongFengResp> onFinished, ModeAction onError)
{
    std::function<void(ZevHttpWrapper&, const Ref<ZevTongTianChongFengResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevTongTianChongFengResp>& reply)
    {
        FoldTowerRun(f, reply);
        Answer(onFinished, reply);
    };
    Send<ServerAccept, ZevTongTianChongFengResp>(facade, Requests::TongTianChongFeng, MakeRef<ServerAccept>(),
                                                 std::move(fold), std::move(onError));
}

// Works from the cached tower info and the owned generals, and answers before returning. The cache
// must hold an info record, as isDead is asked of it for each general; the formation inside it may
// be missing, and then nobody is placed.
void ZevTongTianFormation(ZevHttpWrapper& facade, ModeReply<FormationResp<TongTianWuJiangEx>> onFinished,
                          ModeAction onError)
{
    (void)onError; // built locally
    const Ref<ZevTongTianInfo>& info = FacadeState(facade).tongTianCache->info;
    auto resp = MakeRef<FormationResp<TongTianWuJiangEx>>();
    for (const auto& wuJiang : ZevGetAllWuJiangs(facade))
    {
        auto entry = MakeRef<TongTianWuJiangEx>();
        entry->wuJiang = wuJiang;
        entry->isDead = info->isDead(wuJiang->name.str());
        resp->wuJiangs.Add(entry);
    }
    // Keeps the saved order and drops empty names and the fallen. With zhangfei, guanyu, an empty
    // name and machao saved, and zhangfei and machao dead, only guanyu is placed.
    if (info->formation)
        for (const Text& name : info->formation->wuJiangs)
            if (!name.IsNullOrEmpty() && !info->isDead(name.str()))
                resp->formationWuJiangs.Add(name);
    // Sorting comes after the entries are filled in, since the order depends on isDead. The placed
    // names are a separate list and are not sorted.
    ChallengeOrder(resp->wuJiangs);
    Answer(onFinished, resp);
}

// Returns a reference to the cached record itself, so a change made through it changes the cache.
Ref<ZevTongTianInfo> ZevGetTongTianInfo(const ZevHttpWrapper& facade)
{
    return FacadeState(facade).tongTianCache->info;
}

Ref<ZevTongTianFloorItem> ZevGetTongTianFloorItem(const ZevHttpWrapper& facade, int32_t floorId)
{
    return FacadeState(facade).tongTianCache->ZevfindFloor(floorId);
}

// Sends nothing: the callback runs inside the call, and the info it receives is the cached record,
// not a snapshot.
void ZevInitAlwaysAttack(ZevHttpWrapper& facade, ModeReply<ZevAlwaysAttackInitResp> onFinished, ModeAction onError)
{
    (void)onError; // answered from the cache
    auto resp = MakeRef<ZevAlwaysAttackInitResp>();
    resp->alwaysAttackInfo = FacadeState(facade).alwaysAttackCache->alwaysAttackInfo;
    resp->daguans = FacadeState(facade).alwaysAttackCache->daGuans;
    Answer(onFinished, resp);
}

// The server's reply wraps the battle result together with the cache updates. The fold spreads the
// updates over the caches and gives the caller only the inner result, which is null when the
// wrapper or the result itself is missing.
void ZevAlwaysAttackBattleEnd(ZevHttpWrapper& facade, Ref<ZevAlwaysAttackBattleEndReq> req,
                              ModeReply<ZevAlwaysAttackBattleEndResp> onFinished, ModeAction onError)
{
    std::function<void(ZevHttpWrapper&, const Ref<ZevAlwaysAttackBattleEndRespEx>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevAlwaysAttackBattleEndRespEx>& reply)
    {
        // Leaves early because the last step reads reply->resp, which needs a reply to read from.
        if (!reply)
        {
            Answer(onFinished, Ref<ZevAlwaysAttackBattleEndResp>());
            return;
        }
        PlayerState& st = FacadeState(f);
        ZevAlwaysAttackCache& mode = *st.alwaysAttackCache;
        FoldPlayer(st, reply->playerInfo);
        if (reply->alwaysAttackInfo)
            mode.ZevUpdateAlwaysAttackInfo(reply->alwaysAttackInfo);
        // Health records of the run, kept apart from the generals folded below. They decide who
        // counts as fallen on the formation screen.
        if (reply->resp && !reply->resp->wuJiangs.IsNull())
            mode.ZevUpdateAlwaysAttackWuJiangs(reply->resp->wuJiangs);
        FoldGenerals(st, reply->infos);
        FoldItems(st, reply->packageItems);
        if (reply->resp)
        {
            // The reply's number is a total and not an increase: the test sends 12 in two rounds
            // and still finds 12. Null entries are skipped.
            for (const auto& wuJiang : reply->resp->wuJiangs)
                if (wuJiang)
                    st.wuJCache->ZevUpdateWuJiangKillNum(wuJiang->name, wuJiang->killNum);
            // Comes after the health merge, which would otherwise put records back into a finished
            // run. The kill numbers written above live in another cache and outlast the clearing.
            if (reply->resp->isGameOver)
                mode.ZevClearWuJiangs();
        }
        FoldMainCurrent(st);
        Answer(onFinished, reply->resp);
    };
    Send<ZevAlwaysAttackBattleEndReq, ZevAlwaysAttackBattleEndRespEx>(
        facade, Requests::AlwaysAttackBattleEnd, std::move(req), std::move(fold), std::move(onError));
}

// Differs from the charge below only in the descriptor; sending, folding and answering are shared.
void ZevAlwaysAttackSaoDang(ZevHttpWrapper& facade, ModeReply<ZevAlwaysAttackSaoDangResp> onFinished,
                            ModeAction onError)
{
    SendAlwaysAttackRun(facade, Requests::AlwaysAttackSaoDang, std::move(onFinished), std::move(onError));
}

void ZevAlwaysAttackChongFeng(ZevHttpWrapper& facade, ModeReply<ZevAlwaysAttackSaoDangResp> onFinished,
                              ModeAction onError)
{
    SendAlwaysAttackRun(facade, Requests::AlwaysAttackChongFeng, std::move(onFinished), std::move(onError));
}

// Passes on the server's verdict as a bool; a null reply counts as false.
void ZevAlwaysAttackRestart(ZevHttpWrapper& facade, std::function<void(bool)> onFinished, ModeAction onError)
{
    std::function<void(ZevHttpWrapper&, const Ref<ZevAlwaysAttackRestartResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevAlwaysAttackRestartResp>& reply)
    {
        if (reply)
        {
            FoldPlayer(FacadeState(f), reply->playerInfo);
            if (reply->info)
                FacadeState(f).alwaysAttackCache->ZevUpdateAlwaysAttackInfo(reply->info);
            // Runs for any reply, whatever its success flag says, and after the info merge, so
            // that a team brought by that info is emptied as well.
            FacadeState(f).alwaysAttackCache->ZevClearWuJiangs();
        }
        if (onFinished)
            onFinished(reply && reply->success);
    };
    Send<ServerAccept, ZevAlwaysAttackRestartResp>(facade, Requests::AlwaysAttackRestart, MakeRef<ServerAccept>(),
                                                   std::move(fold), std::move(onError));
}

void ZevAlwaysAttackFormation(ZevHttpWrapper& facade, ModeReply<FormationResp<AlwaysAttackWuJiangEx>> onFinished,
                              ModeAction onError)
{
    (void)onError; // built locally
    // The info record must be present, because its team list is walked without a check. Health
    // records are optional for each general.
    const ZevAlwaysAttackCache& mode = *FacadeState(facade).alwaysAttackCache;
    auto resp = MakeRef<FormationResp<AlwaysAttackWuJiangEx>>();
    for (const auto& wuJiang : ZevGetAllWuJiangs(facade))
    {
        auto entry = MakeRef<AlwaysAttackWuJiangEx>();
        entry->wuJiang = wuJiang;
        // Full health is the starting point, and a health record then lowers it. With life 1000
        // and a recorded loss of 300 the entry shows 700 of 1000; a general without a record stays
        // at full health.
        entry->totalBlood = wuJiang->life;
        entry->currentBlood = wuJiang->life;
        if (const Ref<ZevAlwaysAttackWuJiang> blood = FindIn(mode.bloodWuJiangs, wuJiang->name))
        {
            entry->isDead = blood->isDead;
            entry->currentBlood = wuJiang->life - blood->bloodLoss;
        }
        resp->wuJiangs.Add(entry);
    }
    // A team member without a health record is left out too, although he shows at full health in
    // the list above. The tower screen differs: there any saved name that is not dead is placed.
    for (const Text& name : mode.alwaysAttackInfo->wuJiangs)
        if (const Ref<ZevAlwaysAttackWuJiang> blood = FindIn(mode.bloodWuJiangs, name); blood && !blood->isDead)
            resp->formationWuJiangs.Add(name);
    // Needs the isDead flags set above; the team list keeps its own order.
    ChallengeOrder(resp->wuJiangs);
    Answer(onFinished, resp);
}

Ref<ZevAlwaysAttackInfo> ZevGetAlwaysAttackInfo(const ZevHttpWrapper& facade)
{
    return FacadeState(facade).alwaysAttackCache->alwaysAttackInfo;
}

// Filters a name by the state of the run. A general without a health record passes unchanged, and
// nobody checks here that the player owns him.
Text ZevalwaysAttackWuJiangName(const ZevHttpWrapper& facade, const Text& name)
{
    if (name.IsNullOrEmpty())
        return Text("");
    const Ref<ZevAlwaysAttackWuJiang> blood = FindIn(FacadeState(facade).alwaysAttackCache->bloodWuJiangs, name);
    return blood && blood->isDead ? Text("") : name;
}
} // namespace zev
