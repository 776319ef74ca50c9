/*
 * Runs the purchase panels: a clicked offer passes a gold check and a confirmation, then the
 * request goes out, and the reply's status and counts are written back into the panel class's
 * shared record. Show stores that record before it asks for the window, since BindGift reads it
 * from there. Both the alert and the reply can outlast the panel, so the buying steps hold the row
 * and the record themselves and reach the panel only through WhileAlive callbacks.
 */
#include "events/carnival/jia_nian_hua_purchase.h"

#include "api/city/inventory_api.h"
#include "api/zev_http_wrapper.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "events/carnival/carnival_panel_steps.h"
#include "events/carnival/jianianhua_zev_ui_manager.h"
#include "events/carnival/qianggou_zev_ui_manager.h"
#include "events/jiangli/panel_steps.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/player_info.h"
#include "ui/ui_controller.h"

#include <utility>

namespace zev
{
using namespace events;

template <class D>
void JiaNianHuaPurchase<D>::Show(GameObject* parent, GameObject* obj, PanelUpdate update, PanelCache cacheObj,
                                 const Ref<FourthActivity>& data)
{
    if (data)
        carnival::FitShortList(data->fourthsinglelist, 5);
    // Stored even when null, which leaves the list empty and makes clicks return at once.
    D::Record() = data;
    events::ShowPanelClass<D>(parent, obj, std::move(update), std::move(cacheObj), D::WindowTemplate,
                              {"ui_item_allshop"});
}

template <class D> void JiaNianHuaPurchase<D>::Awake()
{
    JiaNianHuaUIBase::Awake();
    itemList = carnival::ListOn<fourthActivityList>(gameObject(), 0);
    if (fourthActivityList* list = itemList.Get())
    {
        list->SetOnBtnZevClick(Weak(*this, &JiaNianHuaPurchase::OnGetBtnClick));
    }
}

template <class D> void JiaNianHuaPurchase<D>::LoadValue()
{
    JiaNianHuaUIBase::LoadValue();
    BindGift();
}

template <class D> void JiaNianHuaPurchase<D>::BindGift()
{
    const Ref<FourthActivity>& record = D::Record();
    if (fourthActivityList* list = itemList.Get())
    {
        // Offers are bound in the order the record holds them; unlike the claim panels, nothing is
        // sorted here.
        list->UpdateList(record && record->fourthsinglelist ? record->fourthsinglelist
                                                            : List<Ref<FourthSingleActivity>>::New(),
                         0, false);
        list->Reposition();
    }
}

template <class D> void JiaNianHuaPurchase<D>::OnGetBtnClick(const Ref<FourthSingleActivity>& row)
{
    if (!row || !D::Record())
        return;
    ZevTopWindowContent* bar = ZevTopWindowContent::instance();
    const ZevHttpWrapper* facade = kit::Facade();
    const Ref<ZevPlayerInfo> player = facade ? facade->ZevPlayerInfo() : nullptr;
    // With the top bar present its CheckGold decides. Without it the player's own gold is
    // compared: 99 against a price of 100 stops here, 100 against 100 goes on. A missing wrapper
    // or player counts as too little gold.
    if (bar ? !bar->CheckGold(row->yuanbao) : (!player || player->gold < row->yuanbao))
        return;
    UIController* controller = UIController::instance();
    UIManager* current = controller ? controller->uiManager.Get() : nullptr;
    // Without a current UI manager the confirmation cannot be shown, so nothing is bought.
    if (!current)
        return;
    // The purchase goes on when the window closed under the alert; only its own rows wait for it.
    auto updateList = WhileAlive(*this,
                                 [this]
                                 {
                                     if (fourthActivityList* list = itemList.Get())
                                         for (const Ref<FourthSingleActivity>& value : list->ZevData())
                                             list->ZevUpdateValue(value);
                                 });
    // Reads onUpdate only when called, so the reply gets the callback the panel has then and not
    // the one it had at the click.
    auto panelUpdate = WhileAlive(*this, [this] { return onUpdate; });
    // Settling the claim may close the window: showing it asks again.
    auto showClaimed = WhileAlive(
        *this, [this, row](const Ref<QiangGouGiftResp>& reply, const List<Text>& names)
        { carnival::ShowClaimed(gameObject(), viewObj, carnival::Received(reply), row->rewardItemList, names); });
    // Runs once the player confirms. It captures no panel pointer, which lets the purchase go
    // through after the panel is gone.
    auto onSure = [row, updateList, panelUpdate, showClaimed]
    {
        // The wrapper and the record are fetched anew, as either may have gone while the alert was
        // open.
        ZevHttpWrapper* f = kit::Facade();
        const Ref<FourthActivity> record = D::Record();
        ZEV_FAIL_NULL(f);
        if (!record)
            return;
        // Collected before the purchase is sent, so the names are those from before the reply is
        // folded in.
        const List<Text> names = GetAllWuJiangNames(*f);
        const auto request = carnival::ClickRequest(record->activityID, row->giftID);
        D::Buy(
            *f, request,
            [row, record, names, updateList, panelUpdate, showClaimed](const Ref<QiangGouGiftResp>& reply)
            {
                if (!reply)
                    return;
                carnival::FoldReply(*reply);
                jianianhuaZevUIManager::updateplayerdata();
                // The offer is looked up by gift id. If the reply has no gift or the id is not
                // found, the stored status and counts stay, yet the rows are still redrawn.
                if (reply->gift)
                    if (const Ref<FourthSingleActivity> stored = record->FindFourthSingleActivity(row->giftID))
                    {
                        stored->isBuy = reply->gift->status;
                        stored->cishu = reply->gift->cishuWord;
                        // Decided at compile time: a class with the flag set to false contains no
                        // such assignment, and its stored zone-wide count keeps its value.
                        if constexpr (D::UpdatesZoneCount)
                            stored->quanfu = reply->gift->quanfuWord;
                    }
                // Comes after the new values are stored, so that the rows show them, and before
                // ClaimSettled, which may close the window.
                updateList();
                // The panel's update callback is handed over here, whereas the claim panels call
                // theirs themselves after settling.
                carnival::ClaimSettled(panelUpdate());
                showClaimed(reply, names);
            },
            nullptr);
    };
    current->ZevShowAlertView(kit::Loc("tip"), kit::Loc("buyxiangou_tips"), kit::Loc("cancel"), nullptr,
                              kit::Loc("sure"), onSure, false);
}

template class JiaNianHuaPurchase<xianshiZevUIManager>;
template class JiaNianHuaPurchase<dayxianshiZevUIManager>;
template class JiaNianHuaPurchase<dayqianggouZevUIManager>;
// This class comes from its own header but must be instantiated here, because the template's
// method bodies are visible only in this file.
template class JiaNianHuaPurchase<qianggouZevUIManager>;

ZEV_REGISTER_TYPE(xianshiZevUIManager);
ZEV_REGISTER_TYPE(dayxianshiZevUIManager);
ZEV_REGISTER_TYPE(dayqianggouZevUIManager);
} // namespace zev
