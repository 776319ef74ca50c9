/*
 * Runs the exchange panel, from opening it to handling the reply to an exchange. Show stores the
 * activity in JiaNianHuaState, and from there BindDuiHuanGift reads it whenever the rows are
 * filled. A click on a row sends the request. Its reply first updates the player's data, then the
 * activity record, and only then the widgets, because the material cells count from the player's
 * data when they are bound.
 */
#include "events/carnival/duihuan_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/events/carnival_windows_api.h"
#include "api/events/tasks_api.h"
#include "api/generals/generals_api.h"
#include "api/zev_http_wrapper.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "events/carnival/carnival_panel_support.h"
#include "events/carnival/dui_huan_item_reward_prop.h"
#include "events/carnival/jianianhua_zev_ui_manager.h"
#include "events/jiangli/panel_steps.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"

#include <utility>

namespace zev
{
using namespace events;

namespace
{
// Copies the generals, package items and player info of a reply into the facade. The player info
// is copied into the existing object instead of replacing it, so code that holds that object sees
// the new gold and silver.
void FoldExchange(const DuiHuanGiftResp& reply)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevUpdateWuJiangs(*facade, reply.infos);
    ZevUpdatePackageItems(*facade, reply.packageItems);
    if (reply.playerInfo && facade->ZevPlayerInfo())
        facade->ZevPlayerInfo()->CopyFrom(reply.playerInfo);
}
} // namespace

void duihuanZevUIManager::Show(GameObject* parent, GameObject* obj, PanelUpdate update, PanelCache cacheObj,
                               const Ref<ThirdActivity>& data)
{
    if (data)
        carnival::FitShortList(data->thirdsinglelist, 2);
    // Stored before the panel is opened, since LoadValue takes no data and reads it from here.
    // Null data gives activity id 0 and an empty list.
    JiaNianHuaState::duihuanItems = data;
    JiaNianHuaState::duihuanActivityId = data ? data->activityID : 0;
    ShowPanelClass<duihuanZevUIManager>(parent, obj, std::move(update), std::move(cacheObj), "ui_win_duihuan",
                                        {"ui_item_duihuan"});
}

void duihuanZevUIManager::Awake()
{
    JiaNianHuaUIBase::Awake();
    GameObject* holder = services::ObjectAt(gameObject(), 0).Get();
    if (!holder)
        return;
    // Reuses a list already on the holder, so that the object does not end up with two.
    auto* existing = holder->GetComponent<thirdActivityList>();
    duihuanItemList = Handle<thirdActivityList>(existing ? *existing : holder->AddComponent<thirdActivityList>());
    duihuanItemList->SetOnBtnZevClick(Weak(*this, &duihuanZevUIManager::OnGetBtnClick));
}

void duihuanZevUIManager::LoadValue()
{
    JiaNianHuaUIBase::LoadValue();
    BindDuiHuanGift();
}

void duihuanZevUIManager::BindDuiHuanGift()
{
    const Ref<ThirdActivity>& record = JiaNianHuaState::duihuanItems;
    thirdActivityList* list = duihuanItemList.Get();
    if (!list)
        return;
    // A missing record or list becomes an empty list, so the widget is still updated and shows no
    // rows.
    const auto rows =
        record && record->thirdsinglelist ? record->thirdsinglelist : List<Ref<ThirdSingleActivity>>::New();
    ZevGetJiaNianHuaGiftItems(rows);
    list->UpdateList(rows, 0, false);
    list->Reposition();
}

void duihuanZevUIManager::OnGetBtnClick(const Ref<ThirdSingleActivity>& row)
{
    ZevHttpWrapper* facade = kit::Facade();
    // Holds its own reference to the record. The reply is then merged into the activity that was
    // clicked, even if Show has stored another one in the meantime.
    const Ref<ThirdActivity> record = JiaNianHuaState::duihuanItems;
    ZEV_FAIL_NULL(facade);
    if (!row || !record)
        return;
    // Taken before the request because the reply may add generals. ShowReceived therefore gets the
    // names held before the exchange.
    const List<Text> names = GetAllWuJiangNames(*facade);
    const auto request = carnival::ClickRequest(JiaNianHuaState::duihuanActivityId, row->giftID);
    // onUpdate may close the window: what follows it asks again.
    auto refresh = WhileAlive(*this,
                              [this]
                              {
                                  BindDuiHuanGift();
                                  if (onUpdate)
                                      onUpdate();
                              });
    auto settle = WhileAlive(*this,
                             [this, row, names](const Ref<DuiHuanGiftResp>& reply)
                             {
                                 if (reply->success)
                                 {
                                     if (row->rewardItemList && row->rewardItemList.Count() > 0)
                                     {
                                         auto product = List<Ref<ZevRewardItem>>::New();
                                         // The product is the last reward, after the materials:
                                         // with gold, silver and item_a, index 2 is shown as
                                         // received.
                                         product.Add(row->rewardItemList[row->rewardItemList.Count() - 1]);
                                         jiangli::ShowReceived(gameObject(), viewObj, product, names, false);
                                     }
                                 }
                                 else
                                     kit::Toast("jianianhua_notget");
                                 if (thirdActivityList* list = duihuanItemList.Get())
                                 {
                                     // The refresh has filled the list again by now, so the
                                     // clicked row is addressed by its record and not by a
                                     // position.
                                     list->ZevUpdateValue(row);
                                     list->ZevRefresh();
                                 }
                                 jianianhuaZevUIManager::updateplayerdata();
                             });
    // This callback does not capture the panel. The player's data and the record are updated even
    // if the panel has closed; only refresh and settle depend on it being alive.
    ZevGetDuiHuanGift(
        *facade, request,
        [row, record, refresh, settle](const Ref<DuiHuanGiftResp>& reply)
        {
            if (!reply)
                return;
            // Runs for unsuccessful replies too, as success is checked only in settle, where it
            // chooses between the received window and the toast.
            FoldExchange(*reply);
            carnival::MergeExchange(*reply, *record, row->giftID);
            if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
                bar->UpdateValueWithOutOther();
            refresh();
            settle(reply);
        },
        nullptr);
}

ZEV_REGISTER_TYPE(duihuanZevUIManager);
} // namespace zev
