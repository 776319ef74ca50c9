// Developing one general: its detail screen, levels, stars, kill level, skills, locking, inheritance and the
// reward general, each reply folded into the general cache before the caller sees it; and the local lookups
// that the general windows use instead of a request.

#include "api/generals/generals_api.h"

#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/generals/forge_api.h"
#include "api/zev_http_wrapper.h"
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
#include "protocol/requests/generals_detail.h"
#include "protocol/requests/nation_war_conquest.h"
#include "resources/zev_asset_helper.h"

#include <utility>

namespace zev
{
using api::Answer;

namespace
{
using Status = std::function<void(int32_t)>;
using Action = std::function<void()>;

// The detail screen's data over the cached detail; the cache is put in screen order first.
Ref<ZevWuJiangInitResp> DetailScreen(ZevHttpWrapper& facade, const Ref<ZevWuJiang>& detail)
{
    auto resp = MakeRef<ZevWuJiangInitResp>();
    // The screen gets the cached Ref and not a copy, so it and the cache share one detail object.
    resp->detail = detail;
    resp->yaoshuis = FacadeState(facade).wuJCache->yaoshuis;
    // The sort has to come before ZevGetAllWuJiangs, which copies the owned generals into a new
    // list in cache order. Sorted afterwards, the screen's list would keep the old order.
    FacadeState(facade).wuJCache->ZevSort(true);
    resp->wujiangs = ZevGetAllWuJiangs(facade);
    return resp;
}

// "WuJiangBreakup", "WuJiangAwakeup" and "wuJiangActive" share their message and their fold.
void SendBreakup(ZevHttpWrapper& facade, const RequestDescriptor<ZevWuJiangBreakupReq, ZevWuJiangBreakupResp>& request,
                 const Text& name, int32_t star, Status onFinished, Action onError)
{
    auto req = MakeRef<ZevWuJiangBreakupReq>();
    req->name = name;
    // Only ZevWuJiangStarup passes a star of its own; the awake and active calls pass 0.
    req->star = star;
    // The handler keeps the request's name and not the reference to the descriptor, because the
    // name is all that FoldDetail needs when the reply comes in.
    auto handler = FoldWhileAlive<ZevWuJiangBreakupResp>(facade,
                                                         [url = request.name, onFinished = std::move(onFinished)](
                                                             ZevHttpWrapper& w, const Ref<ZevWuJiangBreakupResp>& reply)
                                                         {
                                                             FoldDetail(FacadeState(w), reply->detail, url);
                                                             // Detail and summary are both folded before the
                                                             // status is answered, so a window that refreshes in
                                                             // onFinished reads the two in step.
                                                             FoldGeneral(FacadeState(w), reply->wuJiangBase);
                                                             Answer(onFinished, reply->breakupStatus);
                                                         });
    facade.ZevHttpRequest(request, std::move(req), std::move(handler), std::move(onError));
}

// ZevWuJiangLevelupOnce and ZevWuJiangAutoLevelup differ only in the descriptor they pass. The
// reply can bring back several items, hence FoldItems here where ZevWuJiangLevelup folds a single
// one.
void SendAutoLevelup(ZevHttpWrapper& facade,
                     const RequestDescriptor<ZevWuJiangAutoLevelupReq, ZevWuJiangAutoLevelupResp>& request,
                     const Text& name, Status onFinished, Action onError)
{
    auto req = MakeRef<ZevWuJiangAutoLevelupReq>();
    req->name = name;
    auto handler =
        FoldWhileAlive<ZevWuJiangAutoLevelupResp>(facade,
                                                  [url = request.name, onFinished = std::move(onFinished)](
                                                      ZevHttpWrapper& w, const Ref<ZevWuJiangAutoLevelupResp>& reply)
                                                  {
                                                      FoldDetail(FacadeState(w), reply->wuJiang, url);
                                                      FoldItems(FacadeState(w), reply->items);
                                                      Answer(onFinished, reply->status);
                                                  });
    facade.ZevHttpRequest(request, std::move(req), std::move(handler), std::move(onError));
}

// Wraps one text for the requests that need no message of their own; the callers below pass either
// the player's id or an empty text.
Ref<ServerAccept> Accept(const Text& accStr)
{
    auto req = MakeRef<ServerAccept>();
    req->accStr = accStr;
    return req;
}
} // namespace

// Ends in one of three ways: a null response when there is no general to show, the screen data at
// once when the detail is cached, or a request. So onFinished may run before this function
// returns, and it has to cope with a null Ref.
void ZevLoadInitWuJiangDetail(ZevHttpWrapper& facade, const Text& name,
                              std::function<void(const Ref<ZevWuJiangInitResp>&)> onFinished, Action onError)
{
    // A copy, because an empty name is replaced below by one from the formation.
    Text wuJiangName = name;
    if (wuJiangName.IsNullOrEmpty())
    {
        // Both a missing formation and one with a null or empty list must be ruled out before
        // element 0 is read.
        const Ref<ZevFormation>& formation = FacadeState(facade).wuJCache->formation;
        if (!formation || formation->wuJiangs.IsNullOrEmpty())
        {
            // Nothing to look up: the main sync fills the formation before any window opens.
            LogWarning("ZevLoadInitWuJiangDetail: no general named and the main formation is empty");
            // This case is reported through onFinished with a null response; onError is left for
            // the request.
            Answer(onFinished, Ref<ZevWuJiangInitResp>());
            return;
        }
        // The first general of the lineup stands in for the missing name: a formation of liubei
        // and zhaoyun opens on liubei.
        wuJiangName = formation->wuJiangs[0];
    }
    // A cached detail is shown without asking the server, so changes reach this screen only
    // through the folds that keep the cache up to date.
    if (Ref<ZevWuJiang> cached = ZevGetWuJiangDetail(facade, wuJiangName))
    {
        Answer(onFinished, DetailScreen(facade, cached));
        return;
    }
    auto req = MakeRef<ZevWuJiangReq>();
    req->wuJiangName = wuJiangName;
    auto handler =
        FoldWhileAlive<ZevWuJiang>(facade,
                                   [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevWuJiang>& reply)
                                   {
                                       // The screen is built from the Ref that the cache returns
                                       // and not from the reply, so later folds and the screen
                                       // work on the same object. If the cache returns null, the
                                       // caller gets a null response.
                                       const Ref<ZevWuJiang> cached =
                                           FacadeState(w).wuJCache->ZevUpdateWuJiangDetail(reply);
                                       Answer(onFinished, cached ? DetailScreen(w, cached) : Ref<ZevWuJiangInitResp>());
                                   });
    facade.ZevHttpRequest<ZevWuJiangReq, ZevWuJiang>(Requests::WuJiangDetail, std::move(req), std::move(handler),
                                                     std::move(onError));
}

// Works like ZevLoadInitWuJiangDetail without the screen data and without the fallback to the
// formation: the name is used as given. A cached detail is answered before the function returns;
// otherwise the caller gets what the cache returns after the reply is folded, not the reply
// itself.
void ZevLoadWuJiangDetail(ZevHttpWrapper& facade, const Text& name,
                          std::function<void(const Ref<ZevWuJiang>&)> onFinished, Action onError)
{
    if (Ref<ZevWuJiang> cached = ZevGetWuJiangDetail(facade, name))
    {
        Answer(onFinished, cached);
        return;
    }
    auto req = MakeRef<ZevWuJiangReq>();
    req->wuJiangName = name;
    auto handler = FoldWhileAlive<ZevWuJiang>(
        facade, [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevWuJiang>& reply)
        { Answer(onFinished, FacadeState(w).wuJCache->ZevUpdateWuJiangDetail(reply)); });
    facade.ZevHttpRequest<ZevWuJiangReq, ZevWuJiang>(Requests::WuJiangDetail, std::move(req), std::move(handler),
                                                     std::move(onError));
}

// Sends level and yaoshuiId unchanged, with no check against the cached general or the item list.
// The server's verdict comes back as the status.
void ZevWuJiangLevelup(ZevHttpWrapper& facade, const Text& name, int32_t level, int32_t yaoshuiId, Status onFinished,
                       Action onError)
{
    auto req = MakeRef<ZevWuJiangLevelupReq>();
    req->wuJiangName = name;
    req->yaoshuiID = yaoshuiId;
    req->level = level;
    auto handler = FoldWhileAlive<ZevWuJiangLevelupResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevWuJiangLevelupResp>& reply)
        {
            // The folds do not depend on the status: the records in the reply go into the caches
            // first, and the caller then judges the status. The other calls here that answer a
            // status work the same way.
            FoldDetail(FacadeState(w), reply->wuJiang, Requests::WuJiangLevelup.name);
            FoldItem(FacadeState(w), reply->yaoshui);
            Answer(onFinished, reply->status);
        });
    facade.ZevHttpRequest<ZevWuJiangLevelupReq, ZevWuJiangLevelupResp>(Requests::WuJiangLevelup, std::move(req),
                                                                       std::move(handler), std::move(onError));
}

void ZevWuJiangLevelupOnce(ZevHttpWrapper& facade, const Text& name, Status onFinished, Action onError)
{
    SendAutoLevelup(facade, Requests::WuJiangAutoLevelOnce, name, std::move(onFinished), std::move(onError));
}

void ZevWuJiangAutoLevelup(ZevHttpWrapper& facade, const Text& name, Status onFinished, Action onError)
{
    SendAutoLevelup(facade, Requests::WuJiangAutoLevelup, name, std::move(onFinished), std::move(onError));
}

// The star goes out as given; it is not compared with the star of the cached general.
void ZevWuJiangStarup(ZevHttpWrapper& facade, const Text& name, int32_t star, Status onFinished, Action onError)
{
    SendBreakup(facade, Requests::WuJiangBreakup, name, star, std::move(onFinished), std::move(onError));
}

// Shares the star message, whose star field is unused by this call's parameters and goes out as 0.
void ZevWuJiangAwakeUp(ZevHttpWrapper& facade, const Text& name, Status onFinished, Action onError)
{
    SendBreakup(facade, Requests::WuJiangAwakeup, name, 0, std::move(onFinished), std::move(onError));
}

void ZevWuJiangActiveUp(ZevHttpWrapper& facade, const Text& name, Status onFinished, Action onError)
{
    SendBreakup(facade, Requests::WuJiangActive, name, 0, std::move(onFinished), std::move(onError));
}

// Hands the whole reply to the caller instead of a bare status. By then its detail and items are
// in the caches, so the callback can read either source.
void ZevUpgradeWuJiangKillLevel(ZevHttpWrapper& facade, const Text& name,
                                std::function<void(const Ref<ZevUpgradeWuJiangKillResp>&)> onFinished, Action onError)
{
    auto req = MakeRef<ZevUpgradeWuJiangKillReq>();
    req->name = name;
    auto handler = FoldWhileAlive<ZevUpgradeWuJiangKillResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevUpgradeWuJiangKillResp>& reply)
        {
            FoldDetail(FacadeState(w), reply->wuJiang, Requests::UpgradeWuJiangKillLevel.name);
            FoldItems(FacadeState(w), reply->items);
            Answer(onFinished, reply);
        });
    facade.ZevHttpRequest<ZevUpgradeWuJiangKillReq, ZevUpgradeWuJiangKillResp>(
        Requests::UpgradeWuJiangKillLevel, std::move(req), std::move(handler), std::move(onError));
}

// Uses one item on one general. The reply returns both records, so the detail and the item's entry
// are folded together before the status is answered.
void ZevUseWuJiangKillItem(ZevHttpWrapper& facade, const Text& name, int32_t killItemId, Status onFinished,
                           Action onError)
{
    auto req = MakeRef<ZevUseWuJiangKillItemReq>();
    req->wuJiangName = name;
    req->killItemID = killItemId;
    auto handler = FoldWhileAlive<ZevUseWuJiangKillItemResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevUseWuJiangKillItemResp>& reply)
        {
            FoldDetail(FacadeState(w), reply->wuJiang, Requests::UseWuJiangKillItem.name);
            FoldItem(FacadeState(w), reply->item);
            Answer(onFinished, reply->status);
        });
    facade.ZevHttpRequest<ZevUseWuJiangKillItemReq, ZevUseWuJiangKillItemResp>(
        Requests::UseWuJiangKillItem, std::move(req), std::move(handler), std::move(onError));
}

// Sends the single level and the levelAll flag side by side; neither changes the other here. The
// reply carries the player's record in place of an item, so FoldPlayer follows the detail.
void ZevSkillLevelup(ZevHttpWrapper& facade, bool levelAll, const Text& owner, int32_t level, int32_t skillType,
                     Status onFinished, Action onError)
{
    auto req = MakeRef<ZevSkillLevelupReq>();
    req->owner = owner;
    req->type = skillType;
    req->level = level;
    req->islevelAll = levelAll;
    auto handler = FoldWhileAlive<ZevSkillLevelupResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevSkillLevelupResp>& reply)
        {
            FoldDetail(FacadeState(w), reply->wuJiang, Requests::SkillLevelup.name);
            FoldPlayer(FacadeState(w), reply->playerInfo);
            Answer(onFinished, reply->status);
        });
    facade.ZevHttpRequest<ZevSkillLevelupReq, ZevSkillLevelupResp>(Requests::SkillLevelup, std::move(req),
                                                                   std::move(handler), std::move(onError));
}

// Sent like ZevSkillLevelup, but with breakLevel for the level, and the reply returns one item,
// mat, in place of the player's record.
void ZevSkillBreakup(ZevHttpWrapper& facade, const Text& owner, int32_t breakLevel, int32_t skillType,
                     Status onFinished, Action onError)
{
    auto req = MakeRef<ZevSkillBreakupReq>();
    req->owner = owner;
    req->type = skillType;
    req->breakLevel = breakLevel;
    auto handler = FoldWhileAlive<ZevSkillBreakupResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevSkillBreakupResp>& reply)
        {
            FoldDetail(FacadeState(w), reply->wuJiang, Requests::SkillBreakup.name);
            FoldItem(FacadeState(w), reply->mat);
            Answer(onFinished, reply->status);
        });
    facade.ZevHttpRequest<ZevSkillBreakupReq, ZevSkillBreakupResp>(Requests::SkillBreakup, std::move(req),
                                                                   std::move(handler), std::move(onError));
}

// The player's record is folded whether or not the reply reports success; the flag is only passed
// on to the caller.
void ZevResetSkillNum(ZevHttpWrapper& facade, std::function<void(bool)> onFinished, Action onError)
{
    auto handler = FoldWhileAlive<ZevResetSkillNumResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevResetSkillNumResp>& reply)
        {
            FoldPlayer(FacadeState(w), reply->playerInfo);
            Answer(onFinished, reply->success);
        });
    facade.ZevHttpRequest<ServerAccept, ZevResetSkillNumResp>(Requests::ResetSkillNum, Accept(Text("")),
                                                              std::move(handler), std::move(onError));
}

// Answers the whole reply for any status, so the callback has to look at the status itself before
// it shows a result.
void ZevWuJiangTalentSkillLevelUp(ZevHttpWrapper& facade, const Text& name,
                                  std::function<void(const Ref<WuJiangTalentLevelUpResp>&)> onFinished, Action onError)
{
    auto req = MakeRef<WuJiangTalentLevelUpReq>();
    req->wuJiangName = name;
    auto handler = FoldWhileAlive<WuJiangTalentLevelUpResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<WuJiangTalentLevelUpResp>& reply)
        {
            // Only status 0 changes the caches. With any other status the player and the details
            // stay as they were, though the caller still receives the reply.
            if (reply->status == 0)
            {
                FoldPlayer(FacadeState(w), reply->playerInfo);
                // A list and not a single detail: one level-up can change several generals, and
                // each of them has to be refreshed in the cache.
                FacadeState(w).wuJCache->ZevUpdateWuJiangDetails(reply->wuJiangDetails);
            }
            Answer(onFinished, reply);
        });
    facade.ZevHttpRequest<WuJiangTalentLevelUpReq, WuJiangTalentLevelUpResp>(
        Requests::LevelUpFactionSkill, std::move(req), std::move(handler), std::move(onError));
}

// Has no error callback: the request is sent with nullptr for it, so a caller must not wait on
// onFinished alone to unlock its window.
void GetWujiangAttrInfo(ZevHttpWrapper& facade, std::function<void(const Ref<WuJiangDetailAddAttribute>&)> onFinished)
{
    auto handler = FoldWhileAlive<WuJiangDetailAddAttribute>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<WuJiangDetailAddAttribute>& reply)
        {
            // The cached prestige info is replaced whole by the reply's, a null one included,
            // before the caller is answered.
            FacadeState(w).wuJCache->prestigeInfo = reply->prestigeInfo;
            Answer(onFinished, reply);
        });
    // The player's id is read at the time of the call, so playerInfo must be loaded before this is
    // used.
    facade.ZevHttpRequest<ServerAccept, WuJiangDetailAddAttribute>(Requests::WuJiangDetailAddAttribute,
                                                                   Accept(FacadeState(facade).playerInfo->playerId),
                                                                   std::move(handler), nullptr);
}

// The one request here that folds nothing: the reply goes straight to the caller, and the data is
// gone unless the callback keeps it. Like GetWujiangAttrInfo it needs playerInfo loaded and
// reports no error.
void ZevGetWujiangTeamInfo(ZevHttpWrapper& facade, std::function<void(const Ref<ZevWujiangTeamInfoResp>&)> onFinished)
{
    auto handler = FoldWhileAlive<ZevWujiangTeamInfoResp>(
        facade, [onFinished = std::move(onFinished)](ZevHttpWrapper&, const Ref<ZevWujiangTeamInfoResp>& reply)
        { Answer(onFinished, reply); });
    facade.ZevHttpRequest<ServerAccept, ZevWujiangTeamInfoResp>(
        Requests::ReqWujiangTeamInfo, Accept(FacadeState(facade).playerInfo->playerId), std::move(handler), nullptr);
}

// Reuses the detail request's message, which carries just the name and no wanted lock state. The
// resulting state is therefore whatever summary the reply brings, and that is folded before the
// caller is answered.
void ZevLockWuJiang(ZevHttpWrapper& facade, const Text& name,
                    std::function<void(const Ref<ZevLockWuJiangResp>&)> onFinished, Action onError)
{
    auto req = MakeRef<ZevWuJiangReq>();
    req->wuJiangName = name;
    auto handler = FoldWhileAlive<ZevLockWuJiangResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevLockWuJiangResp>& reply)
        {
            FoldGeneral(FacadeState(w), reply->wuJiang);
            Answer(onFinished, reply);
        });
    facade.ZevHttpRequest<ZevWuJiangReq, ZevLockWuJiangResp>(Requests::Lockoptimize, std::move(req), std::move(handler),
                                                             std::move(onError));
}

// Left and right are sent in the order given, and the reply returns a detail for each side. There
// is no error callback.
void SendInheritReq(ZevHttpWrapper& facade, const Text& left, const Text& right,
                    std::function<void(const Ref<WuJiangInheritResp>&)> onFinished)
{
    auto req = MakeRef<WuJiangInheritReq>();
    req->leftWuJiangName = left;
    req->rightWuJiangName = right;
    auto handler = FoldWhileAlive<WuJiangInheritResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<WuJiangInheritResp>& reply)
        {
            // The folds run only on success. A refused inheritance changes no cache, but the
            // caller still gets the reply.
            if (reply->success)
            {
                FoldItem(FacadeState(w), reply->itemInfo);
                FoldDetail(FacadeState(w), reply->leftWuJiang, Requests::WuJiangInherit.name);
                FoldDetail(FacadeState(w), reply->rightWuJiang, Requests::WuJiangInherit.name);
                // The weapons live in the cached forge state and not in the general cache, so they
                // need this separate merge; without it the forge lookups would go on answering
                // with the old weapons.
                UpdateExclusiveWeaponsAttribute(w, reply->exclusiveWeaponsInfo);
            }
            Answer(onFinished, reply);
        });
    facade.ZevHttpRequest<WuJiangInheritReq, WuJiangInheritResp>(Requests::WuJiangInherit, std::move(req),
                                                                 std::move(handler), nullptr);
}

void ZevRewardWuJiang(ZevHttpWrapper& facade, std::function<void(bool)> onFinished, Action onError)
{
    auto handler = FoldWhileAlive<ZevRewardWuJiangResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ZevRewardWuJiangResp>& reply)
        {
            // Needs rewardWuJiangInit to be present already. The status is stored even when
            // success is false, so the reward window follows the server's state in both cases.
            FacadeFields(w).rewardWuJiangInit->rewardWuJiangStatus = reply->rewardWuJiangStatus;
            FoldGeneral(FacadeState(w), reply->info);
            Answer(onFinished, reply->success);
        });
    facade.ZevHttpRequest<ServerAccept, ZevRewardWuJiangResp>(Requests::RewardWuJiang, Accept(Text("")),
                                                              std::move(handler), std::move(onError));
}

// Looks up the summary in the cache and never sends a request. The result can be null, and the
// counts below check for that.
Ref<WuJiangBase> ZevGetWuJiang(const ZevHttpWrapper& facade, const Text& name)
{
    return FacadeState(facade).wuJCache->ZevFindWuJiangInfo(name);
}

// Looks in the cache alone; a null result is what makes the two load functions above send their
// request.
Ref<ZevWuJiang> ZevGetWuJiangDetail(const ZevHttpWrapper& facade, const Text& name)
{
    return FacadeState(facade).wuJCache->ZevFindWuJiangDetail(name);
}

// For details that arrive in other replies. The Ref returned by the cache is dropped, so a caller
// that wants the cached object has to fetch it with ZevGetWuJiangDetail.
void ZevupdateWuJiang(ZevHttpWrapper& facade, const Ref<ZevWuJiang>& detail)
{
    FacadeState(facade).wuJCache->ZevUpdateWuJiangDetail(detail);
}

void ZevUpdateWuJiangs(ZevHttpWrapper& facade, const List<Ref<WuJiangBase>>& infos)
{
    FacadeState(facade).wuJCache->ZevUpdateWuJiangs(infos);
}

// Builds a new list on each call, in cache order, skipping null entries and generals whose
// isWuJiang is false. The caller may reorder the list without disturbing the cache, but the
// generals in it are the cached objects.
List<Ref<WuJiangBase>> ZevGetAllWuJiangs(const ZevHttpWrapper& facade)
{
    auto owned = List<Ref<WuJiangBase>>::New();
    for (const auto& wuJiang : FacadeState(facade).wuJCache->wuJiangs)
        if (wuJiang && wuJiang->isWuJiang)
            owned.Add(wuJiang);
    return owned;
}

// The first entry with that name decides. False can mean two things: the general is cached but not
// owned, or the name is not cached at all.
bool ZevIsWuJiang(const ZevHttpWrapper& facade, const Text& name)
{
    for (const auto& wuJiang : FacadeState(facade).wuJCache->wuJiangs)
        if (wuJiang && wuJiang->name == name)
            return wuJiang->isWuJiang;
    return false;
}

// An unknown general and one with no souls both give 0; use ZevGetWuJiang to tell them apart.
int32_t ZevGetJiangHunCount(const ZevHttpWrapper& facade, const Text& name)
{
    const Ref<WuJiangBase> wuJiang = ZevGetWuJiang(facade, name);
    return wuJiang ? wuJiang->soulCount : 0;
}

// Reads the summary as ZevGetJiangHunCount does, with 0 for a general that is not cached.
int32_t ZevGetJiangLingCount(const ZevHttpWrapper& facade, const Text& name)
{
    const Ref<WuJiangBase> wuJiang = ZevGetWuJiang(facade, name);
    return wuJiang ? wuJiang->jianglingCount : 0;
}

// Returns the cache's own list, so it shows later changes to the cache; Clone it to keep a fixed
// state.
const List<Ref<ZevYaoShuiItem>>& ZevGetYaoShuis(const ZevHttpWrapper& facade)
{
    return FacadeState(facade).wuJCache->yaoshuis;
}

const List<Ref<ZevYaoShuiItem>>& ZevgetWuJiangKillYaoShuiItems(const ZevHttpWrapper& facade)
{
    return FacadeState(facade).wuJCache->wuJiangKillItems;
}

// Sorts the fresh list from ZevGetAllWuJiangs, so the cache keeps its own order.
List<Ref<WuJiangBase>> ZevGetFreePowerWuJiangs(const ZevHttpWrapper& facade)
{
    List<Ref<WuJiangBase>> owned = ZevGetAllWuJiangs(facade);
    // Each count is computed once, so the order is a strict weak one.
    SortByKey(owned,
              [](const WuJiangBase& w) {
                  // The minus signs turn an ascending sort into highest first, by count and then
                  // by level. Generals with (count, level) of (3, 10), (3, 40) and (5, 1) get the
                  // keys (-3, -10), (-3, -40) and (-5, -1), which gives the order (5, 1), (3, 40),
                  // (3, 10). Both values are widened to 64 bits before the minus, so even the
                  // lowest 32-bit value can be negated.
                  return std::pair<int64_t, int64_t>(-int64_t{ZevAssetHelper::ZevFreePowerCount(w)}, -int64_t{w.level});
              });
    return owned;
}
} // namespace zev
