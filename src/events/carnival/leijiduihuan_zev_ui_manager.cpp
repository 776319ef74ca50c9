/*
 * Runs the accumulated exchange panel, from opening it to settling an exchange. Show puts the
 * record into the static JiaNianHuaState, LoadValue binds the list from there, and a click on a
 * row's button sends the request. The reply is first merged into the record; then the list, the
 * top bar, the opener and the product display follow in that order. Binding takes no argument, so
 * the record has to be stored before the panel opens.
 */
#include "events/carnival/leijiduihuan_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/events/carnival_windows_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "events/carnival/carnival_panel_steps.h"
#include "events/carnival/dui_huan_item_reward_prop.h"
#include "events/carnival/jianianhua_zev_ui_manager.h"
#include "events/jiangli/panel_steps.h"
#include "protocol/messages/carnival.h"

#include <utility>

namespace zev
{
using namespace events;

void leijiduihuanZevUIManager::Show(GameObject* parent, GameObject* obj, PanelUpdate update, PanelCache cacheObj,
                                    const Ref<ThirdActivity>& data)
{
    // A null record skips only the fitting: it is still stored and the panel still opens, with an
    // empty list.
    if (data)
        carnival::FitShortList(data->thirdsinglelist, 2);
    JiaNianHuaState::leijiduihuanItems = data;
    events::ShowPanelClass<leijiduihuanZevUIManager>(parent, obj, std::move(update), std::move(cacheObj),
                                                     "ui_win_leijiduihuan", {"ui_item_duihuan"});
}

void leijiduihuanZevUIManager::Awake()
{
    JiaNianHuaUIBase::Awake();
    leijiduihuanItemList = carnival::ListOn<thirdActivityList>(gameObject(), 0);
    if (thirdActivityList* list = leijiduihuanItemList.Get())
    {
        list->SetOnBtnZevClick(Weak(*this, &leijiduihuanZevUIManager::OnGetBtnClick));
    }
}

void leijiduihuanZevUIManager::LoadValue()
{
    JiaNianHuaUIBase::LoadValue();
    BindLeiJiDuiHuanGift();
}

void leijiduihuanZevUIManager::BindLeiJiDuiHuanGift()
{
    const Ref<ThirdActivity>& record = JiaNianHuaState::leijiduihuanItems;
    if (thirdActivityList* list = leijiduihuanItemList.Get())
    {
        // No sorting here, so rows stay in the order of the record. Without a record the list is
        // updated with an empty one instead of being left as it was.
        list->UpdateList(record && record->thirdsinglelist ? record->thirdsinglelist
                                                           : List<Ref<ThirdSingleActivity>>::New(),
                         0, false);
        list->Reposition();
    }
}

void leijiduihuanZevUIManager::OnGetBtnClick(const Ref<ThirdSingleActivity>& row)
{
    ZevHttpWrapper* facade = kit::Facade();
    // Holds its own reference, so the reply is merged into the record that was clicked even if the
    // static one has been replaced by then.
    const Ref<ThirdActivity> record = JiaNianHuaState::leijiduihuanItems;
    ZEV_FAIL_NULL(facade);
    if (!row || !record)
        return;
    const List<Text> names = GetAllWuJiangNames(*facade);
    const auto request = carnival::ClickRequest(record->activityID, row->giftID);
    // The three steps that touch the panel are wrapped one by one, while the reply handler itself
    // captures no `this`. The data is therefore merged even when the panel has closed in the
    // meantime.
    auto refreshList = WhileAlive(*this,
                                  [this]
                                  {
                                      if (thirdActivityList* list = leijiduihuanItemList.Get())
                                          list->ZevRefresh();
                                  });
    auto tellOpener = WhileAlive(*this,
                                 [this]
                                 {
                                     if (onUpdate)
                                         onUpdate();
                                 });
    // onUpdate may close the window: showing the exchange asks again.
    auto showExchanged =
        WhileAlive(*this,
                   [this, row, names](const Ref<DuiHuanGiftResp>& reply)
                   {
                       // The last reward entry is the product and those before it are the
                       // materials: of three entries, only index 2 is shown as received. A
                       // received reply for a row without entries shows nothing, not even the
                       // toast.
                       if (carnival::Received(reply) && row->rewardItemList && row->rewardItemList.Count() > 0)
                       {
                           auto product = List<Ref<ZevRewardItem>>::New();
                           product.Add(row->rewardItemList[row->rewardItemList.Count() - 1]);
                           jiangli::ShowReceived(gameObject(), viewObj, product, names, false);
                       }
                       else if (!carnival::Received(reply))
                           kit::Toast("jianianhua_notget");
                   });
    ZevGetAccDuiHuanGift(
        *facade, request,
        [row, record, refreshList, tellOpener, showExchanged](const Ref<DuiHuanGiftResp>& reply)
        {
            if (!reply)
                return;
            carnival::FoldReply(*reply);
            // Has to come before refreshList, which redraws the rows from the data changed here.
            carnival::MergeExchange(*reply, *record, row->giftID);
            refreshList();
            carnival::TopBarFigures();
            tellOpener();
            showExchanged(reply);
            jianianhuaZevUIManager::updateplayerdata();
        },
        nullptr);
}

ZEV_REGISTER_TYPE(leijiduihuanZevUIManager);
} // namespace zev
