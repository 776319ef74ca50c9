// Developing one general: its detail screen, levels, stars, kill level, skills, locking, inheritance and the
// reward general, each reply folded into the general cache before the caller sees it; and the local lookups
// that the general windows use instead of a request.

#include "api/fold_steps.h"
#include "engine/base/log.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/social_records.h"
#include "protocol/messages/wujiang.h"
#include "resources/zev_asset_helper.h"

#include <utility>

namespace zev
{
using api::Answer;

namespace
{
using Status = ZevHttpWrapper::StatusAction;
using Action = ZevHttpWrapper::Action;

// The detail screen's data over the cached detail; the cache is put in screen order first.
Ref<ZevWuJiangInitResp> DetailScreen(ZevHttpWrapper& facade, const Ref<ZevWuJiang>& detail)
{
    // Callers pass a detail they have already checked for null. The response is assembled from the
    // cache alone, without a request.
    auto resp = MakeRef<ZevWuJiangInitResp>();
    resp->detail = detail;
    resp->yaoshuis = facade.state.wuJCache->yaoshuis;
    // Has to come before ZevGetAllWuJiangs, which copies the entries into a new list in their
    // present order; sorting afterwards would leave the screen's list in the old one.
    facade.state.wuJCache->ZevSort(true);
    resp->wujiangs = facade.ZevGetAllWuJiangs();
    return resp;
}

// "WuJiangBreakup", "WuJiangAwakeup" and "wuJiangActive" share their message and their fold.
void SendBreakup(ZevHttpWrapper& facade, const char* url, const Text& name, int32_t star, Status onFinished,
                 Action onError)
{
    auto req = MakeRef<ZevWuJiangBreakupReq>();
    req->name = name;
    req->star = star;
    // The handler keeps url as a bare pointer until the reply arrives, so callers must pass a
    // string that outlives the request. The callers in this file pass literals.
    auto handler = FoldWhileAlive<ZevWuJiangBreakupResp>(
        facade,
        [url, onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevWuJiangBreakupResp>& reply)
        {
            // Both the detail and the list entry are folded before the answer, so a callback that
            // reads the cache sees the new state in each. The folds do not depend on
            // breakupStatus, which is only handed on.
            FoldDetail(w.state, reply->detail, url);
            FoldGeneral(w.state, reply->wuJiangBase);
            Answer(onFinished, reply->breakupStatus);
        });
    // Not replayed, unlike the equipment's breakups: kept as the server expects.
    facade.ZevHttpRequest<ZevWuJiangBreakupReq, ZevWuJiangBreakupResp>(
        Text(url), std::move(req), std::move(handler), std::move(onError), RequestFlags{.retry = false});
}

void SendAutoLevelup(ZevHttpWrapper& facade, const char* url, const Text& name, Status onFinished, Action onError)
{
    auto req = MakeRef<ZevWuJiangAutoLevelupReq>();
    req->name = name;
    // As with the breakups, url is held by pointer until the reply and also labels the fold, so it
    // must be a literal or live as long.
    auto handler = FoldWhileAlive<ZevWuJiangAutoLevelupResp>(
        facade,
        [url, onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevWuJiangAutoLevelupResp>& reply)
        {
            FoldDetail(w.state, reply->wuJiang, url);
            FoldItems(w.state, reply->items);
            Answer(onFinished, reply->status);
        });
    // Not replayed, like the breakups and the other level-ups that pass retry = false; calls such
    // as the talent level-up and the lock leave the flags at their default.
    facade.ZevHttpRequest<ZevWuJiangAutoLevelupReq, ZevWuJiangAutoLevelupResp>(
        Text(url), std::move(req), std::move(handler), std::move(onError), RequestFlags{.retry = false});
}

Ref<ServerAccept> Accept(const Text& accStr)
{
    // For endpoints that take a single string or nothing at all: the two info queries send the
    // player's id, the skill reset and the reward general send an empty text.
    auto req = MakeRef<ServerAccept>();
    req->accStr = accStr;
    return req;
}
} // namespace

void ZevHttpWrapper::ZevLoadInitWuJiangDetail(const Text& name,
                                              std::function<void(const Ref<ZevWuJiangInitResp>&)> onFinished,
                                              Action onError)
{
    // A copy, since an empty name is replaced below by the first general of the main formation.
    // With a formation of A, B and no name given, A is loaded.
    Text wuJiangName = name;
    if (wuJiangName.IsNullOrEmpty())
    {
        const Ref<ZevFormation>& formation = state.wuJCache->formation;
        if (!formation || formation->wuJiangs.IsNullOrEmpty())
        {
            // Nothing to look up: the main sync fills the formation before any window opens.
            LogWarning("ZevLoadInitWuJiangDetail: no general named and the main formation is empty");
            // The caller is answered with a null response and onError is not called, so onFinished
            // has to test what it gets.
            Answer(onFinished, Ref<ZevWuJiangInitResp>());
            return;
        }
        // Index 0 is valid because the check above has turned away a missing or empty formation.
        wuJiangName = formation->wuJiangs[0];
    }
    // With a cached detail the callback runs before this method returns and nothing is sent. The
    // detail is therefore as fresh as the last reply folded into it, which is why the actions
    // below fold their details.
    if (Ref<ZevWuJiang> cached = ZevGetWuJiangDetail(wuJiangName))
    {
        Answer(onFinished, DetailScreen(*this, cached));
        return;
    }
    auto req = MakeRef<ZevWuJiangReq>();
    req->wuJiangName = wuJiangName;
    auto handler =
        FoldWhileAlive<ZevWuJiang>(*this,
                                   [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevWuJiang>& reply)
                                   {
                                       // The screen is built over the object the cache returns,
                                       // not over the raw reply, so it shows what later folds will
                                       // work on. If the cache returns null, the caller gets a
                                       // null response. The handler uses w and does not capture
                                       // this, leaving the lifetime check to FoldWhileAlive.
                                       const Ref<ZevWuJiang> cached = w.state.wuJCache->ZevUpdateWuJiangDetail(reply);
                                       Answer(onFinished, cached ? DetailScreen(w, cached) : Ref<ZevWuJiangInitResp>());
                                   });
    ZevHttpRequest<ZevWuJiangReq, ZevWuJiang>("WuJiangDetail", std::move(req), std::move(handler), std::move(onError));
}

void ZevHttpWrapper::ZevLoadWuJiangDetail(const Text& name, std::function<void(const Ref<ZevWuJiang>&)> onFinished,
                                          Action onError)
{
    // Unlike the loader above, there is no fallback for an empty name, and the cached detail is
    // handed over alone, without sorting the cache or building the general list.
    if (Ref<ZevWuJiang> cached = ZevGetWuJiangDetail(name))
    {
        Answer(onFinished, cached);
        return;
    }
    auto req = MakeRef<ZevWuJiangReq>();
    req->wuJiangName = name;
    // The caller gets what the cache returns from the update, which may be null, as the handler of
    // the previous loader allows for.
    auto handler = FoldWhileAlive<ZevWuJiang>(
        *this, [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevWuJiang>& reply)
        { Answer(onFinished, w.state.wuJCache->ZevUpdateWuJiangDetail(reply)); });
    ZevHttpRequest<ZevWuJiangReq, ZevWuJiang>("WuJiangDetail", std::move(req), std::move(handler), std::move(onError));
}

void ZevHttpWrapper::ZevWuJiangLevelup(const Text& name, int32_t level, int32_t yaoshuiId, StatusAction onFinished,
                                       Action onError)
{
    auto req = MakeRef<ZevWuJiangLevelupReq>();
    req->wuJiangName = name;
    req->yaoshuiID = yaoshuiId;
    req->level = level;
    auto handler = FoldWhileAlive<ZevWuJiangLevelupResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevWuJiangLevelupResp>& reply)
        {
            // The general's detail and the remaining stock of the used item are folded first, so a
            // window refreshing from the callback reads matching values for both.
            FoldDetail(w.state, reply->wuJiang, "WuJiangLevelup");
            FoldItem(w.state, reply->yaoshui);
            Answer(onFinished, reply->status);
        });
    ZevHttpRequest<ZevWuJiangLevelupReq, ZevWuJiangLevelupResp>("WuJiangLevelup", std::move(req), std::move(handler),
                                                                std::move(onError), RequestFlags{.retry = false});
}

void ZevHttpWrapper::ZevWuJiangLevelupOnce(const Text& name, StatusAction onFinished, Action onError)
{
    // Differs from ZevWuJiangAutoLevelup only in the url; request, reply and fold are shared, so a
    // change in SendAutoLevelup affects both.
    SendAutoLevelup(*this, "WuJiangAutoLevelOnce", name, std::move(onFinished), std::move(onError));
}

void ZevHttpWrapper::ZevWuJiangAutoLevelup(const Text& name, StatusAction onFinished, Action onError)
{
    SendAutoLevelup(*this, "WuJiangAutoLevelup", name, std::move(onFinished), std::move(onError));
}

void ZevHttpWrapper::ZevWuJiangStarup(const Text& name, int32_t star, StatusAction onFinished, Action onError)
{
    // The one breakup variant that passes a star from its caller; awakening and activation send 0
    // in that field.
    SendBreakup(*this, "WuJiangBreakup", name, star, std::move(onFinished), std::move(onError));
}

void ZevHttpWrapper::ZevWuJiangAwakeUp(const Text& name, StatusAction onFinished, Action onError)
{
    SendBreakup(*this, "WuJiangAwakeup", name, 0, std::move(onFinished), std::move(onError));
}

void ZevHttpWrapper::ZevWuJiangActiveUp(const Text& name, StatusAction onFinished, Action onError)
{
    // The url starts with a small letter, unlike its two siblings. It goes out exactly as written,
    // so evening out the spelling would change the request.
    SendBreakup(*this, "wuJiangActive", name, 0, std::move(onFinished), std::move(onError));
}

void ZevHttpWrapper::ZevUpgradeWuJiangKillLevel(const Text& name,
                                                std::function<void(const Ref<ZevUpgradeWuJiangKillResp>&)> onFinished,
                                                Action onError)
{
    auto req = MakeRef<ZevUpgradeWuJiangKillReq>();
    req->name = name;
    auto handler = FoldWhileAlive<ZevUpgradeWuJiangKillResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevUpgradeWuJiangKillResp>& reply)
        {
            // Folded before the answer even though the caller receives the whole reply: code
            // reading the cache must already find the new detail and item counts.
            FoldDetail(w.state, reply->wuJiang, "UpgradeWuJiangKillLevel");
            FoldItems(w.state, reply->items);
            Answer(onFinished, reply);
        });
    ZevHttpRequest<ZevUpgradeWuJiangKillReq, ZevUpgradeWuJiangKillResp>("UpgradeWuJiangKillLevel", std::move(req),
                                                                        std::move(handler), std::move(onError),
                                                                        RequestFlags{.retry = false});
}

void ZevHttpWrapper::ZevUseWuJiangKillItem(const Text& name, int32_t killItemId, StatusAction onFinished,
                                           Action onError)
{
    auto req = MakeRef<ZevUseWuJiangKillItemReq>();
    req->wuJiangName = name;
    req->killItemID = killItemId;
    auto handler = FoldWhileAlive<ZevUseWuJiangKillItemResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevUseWuJiangKillItemResp>& reply)
        {
            // One item comes back here, against the list in the kill-level upgrade, hence FoldItem
            // and not FoldItems. The status reaches the caller after both folds.
            FoldDetail(w.state, reply->wuJiang, "UseWuJiangKillItem");
            FoldItem(w.state, reply->item);
            Answer(onFinished, reply->status);
        });
    ZevHttpRequest<ZevUseWuJiangKillItemReq, ZevUseWuJiangKillItemResp>(
        "UseWuJiangKillItem", std::move(req), std::move(handler), std::move(onError), RequestFlags{.retry = false});
}

void ZevHttpWrapper::ZevSkillLevelup(bool levelAll, const Text& owner, int32_t level, int32_t skillType,
                                     StatusAction onFinished, Action onError)
{
    auto req = MakeRef<ZevSkillLevelupReq>();
    req->owner = owner;
    req->type = skillType;
    req->level = level;
    // levelAll travels with the same message as a single level-up, so level and type are filled in
    // either way and the reply is folded identically.
    req->islevelAll = levelAll;
    auto handler = FoldWhileAlive<ZevSkillLevelupResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevSkillLevelupResp>& reply)
        {
            FoldDetail(w.state, reply->wuJiang, "SkillLevelup");
            // This reply brings the player's record along with the general, where the skill
            // breakup below brings a material item; each folds what its own message carries.
            FoldPlayer(w.state, reply->playerInfo);
            Answer(onFinished, reply->status);
        });
    ZevHttpRequest<ZevSkillLevelupReq, ZevSkillLevelupResp>("SkillLevelup", std::move(req), std::move(handler),
                                                            std::move(onError), RequestFlags{.retry = false});
}

void ZevHttpWrapper::ZevSkillBreakup(const Text& owner, int32_t breakLevel, int32_t skillType, StatusAction onFinished,
                                     Action onError)
{
    auto req = MakeRef<ZevSkillBreakupReq>();
    req->owner = owner;
    req->type = skillType;
    req->breakLevel = breakLevel;
    auto handler = FoldWhileAlive<ZevSkillBreakupResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevSkillBreakupResp>& reply)
        {
            FoldDetail(w.state, reply->wuJiang, "SkillBreakup");
            FoldItem(w.state, reply->mat);
            Answer(onFinished, reply->status);
        });
    ZevHttpRequest<ZevSkillBreakupReq, ZevSkillBreakupResp>("SkillBreakup", std::move(req), std::move(handler),
                                                            std::move(onError), RequestFlags{.retry = false});
}

void ZevHttpWrapper::ZevResetSkillNum(SuccessAction onFinished, Action onError)
{
    auto handler = FoldWhileAlive<ZevResetSkillNumResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevResetSkillNumResp>& reply)
        {
            // No general is touched: the reply only updates the player's record, and the request
            // names nothing, so it carries an empty text.
            FoldPlayer(w.state, reply->playerInfo);
            Answer(onFinished, reply->success);
        });
    ZevHttpRequest<ServerAccept, ZevResetSkillNumResp>("ResetSkillNum", Accept(Text("")), std::move(handler),
                                                       std::move(onError), RequestFlags{.retry = false});
}

void ZevHttpWrapper::ZevWuJiangTalentSkillLevelUp(const Text& name,
                                                  std::function<void(const Ref<WuJiangTalentLevelUpResp>&)> onFinished,
                                                  Action onError)
{
    auto req = MakeRef<WuJiangTalentLevelUpReq>();
    req->wuJiangName = name;
    auto handler = FoldWhileAlive<WuJiangTalentLevelUpResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<WuJiangTalentLevelUpResp>& reply)
        {
            // Only status 0 changes the cache. With status 3, for example, neither the player nor
            // a general is folded, yet the callback still receives the reply, so callers must look
            // at its status themselves.
            if (reply->status == 0)
            {
                FoldPlayer(w.state, reply->playerInfo);
                // A list, since one talent level-up can bring back the details of several
                // generals; the other actions here fold their details one at a time.
                w.state.wuJCache->ZevUpdateWuJiangDetails(reply->wuJiangDetails);
            }
            Answer(onFinished, reply);
        });
    ZevHttpRequest<WuJiangTalentLevelUpReq, WuJiangTalentLevelUpResp>("levelUpFactionSkill", std::move(req),
                                                                      std::move(handler), std::move(onError));
}

void ZevHttpWrapper::GetWujiangAttrInfo(std::function<void(const Ref<WuJiangDetailAddAttribute>&)> onFinished)
{
    auto handler = FoldWhileAlive<WuJiangDetailAddAttribute>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<WuJiangDetailAddAttribute>& reply)
        {
            // Replaces the cached prestige data as a whole, and does so before the answer, so the
            // callback can read it from the cache or from the reply.
            w.state.wuJCache->prestigeInfo = reply->prestigeInfo;
            Answer(onFinished, reply);
        });
    // The player's id is read while the request is being built, so the player record must be
    // loaded before this is called. No error action is passed, so a caller has none to wait for.
    ZevHttpRequest<ServerAccept, WuJiangDetailAddAttribute>(
        "WuJiangDetailAddAttribute", Accept(state.playerInfo->playerId), std::move(handler), nullptr);
}

void ZevHttpWrapper::ZevGetWujiangTeamInfo(std::function<void(const Ref<ZevWujiangTeamInfoResp>&)> onFinished)
{
    // Nothing is folded: the team info goes straight to the caller, so each call sends a new
    // request. The player record must be loaded here too.
    auto handler = FoldWhileAlive<ZevWujiangTeamInfoResp>(
        *this, [onFinished = std::move(onFinished)](ZevHttpWrapper&, const Ref<ZevWujiangTeamInfoResp>& reply)
        { Answer(onFinished, reply); });
    ZevHttpRequest<ServerAccept, ZevWujiangTeamInfoResp>("reqWujiangTeamInfo", Accept(state.playerInfo->playerId),
                                                         std::move(handler), nullptr);
}

void ZevHttpWrapper::ZevLockWuJiang(const Text& name, std::function<void(const Ref<ZevLockWuJiangResp>&)> onFinished,
                                    Action onError)
{
    // Reuses the message of the detail request, as only the general's name is needed; the url
    // alone tells the two apart.
    auto req = MakeRef<ZevWuJiangReq>();
    req->wuJiangName = name;
    auto handler = FoldWhileAlive<ZevLockWuJiangResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevLockWuJiangResp>& reply)
        {
            // Updates the entry in the general list only. The cached detail is not touched by this
            // reply.
            FoldGeneral(w.state, reply->wuJiang);
            Answer(onFinished, reply);
        });
    ZevHttpRequest<ZevWuJiangReq, ZevLockWuJiangResp>("lockoptimize", std::move(req), std::move(handler),
                                                      std::move(onError));
}

void ZevHttpWrapper::SendInheritReq(const Text& left, const Text& right,
                                    std::function<void(const Ref<WuJiangInheritResp>&)> onFinished)
{
    auto req = MakeRef<WuJiangInheritReq>();
    req->leftWuJiangName = left;
    req->rightWuJiangName = right;
    auto handler = FoldWhileAlive<WuJiangInheritResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<WuJiangInheritResp>& reply)
        {
            // The item, both generals and the exclusive weapons change together or not at all. On
            // failure the cache stays as it was, but the callback still gets the reply and has to
            // check success.
            if (reply->success)
            {
                FoldItem(w.state, reply->itemInfo);
                FoldDetail(w.state, reply->leftWuJiang, "WuJiangInherit");
                FoldDetail(w.state, reply->rightWuJiang, "WuJiangInherit");
                // Goes through the facade, not through state: the weapon attributes have their own
                // update method, and it runs before the answer like the folds above.
                w.UpdateExclusiveWeaponsAttribute(reply->exclusiveWeaponsInfo);
            }
            Answer(onFinished, reply);
        });
    ZevHttpRequest<WuJiangInheritReq, WuJiangInheritResp>("WuJiangInherit", std::move(req), std::move(handler),
                                                          nullptr);
}

void ZevHttpWrapper::ZevRewardWuJiang(SuccessAction onFinished, Action onError)
{
    auto handler = FoldWhileAlive<ZevRewardWuJiangResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevRewardWuJiangResp>& reply)
        {
            // Needs the reward general's data to have been loaded by the time the reply arrives.
            // The status is stored whatever success says, so a refused claim can still refresh it.
            w.rewardWuJiangInit->rewardWuJiangStatus = reply->rewardWuJiangStatus;
            FoldGeneral(w.state, reply->info);
            Answer(onFinished, reply->success);
        });
    ZevHttpRequest<ServerAccept, ZevRewardWuJiangResp>("RewardWuJiang", Accept(Text("")), std::move(handler),
                                                       std::move(onError));
}

Ref<WuJiangBase> ZevHttpWrapper::ZevGetWuJiang(const Text& name) const
{
    // Can be null for an unknown name, so the counts further down test the result before reading
    // from it.
    return state.wuJCache->ZevFindWuJiangInfo(name);
}

Ref<ZevWuJiang> ZevHttpWrapper::ZevGetWuJiangDetail(const Text& name) const
{
    // Null means the detail is not cached, and both loaders above take that as their cue to ask
    // the server.
    return state.wuJCache->ZevFindWuJiangDetail(name);
}

void ZevHttpWrapper::ZevupdateWuJiang(const Ref<ZevWuJiang>& detail)
{
    // Local only, with no request: for callers that already hold a new detail from elsewhere. The
    // stored object the cache returns is not passed on.
    state.wuJCache->ZevUpdateWuJiangDetail(detail);
}

void ZevHttpWrapper::ZevUpdateWuJiangs(const List<Ref<WuJiangBase>>& infos)
{
    state.wuJCache->ZevUpdateWuJiangs(infos);
}

List<Ref<WuJiangBase>> ZevHttpWrapper::ZevGetAllWuJiangs() const
{
    // The list is new but its entries are the cached objects: adding, removing or sorting leaves
    // the cache alone, while changing a general changes it for everyone. Null entries and those
    // with isWuJiang false are left out.
    auto owned = List<Ref<WuJiangBase>>::New();
    for (const auto& wuJiang : state.wuJCache->wuJiangs)
        if (wuJiang && wuJiang->isWuJiang)
            owned.Add(wuJiang);
    return owned;
}

bool ZevHttpWrapper::ZevIsWuJiang(const Text& name) const
{
    // The first entry with this name decides. One that is present with isWuJiang false gives the
    // same answer as a name not found, so false does not mean the cache lacks an entry.
    for (const auto& wuJiang : state.wuJCache->wuJiangs)
        if (wuJiang && wuJiang->name == name)
            return wuJiang->isWuJiang;
    return false;
}

int32_t ZevHttpWrapper::ZevGetJiangHunCount(const Text& name) const
{
    // An unknown general counts as 0, so the result cannot tell "none left" from "not in the
    // cache".
    const Ref<WuJiangBase> wuJiang = ZevGetWuJiang(name);
    return wuJiang ? wuJiang->soulCount : 0;
}

int32_t ZevHttpWrapper::ZevGetJiangLingCount(const Text& name) const
{
    const Ref<WuJiangBase> wuJiang = ZevGetWuJiang(name);
    return wuJiang ? wuJiang->jianglingCount : 0;
}

const List<Ref<ZevYaoShuiItem>>& ZevHttpWrapper::ZevGetYaoShuis() const
{
    // A reference into the live cache, so later folds may show through it; copy the list to keep a
    // fixed picture across a reply.
    return state.wuJCache->yaoshuis;
}

const List<Ref<ZevYaoShuiItem>>& ZevHttpWrapper::ZevgetWuJiangKillYaoShuiItems() const
{
    return state.wuJCache->wuJiangKillItems;
}

List<Ref<WuJiangBase>> ZevHttpWrapper::ZevGetFreePowerWuJiangs() const
{
    // Sorting this copy leaves the cache in its own order. ZevGetAllWuJiangs has already dropped
    // null entries, so the key function can take each general by reference.
    List<Ref<WuJiangBase>> owned = ZevGetAllWuJiangs();
    // Each count is computed once, so the order is a strict weak one.
    SortByKey(owned,
              [](const WuJiangBase& w) {
                  // Negated keys turn the ascending sort into highest first: free power count,
                  // then level. Generals with (count, level) of (3, 10), (3, 20) and (5, 1) get
                  // (-3, -10), (-3, -20) and (-5, -1) and come out as (5, 1), (3, 20), (3, 10).
                  // Widening to 64 bits before the minus keeps even the lowest 32-bit value from
                  // overflowing.
                  return std::pair<int64_t, int64_t>(-int64_t{ZevAssetHelper::ZevFreePowerCount(w)}, -int64_t{w.level});
              });
    return owned;
}
} // namespace zev
