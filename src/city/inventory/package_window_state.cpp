/*
 * Turns the raw inventory and horse data into the sorted lists the bag shows, and keeps the
 * current selection in step with the grid and the detail panel. Item data runs from `all` through
 * the page filter and sort into `pageItems`, then to the grid, while `currentItem` goes to the
 * detail panel and to its marked cell. The horse page takes a parallel path from souls and horses
 * into `horseEntries` and a grid of its own. Panels are looked up through handles at each use, and
 * the steps for an absent one are skipped.
 */
#include "city/inventory/package_window_state.h"

#include "api/city/inventory_api.h"
#include "api/zev_http_wrapper.h"
#include "city/inventory/zev_horse_package_list.h"
#include "city/inventory/zev_package_content_list.h"
#include "city/inventory/zev_package_left_info_prop.h"
#include "city/inventory/zev_package_sell_detail_prop.h"
#include "city/inventory/zev_package_use_detail_prop.h"
#include "city/kit/window_kit.h"
#include "engine/game_object.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/inventory.h"
#include "ui/items/zev_drop_helper.h"

#include <algorithm>

namespace zev
{
namespace
{
// Decides whether an item kind belongs on a page. Pages 0 and 1 take everything except kind 8,
// which no page shows. Page 3 also collects negative kinds and those from 10 up, so an unfamiliar
// kind still has a tab. The horse page, 7, falls to the default and has no items.
bool OnPage(int32_t kind, int32_t page)
{
    switch (page)
    {
    case 0:
    case 1:
        return kind != 8;
    case 2:
        return kind == 1;
    case 3:
        return kind == 0 || kind == 2 || kind == 3 || kind == 6 || kind >= 10 || kind < 0;
    case 4:
        return kind == 4;
    case 5:
        return kind == 5;
    case 6:
        return kind == 7;
    case 8:
        return kind == 9;
    default:
        return false;
    }
}

// 6 first, then 0, 5, 7, then 8, 9 and other kinds, then 3, 2, 1, then materials, skill books last.
int32_t KindRank(const ZevPackageItemInfo& item)
{
    switch (item.itemType)
    {
    case 6:
        return 0;
    case 0:
        return 1;
    case 5:
        return 2;
    case 7:
        return 3;
    case 3:
        return 5;
    case 2:
        return 6;
    case 1:
        return 7;
    case 4:
        // Kind 4 is split by id: "skill_" items rank 9 and sort behind the other materials at 8.
        return HasPrefix(item.itemId, "skill_") ? 9 : 8;
    default:
        return 4;
    }
}

bool SameItem(const Ref<ZevPackageItemInfo>& a, const Ref<ZevPackageItemInfo>& b)
{
    // A null on either side never matches, so removing a null item removes nothing. Equal ids
    // count as the same item even when the records are different objects, as after an inventory
    // reload.
    return a && b && (a == b || a->itemId == b->itemId);
}

void RemoveItem(List<Ref<ZevPackageItemInfo>>& list, const Ref<ZevPackageItemInfo>& item)
{
    if (list)
        std::erase_if(*list, [&](const Ref<ZevPackageItemInfo>& each) { return SameItem(each, item); });
}

void Hide(GameObject* object)
{
    if (object)
        object->SetActive(false);
}
} // namespace

List<Ref<ZevPackageItemInfo>> PackageWindowState::PageItems(const Ref<ZevPackagePlayerItems>& all, int32_t pageIndex)
{
    auto page = List<Ref<ZevPackageItemInfo>>::New();
    if (!all)
        return page;
    for (const auto& item : all->items)
        if (item && OnPage(item->itemType, pageIndex))
            page.Add(item);
    struct Key
    {
        int32_t rank;
        int32_t color;
    };
    // Rank and colour are worked out once per item here, not again in each comparison.
    std::vector<std::pair<Key, Ref<ZevPackageItemInfo>>> keyed;
    for (const auto& item : page)
        keyed.push_back({{KindRank(*item), ZevDropHelper::ZevDropColor(item->itemId)}, item});
    // Lower rank first, then higher colour grade, then larger count. The sort is stable, so items
    // equal in all three keep their inventory order and do not jump about between rebuilds.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b)
                     {
                         if (a.first.rank != b.first.rank)
                             return a.first.rank < b.first.rank;
                         if (a.first.color != b.first.color)
                             return a.first.color > b.first.color;
                         return a.second->count > b.second->count;
                     });
    page->clear();
    for (auto& [key, item] : keyed)
        page.Add(item);
    return page;
}

List<Ref<ZevHorsePackageItem>> PackageWindowState::HorseEntries(const List<Ref<ZevHorseSoul>>& souls,
                                                                const List<Ref<ZevHorseBase>>& horses)
{
    const auto order = [](const Ref<ZevHorsePackageItem>& a, const Ref<ZevHorsePackageItem>& b)
    {
        if (a->level != b->level)
            return a->level > b->level;
        // Once both entries have enough pieces, their surplus is ignored and the star decides: 9/5
        // does not beat 10/10 by its extra 4. Otherwise the smaller shortfall wins, so 4/5 (-1)
        // comes before 2/5 (-3), and a complete entry comes before an incomplete one of the same
        // level.
        const bool bothComplete = a->count >= a->needCount && b->count >= b->needCount;
        if (!bothComplete && a->count - a->needCount != b->count - b->needCount)
            return a->count - a->needCount > b->count - b->needCount;
        if (a->star != b->star)
            return a->star > b->star;
        return a->count > b->count;
    };
    std::vector<Ref<ZevHorsePackageItem>> pieces;
    for (const auto& soul : souls)
        if (auto entry = ZevHorsePackageItem::transHorseSoul(soul))
            pieces.push_back(entry);
    std::vector<Ref<ZevHorsePackageItem>> mounts;
    for (const auto& horse : horses)
        if (auto entry = ZevHorsePackageItem::transHorse(horse))
            mounts.push_back(entry);
    std::stable_sort(pieces.begin(), pieces.end(), order);
    std::stable_sort(mounts.begin(), mounts.end(), order);
    pieces.insert(pieces.end(), mounts.begin(), mounts.end());
    return List<Ref<ZevHorsePackageItem>>(std::move(pieces));
}

void PackageWindowState::BindCurrent()
{
    // The detail panel is bound even when there is no current item, while the grid is left alone
    // in that case, having no cell to mark.
    if (ZevPackageLeftInfoProp* panel = leftInfo.Get())
        panel->ZevBindValue(currentItem);
    if (ZevPackageContentList* list = grid.Get(); list && currentItem)
    {
        list->ZevUpdateValue(currentItem);
        list->SetZevCheckedValue(currentItem);
    }
}

void PackageWindowState::HideCounters()
{
    Hide(sellDetail ? &sellDetail->gameObject() : nullptr);
    Hide(useDetail ? &useDetail->gameObject() : nullptr);
}

void PackageWindowState::ZevinitInfo(bool forceFirst)
{
    pageItems = PageItems(all, pageIndex);
    // The selection survives a rebuild if its id is still on the new page; otherwise the first
    // item takes over, or none on an empty page.
    const bool onPage =
        currentItem && std::any_of(pageItems.begin(), pageItems.end(),
                                   [this](const Ref<ZevPackageItemInfo>& each) { return SameItem(each, currentItem); });
    if (forceFirst || !onPage)
        currentItem = pageItems.Count() > 0 ? pageItems[0] : nullptr;
    if (ZevPackageContentList* list = grid.Get())
    {
        list->UpdateList(pageItems, 0);
        list->Reposition();
    }
    // Runs after the grid has its new list, so the cell to be marked belongs to the page now
    // shown.
    BindCurrent();
    HideCounters();
}

void PackageWindowState::ZevUpdateAllList()
{
    if (ZevHttpWrapper* facade = kit::Facade())
        ZevlistPackageItems(
            *facade, [this](const Ref<ZevPackagePlayerItems>& items) { all = items; }, nullptr);
    // Rebuilds from whatever `all` holds now; without a facade that is the earlier inventory.
    ZevinitInfo(false);
    if (refreshHints)
        refreshHints();
}

void PackageWindowState::ZevUpdateCurrentItem()
{
    if (!currentItem)
        return;
    Ref<ZevPackageItemInfo> fresh;
    if (const ZevHttpWrapper* facade = kit::Facade())
    {
        const Text& id = currentItem->itemId;
        const bool soul = HasPrefix(id, "soul_");
        if (soul || HasPrefix(id, "jiangling_"))
        {
            // Cuts the prefix off to get the name for the lookup: "soul_" is 5 characters,
            // "jiangling_" is 10.
            const Text name(id.view().substr(soul ? 5 : 10));
            const Ref<WuJiangBase> wuJiang = facade->State().wuJCache->ZevFindWuJiangInfo(name);
            fresh = soul ? ZevtransSoulToPackageItem(wuJiang) : ZevtransJianglingToPackageItem(wuJiang);
            // A converted entry with no pieces left counts as gone, so it is removed below like a
            // used-up item.
            if (fresh && fresh->count <= 0)
                fresh = nullptr;
        }
        else
            fresh = ZevGetPackageItem(*facade, id);
    }
    if (fresh)
    {
        // The values are copied into the existing record, so the lists and cells that share it see
        // them without being rebuilt.
        if (fresh != currentItem)
            currentItem->CopyFrom(fresh);
        return;
    }
    // The item leaves both lists, because the next rebuild of the page from `all` would bring it
    // back. Nothing is redrawn here; the panels follow at the next bind.
    if (all)
        RemoveItem(all->items, currentItem);
    RemoveItem(pageItems, currentItem);
    currentItem = pageItems.Count() > 0 ? pageItems[0] : nullptr;
}

void PackageWindowState::ZevUpdateHorseValue()
{
    // A reply that arrives after the player has left the horse page must not swap the grids, so
    // nothing happens on other pages.
    if (pageIndex != HorsePage)
        return;
    horseEntries = HorseEntries(horseSouls, horses);
    currentHorse = horseEntries.Count() > 0 ? horseEntries[0] : nullptr;
    if (ZevPackageContentList* items = grid.Get())
        items->gameObject().SetActive(false);
    ZevHorsePackageList* list = horseGrid.Get();
    if (list)
    {
        list->gameObject().SetActive(true);
        // The grid pads the entries it is given with blank cells, after the first.
        list->UpdateList(horseEntries, 0);
        list->Reposition();
    }
    // A horse is bound with 8; a piece, or no entry at all, with 9.
    if (ZevPackageLeftInfoProp* panel = leftInfo.Get())
        panel->BindHorseValue(currentHorse, currentHorse && currentHorse->isHorse ? 8 : 9);
    if (list && currentHorse && !currentHorse->horseName.IsNullOrEmpty())
        list->SetZevCheckedValue(currentHorse);
}
} // namespace zev
