/*
 * Runs the first-recharge gift window. Opening loads the text group, takes the gift record, and
 * binds the rewards and the single button from it. The button opens the recharge window or claims
 * the gift, according to the record's status. After a granted claim the top bar is updated, then
 * the opener, and last this window's button and the reward popup, provided the window still
 * exists. The skill button works on the general's name that binding finds among the rewards.
 */
#include "events/gifts/firstpaygift_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/shop/pay_gifts_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/sprite.h"
#include "events/gifts/pay_gift_steps.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/shared_records.h"
#include "ui/items/zev_button_helper.h"
#include "ui/popups/zev_received_item_prop.h"
#include "ui/popups/zev_received_item_scroll_list.h"
#include "ui/widget_setters.h"

#include <utility>

namespace zev
{
using namespace events;

using namespace jiangli;

void firstpaygiftZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    GameObject& root = gameObject();
    btnLabel = services::LabelAt(root, 0);
    btn = services::ObjectAt(root, 0);
    if (GameObject* area = services::ObjectAt(root, 1).Get())
    {
        // Uses the list component if the reward area already has one and adds it otherwise, so a
        // second list is not stacked on the same object.
        auto* list = area->GetComponent<ZevReceivedItemScrollList>();
        rewardList = Handle<ZevReceivedItemScrollList>(list ? *list : area->AddComponent<ZevReceivedItemScrollList>());
    }
    showSkillBtn = services::ObjectAt(root, 2);
    fx = FxAt(root, 0);
    rewardFx = FxAt(root, 1);
}

void firstpaygiftZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    if (pars && pars.Count() > 0 && IsAction(pars[0]))
        onUpdate = ParAction(pars[0]);
    // The flag is inverted: a second parameter of true hides the skill button. With any other
    // parameter count it keeps its value, which starts as true.
    if (pars && pars.Count() == 2)
        bShowSkillBtn = !pars[1].AsBool(false);
    // Binding waits for the text group, since the button's labels come from it. The guard covers
    // the binding, and onFinished is handed over to follow it.
    CacheGroup(Group, WhileAliveThen(
                          *this,
                          [this]
                          {
                              if (ZevHttpWrapper* facade = kit::Facade())
                                  ZevFirstPayGift(*facade, [this](const Ref<ZevFirstPayGiftResp>& gift)
                                                  { firstPayGiftResp = gift; });
                              BindValue();
                              SetButton();
                          },
                          std::move(onFinished)));
}

void firstpaygiftZevUIManager::ZevDoShowUI()
{
    // The base step runs first, so the hiding below has the last word over whatever that step
    // shows.
    GiftPackWindow::ZevDoShowUI();
    if (!bShowSkillBtn)
        if (Transform* skill = gameObject().transform().Find("Panel/Content/ShowSkillBtn"))
            skill->gameObject().SetActive(false);
}

void firstpaygiftZevUIManager::BindValue()
{
    // A missing gift becomes an empty list, not an early return, so the code below still clears
    // the name, hides the skill button and updates the rows.
    const List<Ref<ZevRewardItem>> items = firstPayGiftResp && firstPayGiftResp->rewardItemList
                                               ? firstPayGiftResp->rewardItemList
                                               : List<Ref<ZevRewardItem>>::New();
    // Reset first, or a name from an earlier binding would survive when the new rewards hold no
    // soul item.
    wuJiangName = Text("");
    for (const Ref<ZevRewardItem>& item : items)
        if (item && !item->itemName.IsNull() && item->itemName.view().starts_with("soul_"))
        {
            // The prefix "soul_" has 5 characters, so "soul_abc" gives "abc". The search stops at
            // the first match, and later soul items do not change the name.
            wuJiangName = Text(item->itemName.str().substr(5));
            break;
        }
    SetActive(showSkillBtn, !wuJiangName.IsNullOrEmpty());
    ZevReceivedItemScrollList* list = rewardList.Get();
    if (!list)
        return;
    // Must come before the loop, which restyles the cells of the rows this call has brought up to
    // date.
    list->UpdateList(items, 0, false);
    for (const Handle<GameObject>& row : list->ZevItems())
        if (GameObject* object = row.Get())
            if (auto* cell = object->GetComponent<ZevReceivedItemProp>())
                if (ui::Sprite* frame = cell->itemFrame.Get())
                {
                    frame->atlas = "atlas_general";
                    frame->spriteName = "ui_com_wupincheng1";
                    // Takes its size from the sprite, so the atlas and the sprite name have to be
                    // set before it.
                    frame->MakePixelPerfect();
                }
    // Done last, once the frames have their final size.
    list->Reposition();
}

void firstpaygiftZevUIManager::SetButton()
{
    // Without a record the status is -1, which falls to the default case and leaves the label and
    // button as they are.
    const int32_t status = firstPayGiftResp ? firstPayGiftResp->ReceivedStatus : -1;
    switch (status)
    {
    case 0:
        SetText(btnLabel, kit::Loc("firstpaygift_goPay"));
        ZevButtonHelper::ZevSetButtonEnabledOrange(btn.Get(), true, false);
        break;
    case 1:
        SetText(btnLabel, kit::Loc("firstpaygift_gain"));
        ZevButtonHelper::ZevSetButtonEnabledOrange(btn.Get(), true, false);
        break;
    case 2:
        // Claimed: the same text as status 1, but the button is disabled.
        SetText(btnLabel, kit::Loc("firstpaygift_gain"));
        ZevButtonHelper::ZevSetButtonEnabledOrange(btn.Get(), false, false);
        break;
    default:
        break;
    }
}

void firstpaygiftZevUIManager::OnPayBtnZevClick(const Variant& sender)
{
    const int32_t status = firstPayGiftResp ? firstPayGiftResp->ReceivedStatus : -1;
    const Handle<GameObject> from =
        sender.AsHandle<GameObject>() ? sender.AsHandle<GameObject>() : Handle<GameObject>(gameObject());
    // Recharging needs no facade, so this case is settled before the facade is looked up.
    if (status == 0)
    {
        ZevChangeWindow(from, Text("ui_win_pay"), Pars::New(), false, nullptr);
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    // Of the statuses, only 1 leads to a claim; 2 and the -1 of a missing record end here.
    if (status != 1 || !facade)
        return;
    // Read before the request, so the popup compares against the names held before the reward.
    const List<Text> names = GetAllWuJiangNames(*facade);
    // The bar's update may close the window, and the opener's too.
    auto showClaimed = WhileAlive(*this,
                                  [this, names]
                                  {
                                      // The opener's action can destroy this window, so nothing of
                                      // it may be used until StillAliveAfter has confirmed it.
                                      if (!StillAliveAfter(*this,
                                                           [this]
                                                           {
                                                               if (onUpdate)
                                                                   onUpdate();
                                                           }))
                                          return;
                                      // The reply handler below does not write the status itself;
                                      // the button is drawn from what the record holds at this
                                      // point.
                                      SetButton();
                                      const List<Ref<ZevRewardItem>> items = firstPayGiftResp
                                                                                 ? firstPayGiftResp->rewardItemList
                                                                                 : List<Ref<ZevRewardItem>>();
                                      ShowReceivedItems(Handle<GameObject>(gameObject()), viewObj, items, names,
                                                        WhileAlive(*this,
                                                                   [this](Handle<GameObject> view)
                                                                   {
                                                                       // Remembers the popup's object for the next call. An
                                                                       // empty handle does not overwrite the one already
                                                                       // kept.
                                                                       if (view)
                                                                           viewObj = view;
                                                                   }),
                                                        true);
                                  });
    ZevGetFirstPayGift(
        *facade,
        [showClaimed](const Ref<ZevRewardFirstPayGiftResp>& resp)
        {
            // A failed or refused claim ends here, with the bar, the button and the opener
            // untouched.
            if (!resp || !resp->status)
                return;
            if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
                bar->UpdateValueWithOutOther();
            showClaimed();
        },
        nullptr);
}

void firstpaygiftZevUIManager::OnShowSkillBtnZevClick(const Variant& sender)
{
    // Passes the name found by BindValue, which also hides this button when there is none.
    events::ShowGeneralSkills(*this, wuJiangName, sender);
}

// Clicks are matched by these strings, so renaming a method must leave its string as it is. The
// close handler is inherited, not declared in this class.
ZEV_REGISTER_TYPE(firstpaygiftZevUIManager)
    .Base<UIManager>()
    .Handler("OnPayBtnZevClick", &firstpaygiftZevUIManager::OnPayBtnZevClick)
    .Handler("OnShowSkillBtnZevClick", &firstpaygiftZevUIManager::OnShowSkillBtnZevClick)
    .Handler("OnCloseBtnZevClick", &firstpaygiftZevUIManager::OnCloseBtnZevClick);
} // namespace zev
