/*
 * Keeps one cached object per general, item, shop or tech and copies later replies into it, so a
 * handle given out earlier goes on showing current values. Generals stand in a list for order and
 * in a dictionary for look-up by name, and both must be changed together. The bag has a similar
 * name index, but that one is built lazily and checked against the list object and its count
 * before use. Stage and weapon updates change what is already cached and add nothing. For a change
 * of account, ZevClear empties the collections and TakeKept moves out the rest, which RestoreKept
 * can put back.
 */
#include "gamedata/state/zev_wu_jiang_cache.h"

#include "engine/base/log.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/wujiang.h"

#include <tuple>

namespace zev
{
namespace
{
// Answers whether a, standing earlier in the list, has to change places with b. Among weapons of
// state 0, quenching experience decides: one with experience 5 goes ahead of state 1, one with
// experience 0 goes behind it. States -1 and -2 sink below the others, -2 last. Both arguments are
// references, so the caller must rule out null entries first.
bool ShouldSwapWeapons(const ExclusiveWeapon& a, const ExclusiveWeapon& b)
{
    const int32_t sa = a.weaponState;
    const int32_t sb = b.weaponState;
    return (sa == 0 && sb == 0 && a.currentQuenchingExp <= 0 && b.currentQuenchingExp >= 1) || (sa == -2 && sb >= -1) ||
           (sa == -1 && sb >= 0) || (sa == 0 && sb == 1 && a.currentQuenchingExp < 1) || (sa == 0 && sb >= 2) ||
           (sa == 1 && sb == 0 && b.currentQuenchingExp > 0) || (sa == 2 && sb >= 3) || (sa == 3 && sb >= 4);
}
} // namespace

// Both records exist from the start because ZevSort, ZevClear and ZevUpdateExclusiveWeapon read
// through them without a null check.
ZevWuJiangCache::ZevWuJiangCache()
    : formation(MakeRef<ZevFormation>()), exclusiveForgeInfo(MakeRef<ExclusiveForgeResp>())
{
}

// Reads the dictionary, not the list: a nameless general that came in with a bulk fill is in
// wuJiangs but cannot be found here.
Ref<WuJiangBase> ZevWuJiangCache::ZevFindWuJiangInfo(const Text& name) const
{
    return FindIn(wuJiangDict, name);
}

List<Ref<WuJiangBase>> ZevWuJiangCache::ZevFindWuJiangs(const std::function<bool(const Ref<WuJiangBase>&)>& cond) const
{
    // A new list, so the caller may reorder or trim it without touching wuJiangs; the generals in
    // it are still the cached objects.
    auto found = List<Ref<WuJiangBase>>::New();
    for (const auto& w : wuJiangs)
        if (!cond || cond(w))
            found.Add(w);
    return found;
}

Ref<WuJiangBase> ZevWuJiangCache::ZevDoUpdateWuJiangInfo(const Ref<WuJiangBase>& info)
{
    if (!info)
        return nullptr;
    // The name is the dictionary key, so a general without one could not be matched by a later
    // update.
    if (info->name.IsNull())
    {
        LogWarning("ZevWuJiangCache: a general without a name is not cached");
        return nullptr;
    }
    if (Ref<WuJiangBase> cached = FindIn(wuJiangDict, info->name))
    {
        // Callers may pass back the very object they got from the cache; there is nothing to copy
        // then.
        if (cached != info)
            detail::CopyRecord(*cached, info);
        return cached;
    }
    // List and dictionary take the same object, so a later copy into it shows through both.
    wuJiangs.Add(info);
    wuJiangDict.TryAdd(info->name, info);
    return info;
}

const List<Ref<WuJiangBase>>& ZevWuJiangCache::ZevUpdateWuJiangs(const List<Ref<WuJiangBase>>& infos)
{
    // The first callback merges by name into a filled list, the second takes entries as they come
    // into an empty one.
    ListMergeWith(
        wuJiangs, infos, [this](const Ref<WuJiangBase>& w) { ZevDoUpdateWuJiangInfo(w); },
        [this](const Ref<WuJiangBase>& w)
        {
            // A repeated name stands twice in the list here, while TryAdd leaves the dictionary on
            // the first of them. A nameless general gets a place in the list alone.
            wuJiangs.Add(w);
            if (!w->name.IsNull())
                wuJiangDict.TryAdd(w->name, w);
        });
    return wuJiangs;
}

Ref<ZevWuJiang> ZevWuJiangCache::ZevdoUpdateWuJiangDetail(const Ref<ZevWuJiang>& detail)
{
    if (!detail)
        return nullptr;
    // Checked before anything is written, since the name keys both the summary and the detail.
    if (detail->name.IsNull())
    {
        LogWarning("ZevWuJiangCache: a general's detail without a name is not cached");
        return nullptr;
    }
    if (Ref<WuJiangBase> summary = FindIn(wuJiangDict, detail->name))
        summary->CopyFrom(detail);
    else
    {
        // A detail can arrive before its summary. Building one here makes the general visible to
        // ZevFindWuJiangInfo and to the list at once.
        auto created = MakeRef<WuJiangBase>();
        created->CopyFrom(detail);
        wuJiangs.Add(created);
        wuJiangDict.TryAdd(detail->name, created);
    }
    return KeyedMerge(wuJiangDetails, detail, &ZevWuJiang::name);
}

void ZevWuJiangCache::ZevUpdateWuJiangDetails(const List<Ref<ZevWuJiang>>& details)
{
    for (const auto& d : details)
        ZevdoUpdateWuJiangDetail(d);
}

Ref<ZevWuJiang> ZevWuJiangCache::ZevFindWuJiangDetail(const Text& name) const
{
    return FindIn(wuJiangDetails, name);
}

void ZevWuJiangCache::ZevUpdateWuJiangKillNum(const Text& wuJiangName, int32_t killNum)
{
    // Written to a cached detail alone: an unknown name is ignored and no detail is made for it.
    if (Ref<ZevWuJiang> detail = FindIn(wuJiangDetails, wuJiangName))
        detail->killNum = killNum;
}

void ZevWuJiangCache::ZevSort(bool battledFirst)
{
    // One tuple per general, built once: formation generals rank by slot alone, the rest by ownership, then
    // fight and star descending. Comparing whole tuples keeps the order strict and weak.
    const auto slotOf = [this](const Text& name) -> int32_t
    {
        int32_t slot = 0;
        for (const auto& w : formation->wuJiangs)
        {
            // Empty slots are passed over but still counted, so in a formation of "", A, B the
            // general A has slot 1 and B slot 2.
            if (!w.IsNullOrEmpty() && w == name)
                return slot;
            ++slot;
        }
        return -1;
    };
    // Reorders the list alone; the dictionary holds the same objects and needs no update.
    SortByKey(wuJiangs,
              [&](const WuJiangBase& w)
              {
                  // The zeros after the slot keep fight and star out of the comparison for
                  // formation generals.
                  if (battledFirst)
                      if (const int32_t slot = slotOf(w.name); slot >= 0)
                          return std::tuple<int32_t, int32_t, int32_t, int64_t, int64_t>{0, slot, 0, 0, 0};
                  const int64_t fight = fightSource ? w.Fight(*fightSource) : w.fight;
                  // The sort is ascending, so fight and star are negated to put the higher first.
                  // With battledFirst, slot 2 gives {0, 2, 0, 0, 0}, an owned general with fight
                  // 900 and star 5 gives {1, 0, 0, -900, -5}, and one not owned comes after both
                  // whatever its fight. Star is widened before the minus so that the smallest
                  // int32 cannot overflow.
                  return std::tuple<int32_t, int32_t, int32_t, int64_t, int64_t>{
                      battledFirst ? 1 : 0, 0, w.isWuJiang ? 0 : 1, -fight, -static_cast<int64_t>(w.star)};
              });
}

Ref<ZevLieZhuanItem> ZevWuJiangCache::ZevUpdateLieZhuanItem(const Ref<ZevLieZhuanItem>& item)
{
    return KeyedMerge(liezhuanItems, item, &ZevLieZhuanItem::wuJiang);
}

void ZevWuJiangCache::ZevUpdateLieZhuanItems(const List<Ref<ZevLieZhuanItem>>& items)
{
    for (const auto& i : items)
        ZevUpdateLieZhuanItem(i);
}

Ref<ZevLieZhuanItem> ZevWuJiangCache::ZevFindLieZhuanItem(const Text& name) const
{
    return FindIn(liezhuanItems, name);
}

Ref<ZevLieZhuanXiaoGuan> ZevWuJiangCache::ZevFindLieZhuanXiaoGuan(const Text& name, int32_t xiaoGuanId) const
{
    // Two steps, general and then stage; a general without a cached biography answers null before
    // the stage is looked for.
    const Ref<ZevLieZhuanItem> item = ZevFindLieZhuanItem(name);
    return item ? item->FindXiaoGuan(xiaoGuanId) : nullptr;
}

Ref<ZevLieZhuanXiaoGuan> ZevWuJiangCache::ZevUpdateLieZhuanXiaoGuan(const Ref<ZevLieZhuanXiaoGuan>& xiaoGuan)
{
    if (!xiaoGuan)
        return nullptr;
    // Refreshes a stage that its biography already holds. An unknown general or stage answers null
    // and the given stage is not stored, so the biography has to be cached first.
    Ref<ZevLieZhuanXiaoGuan> cached = ZevFindLieZhuanXiaoGuan(xiaoGuan->wuJiang, xiaoGuan->xiaoguanId);
    if (cached && cached != xiaoGuan)
        cached->CopyFrom(xiaoGuan);
    return cached;
}

Ref<ActivityItem> ZevWuJiangCache::UpdateActivityItem(const Ref<ActivityItem>& item)
{
    return KeyedMerge(activityItems, item, &ActivityItem::wuJiang);
}

void ZevWuJiangCache::UpdateActivityItems(const List<Ref<ActivityItem>>& items)
{
    for (const auto& i : items)
        UpdateActivityItem(i);
}

Ref<ActivityItem> ZevWuJiangCache::FindActivityItem(const Text& name) const
{
    // An empty name answers null here, which also covers the stage look-ups that go through this
    // method.
    if (name.IsNullOrEmpty())
        return nullptr;
    return FindIn(activityItems, name);
}

Ref<ActivityXiaoGuan> ZevWuJiangCache::FindActivityXiaoGuan(const Text& name, int32_t xiaoGuanId) const
{
    const Ref<ActivityItem> item = FindActivityItem(name);
    return item ? item->FindXiaoGuan(xiaoGuanId) : nullptr;
}

Ref<ActivityXiaoGuan> ZevWuJiangCache::UpdateActivityXiaoGuan(const Ref<ActivityXiaoGuan>& xiaoGuan)
{
    if (!xiaoGuan)
        return nullptr;
    // Same rule as for biography stages: an existing stage is overwritten in place, an unknown one
    // is dropped with a null answer.
    Ref<ActivityXiaoGuan> cached = FindActivityXiaoGuan(xiaoGuan->wuJiang, xiaoGuan->guanqiaId);
    if (cached && cached != xiaoGuan)
        cached->CopyFrom(xiaoGuan);
    return cached;
}

Ref<ActivityXiaoGuan> ZevWuJiangCache::FindLastActivityXiaoguan(const Text& name, int32_t xiaoGuanId) const
{
    const Ref<ActivityItem> item = FindActivityItem(name);
    return item ? item->FindXiaoGuanFromNextID(xiaoGuanId) : nullptr;
}

const Ref<ZevFormation>& ZevWuJiangCache::ZevUpdateFormation(const Ref<ZevFormation>& battleFormation)
{
    return CopyInto(formation, battleFormation);
}

Ref<ZevYaoShuiItem> ZevWuJiangCache::ZevFindYaoShui(int32_t id) const
{
    return FindBy(yaoshuis, id, &ZevYaoShuiItem::id);
}

Ref<ZevYaoShuiItem> ZevWuJiangCache::ZevUpdateYaoShui(const Ref<ZevYaoShuiItem>& yaoShui)
{
    return KeyedMerge(yaoshuis, yaoShui, &ZevYaoShuiItem::id);
}

const List<Ref<ZevYaoShuiItem>>& ZevWuJiangCache::ZevUpdateYaoShuis(const List<Ref<ZevYaoShuiItem>>& vals)
{
    ListMerge(yaoshuis, vals, &ZevYaoShuiItem::id);
    return yaoshuis;
}

const List<Ref<ZevYaoShuiItem>>& ZevWuJiangCache::ZevUpdateWuJiangKillItems(const List<Ref<ZevYaoShuiItem>>& vals)
{
    // An empty reply leaves the old items standing. Otherwise the caller's list becomes the
    // cache's, so ZevClear will later empty the list the caller holds too.
    if (!vals.IsNullOrEmpty())
        wuJiangKillItems = vals;
    return wuJiangKillItems;
}

// Const because look-ups call it; the index is mutable and can be derived from packageItems at any
// time.
void ZevWuJiangCache::RebuildBagIndex() const
{
    bagIndex.byName.clear();
    for (const auto& e : packageItems)
        if (e)
            bagIndex.byName.try_emplace(e->itemId, e); // the first of a name stays
    // These two values are the stamp that CurrentBagIndex compares. Null entries are left out of
    // byName but are part of the count, so the stamp must come from the list and not from the
    // map's size.
    bagIndex.list = packageItems.operator->();
    bagIndex.count = packageItems.Count();
}

const ZevWuJiangCache::BagIndex& ZevWuJiangCache::CurrentBagIndex() const
{
    if (bagIndex.list != packageItems.operator->() || bagIndex.count != packageItems.Count())
        RebuildBagIndex();
    return bagIndex;
}

void ZevWuJiangCache::AddToBag(const Ref<ZevPackageItemInfo>& item)
{
    // Has to be read before the Add, which changes the count and would make a current index look
    // stale.
    const bool current = bagIndex.list == packageItems.operator->() && bagIndex.count == packageItems.Count();
    packageItems.Add(item);
    if (!current)
        return; // the next look-up rebuilds
    // try_emplace keeps an earlier stack of the same name, as a full rebuild would.
    bagIndex.byName.try_emplace(item->itemId, item);
    bagIndex.list = packageItems.operator->();
    // Moving the stamp along, say from 3 to 4, spares the next look-up a rebuild.
    bagIndex.count = packageItems.Count();
}

void ZevWuJiangCache::RemoveFromBag(const Text& itemName)
{
    // This refers to bagIndex itself, so the changes below show through it; call it first, because
    // the erase relies on an index that matches the list.
    const BagIndex& index = CurrentBagIndex();
    if (index.byName.find(itemName) == index.byName.end())
        return;
    RemoveFirst(packageItems, itemName, &ZevPackageItemInfo::itemId);
    // The entry points at the stack just removed. With a bag of A, B, A, taking A leaves B, A, and
    // the name must then lead to the second A.
    bagIndex.byName.erase(itemName);
    // A list filled into an empty bag may hold the name twice; the next one becomes the first.
    if (Ref<ZevPackageItemInfo> next = FindBy(packageItems, itemName, &ZevPackageItemInfo::itemId))
        bagIndex.byName.emplace(itemName, next);
    bagIndex.count = packageItems.Count();
}

Ref<ZevPackageItemInfo> ZevWuJiangCache::ZevFindPackageItem(const Text& itemName) const
{
    const BagIndex& index = CurrentBagIndex();
    const auto it = index.byName.find(itemName);
    if (it == index.byName.end())
        return nullptr;
    // Names can change inside a cached stack without altering the list or its count, so a hit is
    // checked against the stack's present name.
    if (it->second->itemId == itemName)
        return it->second;
    // A stack renamed in place: the index no longer says where the name is.
    RebuildBagIndex();
    // The rebuild cleared the map and with it the earlier iterator, so the name is searched
    // afresh; a miss now means that no stack bears it.
    const auto again = bagIndex.byName.find(itemName);
    return again == bagIndex.byName.end() ? nullptr : again->second;
}

Ref<ZevPackageItemInfo> ZevWuJiangCache::ZevUpdatePackageItem(const Ref<ZevPackageItemInfo>& item)
{
    if (!item)
        return nullptr;
    // Tested before the look-up, so a stack used up is taken out and not left in the bag with
    // count 0.
    if (item->count <= 0)
    {
        RemoveFromBag(item->itemId);
        return nullptr;
    }
    if (Ref<ZevPackageItemInfo> cached = ZevFindPackageItem(item->itemId))
    {
        if (cached != item)
            detail::CopyRecord(*cached, item);
        return cached;
    }
    // No stack of that name yet: the given object itself becomes the cached one.
    AddToBag(item);
    return item;
}

const List<Ref<ZevPackageItemInfo>>& ZevWuJiangCache::ZevUpdatePackageItems(const List<Ref<ZevPackageItemInfo>>& infos)
{
    // Merging goes through ZevUpdatePackageItem and its count check. Filling an empty bag goes
    // straight to AddToBag, so entries stay as given, repeated names included.
    ListMergeWith(
        packageItems, infos, [this](const Ref<ZevPackageItemInfo>& i) { ZevUpdatePackageItem(i); },
        [this](const Ref<ZevPackageItemInfo>& i) { AddToBag(i); });
    return packageItems;
}

Ref<StoreResp> ZevWuJiangCache::ZevUpdateStoreResp(const Ref<StoreResp>& val)
{
    return KeyedMerge(storeResps, val, &StoreResp::typeId);
}

Ref<StoreItem> ZevWuJiangCache::ZevUpdateStoreItem(const Ref<StoreItem>& item)
{
    if (!item)
        return nullptr;
    // The good's typeId names its shop, and its own id is the key within that shop's items, so
    // equal ids in two shops do not collide.
    const Ref<StoreResp> shop = FindBy(storeResps, item->typeId, &StoreResp::typeId);
    if (!shop)
    {
        LogWarning("ZevWuJiangCache: a good of the shop '" + item->typeId.str() + "', which is not cached, is dropped");
        return nullptr;
    }
    return KeyedMerge(shop->items, item, &StoreItem::id);
}

void ZevWuJiangCache::ZevUpdateStoreRefreshItems(const List<Ref<StoreRefreshItem>>& items)
{
    // Unlike the kill items, an empty list that is present does replace the old one; an absent
    // list alone is ignored.
    if (!items.IsNull())
        storeRefreshItems = items;
}

void ZevWuJiangCache::ZevUpdateExclusiveForgeInfo(const Ref<ExclusiveForgeResp>& info)
{
    if (!info)
        return;
    // Sorted before it is stored, so readers of the cache find the weapons in order. The sort
    // works on the caller's own record.
    ZevSortExclusiveWeapon(info->exclusiveWeapons);
    exclusiveForgeInfo = info;
}

void ZevWuJiangCache::ZevUpdateExclusiveWeapon(const Ref<ExclusiveWeapon>& weapon)
{
    if (!weapon)
        return;
    // Updates a weapon in its present place: the list is not sorted again, and a general without
    // an entry is not added.
    const Ref<ExclusiveWeapon> cached =
        FindBy(exclusiveForgeInfo->exclusiveWeapons, weapon->wuJiangName, &ExclusiveWeapon::wuJiangName);
    if (cached && cached != weapon)
        cached->CopyFrom(weapon);
}

std::vector<Ref<LegionTechInfo>> ZevWuJiangCache::ZevcheckLegionTechInfo() const
{
    // A copy of the handles: the caller can walk it while the cached list changes, though the
    // techs themselves are shared.
    return legionInfos.ToVector();
}

Ref<LegionTechInfo> ZevWuJiangCache::ZevfindLegionTechInfo(const Text& type) const
{
    return FindBy(legionInfos, type, &LegionTechInfo::type);
}

void ZevWuJiangCache::ZevupdateLegionTechInfo(const Ref<LegionTechInfo>& info)
{
    KeyedMerge(legionInfos, info, &LegionTechInfo::type);
}

void ZevWuJiangCache::ZevupdateLegionTechInfo(const Text& type, int32_t level, double addVal)
{
    Ref<LegionTechInfo> cached = ZevfindLegionTechInfo(type);
    if (!cached)
    {
        cached = MakeRef<LegionTechInfo>();
        // Appended while still blank; the CopyFrom below gives it the type by which later look-ups
        // find it.
        legionInfos.Add(cached);
    }
    cached->CopyFrom(type, level, addVal);
}

void ZevWuJiangCache::ZevupdateLegionTechInfos(const List<Ref<LegionTechInfo>>& infos)
{
    for (const auto& i : infos)
        ZevupdateLegionTechInfo(i);
}

void ZevWuJiangCache::ZevClear()
{
    // Dictionary and list go together, or look-ups by name would still find generals that the list
    // no longer has. Lists are emptied in place, so holders of the same list object see it empty.
    wuJiangDict.Clear();
    if (wuJiangs)
        wuJiangs->clear();
    liezhuanItems.Clear();
    activityItems.Clear();
    wuJiangDetails.Clear();
    if (formation->wuJiangs)
        formation->wuJiangs->clear();
    for (auto* list : {&yaoshuis, &wuJiangKillItems})
        if (*list)
            (*list)->clear();
    if (packageItems)
        packageItems->clear();
    // The stamp alone would not notice a refill: a bag of 3 cleared and filled with 3 others has
    // the same list object and count. The reset also lets go of the old stacks.
    bagIndex = {};
    if (storeResps)
        storeResps->clear();
    // The forge record itself stays, with whatever it holds besides its three lists.
    if (exclusiveForgeInfo->exclusiveWeapons)
        exclusiveForgeInfo->exclusiveWeapons->clear();
    if (exclusiveForgeInfo->quenchingMaterials)
        exclusiveForgeInfo->quenchingMaterials->clear();
    if (exclusiveForgeInfo->forgeMaterials)
        exclusiveForgeInfo->forgeMaterials->clear();
    if (legionInfos)
        legionInfos->clear();
}

ZevWuJiangCache::Kept ZevWuJiangCache::TakeKept()
{
    Kept kept;
    // A separate formation carries the four kept fields; the cache's own object and its general
    // slots stay where they are.
    kept.formation = MakeRef<ZevFormation>();
    kept.formation->name = std::exchange(formation->name, Text());
    kept.formation->wiseSkillIds = std::exchange(formation->wiseSkillIds, List<Text>::New());
    kept.formation->wiseSkillDatas = std::exchange(formation->wiseSkillDatas, List<Ref<ZevWiseSkillData>>::New());
    kept.formation->bossID = std::exchange(formation->bossID, Text());
    // Moves the whole record, weapons included, so ZevClear has to run first if they are not to
    // travel along. A fresh record takes its place, not null, because other methods read through
    // it unchecked.
    kept.exclusiveForgeInfo = std::exchange(exclusiveForgeInfo, MakeRef<ExclusiveForgeResp>());
    // Back to an absent list, the state before any refresh times arrived, where the skill lists
    // above become empty ones.
    kept.storeRefreshItems = std::exchange(storeRefreshItems, List<Ref<StoreRefreshItem>>());
    kept.activityPveInitResp = std::exchange(activityPveInitResp, nullptr);
    kept.prestigeInfo = std::exchange(prestigeInfo, nullptr);
    return kept;
}

void ZevWuJiangCache::RestoreKept(Kept kept)
{
    // A default Kept has neither formation nor forge record; the checks keep the cache's own from
    // turning null. The three fields at the end are taken over even when null.
    if (kept.formation)
    {
        formation->name = kept.formation->name;
        formation->wiseSkillIds = kept.formation->wiseSkillIds;
        formation->wiseSkillDatas = kept.formation->wiseSkillDatas;
        formation->bossID = kept.formation->bossID;
    }
    if (kept.exclusiveForgeInfo)
        exclusiveForgeInfo = std::move(kept.exclusiveForgeInfo);
    storeRefreshItems = std::move(kept.storeRefreshItems);
    activityPveInitResp = std::move(kept.activityPveInitResp);
    prestigeInfo = std::move(kept.prestigeInfo);
}

void ZevSortExclusiveWeapon(List<Ref<ExclusiveWeapon>>& weapons)
{
    // Written as i + 1 < n because n is unsigned: n - 1 would wrap round for an empty list.
    const std::size_t n = weapons.Count();
    for (std::size_t i = 0; i + 1 < n; ++i)
    {
        // State 4 yields to no other, so there is nothing to compare. Null entries are passed over
        // in both loops and keep their positions.
        if (!weapons[i] || weapons[i]->weaponState == 4)
            continue;
        for (std::size_t j = i + 1; j < n; ++j)
            if (weapons[j] && ShouldSwapWeapons(*weapons[i], *weapons[j]))
                std::swap(weapons[i], weapons[j]);
    }
}
} // namespace zev
