// The exclusive forge's state: answered from the cache when it holds weapons, otherwise fetched once and cached;
// the forge's requests, whose weapons are merged into that state, and its lookups.

#include "api/generals/forge_api.h"

#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/zev_http_wrapper.h"
#include "engine/base/log.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recruit.h"
#include "protocol/requests/equipment.h"

namespace zev
{
using api::Answer;

namespace
{
// The only state in which GetForgeRestTime reports a weapon as still being worked on.
constexpr int32_t ForgingState = 2; // WeaponState Forging
} // namespace

// On a cache hit the callback runs before this function returns; otherwise it runs when the reply
// comes. Callers must be ready for both.
void ZevSendExclusiveForgeReq(ZevHttpWrapper& facade, std::function<void(const Ref<ExclusiveForgeResp>&)> onFinished)
{
    const Ref<ExclusiveForgeResp>& cached = FacadeState(facade).wuJCache->exclusiveForgeInfo;
    // A cached state with a null or empty weapon list counts as a miss, so a player without
    // weapons causes a new request on each call.
    if (cached && !cached->exclusiveWeapons.IsNullOrEmpty())
    {
        // Sorts the cached list itself, since merges made after the last sort may have left it out
        // of order.
        ZevSortExclusiveWeapon(cached->exclusiveWeapons);
        if (onFinished)
            onFinished(cached);
        return;
    }
    std::function<void(const Ref<ExclusiveForgeResp>&)> handler = FoldWhileAlive<ExclusiveForgeResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ExclusiveForgeResp>& reply)
        {
            FacadeState(w).wuJCache->ZevUpdateExclusiveForgeInfo(reply); // sorts the weapons
            ZevSortExclusiveWeapon(FacadeState(w).wuJCache->exclusiveForgeInfo->exclusiveWeapons);
            // The caller gets the cached object, not the reply, so what it reads is the same state
            // that the lookups below use.
            if (onFinished)
                onFinished(FacadeState(w).wuJCache->exclusiveForgeInfo);
        });
    facade.ZevHttpRequest<ServerAccept, ExclusiveForgeResp>(Requests::ExclusiveForge, MakeRef<ServerAccept>(),
                                                            std::move(handler), nullptr);
}

// Inside the class the method's own name hides the message type of the same name, which is why the
// type is written with zev:: throughout.
void ZevHttpWrapper::ExclusiveWeaponsAttributeResp(
    std::function<void(const Ref<zev::ExclusiveWeaponsAttributeResp>&)> onFinished)
{
    const Ref<ExclusiveForgeResp>& cached = state.wuJCache->exclusiveForgeInfo;
    if (cached && !cached->exclusiveWeapons.IsNullOrEmpty())
    {
        // A cache hit is dressed up as a reply, so the caller handles one type whichever way the
        // answer came.
        auto answer = MakeRef<zev::ExclusiveWeaponsAttributeResp>();
        answer->exclusiveWeapons = cached->exclusiveWeapons; // the cached list itself, in its order
        Answer(onFinished, answer);
        return;
    }
    // The reply goes straight to the caller and is not cached. While the forge state has no
    // weapons, every call therefore sends a request again.
    auto handler = FoldWhileAlive<zev::ExclusiveWeaponsAttributeResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper&, const Ref<zev::ExclusiveWeaponsAttributeResp>& reply)
        { Answer(onFinished, reply); });
    ZevHttpRequest<ServerAccept, zev::ExclusiveWeaponsAttributeResp>(
        Requests::ExclusiveWeapons, MakeRef<ServerAccept>(), std::move(handler), nullptr);
}

void ZevSendQuenchingReq(ZevHttpWrapper& facade, Ref<QuenchingReq> req, std::function<void(const Text&)> onFinished)
{
    // A null request is replaced by a default one, so the send below always has an object to work
    // with.
    if (!req)
        req = MakeRef<QuenchingReq>();
    auto handler = FoldWhileAlive<QuenchingResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<QuenchingResp>& reply)
        {
            // Quenching touches the most state of the forge requests: detail, player, items,
            // weapon and general are all folded before the tips are answered, so a window that
            // redraws in its callback finds them in step.
            FoldDetail(FacadeState(w), reply->wujiangdetial, Requests::Quenching.name);
            FoldPlayer(FacadeState(w), reply->playerInfo);
            FoldItems(FacadeState(w), reply->packageItemInfo);
            FacadeState(w).wuJCache->ZevUpdateExclusiveWeapon(reply->weapon);
            FoldGeneral(FacadeState(w), reply->wuJ);
            Answer(onFinished, reply->tips);
        });
    facade.ZevHttpRequest<QuenchingReq, QuenchingResp>(Requests::Quenching, std::move(req), std::move(handler),
                                                       nullptr);
}

void ZevSendForgeReq(ZevHttpWrapper& facade, const Text& name, std::function<void(const Text&)> onFinished)
{
    auto req = MakeRef<ForgeReq>();
    req->wuJiangName = name;
    auto handler =
        FoldWhileAlive<ForgeResp>(facade,
                                  [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ForgeResp>& reply)
                                  {
                                      // Starting a forge folds only the items and the weapon;
                                      // player, detail and general keep their cached values.
                                      FoldItems(FacadeState(w), reply->packageItemInfo);
                                      FacadeState(w).wuJCache->ZevUpdateExclusiveWeapon(reply->weapon);
                                      Answer(onFinished, reply->tips);
                                  });
    facade.ZevHttpRequest<ForgeReq, ForgeResp>(Requests::Forge, std::move(req), std::move(handler), nullptr);
}

void ZevSendFastForgeReq(ZevHttpWrapper& facade, const Text& name, std::function<void(const Text&)> onFinished)
{
    auto req = MakeRef<FastForgeReq>();
    req->wuJiangName = name;
    auto handler = FoldWhileAlive<FastForgeResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<FastForgeResp>& reply)
        {
            // The fast way folds the player record where ZevSendForgeReq folds the items. The
            // general is folded too, but its detail is not.
            FoldPlayer(FacadeState(w), reply->playerInfo);
            FacadeState(w).wuJCache->ZevUpdateExclusiveWeapon(reply->weapon);
            FoldGeneral(FacadeState(w), reply->wuJ);
            Answer(onFinished, reply->tips);
        });
    facade.ZevHttpRequest<FastForgeReq, FastForgeResp>(Requests::FastForge, std::move(req), std::move(handler),
                                                       nullptr);
}

void ZevSendForgeCompleteReq(ZevHttpWrapper& facade, const Text& name, std::function<void(const Text&)> onFinished)
{
    auto req = MakeRef<ForgeCompleteReq>();
    req->wuJiangName = name;
    auto handler = FoldWhileAlive<ForgeCompleteResp>(
        facade,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ForgeCompleteResp>& reply)
        {
            // Completion folds the detail as well as the weapon and the general, while player and
            // items stay untouched.
            FoldDetail(FacadeState(w), reply->wujiangdetial, Requests::ForgeComplete.name);
            FacadeState(w).wuJCache->ZevUpdateExclusiveWeapon(reply->weapon);
            FoldGeneral(FacadeState(w), reply->wuJ);
            Answer(onFinished, reply->tips);
        });
    facade.ZevHttpRequest<ForgeCompleteReq, ForgeCompleteResp>(Requests::ForgeComplete, std::move(req),
                                                               std::move(handler), nullptr);
}

// Gives the cache's own reference, not a copy. The lookups below that go through it follow the
// pointer without a null check, so the forge state must be present before they are called.
const Ref<ExclusiveForgeResp>& ZevGetExclusiveForgeInfo(const ZevHttpWrapper& facade)
{
    return FacadeState(facade).wuJCache->exclusiveForgeInfo;
}

int32_t ZevGetForgeTotalTime(const ZevHttpWrapper& facade)
{
    return ZevGetExclusiveForgeInfo(facade)->forgeTotalTime;
}

int32_t ZevGetQequireQuenchingExp(const ZevHttpWrapper& facade)
{
    return ZevGetExclusiveForgeInfo(facade)->requireQuenchingExp;
}

int32_t ZevGetMaxForgeLevel(const ZevHttpWrapper& facade)
{
    return ZevGetExclusiveForgeInfo(facade)->maxForgeLevel;
}

// The list belongs to the cached state, so do not hold the reference across a request whose reply
// may put another state in its place.
const List<Ref<QuenchingMaterialItem>>& ZevGetQuenchingMaterialItemList(const ZevHttpWrapper& facade)
{
    return ZevGetExclusiveForgeInfo(facade)->quenchingMaterials;
}

// Sorting happens in place, hence the facade that is not const. It also reorders the list for
// anyone who already holds it, such as a caller answered from the cache by
// ExclusiveWeaponsAttributeResp.
const List<Ref<ExclusiveWeapon>>& ZevGetExclusiveWeaponList(ZevHttpWrapper& facade)
{
    List<Ref<ExclusiveWeapon>>& weapons = FacadeState(facade).wuJCache->exclusiveForgeInfo->exclusiveWeapons;
    ZevSortExclusiveWeapon(weapons);
    return weapons;
}

// The first weapon with that name wins and null entries are passed over. The result is null when
// the general has none, so callers must check it.
Ref<ExclusiveWeapon> ZevGetExclusiveWeapon(const ZevHttpWrapper& facade, const Text& name)
{
    for (const auto& weapon : ZevGetExclusiveForgeInfo(facade)->exclusiveWeapons)
        if (weapon && weapon->wuJiangName == name)
            return weapon;
    return nullptr;
}

// Answers yes or no, not a time. Both conditions must hold: 30 left in state 2 gives true, while 0
// left in state 2, or 30 left in another state, gives false. An unknown name gives false too.
bool GetForgeRestTime(const ZevHttpWrapper& facade, const Text& name)
{
    const Ref<ExclusiveWeapon> weapon = ZevGetExclusiveWeapon(facade, name);
    return weapon && weapon->forgeRestTime > 0 && weapon->weaponState == ForgingState;
}

// Only the level is compared, so the first material entry of that level sets the cost whichever
// general it belongs to. A result of 0 can mean that no entry matched, not just that the cost is
// nothing.
int32_t ZevGetFastForgeCost(const ZevHttpWrapper& facade, int32_t forgeLevel)
{
    for (const auto& material : ZevGetExclusiveForgeInfo(facade)->forgeMaterials)
        if (material && material->forgeLevel == forgeLevel)
            return material->goldConsume;
    return 0;
}

List<Ref<ForgeMaterialItemInfo>> ZevGetForgeMaterialItemInfos(const ZevHttpWrapper& facade,
                                                              const Ref<ExclusiveWeapon>& weapon)
{
    // Unlike the cost lookup, this needs both the general's name and the forge level to match, and
    // the first such entry is taken.
    if (weapon)
        for (const auto& material : ZevGetExclusiveForgeInfo(facade)->forgeMaterials)
            if (material && material->wujiangName == weapon->wuJiangName && material->forgeLevel == weapon->forgeLevel)
                return material->itemsInfo;
    // A null weapon or a level without an entry gives a fresh empty list, so callers can loop over
    // the result without a special case.
    return List<Ref<ForgeMaterialItemInfo>>::New();
}

void UpdateExclusiveWeaponsAttribute(ZevHttpWrapper& facade, const List<Ref<ExclusiveWeapon>>& weapons)
{
    // Weapons go in one by one through the same cache call that the forge replies use. Nothing is
    // sorted here; ZevGetExclusiveWeaponList sorts when the list is next asked for.
    for (const auto& weapon : weapons)
        FacadeState(facade).wuJCache->ZevUpdateExclusiveWeapon(weapon);
}
} // namespace zev
