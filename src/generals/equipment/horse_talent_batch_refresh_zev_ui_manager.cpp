/*
 * Rolls a horse's talents many times in one request and lets the player keep one of the results.
 * Opening stores the general, the lock list and the callbacks, then draws the four current talents
 * and the price. An accepted refresh lists the results and sets isInRefresh, which freezes the
 * locks until a result is kept or the results are dropped. Keeping one copies the returned general
 * into the shared object, redraws the cells, empties the list and shows the change in fighting
 * strength.
 */
#include "generals/equipment/horse_talent_batch_refresh_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/generals/equipment_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/cached_open.h"
#include "city/kit/window_kit.h"
#include "core/anim/my_tween.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/panel.h"
#include "generals/cards/page_widgets.h"
#include "generals/equipment/horse_page_parts.h"
#include "generals/equipment/horse_talent_batch_refresh_own_item.h"
#include "generals/equipment/horse_talent_refresh_result_list.h"
#include "generals/equipment/horse_talent_rules.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/sys_info.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/widget_setters.h"
#include "ui/zev_loading.h"

#include <algorithm>
#include <string>
#include <utility>

namespace zev
{
using HorseTalentBatchRefreshWindow = HorseTalentBatchRefreshZevUIManager;
using namespace horseparts;

namespace
{
// Gives null for a missing general, horse or talent list and for an index past its end, so the
// cells can be bound without further tests.
Ref<ZevHorseTalentInfo> SlotTalent(const Ref<ZevWuJiang>& general, std::size_t i)
{
    if (!general || !general->horse || !general->horse->horseTalent || i >= general->horse->horseTalent.Count())
        return nullptr;
    return general->horse->horseTalent[i];
}

// Searches by the talent's own pos, not by its place in the list, because a result need not
// contain all slots.
Ref<ZevHorseTalentInfo> AtPos(const Ref<ZevHorseTalentRefreshResult>& result, int32_t pos)
{
    if (result && result->talentInfos)
        for (const auto& talent : result->talentInfos)
            if (talent && talent->pos == pos)
                return talent;
    return nullptr;
}

// A missing parameter becomes an empty Variant, so the opener may pass fewer than five.
Variant Par(const UIManager::Pars& pars, std::size_t i)
{
    return pars && i < pars.Count() ? pars[i] : Variant();
}
} // namespace

void HorseTalentBatchRefreshWindow::ZevInitOther()
{
    ShowShadow = true;
    const GameObject& o = gameObject();
    juanZhouPrice = page_widgets::LabelAt(o, 0);
    goldPrice = page_widgets::LabelAt(o, 1);
    fightAdd = page_widgets::LabelAt(o, 2);
    // Emptied first, so running the setup again does not add a second set of cells.
    ownTalentItems.clear();
    // Objects 0 to 3 are the cells, and their order is the slot order ZevLoadValue relies on.
    for (std::size_t i = 0; i < 4; ++i)
        ownTalentItems.push_back(page_widgets::Attach<HorseTalentBatchRefreshOwnItem>(page_widgets::ObjectAt(o, i)));
    btn1 = page_widgets::ObjectAt(o, 4);
    btn2 = page_widgets::ObjectAt(o, 5);
    refreshResultList = page_widgets::Attach<HorseTalentRefreshResultList>(page_widgets::ObjectAt(o, 6));
    juanZhouCostObj = page_widgets::ObjectAt(o, 7);
    goldCostObj = page_widgets::ObjectAt(o, 8);
    refreshFx = page_widgets::FxAt(o, 0);
    fightAddPanel = page_widgets::At(o, &UIPanelContainer::panels, 0);
    // Only the fight routine shows it.
    if (ui::Panel* panel = fightAddPanel.Get())
        panel->gameObject().SetActive(false);
}

void HorseTalentBatchRefreshWindow::ZevDoAfterEnable()
{
    // A tap on the background goes through the close handler, so it meets the same save check as
    // the button.
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
}

// The parameters are read by place: general, scroll item name, action after a kept result, action
// after a lock change, and the list of locked slots.
void HorseTalentBatchRefreshWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    wuJiang = Par(pars, 0).AsShared<ZevWuJiang>();
    useMatName = Text(Par(pars, 1).AsString());
    updateTalentAction = ParAction(Par(pars, 2));
    updateTalentLockStatus = ParAction(Par(pars, 3));
    // The window works on the list the opener passed; without one it makes its own, so
    // selectedTalentIds is never null when it is dereferenced later.
    if (auto locks = Par(pars, 4).AsShared<std::vector<int32_t>>())
        selectedTalentIds = locks;
    else
        selectedTalentIds = MakeRef<std::vector<int32_t>>();
    const ZevHttpWrapper* facade = kit::Facade();
    sysInfo = facade ? facade->ZevSysInfo() : nullptr;
    isInRefresh = false;
    // ZevLoadValue is handed over here and reads the fields set above, so they have to be complete
    // before this call.
    kit::CacheThenBind(*this, {RowTemplate}, &HorseTalentBatchRefreshWindow::ZevLoadValue, std::move(onFinished));
}

void HorseTalentBatchRefreshWindow::ZevLoadValue()
{
    const HorseTalentBatchRefreshOwnItem::ClickAction onLock =
        Weak(*this, &HorseTalentBatchRefreshWindow::ZevOnLockClick);
    // The loop index serves as the slot number, both for the talent and for its lock.
    for (std::size_t i = 0; i < ownTalentItems.size(); ++i)
        if (HorseTalentBatchRefreshOwnItem* cell = ownTalentItems[i].Get())
            cell->ZevBindValue(SlotTalent(wuJiang, i), onLock, IsLocked(*selectedTalentIds, static_cast<int32_t>(i)));
    ZevBindInfo();
}

// Price of the whole batch; the lock cost is charged for each refresh, also for those paid with
// scrolls. For example, with a batch of 10, 4 scrolls, a base cost of 20 and a lock cost of 5, it
// is 20 * 6 + 10 * 5 = 170.
int32_t HorseTalentBatchRefreshWindow::GoldPrice() const
{
    return goldRefreshCost + BatchRefreshCount * goldLockCost;
}

void HorseTalentBatchRefreshWindow::ZevBindInfo()
{
    // btn1 showing and btn2 hidden is the state without results; ListResults turns it round.
    Shown(btn1, true);
    Shown(btn2, false);
    const ZevHttpWrapper* facade = kit::Facade();
    // Without a facade no scrolls are counted, so the full batch is priced in gold.
    const int32_t scrolls = facade ? ZevGetPackageItemNum(*facade, useMatName) : 0;
    const auto locks = static_cast<int32_t>(selectedTalentIds->size());
    goldLockCost = LockPrice(sysInfo, locks).lockCost;
    // Each refresh of the batch takes a scroll while they last and gold after that.
    goldRefreshCost = BaseRefreshCost(sysInfo) * std::max(0, BatchRefreshCount - std::max(0, scrolls));
    SetText(juanZhouPrice, std::to_string(scrolls));
    SetText(goldPrice, std::to_string(GoldPrice()));
}

void HorseTalentBatchRefreshWindow::ZevOnLockClick(HorseTalentBatchRefreshOwnItem& cell)
{
    // The listed results were rolled with the present locks, so these must not change until the
    // results are gone.
    if (isInRefresh)
        return;
    std::vector<int32_t>& locked = *selectedTalentIds;
    // When TapLock reports no change, the price and the opener's view stay as they are.
    if (!TapLock(locked, cell.pos, cell.isSelected))
        return;
    // Only the lock part is worked out again, as the refresh part depends on the scrolls and not
    // on the locks.
    goldLockCost = LockPrice(sysInfo, static_cast<int32_t>(locked.size())).lockCost;
    SetText(goldPrice, std::to_string(GoldPrice()));
    if (updateTalentLockStatus)
        updateTalentLockStatus();
}

void HorseTalentBatchRefreshWindow::OnRefreshBtnZevClick(const Variant&)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!wuJiang)
        return;
    // Uses the same sum as the price label, and stops before anything is sent when the gold does
    // not suffice.
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        if (!top->CheckGold(GoldPrice()))
            return;
    List<int32_t> locks = List<int32_t>::New();
    for (const int32_t pos : *selectedTalentIds)
        locks.Add(pos);
    ZevRefreshHorseTalent(*facade, wuJiang->name, locks, BatchRefreshCount,
                          WhileAlive(*this,
                                     [this](const Ref<ZevHorseTalentRefreshResp>& resp)
                                     {
                                         if (!resp)
                                             return;
                                         // Any status other than 0 picks its own message, so 2
                                         // shows horseTalent_refreshResultTipsStatus2. The window
                                         // stays as it was and the locks remain free.
                                         if (resp->status != 0)
                                         {
                                             kit::Toast("horseTalent_refreshResultTipsStatus" +
                                                        std::to_string(resp->status));
                                             return;
                                         }
                                         ListResults(*resp);
                                         // Follows the accepted refresh, which may have used up
                                         // gold.
                                         if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
                                             top->UpdateValue();
                                     }),
                          nullptr);
}

// Turns each result into a full row of four talents, so that the player compares whole sets.
void HorseTalentBatchRefreshWindow::ListResults(const ZevHorseTalentRefreshResp& resp)
{
    isInRefresh = true;
    List<Ref<ZevHorseTalentRefreshResult>> rows = List<Ref<ZevHorseTalentRefreshResult>>::New();
    if (resp.refreshResults)
        for (const auto& result : resp.refreshResults)
        {
            if (!result)
                continue;
            // A locked slot is left out of the set: the horse keeps its talent there.
            auto row = MakeRef<ZevHorseTalentRefreshResult>();
            // KeepChecked sends this id back, so the row has to carry it along with the talents.
            row->talentResultId = result->talentResultId;
            for (int32_t pos = 0; pos < 4; ++pos)
            {
                // If a result brings slots 0, 2 and 3, the row takes these and fills slot 1 with
                // the horse's present talent. That may be null if the horse has none there.
                const Ref<ZevHorseTalentInfo> fresh = AtPos(result, pos);
                row->talentInfos.Add(fresh ? fresh : SlotTalent(wuJiang, static_cast<std::size_t>(pos)));
            }
            rows.Add(row);
        }
    if (HorseTalentRefreshResultList* list = refreshResultList.Get())
    {
        list->UpdateList(rows, 0);
        list->Reposition();
    }
    // The results are waiting for a decision, so the refresh button gives way to the other set.
    Shown(btn1, false);
    Shown(btn2, true);
}

void HorseTalentBatchRefreshWindow::OnSureBtnZevClick(const Variant&)
{
    const HorseTalentRefreshResultList* list = refreshResultList.Get();
    if (!list || !list->ZevCheckedValue())
    {
        kit::Toast("horseTalent_batchRefreshSelectTips");
        return;
    }
    // Must be read before the replacement, because KeepChecked overwrites the general and the old
    // value could not be worked out any more.
    oldFightVal = FightNow();
    ConfirmTalentReplace(wuJiang, *selectedTalentIds, Weak(*this, &HorseTalentBatchRefreshWindow::KeepChecked));
}

// Runs after the confirmation, so the list, its pick and the general are tested again instead of
// relying on the earlier check.
void HorseTalentBatchRefreshWindow::KeepChecked()
{
    ZevHttpWrapper* facade = kit::Facade();
    const HorseTalentRefreshResultList* list = refreshResultList.Get();
    ZEV_FAIL_NULL(facade);
    if (!list || !list->ZevCheckedValue() || !wuJiang)
        return;
    ZevSureGetHorseTalent(*facade, list->ZevCheckedValue()->talentResultId, wuJiang->name,
                          WhileAlive(*this,
                                     [this](const Ref<ZevHorseTalentRefreshSureResp>& resp)
                                     {
                                         if (!resp || !resp->success)
                                             return;
                                         // Copies into the existing object, so others holding the
                                         // same general see the new talents. Copying is skipped
                                         // when the reply already is that object.
                                         if (resp->wuJiang && wuJiang && wuJiang != resp->wuJiang)
                                             wuJiang->CopyFrom(resp->wuJiang);
                                         // Needs the copied general, since it works out the new
                                         // value from it.
                                         ZevShowFightAdd();
                                         // Also puts the buttons and the price back through
                                         // ZevBindInfo; ClearResults does neither.
                                         ZevLoadValue();
                                         ClearResults();
                                         if (updateTalentAction)
                                             updateTalentAction();
                                         if (UI3DFX* fx = refreshFx.Get())
                                             fx->Play();
                                     }),
                          nullptr);
}

// Ends the waiting state: the rows and the pick go, and the locks can be changed again.
void HorseTalentBatchRefreshWindow::ClearResults()
{
    if (HorseTalentRefreshResultList* list = refreshResultList.Get())
    {
        // Dropped together with the rows, so that no result which has left the list stays chosen.
        list->checkedValue = nullptr;
        list->UpdateList(List<Ref<ZevHorseTalentRefreshResult>>::New(), 0);
        list->Reposition();
    }
    isInRefresh = false;
}

// Asks first; the reset happens only in the callback. Nothing is sent, and the horse's talents
// stay as they are.
void HorseTalentBatchRefreshWindow::OnCancelBtnZevClick(const Variant&)
{
    Alert(Text("tip"), Text("horseTalent_RefreshCancelTips"), Text("cancel"), nullptr,
          WhileAlive(*this,
                     [this]
                     {
                         ZevBindInfo();
                         ClearResults();
                     }));
}

void HorseTalentBatchRefreshWindow::OnCloseBtnZevClick(const Variant&)
{
    // The window closes only when the save check passes. Otherwise the player gets a notice
    // without callbacks and the window stays open.
    if (ZevCheckSaveStatus())
    {
        ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
        return;
    }
    Alert(Text("tip"), Text("horseTalent_saveTips"), Text(), nullptr, nullptr);
}

// Fighting strength of the general as he is now, or 0 when the general or the facade is missing.
int32_t HorseTalentBatchRefreshWindow::FightNow() const
{
    const ZevHttpWrapper* facade = kit::Facade();
    return wuJiang && facade ? wuJiang->Fight(facade->WuJiangSource()) : 0;
}

void HorseTalentBatchRefreshWindow::ZevShowFightAdd()
{
    newFightVal = FightNow();
    // No change means no float-up text, so the routine is not started for a zero.
    if (newFightVal == oldFightVal)
        return;
    StartRoutine("FightAdd", FightAdd(Handle<HorseTalentBatchRefreshWindow>(*this)));
}

// Shows the difference for one second while its panel rises, then hides the panel again.
Routine HorseTalentBatchRefreshWindow::FightAdd(Handle<HorseTalentBatchRefreshWindow> self)
{
    if (!self)
        co_return;
    const int32_t change = self->newFightVal - self->oldFightVal;
    ui::Panel* shown = self->fightAddPanel.Get();
    if (shown)
        shown->gameObject().SetActive(true);
    // Only a gain needs its sign added, as to_string writes the minus itself: 1200 to 1350 gives
    // +150, 1200 to 1170 gives -30.
    SetText(self->fightAdd, (change > 0 ? "+" : "") + std::to_string(change));
    const float t0 = Time::realTime();
    while (self && Time::realTime() - t0 < 1.0f)
    {
        // The panel is looked up again on each frame, since it may be gone after a wait. The run
        // lasts one second, so the elapsed time serves directly as the ease's 0 to 1 parameter.
        if (ui::Panel* panel = self->fightAddPanel.Get())
            panel->gameObject().transform().SetLocalPosition(
                Vector3{0, LocalUtils::Animations::MyTween::EaseOutBack(0, 80, Time::realTime() - t0), 0});
        co_await NextFrame();
    }
    if (!self)
        co_return;
    // The change has been shown, so both values are level again until the next replacement.
    self->oldFightVal = self->newFightVal;
    if (ui::Panel* panel = self->fightAddPanel.Get())
        panel->gameObject().SetActive(false);
}

ZEV_REGISTER_TYPE(HorseTalentBatchRefreshZevUIManager)
    .Base<UIManager>()
    .Handler("OnRefreshBtnZevClick", &HorseTalentBatchRefreshZevUIManager::OnRefreshBtnZevClick)
    .Handler("OnSureBtnZevClick", &HorseTalentBatchRefreshZevUIManager::OnSureBtnZevClick)
    .Handler("OnCancelBtnZevClick", &HorseTalentBatchRefreshZevUIManager::OnCancelBtnZevClick)
    .Handler("OnCloseBtnZevClick", &HorseTalentBatchRefreshZevUIManager::OnCloseBtnZevClick);
} // namespace zev
