// The facade's campaign: chapters and stages answered from the campaign cache or loaded once, the battle end and
// the sweep folded step by step, purchases and rewards, the drop guide, and the battle whose request a script made.

#include "api/modes/campaign_api.h"

#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/level_start_hooks.h"
#include "api/zev_http_wrapper.h"
#include "engine/base/log.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/challenge.h"
#include "protocol/requests/campaign.h"
#include "protocol/transport/lua_resp.h"

#include <algorithm>

namespace zev
{
namespace
{
// Passed to StartRoutineAlongside with the routine that waits for a replay to end.
constexpr const char* LuaStartRoutine = "SatrtLevelForLua";

// Difficulty of a normal chapter; hard and hell chapters have their own.
constexpr int32_t NormalDifficulty = 0;

// Chapter reward modes of "GetPassChapterReward".
constexpr int32_t CampaignRewardMode = 1;
// Marks the claim in the guoGuanReward list of the facade's info, where mode 1 marks it in the
// campaign cache.
constexpr int32_t GuoGuanRewardMode = 2;

// Written into the cached reward entry after a successful claim, so the entry shows as claimed
// without another load.
constexpr int32_t ClaimedStatus = 2;

// Pairs the chapter being shown with the player's own position, and the two may differ: opening
// chapter 2 while the cache says 5 gives chapter 2's detail with currentDaGuanIndex 5. A null
// detail is passed on as null, so the screen must be ready for a response without a chapter.
Ref<ZevInitPVEResp> ChapterScreen(const ZevPVECache& cache, const Ref<ZevDaGuanDetail>& detail)
{
    auto resp = MakeRef<ZevInitPVEResp>();
    resp->daguans = cache.daGuans;
    resp->currentDaGuan = detail;
    resp->currentDaGuanIndex = cache.currentDaGuanIndex;
    resp->currentXiaoGuanIndex = cache.currentXiaoGuanIndex;
    return resp;
}

Ref<ZevXiaoGuan> StageAt(const Ref<ZevDaGuanDetail>& detail, int32_t xiaoGuanID)
{
    // Stage ids count from 1 and follow list order: in a chapter of 10, id 1 is element 0 and id
    // 10 is element 9, while 0 and 11 give null. The lower bound needs its own test, since 0 would
    // pass the upper one and then index before the start.
    if (!detail || xiaoGuanID < 1 || static_cast<std::size_t>(xiaoGuanID) > detail->xiaoGuans.Count())
        return nullptr;
    return detail->xiaoGuans[static_cast<std::size_t>(xiaoGuanID - 1)];
}

// Changes the shared entry in place, so whoever holds it sees the new status. Null entries are
// skipped, the first match ends the search, and a chapter without an entry changes nothing.
void MarkClaimed(const List<Ref<ZevPveChapterRewardResp>>& rewards, int32_t daGuanID)
{
    for (const auto& reward : rewards)
        if (reward && reward->daGuan == daGuanID)
        {
            reward->status = ClaimedStatus;
            return;
        }
}
// A chapter's detail from the server, merged into the cache; `use` gets the merged record (the reply itself when
// the cache kept none), and a missing reply as null.
void LoadChapter(ZevHttpWrapper& facade, int32_t daGuanID,
                 std::function<void(ZevHttpWrapper&, const Ref<ZevDaGuanDetail>&)> use, std::function<void()> onError)
{
    // The id goes out exactly as given. What 0 becomes is the caller's choice: ZevInitPVE lets it
    // through, while ZevLoadPVEDaGuanDetail first puts the current chapter in its place.
    auto req = MakeRef<ZevDaGuanDetailReq>();
    req->daguanID = daGuanID;
    std::function<void(const Ref<ZevDaGuanDetail>&)> handler = FoldWhileAlive<ZevDaGuanDetail>(
        facade,
        [use = std::move(use)](ZevHttpWrapper& w, const Ref<ZevDaGuanDetail>& reply)
        {
            // Merging comes before `use`, because ZevInitPVE's callback reads the cache again to
            // build its screen and must find the chapter already in it.
            const Ref<ZevDaGuanDetail> merged = FacadeState(w).pveCache->ZevUpdateDaGuanDetail(reply);
            use(w, merged ? merged : reply);
        },
        NullReply::Fold);
    facade.ZevHttpRequest<ZevDaGuanDetailReq, ZevDaGuanDetail>(Requests::LoadPVEDaGuanDetail, std::move(req),
                                                               std::move(handler), std::move(onError));
}
} // namespace

void ZevInitPVE(ZevHttpWrapper& facade, int32_t daGuanID, int32_t xiaoGuanID,
                std::function<void(const Ref<ZevInitPVEResp>&)> onFinished, std::function<void()> onError)
{
    (void)xiaoGuanID; // the screen always opens on the player's own stage
    // This reference serves the cached path alone. The callback below fetches the cache again from
    // the wrapper it is given, so nothing here has to outlive the call.
    const ZevPVECache& cache = *FacadeState(facade).pveCache;
    // Kept apart from daGuanID so that the substitution affects the lookup and not the request.
    // With daGuanID 0 and current chapter 4, chapter 4 is looked up; if it is not cached, the
    // server is still asked for 0.
    int32_t lookUp = daGuanID;
    if (daGuanID == 0 && cache.currentDaGuanIndex >= 1)
        lookUp = cache.currentDaGuanIndex;
    // With no chapter asked for and no current one known, the id stays 0 and the lookup is
    // skipped, so the request goes straight out.
    if (lookUp > 0)
        if (Ref<ZevDaGuanDetail> cached = cache.ZevGetDaGuanDetail(lookUp))
        {
            // A cached chapter is answered before the function returns, so callers must cope with
            // onFinished running inside the call as well as later.
            if (onFinished)
                onFinished(ChapterScreen(cache, cached));
            return;
        }
    // The chapter id goes out as passed: the server decides what chapter 0 means.
    LoadChapter(
        facade, daGuanID,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevDaGuanDetail>& chapter)
        {
            if (onFinished)
                onFinished(ChapterScreen(*FacadeState(w).pveCache, chapter));
        },
        std::move(onError));
}

void ZevLoadPVEDaGuanDetail(ZevHttpWrapper& facade, int32_t daGuanID,
                            std::function<void(const Ref<ZevDaGuanDetail>&)> onFinished, std::function<void()> onError)
{
    // Unlike ZevInitPVE, the substitution changes the id that is sent: with 0 passed and current
    // chapter 4, both the lookup and the request use 4. The request carries 0 only when the
    // current index is itself 0.
    if (daGuanID == 0)
        daGuanID = FacadeState(facade).pveCache->currentDaGuanIndex;
    if (daGuanID > 0)
        if (Ref<ZevDaGuanDetail> cached = FacadeState(facade).pveCache->ZevGetDaGuanDetail(daGuanID))
        {
            if (onFinished)
                onFinished(cached);
            return;
        }
    LoadChapter(
        facade, daGuanID,
        [onFinished = std::move(onFinished)](ZevHttpWrapper&, const Ref<ZevDaGuanDetail>& chapter)
        {
            if (onFinished)
                onFinished(chapter);
        },
        std::move(onError));
}

// Answers one stage, but a miss loads the whole chapter, which then stays merged in the cache for
// later calls.
void ZevGetPVESaoDangInfo(ZevHttpWrapper& facade, int32_t daGuanID, int32_t xiaoGuanID,
                          std::function<void(const Ref<ZevXiaoGuan>&)> onFinished, std::function<void()> onError)
{
    if (Ref<ZevXiaoGuan> cached = FacadeState(facade).pveCache->ZevGetXiaoGuan(daGuanID, xiaoGuanID))
    {
        if (onFinished)
            onFinished(cached);
        return;
    }
    LoadChapter(
        facade, daGuanID,
        [xiaoGuanID, onFinished = std::move(onFinished)](ZevHttpWrapper&, const Ref<ZevDaGuanDetail>& chapter)
        {
            // The loaded stage is picked by its position in the chapter. An id outside the
            // chapter, or a missing reply, reaches onFinished as null and not onError.
            if (onFinished)
                onFinished(StageAt(chapter, xiaoGuanID));
        },
        std::move(onError));
}

// Folds the battle's outcome into the caches and then answers with the inner battle result. The
// order is player, chapter and stages, opened chapters, rewards, position, then generals, items,
// formation and kills, and last the mark that the main data is current. The callback runs after
// all of it, so a result window reads the new state.
void ZevDoPVEBattleEnd(ZevHttpWrapper& facade, int32_t daGuanID, int32_t xiaoGuanID, bool isWin, int32_t activeCount,
                       const List<Ref<KillWuJiangItem>>& killItems, int32_t duration,
                       std::function<void(const Ref<ZevBattleEndResp>&)> onFinished, std::function<void()> onError)
{
    auto req = MakeRef<ZevPVEBattleEndReq>();
    req->daguanID = daGuanID;
    req->xiaoguanID = xiaoGuanID;
    req->isWin = isWin;
    req->activePlayerCount = activeCount;
    // A null list leaves the request's own killItems as MakeRef built it instead of overwriting it
    // with null.
    if (!killItems.IsNull())
        req->killItems = killItems;
    req->duration = duration;
    // The reply may arrive after the facade is gone, so the handler holds a handle and asks it for
    // the pointer before touching any state.
    Handle<ZevHttpWrapper> self(facade);
    // A lost battle is folded the same way: the server decides the new FacadeState(facade).
    std::function<void(const Ref<ZevPVEBattleResp>&)> handler =
        [self, onFinished = std::move(onFinished)](const Ref<ZevPVEBattleResp>& reply)
    {
        ZevHttpWrapper* wrapper = self.Get();
        // With the facade gone or the reply missing, nothing is folded, but the caller still hears
        // back, with null. A callback must therefore not take its call as proof that the facade is
        // alive.
        if (!wrapper || !reply)
        {
            if (onFinished)
                onFinished(nullptr);
            return;
        }
        PlayerState& st = FacadeState(*wrapper);
        ZevPVECache& cache = *st.pveCache;
        // Refers into the reply, which the handler's parameter keeps alive to the end. The
        // extension may be null: chapters, stages and position are still folded then, while
        // player, generals and items are left alone.
        const Ref<ZevBattleEndRespExt>& ext = reply->battleEndResp;
        if (ext)
            FoldPlayer(st, ext->playerInfo);
        cache.ZevUpdateDaGuanDetailInfo(reply->currentDaGuan);
        cache.ZevUpdateXiaoGuan(reply->currentXiaoGuan);
        cache.ZevUpdateXiaoGuan(reply->nextXiaoGuan);
        // Up to three chapters can open from one battle, one per difficulty. Pointers to the
        // reply's fields are looped over, so the fields themselves must be tested for null before
        // the merge.
        for (const Ref<ZevDaGuanDetail>* opened : {&reply->newDaGuan, &reply->newHardDaGuan, &reply->newHellDaGuan})
            if (*opened)
                cache.ZevUpdateDaGuanDetail(*opened);
        // A null list means the reply brought no reward entries, and the cached ones stay as they
        // are.
        if (!reply->pvePassRewardResps.IsNull())
            cache.UpdatePveChapterRewards(reply->pvePassRewardResps);
        // Both indexes are taken without a check, so the reply must always carry the player's
        // position, even after a lost battle. The chapter index also steers later calls with
        // chapter 0 and the guide's level id.
        cache.currentDaGuanIndex = reply->currentDaGuanIndex;
        cache.currentXiaoGuanIndex = reply->currentXiaoGuanIndex;
        if (ext)
        {
            FoldDetails(st, ext->wuJiangDetails);
            FoldGenerals(st, ext->infos);
            FoldItems(st, ext->packageItems);
            FoldFormation(st, ext->formation);
            if (ext->resp)
                FoldKills(st, ext->resp->wuJiangs);
        }
        // Comes after the folds, so the main data is marked current once the caches hold what the
        // reply brought.
        FoldMainCurrent(st);
        if (onFinished)
            onFinished(ext ? ext->resp : nullptr);
    };
    facade.ZevHttpRequest<ZevPVEBattleEndReq, ZevPVEBattleResp>(Requests::PVEBattleEnd, std::move(req),
                                                                std::move(handler), std::move(onError));
}

// Takes the same reply type as a battle end but folds far less of it. The caller gets the inner
// result even when nothing was folded, so a lost sweep is told by isWin in that result, and a
// missing one by null.
void ZevPVESaoDang(ZevHttpWrapper& facade, int32_t daGuanID, int32_t xiaoGuanID, int32_t count,
                   std::function<void(const Ref<ZevBattleEndResp>&)> onFinished, std::function<void()> onError)
{
    auto req = MakeRef<ZevPVESaoDangReq>();
    req->daguanID = daGuanID;
    req->xiaoguanID = xiaoGuanID;
    req->count = count;
    std::function<void(const Ref<ZevPVEBattleResp>&)> handler = FoldWhileAlive<ZevPVEBattleResp>(
        facade,
        [](ZevHttpWrapper& w, const Ref<ZevPVEBattleResp>& reply)
        {
            // The fold uses the reply without a null check and so relies on FoldWhileAlive holding
            // null replies back; LoadChapter is the one caller here that asks for them, with
            // NullReply::Fold. The answer callback does check.
            const Ref<ZevBattleEndRespExt>& ext = reply->battleEndResp;
            // A sweep never moves the chapter, the current stage, the kills or the main state; a lost one changes
            // nothing at all.
            if (!ext || !ext->resp || !ext->resp->isWin)
                return;
            PlayerState& st = FacadeState(w);
            FoldPlayer(st, ext->playerInfo);
            // Just the swept stage is merged. Any nextXiaoGuan or newly opened chapter in the
            // reply is ignored, unlike after a battle.
            st.pveCache->ZevUpdateXiaoGuan(reply->currentXiaoGuan);
            FoldDetails(st, ext->wuJiangDetails);
            FoldGenerals(st, ext->infos);
            FoldItems(st, ext->packageItems);
        },
        [onFinished = std::move(onFinished)](const Ref<ZevPVEBattleResp>& reply)
        {
            const Ref<ZevBattleEndRespExt> ext = reply ? reply->battleEndResp : nullptr;
            if (onFinished)
                onFinished(ext ? ext->resp : nullptr);
        });
    // Spends attempts and tokens: a transport failure is reported, never replayed.
    facade.ZevHttpRequest<ZevPVESaoDangReq, ZevPVEBattleResp>(Requests::PVESaoDang, std::move(req), std::move(handler),
                                                              std::move(onError));
}

void ZevBuyPVECount(ZevHttpWrapper& facade, int32_t daGuanID, int32_t xiaoGuanID, std::function<void(bool)> onFinished,
                    std::function<void()> onError)
{
    auto req = MakeRef<ZevBuyPVECountReq>();
    req->daguanID = daGuanID;
    req->xiaoguanID = xiaoGuanID;
    std::function<void(const Ref<ZevBuyPVECountResp>&)> handler = FoldWhileAlive<ZevBuyPVECountResp>(
        facade,
        // The stage is merged whatever `success` says: it carries the attempts the server now counts.
        [](ZevHttpWrapper& w, const Ref<ZevBuyPVECountResp>& reply)
        {
            // The player is folded on a refusal too, so the balance shown follows the server
            // either way.
            FoldPlayer(FacadeState(w), reply->playerInfo);
            FacadeState(w).pveCache->ZevUpdateXiaoGuan(reply->xiaoGuan);
        },
        [onFinished = std::move(onFinished)](const Ref<ZevBuyPVECountResp>& reply)
        {
            // False covers both a refusal and a missing reply. onError is a separate path, handed
            // to the request itself.
            if (onFinished)
                onFinished(reply && reply->success);
        });
    facade.ZevHttpRequest<ZevBuyPVECountReq, ZevBuyPVECountResp>(Requests::BuyPVECount, std::move(req),
                                                                 std::move(handler), std::move(onError));
}

void ZevBuySaodangling(ZevHttpWrapper& facade, int32_t count, std::function<void(bool)> onFinished,
                       std::function<void()> onError)
{
    auto req = MakeRef<ZevBuySaodanglingReq>();
    req->count = count;
    std::function<void(const Ref<ZevBuySaodanglingResp>&)> handler = FoldWhileAlive<ZevBuySaodanglingResp>(
        facade,
        [](ZevHttpWrapper& w, const Ref<ZevBuySaodanglingResp>& reply)
        {
            FoldPlayer(FacadeState(w), reply->playerInfo);
            // The reply brings a single item, not a list as the rewards do, so it goes to the
            // general and item cache directly, and just when there is one.
            if (reply->item)
                FacadeState(w).wuJCache->ZevUpdatePackageItem(reply->item);
        },
        [onFinished = std::move(onFinished)](const Ref<ZevBuySaodanglingResp>& reply)
        {
            if (onFinished)
                onFinished(reply && reply->success);
        });
    facade.ZevHttpRequest<ZevBuySaodanglingReq, ZevBuySaodanglingResp>(Requests::BuySaodangling, std::move(req),
                                                                       std::move(handler), std::move(onError));
}

void ZevGetDaguanReward(ZevHttpWrapper& facade, int32_t daGuanID, int32_t star, std::function<void(bool)> onFinished,
                        std::function<void()> onError)
{
    auto req = MakeRef<ZevGetDaguanRewardReq>();
    req->daguanID = daGuanID;
    req->star = star;
    std::function<void(const Ref<ZevGetDaguanRewardResp>&)> handler = FoldWhileAlive<ZevGetDaguanRewardResp>(
        facade,
        [](ZevHttpWrapper& w, const Ref<ZevGetDaguanRewardResp>& reply)
        {
            // The folds do not look at success. A refused claim still brings the chapter info and
            // player up to date with whatever the reply holds, and the caller learns of the
            // refusal from the bool.
            PlayerState& st = FacadeState(w);
            st.pveCache->ZevUpdateDaGuanDetailInfo(reply->daguan);
            FoldPlayer(st, reply->playerInfo);
            FoldItems(st, reply->packageItems);
            FoldGenerals(st, reply->infos);
        },
        [onFinished = std::move(onFinished)](const Ref<ZevGetDaguanRewardResp>& reply)
        {
            if (onFinished)
                onFinished(reply && reply->success);
        });
    facade.ZevHttpRequest<ZevGetDaguanRewardReq, ZevGetDaguanRewardResp>(Requests::GetDaguanReward, std::move(req),
                                                                         std::move(handler), std::move(onError));
}

void ZevGetPassReward(ZevHttpWrapper& facade, int32_t levelId, std::function<void(bool)> onFinished,
                      std::function<void()> onError)
{
    auto req = MakeRef<ZevGetPassRewardReq>();
    req->levelId = levelId;
    std::function<void(const Ref<ZevGetPassRewardResp>&)> handler = FoldWhileAlive<ZevGetPassRewardResp>(
        facade,
        [](ZevHttpWrapper& w, const Ref<ZevGetPassRewardResp>& reply)
        {
            PlayerState& st = FacadeState(w);
            // Only the ids present are taken: normal, hard, hell.
            int32_t* const next[] = {&st.ZevNextPassRewardLevelId, &st.ZevNextHardPassRewardLevelId,
                                     &st.ZevNextHellPassRewardLevelId};
            // The cap keeps the loop inside the three-entry table, and the count keeps it inside
            // the reply. Two ids update normal and hard and leave hell as it was; a fourth id
            // would be ignored.
            const std::size_t n = std::min<std::size_t>(reply->nextPassRewardLevelId.Count(), 3);
            for (std::size_t i = 0; i < n; ++i)
                *next[i] = reply->nextPassRewardLevelId[i];
            FoldPlayer(st, reply->playerInfo);
            FoldItems(st, reply->packageItems);
            FoldGenerals(st, reply->infos);
        },
        [onFinished = std::move(onFinished)](const Ref<ZevGetPassRewardResp>& reply)
        {
            if (onFinished)
                onFinished(reply && reply->success);
        });
    facade.ZevHttpRequest<ZevGetPassRewardReq, ZevGetPassRewardResp>(Requests::GetPassReward, std::move(req),
                                                                     std::move(handler), std::move(onError));
}

// Claims a chapter reward in one of two modes that share a request but keep their claimed marks in
// different lists. The whole reply goes to the caller, including a null one, so the callback must
// check it before reading success.
void ZevGetPvePassReward(ZevHttpWrapper& facade, int32_t daGuanID, int32_t chapterRewardMode,
                         std::function<void(const Ref<ZevGetPassChapterRewardResp>&)> onFinished,
                         std::function<void()> onError)
{
    auto req = MakeRef<ZevPveChapterRewardReq>();
    req->daguanId = daGuanID;
    req->chapterRewardMode = chapterRewardMode;
    std::function<void(const Ref<ZevGetPassChapterRewardResp>&)> handler = FoldWhileAlive<ZevGetPassChapterRewardResp>(
        facade,
        [daGuanID, chapterRewardMode](ZevHttpWrapper& w, const Ref<ZevGetPassChapterRewardResp>& reply)
        {
            PlayerState& st = FacadeState(w);
            FoldPlayer(st, reply->playerInfo);
            FoldItems(st, reply->packageItems);
            FoldGenerals(st, reply->infos);
            // Player, items and generals are folded whatever the result, but the mark needs
            // success, or a refused claim would look taken. The chapter and mode are the ones
            // captured from the call: mode 1 with chapter 4 sets status 2 on the campaign entry
            // whose daGuan is 4. Any other mode marks nothing.
            if (reply->success && chapterRewardMode == CampaignRewardMode)
                MarkClaimed(st.pveCache->pveChapterRewardResps, daGuanID);
            else if (reply->success && chapterRewardMode == GuoGuanRewardMode && FacadeFields(w).info)
                MarkClaimed(FacadeFields(w).info->guoGuanReward, daGuanID);
        },
        [onFinished = std::move(onFinished)](const Ref<ZevGetPassChapterRewardResp>& reply)
        {
            if (onFinished)
                onFinished(reply);
        });
    facade.ZevHttpRequest<ZevPveChapterRewardReq, ZevGetPassChapterRewardResp>(
        Requests::GetPassChapterReward, std::move(req), std::move(handler), std::move(onError));
}

void ZevDropGuide(ZevHttpWrapper& facade, const Text& itemName,
                  std::function<void(const Ref<ZevDropGuideResp>&)> onFinished, std::function<void()> onError)
{
    auto req = MakeRef<ZevDropGuideReq>();
    req->itemName = itemName;
    // Nothing is folded, so the handler needs no handle to the facade and passes the reply on as
    // it came, null included.
    std::function<void(const Ref<ZevDropGuideResp>&)> handler =
        [onFinished = std::move(onFinished)](const Ref<ZevDropGuideResp>& reply)
    {
        if (onFinished)
            onFinished(reply);
    };
    facade.ZevHttpRequest<ZevDropGuideReq, ZevDropGuideResp>(Requests::DropGuide, std::move(req), std::move(handler),
                                                             std::move(onError));
}

// Gives the facade's current level id except in one case: the current chapter is cached, has
// normal difficulty, and none of its stages is still open. Then the id comes from the chapter
// number.
int32_t CurrentLevelIdForGuide(const ZevHttpWrapper& facade)
{
    const ZevPVECache& cache = *FacadeState(facade).pveCache;
    const Ref<ZevDaGuanDetail> detail = cache.ZevGetDaGuanDetail(cache.currentDaGuanIndex);
    if (!detail || !detail->info || detail->info->difficulty != NormalDifficulty)
        return facade.CurrentLevelId();
    // One stage not yet passed is enough to keep the ordinary id, and a null entry counts as not
    // passed.
    for (const auto& stage : detail->xiaoGuans)
        if (!stage || !stage->pass)
            return facade.CurrentLevelId();
    // Cleared while the server still names this chapter: the guide counts the next chapter's first stage.
    return static_cast<int32_t>(static_cast<int64_t>(cache.currentDaGuanIndex) * 10);
}

// Reads the cache and sends nothing. Null means the chapter has not been loaded, which
// ZevLoadPVEDaGuanDetail can put right.
Ref<ZevDaGuanDetail> ZevGetDaGuanDetail(const ZevHttpWrapper& facade, int32_t daGuanID)
{
    return FacadeState(facade).pveCache->ZevGetDaGuanDetail(daGuanID);
}

// Cache lookup as well; on null, ZevGetPVESaoDangInfo is the call that goes on to load the
// chapter.
Ref<ZevXiaoGuan> ZevGetXiaoGuan(const ZevHttpWrapper& facade, int32_t daGuanID, int32_t xiaoGuanID)
{
    return FacadeState(facade).pveCache->ZevGetXiaoGuan(daGuanID, xiaoGuanID);
}

// Returns a reference into the cache, not a list of its own. It follows later changes to daGuans
// and must not be kept beyond the life of the cache.
const List<Ref<ZevDaGuanIndex>>& ZevgetPVEDaGuans(const ZevHttpWrapper& facade)
{
    return FacadeState(facade).pveCache->daGuans;
}

int32_t ZevPVEDaguanCount(const ZevHttpWrapper& facade)
{
    return static_cast<int32_t>(FacadeState(facade).pveCache->daGuans.Count());
}

// A second name for ZevPVEDaguanCount; forwarding keeps the two from drifting apart.
int32_t ZevDaGuanCount(const ZevHttpWrapper& facade)
{
    return ZevPVEDaguanCount(facade);
}

// Looks up the cached rewards for a set of chapters, in the order of the ids. Fewer than three ids
// give a default-constructed list without any lookup. Ids with no entry are left out, so three ids
// of which one is unknown give two entries; match results by their daGuan, not by position.
List<Ref<ZevPveChapterRewardResp>> ZevGetPveChapterRewardResps(const ZevHttpWrapper& facade, const List<int32_t>& ids)
{
    if (ids.Count() < 3)
        return {};
    auto found = List<Ref<ZevPveChapterRewardResp>>::New();
    for (const int32_t id : ids)
        if (Ref<ZevPveChapterRewardResp> entry = FacadeState(facade).pveCache->ZevFindPveChapterReward(id))
            found.Add(entry);
    return found;
}

// Sends a battle request whose bytes a script has already built and starts the level from the
// reply. It has no callbacks: on a transport error, a missing package or a reply without a level,
// no battle starts and the script is not told here.
void ZevHttpWrapper::ZevSatrtLevelForLua(const Text& url, std::vector<uint8_t> bytes)
{
    // Cleared before anything is sent, so the main data counts as out of date even if the request
    // fails or is dropped later.
    state.isInited = false;
    // One immutable buffer is shared by the send closure and the reply handler, which needs the
    // same bytes again to start the level. Sharing keeps them alive across the wait and the round
    // trip without copying them.
    auto request = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    Handle<ZevHttpWrapper> self(*this);
    // The session at the time of the call. It is compared twice, before sending and again on the
    // reply, because a logout can fall in either gap.
    const int64_t sentIn = session;
    auto send = [self, url, request, sentIn]
    {
        ZevHttpWrapper* wrapper = self.Get();
        if (!wrapper || wrapper->session != sentIn)
            return; // it waited out a replay past the logout
        wrapper->transport->SendLua(url, request, RequestFlags{.showLoading = false},
                                    [self, url, request, sentIn](const Text& httpErr, const detail::AnyReply& envelope)
                                    {
                                        ZevHttpWrapper* host = self.Get();
                                        // Tested before the error and the package, so a late reply
                                        // is dropped and logged whatever it holds. A destroyed
                                        // facade has no session to compare and falls through to
                                        // the next check.
                                        if (host && host->session != sentIn)
                                        {
                                            LogInfo("ZevHttpWrapper: the reply to " + url.str() +
                                                    " came after its session ended; dropped");
                                            return; // a battle of the last player must not start for this one
                                        }
                                        // An unchecked cast: it holds because this url's envelope
                                        // is parsed as a LuaResp package. A null envelope stays
                                        // null and is caught just below.
                                        const auto package = std::static_pointer_cast<ZevObjPackage<LuaResp>>(envelope);
                                        if (!host || !httpErr.IsNull() || !package)
                                            return; // no battle starts
                                        const Ref<LuaResp> obj = UnpackEnvelope(*package, *host);
                                        if (!obj)
                                        {
                                            LogWarning("ZevHttpWrapper: a script battle's reply carries no level");
                                            return;
                                        }
                                        // The hook gets both halves of the exchange, the script's
                                        // original request bytes and the level data from the
                                        // reply.
                                        LevelStartHooks::LuaStartLevel(*request, obj->base64Val);
                                    });
    };
    // The usual path sends within this call. The routine below is for the case where a replay is
    // in progress.
    if (!transport->IsReplaying())
    {
        send();
        return;
    }
    // The transport drops whatever else is sent while it replays a failed request: wait for the replay to end.
    auto wait = [](ZevHttpWrapper* wrapper, std::function<void()> go) -> Routine
    {
        // Checked again after each frame, so the send follows the first frame in which no replay
        // is running. The session test inside `send` then decides whether the request still
        // belongs to anyone.
        while (wrapper->transport->IsReplaying())
            co_await NextFrame();
        go();
    };
    // The wrapper and the closure go in as parameters, not captures. A coroutine keeps its
    // parameters in its own frame, while captures would live in the lambda object, which is gone
    // once this function returns.
    StartRoutineAlongside(LuaStartRoutine, wait(this, std::move(send)));
}

int32_t ZevHttpWrapper::ZevCurrentDaGuanIndex() const
{
    return state.pveCache->currentDaGuanIndex;
}

// Changes the cached position alone; no request is sent and no chapter is loaded. The next battle
// end overwrites it with the server's index.
void ZevHttpWrapper::SetZevCurrentDaGuanIndex(int32_t v)
{
    state.pveCache->currentDaGuanIndex = v;
}

int32_t ZevHttpWrapper::ZevCurrentXiaoGuanIndex() const
{
    return state.pveCache->currentXiaoGuanIndex;
}
} // namespace zev
