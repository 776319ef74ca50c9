// The exclusive forge's state: answered from the cache when it holds weapons, otherwise fetched once and cached;
// the forge's requests, whose weapons are merged into that state, and its lookups.

#include "api/fold_steps.h"
#include "engine/base/log.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recruit.h"

namespace zev
{
using api::Answer;

namespace
{
constexpr int32_t ForgingState = 2; // WeaponState Forging
} // namespace

// Answers inside the call when the cached state holds weapons, otherwise after the reply. A cached
// state with an empty weapon list counts as no state, so it is requested again.
void ZevHttpWrapper::ZevSendExclusiveForgeReq(std::function<void(const Ref<ExclusiveForgeResp>&)> onFinished)
{
    const Ref<ExclusiveForgeResp>& cached = state.wuJCache->exclusiveForgeInfo;
    if (cached && !cached->exclusiveWeapons.IsNullOrEmpty())
    {
        ZevSortExclusiveWeapon(cached->exclusiveWeapons);
        if (onFinished)
            onFinished(cached);
        return;
    }
    std::function<void(const Ref<ExclusiveForgeResp>&)> handler = FoldWhileAlive<ExclusiveForgeResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ExclusiveForgeResp>& reply)
        {
            // The caller gets the cache's object, not the reply, so the update has to run first
            // and must leave exclusiveForgeInfo set for the lines that read it.
            w.state.wuJCache->ZevUpdateExclusiveForgeInfo(reply); // sorts the weapons
            ZevSortExclusiveWeapon(w.state.wuJCache->exclusiveForgeInfo->exclusiveWeapons);
            if (onFinished)
                onFinished(w.state.wuJCache->exclusiveForgeInfo);
        });
    ZevHttpRequest<ServerAccept, ExclusiveForgeResp>("ExclusiveForge", MakeRef<ServerAccept>(), std::move(handler),
                                                     nullptr);
}

// The member has the same name as the message type and hides it in here, hence the zev:: in front
// of the type. A fetched reply goes to the caller without being stored, so the request is repeated
// on each call until the forge state holds weapons.
void ZevHttpWrapper::ExclusiveWeaponsAttributeResp(
    std::function<void(const Ref<zev::ExclusiveWeaponsAttributeResp>&)> onFinished)
{
    const Ref<ExclusiveForgeResp>& cached = state.wuJCache->exclusiveForgeInfo;
    if (cached && !cached->exclusiveWeapons.IsNullOrEmpty())
    {
        auto answer = MakeRef<zev::ExclusiveWeaponsAttributeResp>();
        answer->exclusiveWeapons = cached->exclusiveWeapons; // the cached list itself, in its order
        Answer(onFinished, answer);
        return;
    }
    auto handler = FoldWhileAlive<zev::ExclusiveWeaponsAttributeResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper&, const Ref<zev::ExclusiveWeaponsAttributeResp>& reply)
        { Answer(onFinished, reply); });
    ZevHttpRequest<ServerAccept, zev::ExclusiveWeaponsAttributeResp>("exclusiveWeapons", MakeRef<ServerAccept>(),
                                                                     std::move(handler), nullptr);
}

// A null req is sent as a default-built message. The parts of the reply are folded before the
// answer, so a caller that reads the caches from onFinished finds the new values.
void ZevHttpWrapper::ZevSendQuenchingReq(Ref<QuenchingReq> req, std::function<void(const Text&)> onFinished)
{
    if (!req)
        req = MakeRef<QuenchingReq>();
    auto handler = FoldWhileAlive<QuenchingResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<QuenchingResp>& reply)
        {
            FoldDetail(w.state, reply->wujiangdetial, "Quenching");
            FoldPlayer(w.state, reply->playerInfo);
            FoldItems(w.state, reply->packageItemInfo);
            w.state.wuJCache->ZevUpdateExclusiveWeapon(reply->weapon);
            FoldGeneral(w.state, reply->wuJ);
            Answer(onFinished, reply->tips);
        });
    ZevHttpRequest<QuenchingReq, QuenchingResp>("Quenching", std::move(req), std::move(handler), nullptr);
}

// Only the reply's items and weapon are merged; the player record and the general's cached detail
// and summary are left as they were.
void ZevHttpWrapper::ZevSendForgeReq(const Text& name, std::function<void(const Text&)> onFinished)
{
    auto req = MakeRef<ForgeReq>();
    req->wuJiangName = name;
    auto handler =
        FoldWhileAlive<ForgeResp>(*this,
                                  [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ForgeResp>& reply)
                                  {
                                      FoldItems(w.state, reply->packageItemInfo);
                                      w.state.wuJCache->ZevUpdateExclusiveWeapon(reply->weapon);
                                      Answer(onFinished, reply->tips);
                                  });
    ZevHttpRequest<ForgeReq, ForgeResp>("Forge", std::move(req), std::move(handler), nullptr);
}

// Unlike ZevSendForgeReq, this folds the player record and the general's summary, and no inventory
// stacks.
void ZevHttpWrapper::ZevSendFastForgeReq(const Text& name, std::function<void(const Text&)> onFinished)
{
    auto req = MakeRef<FastForgeReq>();
    req->wuJiangName = name;
    auto handler = FoldWhileAlive<FastForgeResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<FastForgeResp>& reply)
        {
            FoldPlayer(w.state, reply->playerInfo);
            w.state.wuJCache->ZevUpdateExclusiveWeapon(reply->weapon);
            FoldGeneral(w.state, reply->wuJ);
            Answer(onFinished, reply->tips);
        });
    ZevHttpRequest<FastForgeReq, FastForgeResp>("FastForge", std::move(req), std::move(handler), nullptr);
}

void ZevHttpWrapper::ZevSendForgeCompleteReq(const Text& name, std::function<void(const Text&)> onFinished)
{
    auto req = MakeRef<ForgeCompleteReq>();
    req->wuJiangName = name;
    auto handler = FoldWhileAlive<ForgeCompleteResp>(
        *this,
        [onFinished = std::move(onFinished)](ZevHttpWrapper& w, const Ref<ForgeCompleteResp>& reply)
        {
            FoldDetail(w.state, reply->wujiangdetial, "ForgeComplete");
            w.state.wuJCache->ZevUpdateExclusiveWeapon(reply->weapon);
            FoldGeneral(w.state, reply->wuJ);
            Answer(onFinished, reply->tips);
        });
    ZevHttpRequest<ForgeCompleteReq, ForgeCompleteResp>("ForgeComplete", std::move(req), std::move(handler), nullptr);
}

// Hands out the cache's own reference. The lookups below follow it without a null test, so the
// forge state has to be present before they are used.
const Ref<ExclusiveForgeResp>& ZevHttpWrapper::ZevGetExclusiveForgeInfo() const
{
    return state.wuJCache->exclusiveForgeInfo;
}

int32_t ZevHttpWrapper::ZevGetForgeTotalTime() const
{
    return ZevGetExclusiveForgeInfo()->forgeTotalTime;
}

int32_t ZevHttpWrapper::ZevGetQequireQuenchingExp() const
{
    return ZevGetExclusiveForgeInfo()->requireQuenchingExp;
}

int32_t ZevHttpWrapper::ZevGetMaxForgeLevel() const
{
    return ZevGetExclusiveForgeInfo()->maxForgeLevel;
}

const List<Ref<QuenchingMaterialItem>>& ZevHttpWrapper::ZevGetQuenchingMaterialItemList() const
{
    return ZevGetExclusiveForgeInfo()->quenchingMaterials;
}

// Sorts the cached list in place on each call and returns that same list, so positions taken from
// it earlier may no longer hold, and it must not be called from a loop over the result.
const List<Ref<ExclusiveWeapon>>& ZevHttpWrapper::ZevGetExclusiveWeaponList()
{
    List<Ref<ExclusiveWeapon>>& weapons = state.wuJCache->exclusiveForgeInfo->exclusiveWeapons;
    ZevSortExclusiveWeapon(weapons);
    return weapons;
}

void ZevHttpWrapper::ZevSortExclusiveWeapon(List<Ref<ExclusiveWeapon>>& weapons)
{
    // The qualification selects the free function; without it the name would resolve to this
    // member, which would call itself without end.
    zev::ZevSortExclusiveWeapon(weapons);
}

// Linear search that skips null entries and returns the first weapon of that general, or null when
// there is none.
Ref<ExclusiveWeapon> ZevHttpWrapper::ZevGetExclusiveWeapon(const Text& name) const
{
    for (const auto& weapon : ZevGetExclusiveForgeInfo()->exclusiveWeapons)
        if (weapon && weapon->wuJiangName == name)
            return weapon;
    return nullptr;
}

// Gives a yes or no, not a time. A rest time of 30 in state 2 gives true; 30 in another state, 0
// in state 2 or a general without a weapon gives false.
bool ZevHttpWrapper::GetForgeRestTime(const Text& name) const
{
    const Ref<ExclusiveWeapon> weapon = ZevGetExclusiveWeapon(name);
    return weapon && weapon->forgeRestTime > 0 && weapon->weaponState == ForgingState;
}

// The general plays no part: the first row of that level decides. With rows of level 1 at 50 gold
// and level 2 at 80, level 2 gives 80 and level 3 gives 0, so 0 can also mean that no row was
// found.
int32_t ZevHttpWrapper::ZevGetFastForgeCost(int32_t forgeLevel) const
{
    for (const auto& material : ZevGetExclusiveForgeInfo()->forgeMaterials)
        if (material && material->forgeLevel == forgeLevel)
            return material->goldConsume;
    return 0;
}

// A row must match both the general and the weapon's current forge level. A null weapon or no
// match gives a new empty list rather than a null one.
List<Ref<ForgeMaterialItemInfo>> ZevHttpWrapper::ZevGetForgeMaterialItemInfos(const Ref<ExclusiveWeapon>& weapon) const
{
    if (weapon)
        for (const auto& material : ZevGetExclusiveForgeInfo()->forgeMaterials)
            if (material && material->wujiangName == weapon->wuJiangName && material->forgeLevel == weapon->forgeLevel)
                return material->itemsInfo;
    return List<Ref<ForgeMaterialItemInfo>>::New();
}

void ZevHttpWrapper::UpdateExclusiveWeaponsAttribute(const List<Ref<ExclusiveWeapon>>& weapons)
{
    for (const auto& weapon : weapons)
        state.wuJCache->ZevUpdateExclusiveWeapon(weapon);
}
} // namespace zev
