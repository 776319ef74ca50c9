/*
 * Runs the claim panels: the opened activity goes into a record shared by the panel class, its
 * rows are sorted and bound, and a claim's reply is written back into that record before the rows
 * are drawn again. Show stores the record before it asks for the window, because LoadValue,
 * through BindGift, reads it from there and not from an argument. A reply may come after the
 * window has closed, so changes to the record do not depend on the panel, while steps that touch
 * the panel go through WhileAlive.
 */
#include "events/carnival/jia_nian_hua_accumulation.h"

#include "api/city/inventory_api.h"
#include "api/events/tasks_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "events/carnival/carnival_panel_steps.h"
#include "events/carnival/jianianhua_zev_ui_manager.h"
#include "events/jiangli/panel_steps.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/recharge.h"

#include <utility>

namespace zev
{
using namespace events;

template <class D>
void JiaNianHuaAccumulation<D>::Show(GameObject* parent, GameObject* obj, PanelUpdate update, PanelCache cacheObj,
                                     const Ref<FirstActivity>& data)
{
    if (data)
        carnival::FitShortList(data->firstsinglelist, 2);
    // A null record is stored too and replaces the last one: BindGift then shows an empty list
    // instead of the former activity's rows.
    D::Record() = data;
    events::ShowPanelClass<D>(parent, obj, std::move(update), std::move(cacheObj), D::WindowTemplate,
                              {"ui_item_daychongzhi"});
}

template <class D> void JiaNianHuaAccumulation<D>::Awake()
{
    JiaNianHuaUIBase::Awake();
    itemList = carnival::ListOn<firstActivityList>(gameObject(), 0);
    if (firstActivityList* list = itemList.Get())
    {
        list->SetOnBtnZevClick(Weak(*this, &JiaNianHuaAccumulation::OnGetBtnClick));
    }
}

template <class D> void JiaNianHuaAccumulation<D>::LoadValue()
{
    JiaNianHuaUIBase::LoadValue();
    BindGift();
}

template <class D> void JiaNianHuaAccumulation<D>::BindGift()
{
    const Ref<FirstActivity>& record = D::Record();
    firstActivityList* list = itemList.Get();
    if (!list)
        return;
    // A missing record or row list becomes a new empty list, so old rows are replaced and the
    // calls below get a real list.
    const auto rows =
        record && record->firstsinglelist ? record->firstsinglelist : List<Ref<FirstSingleActivity>>::New();
    // Sorting has to come before UpdateList, which binds the rows in the order it is given. A row
    // whose status has turned to claimed therefore moves to the end on the next call.
    ZevGetJiaNianHuaGiftItems(rows);
    list->UpdateList(rows, 0, false);
    list->Reposition();
}

template <class D> void JiaNianHuaAccumulation<D>::OnGetBtnClick(const Ref<FirstSingleActivity>& row)
{
    ZevHttpWrapper* facade = kit::Facade();
    // Held by value, unlike in BindGift: the reply must change the record that was clicked in,
    // even if Show has put another into the slot by then.
    const Ref<FirstActivity> record = D::Record();
    ZEV_FAIL_NULL(facade);
    if (!row || !record)
        return;
    // Taken before the request goes out, so the list does not yet reflect what the reply brings.
    const List<Text> names = GetAllWuJiangNames(*facade);
    const auto request = carnival::ClickRequest(record->activityID, row->giftID);
    // Rebinds the rows where they stand; the new sorting comes later, when refresh calls BindGift.
    auto updateList = WhileAlive(*this,
                                 [this]
                                 {
                                     if (firstActivityList* list = itemList.Get())
                                         for (const Ref<FirstSingleActivity>& value : list->ZevData())
                                             list->ZevUpdateValue(value);
                                 });
    // Settling the claim and onUpdate may each close the window: each step after them asks again.
    auto refresh = WhileAlive(*this,
                              [this]
                              {
                                  BindGift();
                                  if (onUpdate)
                                      onUpdate();
                              });
    auto showClaimed = WhileAlive(
        *this, [this, row, names](const Ref<ZevGetHuoDongGiftResp>& reply)
        { carnival::ShowClaimed(gameObject(), viewObj, carnival::Received(reply), row->rewardItemList, names); });
    // The reply handler holds the row and the record themselves and no panel pointer, so the new
    // status is stored even when the panel has closed.
    D::Claim(
        *facade, request,
        [row, record, updateList, refresh, showClaimed](const Ref<ZevGetHuoDongGiftResp>& reply)
        {
            // Without a reply no row changes and the window stays as it is.
            if (!reply)
                return;
            carnival::FoldReply(*reply);
            jianianhuaZevUIManager::updateplayerdata();
            // A reply without its gift changes no row.
            if (reply->gift)
                if (const Ref<FirstSingleActivity> stored = record->FindFirstSingleActivity(row->giftID))
                    stored->ReceivedStatus = reply->gift->ReceivedStatus;
            jianianhuaZevUIManager::addJiaNianHuaList(JiaNianHuaState::totaldataresp);
            updateList();
            carnival::ClaimSettled();
            refresh();
            showClaimed(reply);
        },
        nullptr);
}

// The template's method bodies exist only in this file, so each panel class is instantiated here;
// a new one without such a line fails to link.
template class JiaNianHuaAccumulation<daychongzhiZevUIManager>;
template class JiaNianHuaAccumulation<dayxiaofeiZevUIManager>;
template class JiaNianHuaAccumulation<leijixiaofeiZevUIManager>;
template class JiaNianHuaAccumulation<leijichongzhiZevUIManager>;
template class JiaNianHuaAccumulation<leijidengluZevUIManager>;
template class JiaNianHuaAccumulation<lianxuchongzhiZevUIManager>;

ZEV_REGISTER_TYPE(daychongzhiZevUIManager);
ZEV_REGISTER_TYPE(dayxiaofeiZevUIManager);
ZEV_REGISTER_TYPE(leijixiaofeiZevUIManager);
ZEV_REGISTER_TYPE(leijichongzhiZevUIManager);
ZEV_REGISTER_TYPE(leijidengluZevUIManager);
ZEV_REGISTER_TYPE(lianxuchongzhiZevUIManager);
} // namespace zev
