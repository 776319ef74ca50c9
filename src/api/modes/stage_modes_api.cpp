// Qunxiong and hengsao battle ends and sweeps folded step by step into their caches; the hosted-fight reset.

#include "api/modes/stage_modes_api.h"

#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/mode_request.h"
#include "api/reward_table.h"
#include "gamedata/state/challenge_caches.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/tower.h"
#include "protocol/requests/challenge.h"

#include <utility>

namespace zev
{
using mode_request::Answer;
using mode_request::Send;

namespace
{
// Expects a non-null record, which both callers check first. The player step is left to them
// because the sweep puts its stage updates between that step and these three.
void FoldStageRewards(PlayerState& st, const Ref<ZevBattleEndRespExt>& ext)
{
    FoldDetails(st, ext->wuJiangDetails);
    FoldGenerals(st, ext->infos);
    FoldItems(st, ext->packageItems);
}

// Either half may be missing from a reply and is then skipped, leaving the cached value as it was.
// Shared by the battle end and the sweep.
void FoldHengSaoStage(PlayerState& st, const Ref<ZevHengSaoDaGuanInfo>& daGuan,
                      const Ref<ZevHengSaoXiaoGuanInfo>& xiaoGuan)
{
    if (daGuan)
        st.hengsaoCache->ZevUpdateDaGuanInfo(daGuan);
    if (xiaoGuan)
        st.hengsaoCache->ZevUpdateXiaoGuanInfo(xiaoGuan);
}
} // namespace

// The folds run win or lose, and the callback is answered last, so it already sees the updated
// caches. onFinished is moved into the fold, which has to outlive this call because the reply
// comes later.
void ZevQunXiongBattleEnd(ZevHttpWrapper& facade, int32_t daguanID, int32_t xiaoguanID, bool isWin, int32_t activeCount,
                          const List<Ref<KillWuJiangItem>>& killItems, int32_t duration,
                          std::function<void(const Ref<ZevBattleEndResp>&)> onFinished, StageModeAction onError)
{
    auto req = MakeRef<ZevQunXiongEndPB>();
    req->daguanID = daguanID;
    req->xiaoguanID = xiaoguanID;
    req->isWin = isWin;
    req->activePlayerCount = activeCount;
    // A null list is not copied over, so the request keeps the list it was created with.
    if (!killItems.IsNull())
        req->killItems = killItems;
    req->duration = duration;
    std::function<void(ZevHttpWrapper&, const Ref<ZevQunXiongBattleEndResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevQunXiongBattleEndResp>& reply)
    {
        // Null when there is no reply or when the reply carries no battle part; the code below
        // relies on this single value for both cases.
        const Ref<ZevBattleEndRespExt> ext = reply ? reply->battleEndResp : nullptr;
        if (reply)
        {
            PlayerState& st = FacadeState(f);
            if (ext)
            {
                FoldPlayer(st, ext->playerInfo);
                FoldStageRewards(st, ext);
            }
            // The stage updates do not depend on the battle part: a reply without one still
            // refreshes them.
            if (reply->daGuanInfo)
                st.qunxiongCache->ZevUpdateDaGuanInfo(reply->daGuanInfo);
            if (reply->xiaoGuanInfo)
                st.qunxiongCache->ZevUpdateXiaoGuanInfo(reply->xiaoGuanInfo);
            // Comes after the details step, so a general named in both is updated with his kills
            // on top of the new details.
            if (ext && ext->resp)
                FoldKills(st, ext->resp->wuJiangs);
            // Runs for each reply received, even one with no battle part, but not for a null
            // reply.
            FoldMainCurrent(st);
        }
        // Answered in every case; without a battle part the caller gets null and must be ready for
        // it.
        Answer(onFinished, ext ? ext->resp : nullptr);
    };
    Send<ZevQunXiongEndPB, ZevQunXiongBattleEndResp>(facade, Requests::QunXiongBattleEnd, std::move(req),
                                                     std::move(fold), std::move(onError));
}

// Differs from the battle end in that the result decides: a sweep that is not won leaves the
// caches alone, though its result still reaches the caller. Kills and main-current are not folded
// at all.
void ZevQunXiongSaoDang(ZevHttpWrapper& facade, int32_t daguanID, int32_t xiaoguanID, int32_t count,
                        std::function<void(const Ref<ZevBattleEndResp>&)> onFinished, StageModeAction onError)
{
    auto req = MakeRef<ZevQunXiongSaoDangReq>();
    req->daguanID = daguanID;
    req->xiaoguanID = xiaoguanID;
    req->count = count;
    std::function<void(ZevHttpWrapper&, const Ref<ZevQunXiongBattleEndResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevQunXiongBattleEndResp>& reply)
    {
        const Ref<ZevBattleEndRespExt> ext = reply ? reply->battleEndResp : nullptr;
        // A non-null `ext` implies a non-null reply, so the lines inside read `reply` without
        // another check.
        if (ext && ext->resp && ext->resp->isWin)
        {
            PlayerState& st = FacadeState(f);
            FoldPlayer(st, ext->playerInfo);
            if (reply->xiaoGuanInfo)
                st.qunxiongCache->ZevUpdateXiaoGuanInfo(reply->xiaoGuanInfo);
            if (reply->daGuanInfo)
                st.qunxiongCache->ZevUpdateDaGuanInfo(reply->daGuanInfo);
            FoldStageRewards(st, ext);
        }
        Answer(onFinished, ext ? ext->resp : nullptr);
    };
    Send<ZevQunXiongSaoDangReq, ZevQunXiongBattleEndResp>(facade, Requests::QunXiongSaoDang, std::move(req),
                                                          std::move(fold), std::move(onError));
}

// The caller fills in the request and hands it over. This reply keeps its player, details and
// items directly on itself, with no inner battle record, and no general summaries are folded.
void ZevSendHengSaoBattleEnd(ZevHttpWrapper& facade, Ref<ZevHengSaoEndPB> req,
                             std::function<void(const Ref<ZevHengSaoBattleEnd>&)> onFinished, StageModeAction onError)
{
    std::function<void(ZevHttpWrapper&, const Ref<ZevHengSaoBattleEndResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevHengSaoBattleEndResp>& reply)
    {
        // Handled first so that the folds below can use the reply freely. The caller still gets an
        // answer, with an empty result.
        if (!reply)
        {
            Answer(onFinished, Ref<ZevHengSaoBattleEnd>());
            return;
        }
        PlayerState& st = FacadeState(f);
        FoldPlayer(st, reply->playerInfo);
        FoldDetails(st, reply->wuJiangDetails);
        FoldItems(st, reply->packageItems);
        FoldHengSaoStage(st, reply->daGuanInfo, reply->xiaoGuanInfo);
        // The kill list sits on the battle result, which may be absent; the other folds do not
        // depend on it.
        if (reply->battleEnd)
            FoldKills(st, reply->battleEnd->wuJiangs);
        FoldMainCurrent(st);
        Answer(onFinished, reply->battleEnd);
    };
    Send<ZevHengSaoEndPB, ZevHengSaoBattleEndResp>(facade, Requests::HengSaoBattleEnd, std::move(req), std::move(fold),
                                                   std::move(onError));
}

// Unlike the qunxiong sweep, this one never looks at isWin: whatever the reply carries is folded,
// kills and main-current included.
void ZevHengSaoSaoDang(ZevHttpWrapper& facade, int32_t daguanId, int32_t xiaoguanId, int32_t count,
                       std::function<void(const Ref<ZevBattleEndResp>&)> onFinished, StageModeAction onError)
{
    auto req = MakeRef<ZevHengSaoSaoDangReq>();
    req->daguanId = daguanId;
    req->xiaoguanId = xiaoguanId;
    req->count = count;
    std::function<void(ZevHttpWrapper&, const Ref<ZevHengSaoSaoDangResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevHengSaoSaoDangResp>& reply)
    {
        const Ref<ZevBattleEndRespExt> ext = reply ? reply->battleEndResp : nullptr;
        if (reply)
        {
            PlayerState& st = FacadeState(f);
            // Only the player, details and items need the battle part; the stage update and
            // main-current below happen without it.
            if (ext)
            {
                FoldPlayer(st, ext->playerInfo);
                FoldDetails(st, ext->wuJiangDetails);
                FoldItems(st, ext->packageItems);
            }
            FoldHengSaoStage(st, reply->daGuanInfo, reply->xiaoGuanInfo);
            if (ext && ext->resp)
                FoldKills(st, ext->resp->wuJiangs);
            FoldMainCurrent(st);
        }
        Answer(onFinished, ext ? ext->resp : nullptr);
    };
    // Its table allows the replay, unlike the other sweeps.
    Send<ZevHengSaoSaoDangReq, ZevHengSaoSaoDangResp>(facade, Requests::HengSaoSaoDang, std::move(req), std::move(fold),
                                                      std::move(onError));
}

// Built from the cached rewards and the player's own rank, with no request sent. The cached resp
// is read directly, so it has to be loaded before this is called.
Ref<ZevCheckRewardResp> ZevGetXianRenReward(const ZevHttpWrapper& facade)
{
    const ZevXianRenCache& mode = *FacadeState(facade).xianRenCache;
    return RewardTable(mode.rewards, mode.resp->myRank);
}

// Works like the xianRen table above but on its own cache, and has the same need for a loaded
// resp.
Ref<ZevCheckRewardResp> ZevGetMoWangReward(const ZevHttpWrapper& facade)
{
    const ZevMoWangCache& mode = *FacadeState(facade).moWangCache;
    return RewardTable(mode.rewards, mode.resp->myRank);
}

// Resets all four fields together, so a later hosted run starts with both flags down and its fight
// and win counts at 0. Purely local: nothing is sent.
void ClearHostingFight(ZevHttpWrapper& facade)
{
    FacadeFields(facade).InHostingFight = false;
    FacadeFields(facade).StopHostingFight = false;
    FacadeFields(facade).HostingHadFightCount = 0;
    FacadeFields(facade).HostingWinCount = 0;
}
} // namespace zev
