/*
 * Shows the horses and horse pieces of the bag on two tabs and lets the player combine pieces or
 * decompose a horse. Opening fetches the horses, caches the cell template, fills the grid and only
 * then reports that it has finished. The kept lists horseList and horseSoulList are the source:
 * ZevUpdateValue turns the one for currentType into currentItems, ZevInitValue sorts and displays
 * them, and OnItemZevClick fills the detail area. The button handlers act on currentItem, send a
 * request, change the kept lists when the reply reports status 0 and rebuild through
 * ZevUpdateValue.
 */
#include "generals/equipment/horsepackage_zev_ui_manager.h"

#include "api/generals/horse_bag_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/main_scene_hooks.h"
#include "city/city_hooks.h"
#include "city/inventory/package_records.h"
#include "city/inventory/zev_horse_package_list.h"
#include "city/inventory/zev_package_bottom_view.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/panel.h"
#include "gamedata/tables/res_table_container.h"
#include "generals/cards/page_widgets.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/controls/ui_page_table.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/popups/zev_received_item_scroll_list.h"
#include "ui/widget_setters.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

namespace zev
{
using HorsePackageWindow = horsepackageZevUIManager;
using page_widgets::At;
using page_widgets::Attach;
using page_widgets::ClickAt;
using page_widgets::LabelAt;
using page_widgets::ObjectAt;
using page_widgets::SpriteAt;

namespace
{
// Connects a click relay to a member handler, passing an empty Variant as the sender. A relay that
// is not there is skipped. The callback holds a plain pointer to the window, which is why it is
// wrapped in WhileAlive.
void BindClick(const Handle<OnClickWrapper>& click, HorsePackageWindow& window,
               void (HorsePackageWindow::*action)(const Variant&))
{
    if (OnClickWrapper* c = click.Get())
        c->onClick = WhileAlive(window, [&window, action](Handle<GameObject>) { (window.*action)(Variant()); });
}

// An entry is blank when it is null or has no name. That covers the empty slots of the grid and
// the nameless entry ZevInitValue makes, and the request handlers use it to refuse both.
bool IsBlank(const Ref<ZevHorsePackageItem>& entry)
{
    return !entry || entry->horseName.IsNullOrEmpty();
}

// Builds a new list on every call, so sorting it, or the grid adding blank slots to it, never
// touches the kept server list. Records for which no entry results are dropped.
List<Ref<ZevHorsePackageItem>> Entries(const List<Ref<ZevHorseBase>>& horses)
{
    auto entries = List<Ref<ZevHorsePackageItem>>::New();
    for (const auto& horse : horses)
        if (auto entry = ZevHorsePackageItem::transHorse(horse))
            entries.Add(entry);
    return entries;
}

List<Ref<ZevHorsePackageItem>> Entries(const List<Ref<ZevHorseSoul>>& souls)
{
    auto entries = List<Ref<ZevHorsePackageItem>>::New();
    for (const auto& soul : souls)
        if (auto entry = ZevHorsePackageItem::transHorseSoul(soul))
            entries.Add(entry);
    return entries;
}

// Packs a name and an amount into the row type that the preview list takes.
Ref<ZevRewardItem> Reward(const Text& name, int32_t amount)
{
    auto reward = MakeRef<ZevRewardItem>();
    reward->itemName = name;
    reward->count = amount;
    return reward;
}
} // namespace

void HorsePackageWindow::ZevInitOther()
{
    // The widgets are picked by position in the containers of the template, so reordering those
    // containers means changing the indices here.
    resetTopWindow = true;
    const GameObject& o = gameObject();
    packageContentList = Attach<ZevHorsePackageList>(ObjectAt(o, 0));
    if (ZevHorsePackageList* list = packageContentList.Get())
        list->bagLook = true;
    // The preview list sits on object 5, although it is attached before objects 1 to 4 are read.
    horseRewardList = Attach<ZevReceivedItemScrollList>(ObjectAt(o, 5));
    pageTable = At(o, &UIPageTableContainer::pageTables, 0);
    icon = SpriteAt(o, 0);
    frame = SpriteAt(o, 1);
    title = LabelAt(o, 0);
    level = LabelAt(o, 1);
    count = LabelAt(o, 2);
    desc = LabelAt(o, 3);
    soul = ObjectAt(o, 1);
    compoundBtn = ObjectAt(o, 2);
    decomposeBtn = ObjectAt(o, 3);
    sureDecompose = ObjectAt(o, 4);
    BindClick(ClickAt(o, 2), *this, &HorsePackageWindow::OnSureDecomposeBtnZevClick);
    // Background, close and cancel all do the same thing: hide the confirmation panel without
    // sending anything.
    for (const std::size_t i : {std::size_t{0}, std::size_t{1}, std::size_t{3}})
        BindClick(ClickAt(o, i), *this, &HorsePackageWindow::OnCloseDecomposeBtnZevClick);
    if (UIPageTable* table = pageTable.Get())
        table->doOnShow =
            WhileAlive(*this, [this](int32_t index, const Handle<GameObject>&) { ZevOnPageChanged(index); });
    if (ZevHorsePackageList* list = packageContentList.Get())
        list->SetOnDetailZevClick(Weak(*this, &HorsePackageWindow::OnItemZevClick));
}

void HorsePackageWindow::ZevDoInitShow(const Pars&, Action onFinished)
{
    // A kept window starts each opening afresh: the pieces are asked for again on their first visit.
    initedSoul = false;
    // The old pieces go together with the flag, so that a reopened window starts with neither.
    horseSoulList = List<Ref<ZevHorseSoul>>::New();
    SetActive(sureDecompose, false);
    // The finish action is moved into shared storage because the callbacks below are copied into
    // both the reply and the error path, and all copies must reach the same action.
    auto shared = std::make_shared<Action>(std::move(onFinished));
    auto load = WhileAlive(*this,
                           [this](const List<Ref<ZevHorseBase>>& horses)
                           {
                               // The bottom bar is put under the window's first panel, or directly
                               // under the window if the template has none.
                               Transform* parent = &transform();
                               if (auto panel = At(gameObject(), &UIPanelContainer::panels, 0))
                                   parent = &panel->transform();
                               ZevPackageBottomView::ZevShow(parent, ZevEPackageType::Horse);
                               // Must be set before ZevInitValue, which sorts by currentType; a
                               // kept window may have been left on the pieces tab.
                               currentType = ZevETABTYPE::Horse;
                               // The list may be null here when the reply was, so an empty one
                               // takes its place and later additions have a list to go to.
                               horseList = horses ? horses : List<Ref<ZevHorseBase>>::New();
                               currentItems = Entries(horseList);
                               ZevInitValue();
                               LoadHint();
                           });
    auto show = [load, shared](List<Ref<ZevHorseBase>> horses)
    {
        // The list is filled before the finish action runs, so the window is not reported ready
        // while still empty. The finish action stands outside the WhileAlive wrapper and does not
        // depend on the window.
        auto cached = [load, shared, horses]
        {
            load(horses);
            if (*shared)
                (*shared)();
        };
        // The cell template is requested before the grid is built from it; without a cache the
        // window goes on directly.
        if (ObjectCache* cache = ObjectCache::instance())
            cache->CacheAssets(nullptr, std::move(cached), {std::string(CellTemplate)});
        else
            cached();
    };
    ZevHttpWrapper* facade = kit::Facade();
    // Without a connection the window takes the same path with an empty list, so the finish action
    // is still reached.
    if (!facade)
    {
        show(List<Ref<ZevHorseBase>>::New());
        return;
    }
    // After an error the window still opens, empty, rather than leave the window change waiting.
    ZevCheckHorse(
        *facade,
        [show](const Ref<ZevCheckHorseResp>& reply) { show(reply ? reply->horses : List<Ref<ZevHorseBase>>()); },
        [show] { show(List<Ref<ZevHorseBase>>::New()); });
}

void HorsePackageWindow::ZevDoShowUI()
{
    // The grid is laid out again now that the window is being shown; the earlier layout took place
    // during opening.
    if (ZevHorsePackageList* list = packageContentList.Get())
        list->Reposition();
}

void HorsePackageWindow::ZevDoShow3D()
{
    MainSceneHooks::showMainScene(true);
}

// Sorts in place, and a null list is left alone. Because the sort is stable, entries with equal
// keys keep the order of the list they came from.
void HorsePackageWindow::ZevSortList(List<Ref<ZevHorsePackageItem>>& items, ZevETABTYPE type)
{
    if (!items)
        return;
    // Complete stacks share the top key, so every one of them comes before every incomplete stack.
    const auto soulKey = [](const ZevHorsePackageItem& e)
    { return std::make_tuple(std::min(e.count - e.needCount, 0), e.star, e.count); };
    // The last place is constant, so level and star alone decide: level 9 star 3 comes before
    // level 5 star 4, which comes before level 5 star 2.
    const auto horseKey = [](const ZevHorsePackageItem& e) { return std::make_tuple(e.level, e.star, 0); };
    const bool souls = type == ZevETABTYPE::HorseSoul;
    std::stable_sort(items->begin(), items->end(),
                     [&](const Ref<ZevHorsePackageItem>& a, const Ref<ZevHorsePackageItem>& b)
                     {
                         // Null entries go to the end. Two nulls compare as equal, which
                         // std::stable_sort needs for a consistent ordering.
                         if (!a || !b)
                             return static_cast<bool>(a) && !b;
                         // Greater-than on the tuples gives descending order. For pieces, 12 of 10
                         // has first key 0 and 5 of 10 has -5, so the complete stack leads
                         // whatever the stars are.
                         return souls ? soulKey(*a) > soulKey(*b) : horseKey(*a) > horseKey(*b);
                     });
}

// Sorts and displays currentItems, then selects the first entry; callers must have set
// currentItems and currentType to match.
void HorsePackageWindow::ZevInitValue()
{
    ZevSortList(currentItems, currentType);
    if (ZevHorsePackageList* list = packageContentList.Get())
    {
        // Sorting has to come before this call, because the grid appends its blank slots to the
        // same list and they belong behind the real entries.
        list->UpdateList(currentItems, 0);
        currentItem = list->ZevCheckedValue();
        list->Reposition();
    }
    // With nothing to show, the first entry may be one of the grid's blank slots; the nameless
    // item serves when the list has stayed empty. Both lead to the cleared detail area.
    if (currentItems.Count() > 0)
        OnItemZevClick(currentItems[0]);
    else
        OnItemZevClick(MakeRef<ZevHorsePackageItem>());
}

// Makes an entry the current one and redraws the detail area. It is called by the grid on a click
// and by ZevInitValue after each rebuild.
void HorsePackageWindow::OnItemZevClick(const Ref<ZevHorsePackageItem>& entry)
{
    currentItem = entry;
    ZevHorsePackageList* list = packageContentList.Get();
    // The checked list reports a new value back here: only a change is handed to it.
    if (list && !IsBlank(entry) && list->ZevCheckedValue() != entry)
        list->SetZevCheckedValue(entry);
    // Clears every detail widget, since those of the entry selected before would otherwise remain
    // visible. Star -1 selects the frame of an empty slot, and with both buttons hidden there is
    // nothing to act on.
    if (IsBlank(entry))
    {
        for (const auto* label : {&desc, &level, &title, &count})
            SetText(*label, "");
        if (ui::Sprite* s = icon.Get())
            s->spriteName.clear();
        SetActive(soul, false);
        ZevStarHelper::ZevBindItemFrame(frame.Get(), -1, false);
        SetActive(compoundBtn, false);
        SetActive(decomposeBtn, false);
        return;
    }
    // The order of the columns fixes the indices used with cell below: 0 name, 1 atlas, 2 icon, 3
    // description.
    const std::array<Text, 4> columns{Text("horseChName"), Text("atlasName"), Text("icon"), Text("desc1")};
    List<Text> row;
    if (const auto table = ResTableContainer::GetTable(Text("horse")))
        row = table->GetRow(entry->horseName, columns);
    // A missing table or a row that is too short yields empty text, so the detail area still
    // draws.
    const auto cell = [&row](std::size_t i) { return i < row.Count() ? row[i] : Text(""); };
    if (ui::Sprite* s = icon.Get())
        ZevAtlasHelper::ZevBindSprite(s, cell(1), cell(2), false);
    if (ui::Sprite* s = frame.Get())
        ZevStarHelper::ZevBindItemFrame(s, entry->star, false);
    SetText(title, cell(0).str());
    SetText(desc, cell(3).str());
    // The kind of entry decides what is offered: pieces get the soul mark and the combine button,
    // a horse gets the decompose button.
    SetActive(compoundBtn, !entry->isHorse);
    SetActive(soul, !entry->isHorse);
    SetActive(decomposeBtn, entry->isHorse);
    if (entry->isHorse)
    {
        SetText(level, std::to_string(entry->level));
        SetText(count, "");
        return;
    }
    // Level and count exclude each other, so the unused label is emptied. A stack of 12 with 10
    // needed gives "[ff0000]12[-][333333]/10[-]".
    SetText(level, "");
    // The owned count is drawn red whether or not the stack is complete.
    SetText(count, Format("[ff0000]{0}[-][333333]/{1}[-]", {FormatArg(entry->count), FormatArg(entry->needCount)}));
    // The button follows the same test that OncompoundZevClick repeats before sending, so the two
    // conditions must stay equal.
    ZevButtonHelper::ZevSetButtonEnabledOrange(compoundBtn.Get(), entry->count >= entry->needCount, false);
}

void HorsePackageWindow::ZevOnPageChanged(int32_t index)
{
    // The page table counts its tabs from 1 while the enum starts at 0, so the index must not be
    // cast to the enum.
    if (index == 1)
        currentType = ZevETABTYPE::Horse;
    else if (index == 2)
        currentType = ZevETABTYPE::HorseSoul;
    // The rebuild happens for any index, also when the tab has not changed, and selects the first
    // entry again.
    ZevUpdateValue();
}

void HorsePackageWindow::ZevUpdateValue()
{
    // Horses were fetched during opening, so this tab never needs a request.
    if (currentType == ZevETABTYPE::Horse)
    {
        currentItems = Entries(horseList);
        ZevInitValue();
        return;
    }
    // The flag, not the length of the list, tells whether the pieces are known; a player who owns
    // none would otherwise cause a request on each visit.
    if (initedSoul)
    {
        ShowSouls();
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevCheckHorseSoul(*facade, WhileAlive(*this,
                                          [this](const Ref<ZevCheckHorseSoulResp>& reply)
                                          {
                                              if (!reply)
                                                  return;
                                              // Set only when a reply has arrived, so after a
                                              // failed request the next visit of the tab asks
                                              // again.
                                              initedSoul = true;
                                              horseSoulList = reply->horseSouls ? reply->horseSouls
                                                                                : List<Ref<ZevHorseSoul>>::New();
                                              // The player may have gone back to the horses meanwhile.
                                              if (currentType == ZevETABTYPE::HorseSoul)
                                                  ShowSouls();
                                          }));
}

// Shared by the first reply and by later visits, which show the kept pieces without asking.
void HorsePackageWindow::ShowSouls()
{
    currentItems = Entries(horseSoulList);
    ZevInitValue();
}

// Combines the selected stack into a horse. Nothing changes locally until the reply reports
// success.
void HorsePackageWindow::OncompoundZevClick(const Variant&)
{
    const Ref<ZevHorsePackageItem> entry = currentItem;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // Refuses blank slots, horses and incomplete stacks: 3 of 10 sends nothing, 10 of 10 does.
    if (IsBlank(entry) || entry->isHorse || entry->count < entry->needCount)
        return;
    // The name is copied into the callback because the player may select another entry before the
    // reply comes.
    const Text name = entry->horseName;
    ZevHorseCompound(*facade, name,
                     WhileAlive(*this,
                                [this, name](const Ref<ZevHorseCompoundResp>& reply)
                                {
                                    if (!reply || reply->status != 0)
                                        return;
                                    kit::Toast("horsepackage_compoundsuccess");
                                    auto& souls = horseSoulList;
                                    // The kept record is searched afresh by name, since the list
                                    // may have changed while the request was under way.
                                    const auto found = std::find_if(souls.begin(), souls.end(),
                                                                    [&name](const Ref<ZevHorseSoul>& s)
                                                                    { return s && s->horseName == name; });
                                    if (found != souls.end())
                                    {
                                        // The server's remaining count is copied into the kept
                                        // record. If it says 2 of 10, the stack stays with that
                                        // count; at 0 it is removed below.
                                        if (reply->horseSoul)
                                            (*found)->CopyFrom(reply->horseSoul);
                                        if ((*found)->count == 0)
                                            souls->erase(found);
                                    }
                                    // The new horse joins the end of the kept list and finds its
                                    // sorted place when the horse tab is rebuilt.
                                    if (reply->horse)
                                        horseList.Add(reply->horse);
                                    // Redraws the tab the player is on now, which need not be the
                                    // pieces any more.
                                    ZevUpdateValue();
                                }));
}

// Opens the confirmation panel for the selected horse and asks what decomposing it would yield.
// The horse itself stays until OnSureDecomposeBtnZevClick.
void HorsePackageWindow::OndecomposeZevClick(const Variant&)
{
    const Ref<ZevHorsePackageItem> entry = currentItem;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (IsBlank(entry) || !entry->isHorse)
        return;
    // The panel opens before the reply; its rows follow when the preview arrives.
    SetActive(sureDecompose, true);
    ZevHorseDecomposeReward(*facade, entry->horseId,
                            WhileAlive(*this,
                                       [this](const Ref<ZevHorseDecomposeResp>& reply)
                                       {
                                           if (!reply || reply->status != 0)
                                               return;
                                           auto rows = List<Ref<ZevRewardItem>>::New();
                                           for (const auto& fodder : reply->addFodders)
                                               if (fodder)
                                                   rows.Add(Reward(fodder->fodderName, fodder->count));
                                           // Only the first returned horse is listed, always with
                                           // amount 1, behind the fodder rows.
                                           if (reply->horse.Count() > 0 && reply->horse[0])
                                               rows.Add(Reward(reply->horse[0]->horseName, 1));
                                           if (ZevReceivedItemScrollList* list = horseRewardList.Get())
                                           {
                                               list->UpdateList(rows, 0);
                                               list->Reposition();
                                           }
                                       }));
}

// Carries out the decomposition. The panel closes first, so it disappears even when the checks
// below stop the request.
void HorsePackageWindow::OnSureDecomposeBtnZevClick(const Variant&)
{
    SetActive(sureDecompose, false);
    const Ref<ZevHorsePackageItem> entry = currentItem;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (IsBlank(entry) || !entry->isHorse)
        return;
    // The id is copied for the reply, because currentItem may point to another entry by then. An
    // id also tells apart two horses of the same name.
    const int32_t horseId = entry->horseId;
    ZevHorseDecompose(*facade, horseId,
                      WhileAlive(*this,
                                 [this, horseId](const Ref<ZevHorseDecomposeResp>& reply)
                                 {
                                     if (!reply || reply->status != 0)
                                         return;
                                     kit::Toast("horsepackage_decomposesuccess");
                                     auto& horses = horseList;
                                     const auto found = std::find_if(horses.begin(), horses.end(),
                                                                     [horseId](const Ref<ZevHorseBase>& h)
                                                                     { return h && h->horseId == horseId; });
                                     // The returned horse is added only if the decomposed one was
                                     // still in the list, so the two changes stay together.
                                     if (found != horses.end())
                                     {
                                         // Erasing comes before adding, because adding could move
                                         // the elements and leave found pointing to the wrong
                                         // place.
                                         horses->erase(found);
                                         if (reply->horse.Count() > 0 && reply->horse[0])
                                             horses.Add(reply->horse[0]);
                                     }
                                     ZevUpdateValue();
                                 }));
}

// Leaves currentItem and the kept lists untouched, so the same horse can be decomposed right
// afterwards.
void HorsePackageWindow::OnCloseDecomposeBtnZevClick(const Variant&)
{
    SetActive(sureDecompose, false);
}

// The combine and decompose handlers get no BindClick in ZevInitOther and are exposed by name
// here, so these strings must keep matching the names used to reach them.
ZEV_REGISTER_TYPE(horsepackageZevUIManager)
    .Base<BaseZevUIManager>()
    .Handler("OncompoundZevClick", &horsepackageZevUIManager::OncompoundZevClick)
    .Handler("OndecomposeZevClick", &horsepackageZevUIManager::OndecomposeZevClick)
    .Handler("OnSureDecomposeBtnZevClick", &horsepackageZevUIManager::OnSureDecomposeBtnZevClick)
    .Handler("OnCloseDecomposeBtnZevClick", &horsepackageZevUIManager::OnCloseDecomposeBtnZevClick);
} // namespace zev
