/*
 * Opens the carnival activity panels, fills their lists and handles the clicks on their rows. A
 * Show call stores the activity in class-wide state before it opens the window; Awake then finds
 * the list and hooks up its click handler, and LoadValue binds the stored record. A claim or
 * purchase sends the activity id with the row's ids, and the reply goes first into the player's
 * data, then into the stored row, then onto the screen. Panels are held through handles while a
 * request runs, because a panel may be gone when the reply arrives.
 */
#include "events/carnival/jianianhua_panels.h"

#include "api/generals_api.h"
#include "api/pvp_api.h"
#include "api/reward_order.h"
#include "api/tasks_api.h"
#include "api/zev_http_wrapper.h"
#include "city/frame/zev_top_window_content.h"
#include "city/services/services_widgets.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "events/carnival/dui_huan_item_reward_prop.h"
#include "events/carnival/fifth_activity_item_prop.h"
#include "events/carnival/jianianhua_zev_ui_manager.h"
#include "events/carnival/qianggou_zev_ui_manager.h"
#include "events/jiangli/panel_steps.h"
#include "events/rows/row_widgets.h"
#include "events/tasks/task_go_to_helper.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/res_table_container.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/shared_records.h"
#include "ui/ui_controller.h"

#include <string>
#include <utility>

namespace zev
{
using namespace events;

namespace carnival
{
// Works on the facade's data and touches no panel, so the reply handlers run it before they look
// up their handle, and the data is updated even if the panel has closed. It does not look at the
// reply's success flag. Without a facade nothing is applied.
template <class R> void FoldReply(const R& reply)
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return;
    ZevUpdateWuJiangs(*facade, reply.infos);
    facade->ZevUpdatePackageItems(reply.packageItems);
    // The values are copied into the player record the facade already holds, so code that kept
    // that record sees the new figures. Both sides are checked, since either may be null.
    if (reply.playerInfo && facade->ZevPlayerInfo())
        facade->ZevPlayerInfo()->CopyFrom(reply.playerInfo);
}
} // namespace carnival

namespace
{
// Finds the list component on object i of the panel, or adds one there if the object has none. An
// absent object gives an empty handle, which is why the bind methods test the list before they use
// it.
template <class L> Handle<L> ListOn(GameObject& root, std::size_t i)
{
    GameObject* holder = services::ObjectAt(root, i).Get();
    if (!holder)
        return {};
    auto* existing = holder->GetComponent<L>();
    return Handle<L>(existing ? *existing : holder->AddComponent<L>());
}

// Call this after FoldReply, or the bar is refreshed from the old figures. Without a bar instance
// it does nothing.
void TopBarFigures()
{
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        bar->UpdateValueWithOutOther();
}

// Last step shared by the Show methods. Both callbacks are moved into the closure, so they live on
// after Show has returned and reach Finish once the base hands over the object. The caller must
// have stored its record by then, because the panel reads it from class-wide state and gets no
// data argument here.
template <class P, class R>
void ShowClass(GameObject* parent, GameObject* obj, PanelUpdate update, PanelCache cacheObj, const char* windowTemplate,
               const char* rowTemplate)
{
    JiaNianHuaUIBase::Show(
        parent, obj, Text(windowTemplate), P::ClassName,
        [update = std::move(update), cacheObj = std::move(cacheObj)](GameObject& object)
        { JiaNianHuaUIBase::Finish(object, update, cacheObj); },
        {rowTemplate});
}

template <class Resp> bool Received(const Ref<Resp>& reply)
{
    return reply && reply->success;
}
} // namespace

// Accumulation

template <class D>
void JiaNianHuaAccumulation<D>::Show(GameObject* parent, GameObject* obj, PanelUpdate update, PanelCache cacheObj,
                                     const Ref<FirstActivity>& data)
{
    if (data)
        carnival::FitShortList(data->firstsinglelist, 2);
    // Stored even when null: the panel then opens with an empty list and its handler sends no
    // claim. The record belongs to the class D, so a second Show also replaces what an open panel
    // of the same class binds next.
    D::Record() = data;
    ShowClass<D, FirstActivity>(parent, obj, std::move(update), std::move(cacheObj), D::WindowTemplate,
                                "ui_item_daychongzhi");
}

template <class D> void JiaNianHuaAccumulation<D>::Awake()
{
    // The base runs first, then the list is looked up. BindGift depends on itemList and binds
    // nothing until this has run.
    JiaNianHuaUIBase::Awake();
    itemList = ListOn<firstActivityList>(gameObject(), 0);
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
    // A null record or null row list becomes a new empty list, so UpdateList receives zero rows
    // instead of null.
    const auto rows = record && record->firstsinglelist ? record->firstsinglelist
                                                          : List<Ref<FirstSingleActivity>>::New();
    // The rows are ordered before UpdateList takes them. This is also why BindGift runs again
    // after a claim: the row's new status can change its place.
    ZevGetJiaNianHuaGiftItems(rows);
    list->UpdateList(rows, 0, false);
    list->Reposition();
}

template <class D> void JiaNianHuaAccumulation<D>::OnGetBtnClick(const Ref<FirstSingleActivity>& row)
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    // A Ref of its own, unlike the reference in BindGift, so the reply is written to the record
    // that was clicked even if Show has replaced D::Record() in the meantime.
    const Ref<FirstActivity> record = D::Record();
    if (!facade || !row || !record)
        return;
    // Read before the request goes out, ahead of FoldReply, which passes the reply's generals to
    // the facade.
    const List<Text> names = facade->GetAllWuJiangNames();
    auto request = MakeRef<rightActivityClickReq>();
    request->giftID = row->giftID;
    request->activityID = record->activityID;
    const Handle<JiaNianHuaAccumulation> self(*this);
    facade->ZevHttpRequest<rightActivityClickReq, ZevGetHuoDongGiftResp>(
        Text(D::ClaimRequest), request,
        [self, row, record, names](const Ref<ZevGetHuoDongGiftResp>& reply)
        {
            // No reply leaves everything as it was, without a toast; the toast further down is for
            // a reply whose success flag is off.
            if (!reply)
                return;
            carnival::FoldReply(*reply);
            jianianhuaZevUIManager::updateplayerdata();
            // A reply without its gift changes no row.
            if (reply->gift)
                if (const Ref<FirstSingleActivity> stored = record->FindFirstSingleActivity(row->giftID))
                    stored->ReceivedStatus = reply->gift->ReceivedStatus;
            // Runs after the stored row has its new status, so whatever it reads from that row is
            // current.
            jianianhuaZevUIManager::addJiaNianHuaList(JiaNianHuaState::totaldataresp);
            JiaNianHuaAccumulation* panel = self.Get();
            if (firstActivityList* list = panel ? panel->itemList.Get() : nullptr)
                for (const Ref<FirstSingleActivity>& value : list->ZevData())
                    list->ZevUpdateValue(value);
            JiaNianHuaState::isSocket = true;
            TopBarFigures();
            if (!(panel = self.Get()))
                return;
            panel->BindGift();
            if (panel->onUpdate)
                panel->onUpdate();
            // onUpdate is the opener's code and may close this panel, so the pointer from before
            // the call must not be used any more and the handle is read again.
            if (!(panel = self.Get()))
                return;
            if (Received(reply))
                jiangli::ShowReceived(panel->gameObject(), panel->viewObj, row->rewardItemList, names, false);
            else
                jiangli::Toast("jianianhua_notget");
        },
        nullptr);
}

// Accumulated exchange

void leijiduihuanZevUIManager::Show(GameObject* parent, GameObject* obj, PanelUpdate update, PanelCache cacheObj,
                                    const Ref<ThirdActivity>& data)
{
    if (data)
        carnival::FitShortList(data->thirdsinglelist, 2);
    JiaNianHuaState::leijiduihuanItems = data;
    ShowClass<leijiduihuanZevUIManager, ThirdActivity>(parent, obj, std::move(update), std::move(cacheObj),
                                                       "ui_win_leijiduihuan", "ui_item_duihuan");
}

void leijiduihuanZevUIManager::Awake()
{
    JiaNianHuaUIBase::Awake();
    leijiduihuanItemList = ListOn<thirdActivityList>(gameObject(), 0);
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
        // Rows go in as the record holds them, with no ordering step. A missing record or list
        // binds zero rows.
        list->UpdateList(record && record->thirdsinglelist ? record->thirdsinglelist
                                                           : List<Ref<ThirdSingleActivity>>::New(),
                         0, false);
        list->Reposition();
    }
}

void leijiduihuanZevUIManager::OnGetBtnClick(const Ref<ThirdSingleActivity>& row)
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    const Ref<ThirdActivity> record = JiaNianHuaState::leijiduihuanItems;
    if (!facade || !row || !record)
        return;
    const List<Text> names = facade->GetAllWuJiangNames();
    auto request = MakeRef<rightActivityClickReq>();
    request->giftID = row->giftID;
    request->activityID = record->activityID;
    const Handle<leijiduihuanZevUIManager> self(*this);
    facade->ZevHttpRequest<rightActivityClickReq, DuiHuanGiftResp>(
        Text(RequestName::GetAccDuiHuanGift), request,
        [self, row, record, names](const Ref<DuiHuanGiftResp>& reply)
        {
            if (!reply)
                return;
            carnival::FoldReply(*reply);
            // The horse lists are replaced whole, not merged, and the same object then becomes
            // JiaNianHuaData::current. If the total has no rightdata, the reply's horse lists are
            // not stored.
            if (const Ref<RightData>& right = JiaNianHuaState::Total().rightdata)
            {
                right->horses = reply->horses;
                right->horsesFood = reply->horsesFood;
                JiaNianHuaData::current = right;
            }
            // The clicked row is looked up by its gift id in the record. Both fields must be set
            // before ZevRefresh redraws the rows.
            if (reply->gift)
                if (const Ref<ThirdSingleActivity> stored = record->FindThirdSingleActivity(row->giftID))
                {
                    stored->isCan = reply->gift->status;
                    stored->itemWord = reply->gift->itemWord;
                }
            leijiduihuanZevUIManager* panel = self.Get();
            if (thirdActivityList* list = panel ? panel->leijiduihuanItemList.Get() : nullptr)
                list->ZevRefresh();
            TopBarFigures();
            if (panel && panel->onUpdate)
                panel->onUpdate();
            if ((panel = self.Get()))
            {
                // Shows just the last item of the row's reward list: with three items the index is
                // 3 - 1 = 2, the third. The count test keeps the index from falling below zero on
                // an empty list; a successful reply with no items shows neither the popup nor the
                // toast.
                if (Received(reply) && row->rewardItemList && row->rewardItemList.Count() > 0)
                {
                    auto product = List<Ref<ZevRewardItem>>::New();
                    product.Add(row->rewardItemList[row->rewardItemList.Count() - 1]);
                    jiangli::ShowReceived(panel->gameObject(), panel->viewObj, product, names, false);
                }
                else if (!Received(reply))
                    jiangli::Toast("jianianhua_notget");
            }
            // Placed outside the panel block, so it runs whether or not the panel still exists.
            jianianhuaZevUIManager::updateplayerdata();
        },
        nullptr);
}

// Purchases

template <class D>
void JiaNianHuaPurchase<D>::Show(GameObject* parent, GameObject* obj, PanelUpdate update, PanelCache cacheObj,
                                 const Ref<FourthActivity>& data)
{
    // The limit is 5 here, against 2 in the accumulation panels, so a list of up to five packs
    // stays fixed.
    if (data)
        carnival::FitShortList(data->fourthsinglelist, 5);
    D::Record() = data;
    ShowClass<D, FourthActivity>(parent, obj, std::move(update), std::move(cacheObj), D::WindowTemplate,
                                 "ui_item_allshop");
}

template <class D> void JiaNianHuaPurchase<D>::Awake()
{
    JiaNianHuaUIBase::Awake();
    itemList = ListOn<fourthActivityList>(gameObject(), 0);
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

// Checks the price and asks for confirmation. The request is sent from onSure, so this method
// returns before anything has been bought.
template <class D> void JiaNianHuaPurchase<D>::OnGetBtnClick(const Ref<FourthSingleActivity>& row)
{
    if (!row || !D::Record())
        return;
    ZevTopWindowContent* bar = ZevTopWindowContent::instance();
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    const Ref<ZevPlayerInfo> player = facade ? facade->ZevPlayerInfo() : nullptr;
    // The top bar decides if there is one; otherwise the facade's player record is compared
    // directly. In that second case a price of 100 stops a player with 99 gold, lets one with
    // exactly 100 go on, and stops the purchase if there is no player record.
    if (bar ? !bar->CheckGold(row->yuanbao) : (!player || player->gold < row->yuanbao))
        return;
    // Without a UI manager there is no dialog to confirm in, so the purchase ends here instead of
    // going through unconfirmed.
    UIController* controller = UIController::instance();
    UIManager* current = controller ? controller->uiManager.Get() : nullptr;
    if (!current)
        return;
    const Handle<JiaNianHuaPurchase> self(*this);
    // Runs when the player confirms, which may be long after the click. The facade and the record
    // are therefore fetched again, and nothing is sent if either is gone, while the captured Ref
    // keeps the row alive.
    auto onSure = [self, row]
    {
        ZevHttpWrapper* f = ZevHttpWrapper::instance();
        const Ref<FourthActivity> record = D::Record();
        if (!f || !record)
            return;
        const List<Text> names = f->GetAllWuJiangNames();
        auto request = MakeRef<rightActivityClickReq>();
        request->giftID = row->giftID;
        request->activityID = record->activityID;
        f->ZevHttpRequest<rightActivityClickReq, QiangGouGiftResp>(
            Text(D::BuyRequest), request,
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
                        // Compiled in for classes whose UpdatesZoneCount is true; for the others
                        // the stored quanfu keeps its value.
                        if constexpr (D::UpdatesZoneCount)
                            stored->quanfu = reply->gift->quanfuWord;
                    }
                // The stored row already has its new status and count, so the rows pushed back to
                // the list show them. Unlike a claim, a purchase does not call BindGift
                // afterwards, so the rows keep their places.
                JiaNianHuaPurchase* panel = self.Get();
                if (fourthActivityList* list = panel ? panel->itemList.Get() : nullptr)
                    for (const Ref<FourthSingleActivity>& value : list->ZevData())
                        list->ZevUpdateValue(value);
                JiaNianHuaState::isSocket = true;
                TopBarFigures();
                if (panel && panel->onUpdate)
                    panel->onUpdate();
                // Read again because onUpdate may have closed the panel; the reward popup needs
                // its object and viewObj.
                if (!(panel = self.Get()))
                    return;
                if (Received(reply))
                    jiangli::ShowReceived(panel->gameObject(), panel->viewObj, row->rewardItemList, names, false);
                else
                    jiangli::Toast("jianianhua_notget");
            },
            nullptr);
    };
    // The cancel button gets a null callback, so backing out sends nothing.
    current->ZevShowAlertView(jiangli::Loc("tip"), jiangli::Loc("buyxiangou_tips"), jiangli::Loc("cancel"), nullptr,
                              jiangli::Loc("sure"), onSure, false);
}

// Rankings

template <class D>
void JiaNianHuaRanking<D>::Show(GameObject* parent, GameObject* obj, PanelUpdate update, PanelCache cacheObj,
                                const Ref<SecondActivity>& data)
{
    // Without its ranking the panel does not open; the hub keeps what it showed.
    if (!data)
        return;
    // The return above comes before the record is replaced, so a Show without data also leaves the
    // previous ranking stored.
    carnival::FitShortList(data->secondsinglelist, 2);
    D::Record() = data;
    ShowClass<D, SecondActivity>(parent, obj, std::move(update), std::move(cacheObj), D::WindowTemplate,
                                 "ui_item_xiaofeirank");
}

template <class D> void JiaNianHuaRanking<D>::Awake()
{
    JiaNianHuaUIBase::Awake();
    GameObject& root = gameObject();
    itemList = ListOn<secondActivityList>(root, 0);
    unRank = services::ObjectAt(root, 1);
    figure = services::LabelAt(root, 0);
    myRank = services::LabelAt(root, 1);
    if (secondActivityList* list = itemList.Get())
    {
        list->SetOnDetailZevClick(Weak(*this, &JiaNianHuaRanking::OnDetailZevClick));
    }
}

template <class D> void JiaNianHuaRanking<D>::LoadValue()
{
    JiaNianHuaUIBase::LoadValue();
    BindRank();
}

template <class D> void JiaNianHuaRanking<D>::BindRank()
{
    const Ref<SecondActivity>& record = D::Record();
    if (!record)
        return;
    // An empty figure does not erase the label; the text it has stays.
    if (!record->consume.IsNull() && !record->consume.str().empty())
        SetText(figure, record->consume);
    // Zero or less counts as not ranked: the rank label is blanked and the mark shown. Rank 12
    // gives the text 12 and hides the mark. Both branches set both objects, since a rebind may
    // follow either state.
    if (record->myRank <= 0)
    {
        SetText(myRank, "");
        // The qualifier is needed: inside this class a plain Show would find the static member
        // that opens the panel.
        events::Show(unRank, true);
    }
    else
    {
        SetText(myRank, std::to_string(record->myRank));
        events::Show(unRank, false);
    }
    if (secondActivityList* list = itemList.Get())
    {
        list->UpdateList(record->secondsinglelist ? record->secondsinglelist : List<Ref<SecondSingleActivity>>::New(),
                         0, false);
        list->UpdatePosition(0);
        list->Reposition();
    }
}

// Opens the details at once when the row already has generals; otherwise it asks the server and
// merges the answer into the row. If that fills the generals list, the next click on the same row
// needs no request.
template <class D> void JiaNianHuaRanking<D>::OnDetailZevClick(const Ref<SecondSingleActivity>& val)
{
    if (!val || !val->playerBaseInfo)
        return;
    if (val->playerBaseInfo->wuJiangs && val->playerBaseInfo->wuJiangs.Count() > 0)
        return OpenDetail(val);
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return;
    const Handle<JiaNianHuaRanking> self(*this);
    ZevRankPlayerDetail(
        *facade, 6, val->playerBaseInfo->playerID,
        [self, val](const Ref<ZevRankPlayerDetailResp>& detail)
        {
            // The player info is tested again because the reply comes later than the first check.
            // The merge goes into the row even if the panel has closed, but opening the window
            // needs the panel itself.
            if (!detail || !val->playerBaseInfo)
                return;
            val->playerBaseInfo->UpdatePlayerInfo(detail);
            if (JiaNianHuaRanking* panel = self.Get())
                panel->OpenDetail(val);
        },
        nullptr);
}

template <class D> void JiaNianHuaRanking<D>::OpenDetail(const Ref<SecondSingleActivity>& val)
{
    UIController* controller = UIController::instance();
    if (!controller)
        return;
    auto pars = UIManager::Pars::New();
    pars.Add(Variant::Shared(val->playerBaseInfo));
    // The last argument hides this panel's object when it is called. WhileAlive wraps it because
    // the lambda holds a bare this, which must not be used after the panel is destroyed.
    controller->ShowWindowWithOthersHide(Handle<GameObject>(gameObject()), Text("ui_win_playerdetail"), pars, true,
                                         WhileAlive(*this, [this] { gameObject().SetActive(false); }));
}

// Tasks

Component& TaskActivityList::EnsureItem(GameObject& row)
{
    // A row object may already carry the prop, so that one is returned and a second is not added
    // to the same object.
    if (auto* item = row.GetComponent<FifthActivityItemProp>())
        return *item;
    return row.AddComponent<FifthActivityItemProp>();
}

void TaskActivityZevUIManager::Show(GameObject* parent, GameObject* obj, PanelUpdate update, PanelCache cacheObj,
                                    const Ref<FifthActivity>& data, int32_t activityType)
{
    if (!data)
        return;
    // The activity type is stored next to the record because the claim needs it later to choose
    // receivedType.
    JiaNianHuaState::taskItems = data;
    JiaNianHuaState::taskActivityType = activityType;
    ShowClass<TaskActivityZevUIManager, FifthActivity>(parent, obj, std::move(update), std::move(cacheObj),
                                                       "ui_win_leijixiaofei", "ui_item_daychongzhi");
}

void TaskActivityZevUIManager::Awake()
{
    JiaNianHuaUIBase::Awake();
    taskItemList = ListOn<TaskActivityList>(gameObject(), 0);
    if (TaskActivityList* list = taskItemList.Get())
    {
        list->SetOnBtnZevClick(Weak(*this, &TaskActivityZevUIManager::OnGetBtnClick));
    }
}

void TaskActivityZevUIManager::LoadValue()
{
    JiaNianHuaUIBase::LoadValue();
    BindleijixiaofeiGift();
}

List<Ref<FifthSingleActivity>>& TaskActivityZevUIManager::ZevSortTaskActivities(List<Ref<FifthSingleActivity>>& list)
{
    if (list.IsNull())
        return list;
    // Sorts in place, so the record itself takes the new order. Stability keeps rows with equal
    // status and equal types in the order they had.
    std::stable_sort(list.begin(), list.end(),
                     [](const Ref<FifthSingleActivity>& a, const Ref<FifthSingleActivity>& b)
                     {
                         // Null rows go last. Two nulls give false both ways and so count as
                         // equal, as the strict ordering of stable_sort demands.
                         if (!a || !b)
                             return a != nullptr && b == nullptr;
                         // std::pair compares its first value first, so (2, 9) is less than (3,
                         // 1): the sub-task type matters just between tasks of the same type.
                         return RewardBefore(a->ReceivedStatus, std::pair(a->taskType, a->subTaskType),
                                             b->ReceivedStatus, std::pair(b->taskType, b->subTaskType));
                     });
    return list;
}

void TaskActivityZevUIManager::BindleijixiaofeiGift()
{
    const Ref<FifthActivity>& record = JiaNianHuaState::taskItems;
    TaskActivityList* list = taskItemList.Get();
    if (!list || !record)
        return;
    ZevSortTaskActivities(record->fifthSinglelist);
    list->UpdateList(record->fifthSinglelist, 0, false);
    list->UpdatePosition(0);
    list->Reposition();
}

void TaskActivityZevUIManager::OnGetBtnClick(const Ref<FifthSingleActivity>& item)
{
    if (!item)
        return;
    // An unfinished task leads away instead of claiming: 3 of 5 takes this branch, 5 of 5 goes on
    // to the request. The branch needs neither facade nor record, so those are checked after it.
    if (item->havaCount < item->needCount)
    {
        const Ref<IResTable> table = ResTableContainer::GetTable(Text("act_target_task"));
        // The task type picks the row of act_target_task, and its typeName is the destination
        // handed to the helper.
        const Text where = table ? table->Get(Text(std::to_string(item->taskType)), Text("typeName")) : Text("");
        TaskGoToHelper::ZevGoToMethed(Handle<GameObject>(gameObject()), where, true);
        return;
    }
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    const Ref<FifthActivity> record = JiaNianHuaState::taskItems;
    if (!facade || !record)
        return;
    const List<Text> names = facade->GetAllWuJiangNames();
    auto request = MakeRef<GetHuoDongTaskGiftReq>();
    request->activityID = record->activityID;
    // giftID carries the task type here, and the sub-task type tells tasks of the same type apart.
    // The reply handler searches the record by the same pair.
    request->giftID = item->taskType;
    request->subTaskId = item->subTaskType;
    // Activity type 19 sends 2; any other, such as 18, sends 1.
    request->receivedType = JiaNianHuaState::taskActivityType == 19 ? 2 : 1;
    const Handle<TaskActivityZevUIManager> self(*this);
    facade->ZevHttpRequest<GetHuoDongTaskGiftReq, ZevGetHuoDongGiftResp>(
        Text("GetDailyTaskGift"), request,
        [self, item, record, names](const Ref<ZevGetHuoDongGiftResp>& reply)
        {
            if (!reply)
                return;
            carnival::FoldReply(*reply);
            jianianhuaZevUIManager::updateplayerdata();
            if (reply->gift)
                if (const Ref<FifthSingleActivity> stored =
                        record->FindFifthSingleActivity(item->taskType, item->subTaskType))
                    stored->ReceivedStatus = reply->gift->ReceivedStatus;
            jianianhuaZevUIManager::addJiaNianHuaList(JiaNianHuaState::totaldataresp);
            TaskActivityZevUIManager* panel = self.Get();
            if (TaskActivityList* list = panel ? panel->taskItemList.Get() : nullptr)
                for (const Ref<FifthSingleActivity>& value : list->ZevData())
                    list->ZevUpdateValue(value);
            JiaNianHuaState::isSocket = true;
            TopBarFigures();
            if (panel && panel->onUpdate)
                panel->onUpdate();
            if (!(panel = self.Get()))
                return;
            if (Received(reply))
            {
                jiangli::ShowReceived(panel->gameObject(), panel->viewObj, item->rewarItemList, names, false);
                // Binding again after a success sorts the list anew, so the claimed task moves to
                // its new place. After a refusal this step is skipped.
                panel->BindleijixiaofeiGift();
            }
            else
                jiangli::Toast("jianianhua_notget");
        },
        nullptr);
}

// The template members are defined in this source file, so users of the header rely on these
// instantiations to link. A new class built on one of the panel templates needs its own line here.
template class JiaNianHuaAccumulation<daychongzhiZevUIManager>;
template class JiaNianHuaAccumulation<dayxiaofeiZevUIManager>;
template class JiaNianHuaAccumulation<leijixiaofeiZevUIManager>;
template class JiaNianHuaAccumulation<leijichongzhiZevUIManager>;
template class JiaNianHuaAccumulation<leijidengluZevUIManager>;
template class JiaNianHuaAccumulation<lianxuchongzhiZevUIManager>;
template class JiaNianHuaPurchase<xianshiZevUIManager>;
template class JiaNianHuaPurchase<dayxianshiZevUIManager>;
template class JiaNianHuaPurchase<dayqianggouZevUIManager>;
template class JiaNianHuaPurchase<qianggouZevUIManager>;
template class JiaNianHuaRanking<xiaofeirankZevUIManager>;
template class JiaNianHuaRanking<zhanlirankZevUIManager>;

// ShowClass passes a panel to the base as ClassName text, not as a type, so a panel's ClassName
// has to match the class registered here.
ZEV_REGISTER_TYPE(daychongzhiZevUIManager);
ZEV_REGISTER_TYPE(dayxiaofeiZevUIManager);
ZEV_REGISTER_TYPE(leijixiaofeiZevUIManager);
ZEV_REGISTER_TYPE(leijichongzhiZevUIManager);
ZEV_REGISTER_TYPE(leijidengluZevUIManager);
ZEV_REGISTER_TYPE(lianxuchongzhiZevUIManager);
ZEV_REGISTER_TYPE(leijiduihuanZevUIManager);
ZEV_REGISTER_TYPE(xianshiZevUIManager);
ZEV_REGISTER_TYPE(dayxianshiZevUIManager);
ZEV_REGISTER_TYPE(dayqianggouZevUIManager);
ZEV_REGISTER_TYPE(xiaofeirankZevUIManager);
ZEV_REGISTER_TYPE(zhanlirankZevUIManager);
ZEV_REGISTER_TYPE(TaskActivityList);
ZEV_REGISTER_TYPE(TaskActivityZevUIManager);
} // namespace zev
