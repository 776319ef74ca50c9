#include "events/carnival/jia_nian_hua_purchase.h"

#include "api/city/inventory_api.h"
#include "api/zev_http_wrapper.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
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
    if (bar ? !bar->CheckGold(row->yuanbao) : (!player || player->gold < row->yuanbao))
        return;
    UIController* controller = UIController::instance();
    UIManager* current = controller ? controller->uiManager.Get() : nullptr;
    if (!current)
        return;
    const Handle<JiaNianHuaPurchase> self(*this);
    auto onSure = [self, row]
    {
        ZevHttpWrapper* f = kit::Facade();
        const Ref<FourthActivity> record = D::Record();
        if (!f || !record)
            return;
        const List<Text> names = GetAllWuJiangNames(*f);
        const auto request = carnival::ClickRequest(record->activityID, row->giftID);
        D::Buy(
            *f, request,
            [self, row, record, names](const Ref<QiangGouGiftResp>& reply)
            {
                if (!reply)
                    return;
                carnival::FoldReply(*reply);
                jianianhuaZevUIManager::updateplayerdata();
                if (reply->gift)
                    if (const Ref<FourthSingleActivity> stored = record->FindFourthSingleActivity(row->giftID))
                    {
                        stored->isBuy = reply->gift->status;
                        stored->cishu = reply->gift->cishuWord;
                        if constexpr (D::UpdatesZoneCount)
                            stored->quanfu = reply->gift->quanfuWord;
                    }
                JiaNianHuaPurchase* panel = self.Get();
                if (fourthActivityList* list = panel ? panel->itemList.Get() : nullptr)
                    for (const Ref<FourthSingleActivity>& value : list->ZevData())
                        list->ZevUpdateValue(value);
                carnival::ClaimSettled(panel ? panel->onUpdate : PanelUpdate());
                if (!(panel = self.Get()))
                    return;
                carnival::ShowClaimed(panel->gameObject(), panel->viewObj, carnival::Received(reply),
                                      row->rewardItemList, names);
            },
            nullptr);
    };
    current->ZevShowAlertView(kit::Loc("tip"), kit::Loc("buyxiangou_tips"), kit::Loc("cancel"), nullptr,
                              kit::Loc("sure"), onSure, false);
}

template class JiaNianHuaPurchase<xianshiZevUIManager>;
template class JiaNianHuaPurchase<dayxianshiZevUIManager>;
template class JiaNianHuaPurchase<dayqianggouZevUIManager>;
template class JiaNianHuaPurchase<qianggouZevUIManager>;

ZEV_REGISTER_TYPE(xianshiZevUIManager);
ZEV_REGISTER_TYPE(dayxianshiZevUIManager);
ZEV_REGISTER_TYPE(dayqianggouZevUIManager);
} // namespace zev
