/*
 * Runs the window of small daily pay gifts. Opening loads the window's text group first, then
 * fetches the gift record and draws it, selecting a tab; the tab change fills in the details and
 * remembers the item that the button acts on. The button leads to the recharge window or claims
 * the gift, depending on that item's status. A granted claim marks the item, refreshes the top bar
 * and the opener, and then shows the rewards, with the window's life checked again along the way.
 */
#include "events/gifts/day_pay_little_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/shop/pay_gifts_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "events/gifts/pay_gift_steps.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/recharge.h"
#include "ui/controls/ui_page_table.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_button_helper.h"

#include <utility>

namespace zev
{
using namespace events;

using namespace jiangli;

void DayPayLittleZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    ShowShadow = true;
    GameObject& root = gameObject();
    title1 = services::LabelAt(root, 0);
    title2 = services::LabelAt(root, 1);
    desc = services::LabelAt(root, 2);
    btnLabel = services::LabelAt(root, 3);
    // The price labels follow the four text labels, so price i sits at part 4 + i.
    for (std::size_t i = 0; i < priceLabels.size(); ++i)
        priceLabels[i] = services::LabelAt(root, 4 + i);
    cells = CellsAt(root, 0);
    btn = services::ObjectAt(root, 4);
    fx = FxAt(root, 0);
    rewardFx = FxAt(root, 1);
    pageTable = PageTableAt(root, 0);
    // Bound weakly, so the table's callback does not reach a destroyed window.
    if (UIPageTable* table = pageTable.Get())
        table->doOnShow = Weak(*this, &DayPayLittleZevUIManager::OnPageChange);
}

void DayPayLittleZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    if (pars && pars.Count() > 0)
        onUpdate = ParAction(pars[0]);
    // Drawing waits for the group because the labels take their text from it through Loc. If the
    // window goes away meanwhile, just onFinished runs.
    CacheGroup(Group, WhileAliveOr(
                          *this,
                          [this, onFinished]
                          {
                              ZevAfterReloadValue();
                              if (onFinished)
                                  onFinished();
                          },
                          [onFinished]
                          {
                              if (onFinished)
                                  onFinished();
                          }));
}

void DayPayLittleZevUIManager::ZevDoEnable()
{
    for (const Handle<UI3DFX>& effect : {fx, rewardFx})
        if (UI3DFX* played = effect.Get())
            played->Play();
}

void DayPayLittleZevUIManager::ZevAfterReloadValue()
{
    // Without a facade myResp keeps its earlier value, and Draw works from that.
    if (ZevHttpWrapper* facade = kit::Facade())
        ZevInitDayPayLittle(*facade, [this](const Ref<ZevDayPayLittleResp>& resp) { myResp = resp; });
    Draw();
}

void DayPayLittleZevUIManager::Draw()
{
    const List<Ref<ZevDayPayLittleItem>> items = myResp ? myResp->items : List<Ref<ZevDayPayLittleItem>>();
    const std::size_t count = items ? static_cast<std::size_t>(items.Count()) : 0;
    // Picks the first item not yet claimed (status 2 is claimed). Statuses 2, 2, 0 select tab 2;
    // if all are claimed, tab 0 stays selected.
    int32_t selected = 0;
    for (std::size_t i = 0; i < count; ++i)
        if (items[i] && items[i]->status != 2)
        {
            selected = static_cast<int32_t>(i);
            break;
        }
    // With fewer items than labels, the spare labels keep the text they have.
    for (std::size_t i = 0; i < priceLabels.size(); ++i)
        if (i < count && items[i])
            SetText(priceLabels[i], Format(kit::Loc("dayPayLittle_money"), {FormatArg(items[i]->accMoney)}));
    if (count == 0)
        return;
    // The table reports the shown page through doOnShow, which is OnPageChange. Without a table
    // the page is filled by a direct call.
    if (UIPageTable* table = pageTable.Get())
        table->Check(selected, true);
    else
        OnPageChange(selected, {});
}

void DayPayLittleZevUIManager::OnPageChange(int32_t index, const Handle<GameObject>&)
{
    const List<Ref<ZevDayPayLittleItem>> items = myResp ? myResp->items : List<Ref<ZevDayPayLittleItem>>();
    // The index comes from the table, which may have more pages than the record has items. Such a
    // page leaves the current item and the texts unchanged.
    if (!items || index < 0 || static_cast<std::size_t>(index) >= items.Count() || !items[index])
        return;
    // Set before SetButton, which reads it, as the pay click does later.
    curTabItem = items[index];
    BindCells(cells, curTabItem->rewardItems);
    SetText(title1, curTabItem->title1);
    SetText(title2, curTabItem->title2);
    SetText(desc, curTabItem->desc);
    SetButton();
}

void DayPayLittleZevUIManager::SetButton()
{
    if (!curTabItem)
        return;
    // Status 0 shows the "cannot receive" text but stays enabled, as the click then opens the
    // recharge window. Status 1 can be claimed; status 2 keeps the "can receive" text with the
    // button disabled.
    SetText(btnLabel, kit::Loc(curTabItem->status != 0 ? "dayPayLittle_CanReceive" : "dayPayLittle_CanNotReceive"));
    ZevButtonHelper::ZevSetButtonEnabledOrange(btn.Get(), curTabItem->status != 2, false);
}

void DayPayLittleZevUIManager::OnPayBtnZevClick(const Variant& sender)
{
    if (!curTabItem || curTabItem->status == 2)
        return;
    if (curTabItem->status == 0)
    {
        const Handle<GameObject> from =
            sender.AsHandle<GameObject>() ? sender.AsHandle<GameObject>() : Handle<GameObject>(gameObject());
        ZevChangeWindow(from, Text("ui_win_pay"), Pars::New(), false, nullptr);
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // Taken before the claim goes out, so the popup gets the names as they stood before the
    // reward.
    const List<Text> names = GetAllWuJiangNames(*facade);
    // Held separately because the player may change tabs before the reply; the claim must mark and
    // show the gift it was made for.
    const Ref<ZevDayPayLittleItem> item = curTabItem;
    // The bar's update may close the window and the opener's too: each step after them asks again.
    auto showClaimed = WhileAlive(*this,
                                  [this, item, names]
                                  {
                                      // Runs the opener's refresh and then tells whether this
                                      // window survived it; the popup needs the window's own
                                      // object.
                                      if (StillAliveAfter(*this,
                                                          [this]
                                                          {
                                                              if (onUpdate)
                                                                  onUpdate();
                                                          }))
                                          ShowReceived(gameObject(), viewObj, item->rewardItems, names, false);
                                  });
    ZevGetDayPayLittleReward(
        *facade, item->id,
        [item, setButton = WhileAlive(*this, [this] { SetButton(); }),
         showClaimed](const Ref<DayPayLittleRewardResp>& resp)
        {
            if (!resp || !resp->success)
                return;
            // The item is held by the callback itself, so it is marked claimed even if the window
            // has closed. The button redraw carries its own guard and follows the tab now
            // selected.
            item->status = 2;
            setButton();
            if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
                bar->UpdateValue();
            showClaimed();
        },
        nullptr);
}

ZEV_REGISTER_TYPE(DayPayLittleZevUIManager)
    .Base<UIManager>()
    .Handler("OnPayBtnZevClick", &DayPayLittleZevUIManager::OnPayBtnZevClick)
    .Handler("OnCloseBtnZevClick", &DayPayLittleZevUIManager::OnCloseBtnZevClick);
} // namespace zev
