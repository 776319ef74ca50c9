// Biographies, activity PVE, the general PVE battle end and exploration: cached records answer inside the
// call, replies are folded step by step into the general and exploration caches.

#include "api/modes/side_campaign_api.h"

#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/formation_records.h"
#include "api/generals/generals_api.h"
#include "api/mode_request.h"
#include "api/zev_http_wrapper.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/shared_records.h"
#include "protocol/requests/campaign.h"
#include "protocol/requests/generals_detail.h"

#include <string_view>
#include <utility>

namespace zev
{
using mode_request::Answer;
using mode_request::Send;

namespace
{
// Lookups for biographies and for activity PVE both send this request, so an activity's name also
// travels in wuJiangName; the route passed to Send tells the two apart.
Ref<ZevLieZhuanReq> ByName(const Text& name)
{
    auto req = MakeRef<ZevLieZhuanReq>();
    req->wuJiangName = name;
    return req;
}

// The parts of a battle-end reply that every handler of these modes folds the same way.
void FoldRewards(PlayerState& st, const Ref<ZevBattleEndRespExt>& ext)
{
    // Dereferences ext without a check, so callers must have established that it is set, either by
    // testing it or through Won.
    FoldDetails(st, ext->wuJiangDetails);
    FoldGenerals(st, ext->infos);
    FoldItems(st, ext->packageItems);
}

// Like FoldRewards this needs a non-null ext, but the inner resp may be missing; then no kills are
// counted and the other folds are unaffected.
void FoldKillsOf(PlayerState& st, const Ref<ZevBattleEndRespExt>& ext)
{
    if (ext->resp)
        FoldKills(st, ext->resp->wuJiangs);
}

// A side battle end folds in the campaign's order, with the mode's own record where the campaign
// folds its stage.
template <class OwnRecord>
void FoldSideBattleEnd(PlayerState& st, const Ref<ZevBattleEndRespExt>& ext, bool replied, OwnRecord&& ownRecord)
{
    // The reply and its battleEndResp can be missing separately. A reply with no ext skips the
    // player, formation, reward and kill steps, yet still stores the mode's own record and
    // refreshes the main state.
    if (ext)
    {
        FoldPlayer(st, ext->playerInfo);
        FoldFormation(st, ext->formation);
    }
    // The callers' ownRecord lambdas dereference the reply without testing it, so this guard is
    // what keeps them from running on a null one.
    if (replied)
        ownRecord();
    if (ext)
    {
        FoldRewards(st, ext);
        FoldKillsOf(st, ext);
    }
    // Runs after every other fold so that it comes once the player, rewards and kills of this
    // battle are already in the caches.
    if (replied)
        FoldMainCurrent(st);
}

// A missing ext, a missing resp and a lost battle all give false. A true result therefore proves
// ext is set, and in the sweep handlers also that reply is set, because ext is read out of it
// there.
bool Won(const Ref<ZevBattleEndRespExt>& ext)
{
    return ext && ext->resp && ext->resp->isWin;
}

// The kept screen record becomes the reply's own; its detail is merged into the activity records.
void KeepActivityScreen(PlayerState& st, const Ref<ActivityPveInitResp>& screen)
{
    // A null screen leaves the previously kept one in place, so battle replies that carry no
    // activity record can be passed in directly.
    if (!screen)
        return;
    st.wuJCache->activityPveInitResp = screen;
    // A screen without detail still replaces the kept one above; only the merge is skipped.
    // InitActivityPve has to cope with that state when it answers from the cache.
    if (screen->detail)
        st.wuJCache->UpdateActivityItem(screen->detail);
}

// Picks the first non-empty name and skips blank slots: a formation of "", "A", "B" gives "A".
// With no formation, or only blank slots, the result is an empty Text, which the caller then uses
// as the name.
Text FirstOfMainFormation(const PlayerState& st)
{
    if (const auto& formation = st.wuJCache->formation)
        for (const Text& name : formation->wuJiangs)
            if (!name.IsNullOrEmpty())
                return name;
    return Text();
}

// Shared by the biography and activity PVE battle ends, whose requests differ only in route. The
// outcome in isWin and the kill list are the caller's own report of the battle.
Ref<ZevLieZhuanEndReq> EndReq(const Text& name, int32_t xiaoguanId, bool isWin, int32_t activeCount,
                              const List<Ref<KillWuJiangItem>>& killItems, int32_t duration)
{
    auto req = MakeRef<ZevLieZhuanEndReq>();
    req->wuJiangName = name;
    req->xiaoguanId = xiaoguanId;
    req->isWin = isWin;
    req->activeCount = activeCount;
    // A null list leaves the field as the new request created it, while an empty but non-null list
    // is still assigned.
    if (!killItems.IsNull())
        req->killItems = killItems;
    req->duration = duration;
    return req;
}
} // namespace

// Answers with two parts: the list of generals, which comes from local state, and one biography,
// which comes from the cache or the server. The list is put into resp at call time, so it is not
// rebuilt when the server's reply arrives.
void ZevInitLieZhuan(ZevHttpWrapper& facade, const Text& name, SideReply<ZevLieZhuanInitResp> onFinished,
                     SideAction onError)
{
    PlayerState& st = FacadeState(facade);
    // Only this entry point replaces an empty name with one from the main formation; the other
    // biography calls look up and send the name exactly as given.
    const Text wanted = name.IsNullOrEmpty() ? FirstOfMainFormation(st) : name;
    // The sort must precede ZevGetAllWuJiangs below, otherwise the list would be taken before the
    // cache was put in order. ZevLoadExploreFormation makes the same call with false.
    st.wuJCache->ZevSort(true);
    auto resp = MakeRef<ZevLieZhuanInitResp>();
    resp->wuJiangs = ZevGetAllWuJiangs(facade);
    if (Ref<ZevLieZhuanItem> cached = st.wuJCache->ZevFindLieZhuanItem(wanted))
    {
        resp->liezhuanDetail = cached;
        Answer(onFinished, resp);
        return;
    }
    // onFinished is moved into the lambda only here, after the cached branch has returned, so that
    // branch still has a usable callback. The captured resp keeps the half-filled answer alive
    // until the reply comes.
    std::function<void(ZevHttpWrapper&, const Ref<ZevLieZhuanItem>&)> fold =
        [resp, onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevLieZhuanItem>& reply)
    {
        const Ref<ZevLieZhuanItem> merged = FacadeState(f).wuJCache->ZevUpdateLieZhuanItem(reply);
        // Prefers the record returned by the cache update over the raw reply. If the update
        // returns null the reply is used, and that may itself be null, so liezhuanDetail can end
        // up empty.
        resp->liezhuanDetail = merged ? merged : reply;
        Answer(onFinished, resp);
    };
    Send<ZevLieZhuanReq, ZevLieZhuanItem>(facade, Requests::LieZhuanDetail, ByName(wanted), std::move(fold),
                                          std::move(onError));
}

// The same cache-then-server lookup as ZevInitLieZhuan, but without sorting, the list of generals
// or the fallback name.
void ZevLieZhuanDetail(ZevHttpWrapper& facade, const Text& name, SideReply<ZevLieZhuanItem> onFinished,
                       SideAction onError)
{
    if (Ref<ZevLieZhuanItem> cached = FacadeState(facade).wuJCache->ZevFindLieZhuanItem(name))
    {
        Answer(onFinished, cached);
        return;
    }
    std::function<void(ZevHttpWrapper&, const Ref<ZevLieZhuanItem>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevLieZhuanItem>& reply)
    {
        const Ref<ZevLieZhuanItem> merged = FacadeState(f).wuJCache->ZevUpdateLieZhuanItem(reply);
        Answer(onFinished, merged ? merged : reply);
    };
    Send<ZevLieZhuanReq, ZevLieZhuanItem>(facade, Requests::LieZhuanDetail, ByName(name), std::move(fold),
                                          std::move(onError));
}

// The server is asked for the whole biography by name; xiaoguanId is not sent but captured and
// used to pick the stage out of the reply. The fetched biography stays in the cache for later
// calls.
void ZevGetLieZhuanSaoDangInfo(ZevHttpWrapper& facade, const Text& name, int32_t xiaoguanId,
                               SideReply<ZevLieZhuanXiaoGuan> onFinished, SideAction onError)
{
    if (Ref<ZevLieZhuanItem> cached = FacadeState(facade).wuJCache->ZevFindLieZhuanItem(name))
    {
        // Once the biography is cached, its answer is final: if it lacks this stage, the caller
        // gets whatever FindXiaoGuan returns and no request is sent.
        Answer(onFinished, cached->FindXiaoGuan(xiaoguanId));
        return;
    }
    std::function<void(ZevHttpWrapper&, const Ref<ZevLieZhuanItem>&)> fold =
        [xiaoguanId, onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevLieZhuanItem>& reply)
    {
        const Ref<ZevLieZhuanItem> merged = FacadeState(f).wuJCache->ZevUpdateLieZhuanItem(reply);
        // Both operands are lvalues of the same type, so the reference binds to one of them
        // without a copy; both outlive the answer below.
        const Ref<ZevLieZhuanItem>& held = merged ? merged : reply;
        Answer(onFinished, held ? held->FindXiaoGuan(xiaoguanId) : Ref<ZevLieZhuanXiaoGuan>());
    };
    Send<ZevLieZhuanReq, ZevLieZhuanItem>(facade, Requests::LieZhuanDetail, ByName(name), std::move(fold),
                                          std::move(onError));
}

void ZevBuyLieZhuanCount(ZevHttpWrapper& facade, const Text& name, int32_t xiaoguanId,
                         std::function<void(bool)> onFinished, SideAction onError)
{
    auto req = MakeRef<ZevBuyLieZhuanCountReq>();
    req->wuJiangName = name;
    req->xiaoguanId = xiaoguanId;
    std::function<void(ZevHttpWrapper&, const Ref<ZevBuyLieZhuanCountResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevBuyLieZhuanCountResp>& reply)
    {
        // Player data and the stage are folded whenever a reply exists, without looking at
        // success, so a refused purchase can still refresh the caches.
        if (reply)
        {
            FoldPlayer(FacadeState(f), reply->playerInfo);
            if (reply->xiaoGuan)
                FacadeState(f).wuJCache->ZevUpdateLieZhuanXiaoGuan(reply->xiaoGuan);
        }
        // A null reply is reported as false, the same as a refusal. The callback gets no stage
        // data; the updated stage is read back through ZevFindLieZhuanXiaoGuan.
        if (onFinished)
            onFinished(reply && reply->success);
    };
    Send<ZevBuyLieZhuanCountReq, ZevBuyLieZhuanCountResp>(facade, Requests::BuyLieZhuanCount, std::move(req),
                                                          std::move(fold), std::move(onError));
}

// The folds depend on the reply being present, not on winning, so a lost battle also updates the
// caches. This differs from the sweep below, which folds only on a win.
void ZevLieZhuanBattleEnd(ZevHttpWrapper& facade, const Text& name, int32_t xiaoguanId, bool isWin, int32_t activeCount,
                          const List<Ref<KillWuJiangItem>>& killItems, int32_t duration,
                          SideReply<ZevBattleEndResp> onFinished, SideAction onError)
{
    std::function<void(ZevHttpWrapper&, const Ref<ZevLieZhuanBattleResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevLieZhuanBattleResp>& reply)
    {
        const Ref<ZevBattleEndRespExt> ext = reply ? reply->battleEndResp : nullptr;
        PlayerState& st = FacadeState(f);
        // The lambda captures st and reply by reference, which holds because FoldSideBattleEnd
        // calls it before returning and never stores it.
        FoldSideBattleEnd(st, ext, static_cast<bool>(reply),
                          [&]
                          {
                              if (reply->lieZhuan)
                                  st.wuJCache->ZevUpdateLieZhuanItem(reply->lieZhuan);
                          });
        // The caller sees only the inner battle result. Player data, rewards and the biography
        // reach it through the caches, which are already updated at this point.
        Answer(onFinished, ext ? ext->resp : nullptr);
    };
    Send<ZevLieZhuanEndReq, ZevLieZhuanBattleResp>(facade, Requests::LieZhuanBattleEnd,
                                                   EndReq(name, xiaoguanId, isWin, activeCount, killItems, duration),
                                                   std::move(fold), std::move(onError));
}

void ZevLieZhuanSaoDang(ZevHttpWrapper& facade, const Text& name, int32_t xiaoguanId, int32_t count,
                        SideReply<ZevBattleEndResp> onFinished, SideAction onError)
{
    auto req = MakeRef<ZevLieZhuanSaoDangReq>();
    req->wuJiangName = name;
    req->xiaoguanId = xiaoguanId;
    req->count = count;
    std::function<void(ZevHttpWrapper&, const Ref<ZevLieZhuanBattleResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevLieZhuanBattleResp>& reply)
    {
        const Ref<ZevBattleEndRespExt> ext = reply ? reply->battleEndResp : nullptr;
        // A biography sweep never touches kills or the main state; a lost one changes nothing.
        if (Won(ext))
        {
            PlayerState& st = FacadeState(f);
            FoldPlayer(st, ext->playerInfo);
            // Won has already proved that reply is set, so only its lieZhuan needs a test. The
            // biography is stored between player data and rewards, as in the battle end, but no
            // formation is folded here.
            if (reply->lieZhuan)
                st.wuJCache->ZevUpdateLieZhuanItem(reply->lieZhuan);
            FoldRewards(st, ext);
        }
        // A lost sweep still hands over its resp, with isWin false; null means the reply or its
        // battle part was missing.
        Answer(onFinished, ext ? ext->resp : nullptr);
    };
    Send<ZevLieZhuanSaoDangReq, ZevLieZhuanBattleResp>(facade, Requests::LieZhuanSaoDang, std::move(req),
                                                       std::move(fold), std::move(onError));
}

// Looks only in the cache and sends nothing, so a biography has to be loaded by one of the calls
// above before its stages can be found.
Ref<ZevLieZhuanXiaoGuan> ZevFindLieZhuanXiaoGuan(const ZevHttpWrapper& facade, const Text& name, int32_t xiaoguanId)
{
    return FacadeState(facade).wuJCache->ZevFindLieZhuanXiaoGuan(name, xiaoguanId);
}

void InitActivityPve(ZevHttpWrapper& facade, const Text& name, SideReply<ActivityPveInitResp> onFinished,
                     SideAction onError)
{
    ZevWuJiangCache& cache = *FacadeState(facade).wuJCache;
    const Ref<ActivityItem> cached = cache.FindActivityItem(name);
    // Without a kept screen record there is nothing to answer from: ask the server as if nothing were cached.
    if (cached && cache.activityPveInitResp)
    {
        // KeepActivityScreen may have stored a screen without detail, so a fresh item is created
        // to give CopyFrom a target.
        if (!cache.activityPveInitResp->detail)
            cache.activityPveInitResp->detail = MakeRef<ActivityItem>();
        // There is one kept screen for all activities, and its detail is overwritten with the
        // requested one. Asking for "A" and then "B" leaves B's data in the kept screen.
        cache.activityPveInitResp->detail->CopyFrom(cached);
        Answer(onFinished, cache.activityPveInitResp);
        return;
    }
    std::function<void(ZevHttpWrapper&, const Ref<ActivityPveInitResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ActivityPveInitResp>& reply)
    {
        // A reply without detail is answered as null and not kept, so the screen from an earlier
        // reply survives.
        if (!reply || !reply->detail)
        {
            Answer(onFinished, Ref<ActivityPveInitResp>());
            return;
        }
        KeepActivityScreen(FacadeState(f), reply);
        Answer(onFinished, reply);
    };
    Send<ZevLieZhuanReq, ActivityPveInitResp>(facade, Requests::ActivityPveDetail, ByName(name), std::move(fold),
                                              std::move(onError));
}

// Unlike InitActivityPve, a cached activity record is enough here, even when no screen has been
// kept. A fetch uses the same route and also stores the screen, which lets a later InitActivityPve
// answer from the cache.
void ActivityPveDetail(ZevHttpWrapper& facade, const Text& name, SideReply<ActivityItem> onFinished, SideAction onError)
{
    if (Ref<ActivityItem> cached = FacadeState(facade).wuJCache->FindActivityItem(name))
    {
        Answer(onFinished, cached);
        return;
    }
    std::function<void(ZevHttpWrapper&, const Ref<ActivityPveInitResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ActivityPveInitResp>& reply)
    {
        // Testing detail first stops an incomplete reply from replacing the kept screen, since
        // KeepActivityScreen itself would accept it.
        if (reply && reply->detail)
            KeepActivityScreen(FacadeState(f), reply);
        // The reply's own record, not the merged copy the cache keeps.
        Answer(onFinished, reply ? reply->detail : nullptr);
    };
    Send<ZevLieZhuanReq, ActivityPveInitResp>(facade, Requests::ActivityPveDetail, ByName(name), std::move(fold),
                                              std::move(onError));
}

void ActivityPveBattleEnd(ZevHttpWrapper& facade, const Text& name, int32_t xiaoguanId, bool isWin, int32_t activeCount,
                          const List<Ref<KillWuJiangItem>>& killItems, int32_t duration,
                          SideReply<ZevBattleEndResp> onFinished, SideAction onError)
{
    std::function<void(ZevHttpWrapper&, const Ref<ActivityPveBattleResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ActivityPveBattleResp>& reply)
    {
        const Ref<ZevBattleEndRespExt> ext = reply ? reply->battleEndResp : nullptr;
        PlayerState& st = FacadeState(f);
        // ActivityPve may be null, because KeepActivityScreen ignores a null screen. The reply
        // itself is not tested here; FoldSideBattleEnd runs this step only when it is set.
        FoldSideBattleEnd(st, ext, static_cast<bool>(reply), [&] { KeepActivityScreen(st, reply->ActivityPve); });
        Answer(onFinished, ext ? ext->resp : nullptr);
    };
    Send<ZevLieZhuanEndReq, ActivityPveBattleResp>(facade, Requests::ActivityPveBattleEnd,
                                                   EndReq(name, xiaoguanId, isWin, activeCount, killItems, duration),
                                                   std::move(fold), std::move(onError));
}

void ActivityPveSaoDang(ZevHttpWrapper& facade, const Text& name, int32_t xiaoguanId, int32_t count,
                        SideReply<ActivityPveBattleResp> onFinished, SideAction onError)
{
    auto req = MakeRef<ActivityPveSaoDangReq>();
    req->wuJiangName = name;
    req->xiaoguanId = xiaoguanId;
    req->count = count;
    std::function<void(ZevHttpWrapper&, const Ref<ActivityPveBattleResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ActivityPveBattleResp>& reply)
    {
        const Ref<ZevBattleEndRespExt> ext = reply ? reply->battleEndResp : nullptr;
        // The one sweep that also counts kills and lets the main state answer from the caches.
        if (Won(ext))
        {
            PlayerState& st = FacadeState(f);
            FoldPlayer(st, ext->playerInfo);
            // Reading through reply needs no extra test, since Won is true only when ext came out
            // of a real reply. The screen is stored before rewards, matching the order of the full
            // battle end.
            KeepActivityScreen(st, reply->ActivityPve);
            FoldRewards(st, ext);
            FoldKillsOf(st, ext);
            FoldMainCurrent(st);
        }
        // Passes on the whole reply, including a lost or null one, whereas the biography sweep
        // hands over only the inner battle result.
        Answer(onFinished, reply);
    };
    Send<ActivityPveSaoDangReq, ActivityPveBattleResp>(facade, Requests::ActivityPveSaoDang, std::move(req),
                                                       std::move(fold), std::move(onError));
}

// Reads only activity records already in the cache and never asks the server.
Ref<ActivityXiaoGuan> FindLastActivityPveXiaoGuan(const ZevHttpWrapper& facade, const Text& name, int32_t xiaoguanId)
{
    return FacadeState(facade).wuJCache->FindLastActivityXiaoguan(name, xiaoguanId);
}

// The battle is identified by two numeric ids instead of a name, and the reply is the battle-end
// record itself with no mode record around it. FoldSideBattleEnd is therefore not used: there is
// no own record to store, and the formation is not folded.
void ZevGlobalPVEBattleEnd(ZevHttpWrapper& facade, int32_t activityID, int32_t levelID, bool isWin, int32_t activeCount,
                           const List<Ref<KillWuJiangItem>>& killItems, int32_t duration,
                           SideReply<ZevBattleEndResp> onFinished, SideAction onError)
{
    auto req = MakeRef<ZevGlobalPVEEndReq>();
    req->activityID = activityID;
    req->levelID = levelID;
    req->isWin = isWin;
    req->activeCount = activeCount;
    if (!killItems.IsNull())
        req->killItems = killItems;
    req->duration = duration;
    std::function<void(ZevHttpWrapper&, const Ref<ZevBattleEndRespExt>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevBattleEndRespExt>& ext)
    {
        // One test covers everything, including the main state, because there is no outer reply
        // that could exist without ext.
        if (ext)
        {
            PlayerState& st = FacadeState(f);
            FoldPlayer(st, ext->playerInfo);
            FoldRewards(st, ext);
            FoldKillsOf(st, ext);
            FoldMainCurrent(st);
        }
        Answer(onFinished, ext ? ext->resp : nullptr);
    };
    Send<ZevGlobalPVEEndReq, ZevBattleEndRespExt>(facade, Requests::EndGeneralBattle, std::move(req), std::move(fold),
                                                  std::move(onError));
}

void ZevInitExplore(ZevHttpWrapper& facade, SideReply<ZevInitExploreResp> onFinished, SideAction onError)
{
    (void)onError; // always answered from the cache
    // The record held here can be null, a case GetExploreResp below also allows for, so the
    // callback must accept an empty answer.
    Answer(onFinished, FacadeState(facade).exploreCache->resp);
}

void ZevLoadExploreResp(ZevHttpWrapper& facade, SideReply<ZevExploreResp> onFinished, SideAction onError)
{
    std::function<void(ZevHttpWrapper&, const Ref<ZevExploreResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevExploreResp>& reply)
    {
        FacadeState(f).exploreCache->ZevUpdateExploreResp(reply);
        // Answers with what the cache holds after the update, not with the reply. The result is
        // null when the cache has no outer record, even if the server did reply.
        Answer(onFinished, GetExploreResp(f));
    };
    Send<ServerAccept, ZevExploreResp>(facade, Requests::LoadExploreResp, MakeRef<ServerAccept>(), std::move(fold),
                                       std::move(onError));
}

void ZevStartExplore(ZevHttpWrapper& facade, int32_t grade, const List<Text>& wuJiangs,
                     std::function<void(bool)> onFinished, SideAction onError)
{
    auto req = MakeRef<ZevStartExploreReq>();
    // A null list leaves the request's own wuJiangs untouched, as with killItems in the battle-end
    // requests.
    if (!wuJiangs.IsNull())
        req->wuJiangs = wuJiangs;
    req->grade = grade;
    std::function<void(ZevHttpWrapper&, const Ref<ZevStartExploreResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevStartExploreResp>& reply)
    {
        // The exploration state is folded whatever success says, so a refused start still brings
        // the cache in line with the server. It happens before the callback, which may then read
        // GetExploreResp.
        if (reply)
            FacadeState(f).exploreCache->ZevUpdateExploreResp(reply->resp);
        if (onFinished)
            onFinished(reply && reply->success);
    };
    Send<ZevStartExploreReq, ZevStartExploreResp>(facade, Requests::StartExplore, std::move(req), std::move(fold),
                                                  std::move(onError));
}

void ZevGetExploreReward(ZevHttpWrapper& facade, SideReply<ZevExploreRewardResp> onFinished, SideAction onError)
{
    std::function<void(ZevHttpWrapper&, const Ref<ZevExploreRewardResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevExploreRewardResp>& reply)
    {
        if (reply)
        {
            PlayerState& st = FacadeState(f);
            // The exploration state is stored first, then player data, generals, items and
            // details. All of it is in place before the caller is answered with the untouched
            // reply.
            st.exploreCache->ZevUpdateExploreResp(reply->resp);
            FoldPlayer(st, reply->playerInfo);
            FoldGenerals(st, reply->infos);
            FoldItems(st, reply->packageItems);
            FoldDetails(st, reply->wuJiangDetails);
        }
        Answer(onFinished, reply);
    };
    Send<ServerAccept, ZevExploreRewardResp>(facade, Requests::GetExploreReward, MakeRef<ServerAccept>(),
                                             std::move(fold), std::move(onError));
}

void ZevExploreVisit(ZevHttpWrapper& facade, SideReply<ZevExploreVisitResp> onFinished, SideAction onError)
{
    std::function<void(ZevHttpWrapper&, const Ref<ZevExploreVisitResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevExploreVisitResp>& reply)
    {
        if (reply)
        {
            // Close to the reward handler, but no general details are folded and the exploration
            // state is stored last. A null reply changes nothing and is passed on as null.
            PlayerState& st = FacadeState(f);
            FoldPlayer(st, reply->playerInfo);
            FoldGenerals(st, reply->infos);
            FoldItems(st, reply->packageItems);
            st.exploreCache->ZevUpdateExploreResp(reply->resp);
        }
        Answer(onFinished, reply);
    };
    Send<ServerAccept, ZevExploreVisitResp>(facade, Requests::ExploreVisit, MakeRef<ServerAccept>(), std::move(fold),
                                            std::move(onError));
}

void ZevChangeExploreLevelId(ZevHttpWrapper& facade, int32_t levelId, SideReply<ZevChangeExploreLevelIdResp> onFinished,
                             SideAction onError)
{
    auto req = MakeRef<ZevChangeExploreLevelIdReq>();
    req->levelId = levelId;
    std::function<void(ZevHttpWrapper&, const Ref<ZevChangeExploreLevelIdResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevChangeExploreLevelIdResp>& reply)
    {
        // The whole reply goes to ZevUpdateInitExploreResp, while the other exploration handlers
        // pass just an inner state to ZevUpdateExploreResp.
        if (reply)
            FacadeState(f).exploreCache->ZevUpdateInitExploreResp(reply);
        Answer(onFinished, reply);
    };
    Send<ZevChangeExploreLevelIdReq, ZevChangeExploreLevelIdResp>(facade, Requests::ChangeExploreLevelId,
                                                                  std::move(req), std::move(fold), std::move(onError));
}

void ZevLoadExploreFormation(ZevHttpWrapper& facade, SideReply<FormationResp<FormationWuJiangEx>> onFinished,
                             SideAction onError)
{
    (void)onError; // built locally
    // Sorting comes before the loop, because the entries are added in the order in which
    // ZevGetAllWuJiangs yields the generals.
    FacadeState(facade).wuJCache->ZevSort(false);
    auto resp = MakeRef<FormationResp<FormationWuJiangEx>>();
    for (const auto& wuJiang : ZevGetAllWuJiangs(facade))
    {
        // Each general gets a wrapper with only wuJiang filled in; other fields keep their
        // defaults. Three generals give three entries, and none gives a non-null answer with
        // nothing added.
        auto entry = MakeRef<FormationWuJiangEx>();
        entry->wuJiang = wuJiang;
        resp->wuJiangs.Add(entry);
    }
    Answer(onFinished, resp);
}

// The cache nests two records: the outer one that ZevInitExplore answers with, and the exploration
// state inside it that this returns. Null means either the outer record is absent or it holds no
// state yet.
Ref<ZevExploreResp> GetExploreResp(const ZevHttpWrapper& facade)
{
    const auto& held = FacadeState(facade).exploreCache->resp;
    return held ? held->resp : nullptr;
}
} // namespace zev
