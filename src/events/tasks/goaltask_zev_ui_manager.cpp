/*
 * Drives a seven-day goal event window from one loaded response. The reply is kept in myResp, and
 * the pages, total reward, progress and countdown are all drawn from it. The selected day in
 * curDay and the visible panel decide which rows are listed. Claims and purchases send a request,
 * and only a successful reply changes myResp, after which the affected parts are drawn again.
 * ZevInitOther has to bind the widgets before ZevDoInitShow fills them, and a once-a-second
 * routine keeps the countdown text while the window is enabled.
 */
#include "events/tasks/goaltask_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/events/tasks_api.h"
#include "api/shop/store_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "boot/general_sdk_def.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/slider.h"
#include "events/facade_reads.h"
#include "events/rows/row_widgets.h"
#include "events/tasks/task_go_to_helper.h"
#include "events/tasks/zev_goal_list.h"
#include "events/tasks/zev_goal_task_list.h"
#include "events/tasks/zev_goal_task_on_sale_list.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/signin.h"
#include "resources/object_cache.h"
#include "ui/controls/ui_page_table.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_button_helper.h"
#include "ui/popups/zev_reward_item_prop.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/zev_loading.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace zev
{
using GoaltaskWindow = goaltaskZevUIManager;
using namespace events;

namespace
{
// Called after claims, because rewards may have changed the values shown there; without a top bar
// there is nothing to refresh.
void UpdateTopBar()
{
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->UpdateValue();
}
} // namespace

// Days 0 to 7 pass unchanged, while 9 or -1 become 7. A current day of 0 is kept even though the
// tabs are numbered from 1.
int32_t GoaltaskWindow::OpeningDay(int32_t currentDay)
{
    return currentDay >= 0 && currentDay <= Days ? currentDay : Days;
}

float GoaltaskWindow::Progress(int32_t total, int32_t taskCount)
{
    // Without tasks the bar stays empty rather than dividing by zero.
    return taskCount > 0 ? static_cast<float>(total) / static_cast<float>(taskCount) : 0.0f;
}

Text GoaltaskWindow::PercentText(float p)
{
    const float hundred = p * 100.0f;
    // The product is rounded before the cast, which alone would cut 35.7 down to 35. In the
    // default rounding mode halves go to the even number: 0.125 gives 12.5 and "12%", 0.375 gives
    // 37.5 and "38%".
    return Text(std::to_string(static_cast<int64_t>(std::nearbyint(hundred))) + "%");
}

// Pads to two digits for the countdown: 7 gives "07", 12 stays "12" and 100 keeps its three
// digits. The number must not be negative, which ShowTodayExpireTime ensures by clamping the time
// at zero.
Text GoaltaskWindow::ZevCompleteZero(int64_t num)
{
    return Text(num < 10 ? "0" + std::to_string(num) : std::to_string(num));
}

// Turns a bought offer into the one-entry list that the reward view takes. A null offer gives an
// empty list, not a null one.
List<Ref<ZevRewardItem>> GoaltaskWindow::ZevgetRewardItems(const Ref<ZevGoalTaskLimitBuyItem>& item)
{
    auto items = List<Ref<ZevRewardItem>>::New();
    if (!item)
        return items;
    auto reward = MakeRef<ZevRewardItem>();
    reward->itemName = item->itemId;
    reward->count = item->count;
    items.Add(reward);
    return items;
}

void GoaltaskWindow::ZevInitOther()
{
    resetTopWindow = true;
    GameObject& root = gameObject();
    // The numbers are positions in the containers on the window root, counted separately for
    // objects, labels, sliders, page tables and panels. Reordering a container in the template
    // means changing the numbers here as well.
    goalList = CellOn<ZevGoalList>(services::ObjectAt(root, 0));
    goalTaskList = CellOn<ZevGoalTaskList>(services::ObjectAt(root, 1));
    totalReward = CellOn<ZevRewardItemProp>(services::ObjectAt(root, 2));
    OnSaleList = CellOn<ZevGoalTaskOnSaleList>(services::ObjectAt(root, 3));
    box = services::ObjectAt(root, 4);
    expireTime = services::LabelAt(root, 0);
    totalDesp = services::LabelAt(root, 1);
    precent = services::LabelAt(root, 2);
    progress = services::SliderAt(root, 0);
    pageTable = services::At(root, &UIPageTableContainer::pageTables, 0);
    taskPanel = services::PanelAt(root, 0);
    onSalePanel = services::PanelAt(root, 1);
    // The emptiness check has to come before index 0 is read. Without an effect denglong stays
    // unset, and ZevDoEnable then skips playing it.
    if (const auto* fx = root.GetComponent<UI3DFxContainer>(); fx && !fx->ui3dFx.empty())
        if (UI3DFX* f = fx->ui3dFx[0].Get())
            denglong = Handle<GameObject>(f->gameObject());

    if (UIPageTable* t = pageTable.Get())
        t->doOnShow = Weak(*this, &GoaltaskWindow::ZevOnPageChanged);
    // These callbacks are the way in for row and tab clicks: a day tab changes curDay, a task
    // button claims or follows the task, and an offer button buys.
    if (ZevGoalList* l = goalList.Get())
        l->SetOnDetailZevClick(Weak(*this, &GoaltaskWindow::onGoalZevClick));
    if (ZevGoalTaskList* l = goalTaskList.Get())
        l->SetOnBtnZevClick(Weak(*this, &GoaltaskWindow::onRewardZevClick));
    if (ZevGoalTaskOnSaleList* l = OnSaleList.Get())
        l->SetOnBtnZevClick(Weak(*this, &GoaltaskWindow::ZevonClickItem));
}

void GoaltaskWindow::ZevDoInitShow(const Pars&, Action onFinished)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // Only a reply finishes the opening: a failed load is left to the framework's opening time-out.
    ZevInitGoalTask(*facade,
                    WhileAlive(*this,
                               [this, onFinished = std::move(onFinished)](const Ref<ZevGoalTaskResp>& resp)
                               {
                                   if (!resp)
                                       return;
                                   // Stored before the assets are requested, because the step that
                                   // runs after caching reads the response from the member.
                                   myResp = resp;
                                   auto loaded =
                                       WhileAlive(*this,
                                                  [this, onFinished]
                                                  {
                                                      // Caching may finish later than the reply, so the
                                                      // member is checked again here.
                                                      if (!myResp)
                                                          return;
                                                      if (ZevGoalList* l = goalList.Get())
                                                      {
                                                          // There is a tab for each of the days 1 to 7,
                                                          // whatever days the response has tasks for.
                                                          auto days = List<int32_t>::New();
                                                          for (int32_t d = 1; d <= Days; ++d)
                                                              days.Add(d);
                                                          l->UpdateList(days, 0, false);
                                                          l->Reposition();
                                                          // ZevLoadValue filters by curDay, which this class
                                                          // changes only in onGoalZevClick, the callback this
                                                          // list was given in ZevInitOther. The tab is
                                                          // therefore chosen before the values are loaded.
                                                          l->SetZevCheckedValue(OpeningDay(myResp->currentDay));
                                                      }
                                                      ZevLoadValue();
                                                      // Comes last, so the opening is reported as finished
                                                      // only when the lists and values are in place.
                                                      if (onFinished)
                                                          onFinished();
                                                  });
                                   // The row templates are cached before any list is filled.
                                   // Without an object cache the same step runs at once, so the
                                   // window still opens.
                                   if (ObjectCache* cache = ObjectCache::instance())
                                       cache->CacheAssets(false, Group, nullptr, std::move(loaded),
                                                          {"ui_item_goal", "ui_item_goaltask",
                                                           "ui_win_battleend_itemContent", "ui_item_goalTaskOnSale"});
                                   else
                                       loaded();
                               }),
                    nullptr);
}

// Redraws the page the player is looking at, so a new day or new data does not switch pages. A
// missing or hidden offers panel counts as the task page.
void GoaltaskWindow::RefreshShownPage()
{
    const ui::Panel* sale = onSalePanel.Get();
    if (sale && sale->gameObject().activeSelf())
        ZevShowOnSalePanel();
    else
        ZevshowTaskPanel();
}

void GoaltaskWindow::ZevLoadValue()
{
    if (!myResp)
        return;
    SetText(expireTime, myResp->expireTime.IsNull() ? std::string() : myResp->expireTime.str());
    // An event without a total reward shows no total cell.
    const bool hasTotal = myResp->totalRewards && myResp->totalRewards.Count() > 0;
    if (ZevRewardItemProp* cell = totalReward.Get())
    {
        cell->gameObject().SetActive(hasTotal);
        if (hasTotal)
        {
            const Ref<ZevRewardItem>& first = myResp->totalRewards[0];
            cell->BindValue(first, false);
            // The total reward grows with the number of goals done: a reward of 50 with a total of
            // 12 shows "x600". Both factors are widened to 64 bits first, so the product cannot
            // overflow 32 bits. It is written after BindValue so that this text is the one that
            // stays.
            SetText(cell->lbCount, "x" + std::to_string(static_cast<int64_t>(first ? first->count : 0) *
                                                        static_cast<int64_t>(myResp->total)));
        }
    }
    RefreshShownPage();
    // Counts against the tasks of all days, not just the selected one: 10 done of 28 gives about
    // 0.357 and the text "36%". A missing task list counts as zero tasks and leaves the bar empty.
    const float p = Progress(myResp->total, myResp->tasks ? static_cast<int32_t>(myResp->tasks.Count()) : 0);
    if (ui::Slider* s = progress.Get())
        s->SetValue(p);
    SetText(precent, PercentText(p));

    // Before day 7 the button stays disabled under the default caption. From day 7 on, a total
    // already received switches the caption and keeps it disabled; otherwise it is enabled once at
    // least one goal counts, so a total of 0 leaves nothing to claim.
    bool enabled = false;
    const char* key = "monthCard_lingqu";
    if (myResp->currentDay >= Days)
    {
        if (myResp->totalReceived)
            key = "goalstatus_3";
        else
            enabled = myResp->total > 0;
    }
    SetText(totalDesp, Localized(key));
    ZevButtonHelper::ZevSetButtonEnabledOrange(box.Get(), enabled, false);
}

void GoaltaskWindow::ZevshowTaskPanel()
{
    if (!myResp)
        return;
    // A new list is filled with the selected day's tasks, so the response keeps its full list for
    // the progress and the hint.
    auto tasks = List<Ref<ZevGoalTaskItem>>::New();
    for (const Ref<ZevGoalTaskItem>& t : myResp->tasks)
        if (t && t->day == curDay)
            tasks.Add(t);
    ZevGetGoaltaskItems(tasks);
    if (ZevGoalTaskList* l = goalTaskList.Get())
    {
        // Set before UpdateList, so that rows bound by that update can already read the current
        // day.
        l->ZevCurrentDay = myResp->currentDay;
        l->UpdateList(tasks, 0, false);
        l->Reposition();
    }
    if (ZevGoalList* l = goalList.Get())
    {
        // The hint is worked out from the whole response, not from the filtered day, and is passed
        // on to the facade. Since claims end in ZevLoadValue, claiming on the task page renews it
        // as well.
        const bool hint = l->ZevLoadHint(myResp);
        if (ZevHttpWrapper* facade = kit::Facade())
            facade->SetGoalTaskHint(hint);
    }
}

// Works like ZevshowTaskPanel on the response's offers, but leaves the hint alone. An offer of
// another day or a null entry is skipped.
void GoaltaskWindow::ZevShowOnSalePanel()
{
    if (!myResp)
        return;
    auto offers = List<Ref<ZevGoalTaskLimitBuyItem>>::New();
    for (const Ref<ZevGoalTaskLimitBuyItem>& o : myResp->onSaleItems)
        if (o && o->day == curDay)
            offers.Add(o);
    if (ZevGoalTaskOnSaleList* l = OnSaleList.Get())
    {
        l->ZevCurrentDay = myResp->currentDay;
        l->UpdateList(offers, 0, false);
        l->Reposition();
    }
}

void GoaltaskWindow::ZevOnPageChanged(int32_t index, const Handle<GameObject>&)
{
    // Page 0 holds the tasks and page 1 the offers; any other index leaves both panels as they
    // are.
    if (index != 0 && index != 1)
        return;
    // The active state set here is what RefreshShownPage later reads to tell which page is shown.
    // A page change that comes before the reply only switches the panels: the fill returns early,
    // and ZevLoadValue does it once the response is there.
    const bool sale = index == 1;
    if (ui::Panel* p = taskPanel.Get())
        p->gameObject().SetActive(!sale);
    if (ui::Panel* p = onSalePanel.Get())
        p->gameObject().SetActive(sale);
    if (sale)
        ZevShowOnSalePanel();
    else
        ZevshowTaskPanel();
}

void GoaltaskWindow::onGoalZevClick(int32_t day)
{
    // Clicking the selected tab again would only rebuild the same rows. Since curDay starts at 0,
    // the first choice of a day from 1 to 7 always gets past this check.
    if (day == curDay)
        return;
    curDay = day;
    RefreshShownPage();
}

// Remembers the reward view so that later claims can pass it on and ZevonClickItem can hide it. An
// empty handle is ignored and does not wipe the one already kept.
void GoaltaskWindow::KeepView(const Handle<GameObject>& view)
{
    if (view)
        viewObj = view;
}

void GoaltaskWindow::onRewardZevClick(const Ref<ZevGoalTaskItem>& item)
{
    if (!item || !myResp)
        return;
    // Status 0 means the task is still to be done, so the button leads to where it can be done.
    // Only status 1 can be claimed; other values do nothing.
    if (item->status == 0)
    {
        TaskGoToHelper::ZevGoToMethed(Handle<GameObject>(gameObject()), item->taskType, false);
        return;
    }
    if (item->status != 1)
        return;
    // Checked after the status, so a task of a later day can still be followed, but its reward has
    // to wait: a finished day 5 task clicked on day 3 only shows the message.
    if (myResp->currentDay < item->day)
    {
        kit::ToastText(Localized("goalstatus_4"));
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // Gold and names are taken before the request goes out, because the reply handler needs the
    // state from before the reward. With 100 gold before and 120 after, the report carries 20 as
    // the gain and 120 as the new balance.
    const int32_t goldBefore = PlayerGold();
    const List<Text> names = WuJiangNames();
    ZevRewardGoalTask(
        *facade, item->taskId,
        WhileAlive(*this,
                   [this, goldBefore, names, taskId = item->taskId](const Ref<ZevRewardGoalTaskResp>& resp)
                   {
                       // A refused or empty reply changes nothing, so the task stays claimable on
                       // screen.
                       if (!resp || !resp->success || !myResp)
                           return;
                       const int32_t gold = PlayerGold();
                       // Only a rise in gold is reported; a reward of other items leaves the
                       // amount equal and sends nothing.
                       if (gold > goldBefore)
                           if (GenSDKHelper* sdk = GenSDKHelper::instance())
                               sdk->give(GenSDKHelper::PlayerRole(), gold - goldBefore,
                                         Text(Format(GeneralSDKDef::GoalTask,
                                                     {FormatArg(taskId.IsNull() ? "" : taskId.str())})),
                                         gold);
                       // The task and the total are written into the held response before
                       // ZevLoadValue, which draws rows, bar and button from it.
                       myResp->UpdateGoalTaskItem(resp->item);
                       myResp->total = resp->total;
                       // The rewards shown come from the item in the reply, not from the clicked
                       // row. A reply without an item gives an empty list.
                       auto rewards = List<Ref<ZevRewardItem>>::New();
                       if (resp->item)
                           for (const Ref<ZevRewardItem>& r : resp->item->rewards)
                               rewards.Add(r);
                       ShowReceivedItems(Handle<GameObject>(gameObject()), viewObj, rewards, names,
                                         Weak(*this, &GoaltaskWindow::KeepView), false);
                       ZevLoadValue();
                       UpdateTopBar();
                   }),
        nullptr);
}

void GoaltaskWindow::ZevonClickItem(const Ref<ZevGoalTaskLimitBuyItem>& item)
{
    // Hidden before any other check, so an old reward view goes away even when the purchase then
    // stops for lack of gold.
    if (viewObj)
        HideReceivedItems(viewObj);
    if (!item)
        return;
    // The gold check belongs to the top bar. When there is none, the request goes out without a
    // check on this side.
    ZevTopWindowContent* top = ZevTopWindowContent::instance();
    if (top && !top->CheckGold(item->price))
        return;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    const List<Text> names = WuJiangNames();
    // The handler captures the offer itself, because the reward view is filled from what was
    // bought and not from the reply.
    facade->ZevRewardGoalTaskLimitTimeBuy(item->taskId,
                                          WhileAlive(*this,
                                                     [this, names, item](const Ref<GoalTaskLimitTimeBuyResp>& resp)
                                                     {
                                                         if (!resp || !resp->success || !myResp)
                                                             return;
                                                         myResp->UpdateOnSaleItem(resp->item);
                                                         ShowReceivedItems(Handle<GameObject>(gameObject()), viewObj,
                                                                           ZevgetRewardItems(item), names,
                                                                           Weak(*this, &GoaltaskWindow::KeepView),
                                                                           false);
                                                         // A purchase leaves the goal total as it was, so
                                                         // only the offers are drawn again and the progress
                                                         // and total reward are not.
                                                         ZevShowOnSalePanel();
                                                     }),
                                          nullptr);
}

void GoaltaskWindow::OnBoxZevClick(const Variant&)
{
    // Repeats the day and received conditions behind the button's state, so a click that arrives
    // anyway opens no dialog.
    if (!myResp || myResp->currentDay < Days || myResp->totalReceived)
        return;
    // The claim is sent only from the confirming button; cancelling has no callback and leaves
    // everything as it was. The names are read after the confirmation, right before the request.
    ZevShowAlertView(
        Localized("tip"), Localized("goaltask_getRewardTips"), Localized("cancel"), nullptr, Localized("sure"),
        WhileAlive(*this,
                   [this]
                   {
                       ZevHttpWrapper* facade = kit::Facade();
                       ZEV_FAIL_NULL(facade);
                       const List<Text> names = WuJiangNames();
                       ZevRewardGoalTaskTotal(
                           *facade,
                           WhileAlive(*this,
                                      [this, names](const Ref<ZevRewardGoalTaskTotalResp>& resp)
                                      {
                                          if (!resp || !resp->success || !myResp)
                                              return;
                                          // Taken from the reply, so the ZevLoadValue below
                                          // disables the button and changes its caption.
                                          myResp->totalReceived = resp->totalReceived;
                                          auto items = List<Ref<ZevRewardItem>>::New();
                                          if (resp->rewardItem)
                                              items.Add(resp->rewardItem);
                                          ShowReceivedItems(
                                              Handle<GameObject>(gameObject()), viewObj, items, names,
                                              WhileAlive(*this, [this](Handle<GameObject> view) { KeepView(view); }),
                                              true);
                                          ZevLoadValue();
                                          UpdateTopBar();
                                      }),
                           nullptr);
                   }),
        false);
}

// Passes when needVal reaches the price: 100 against a price of 100 is enough, 99 shows the
// warning and returns false.
bool GoaltaskWindow::ZevCheckMoney(int32_t price, int32_t needVal)
{
    if (needVal >= price)
        return true;
    ZevShowWarning(
        Localized("store_buy_error"),
        Text(Format(Localized("store_buy_error_notEnough").str(), {FormatArg(Localized("store_type_yuanbao").str())})),
        Localized("sure"), nullptr, false);
    return false;
}

// Runs without an end of its own and stops only through StopRoutine under the name used in
// ZevDoEnable. It may start before the response has arrived; it then just waits and looks again a
// second later.
Routine GoaltaskWindow::ShowTodayExpireTime()
{
    while (true)
    {
        if (myResp)
        {
            // The time is in milliseconds and goes down on every turn, whichever tab is selected,
            // so returning to the current day shows the right time. The first second is taken off
            // at once, before the first wait.
            myResp->todayExpireTime -= 1000;
            if (curDay == myResp->currentDay)
            {
                // The stored value may fall below zero, so it is clamped here and the text ends at
                // 00, 00, 00. For 3,725,000 ms the result is 3725 seconds, shown as 01, 02 and 05.
                const int64_t seconds = std::max<int64_t>(myResp->todayExpireTime, 0) / 1000;
                dayTimeText = Text(
                    Format(Localized("goaltime_leavetime").str(), {FormatArg(ZevCompleteZero(seconds / 3600).str()),
                                                                   FormatArg(ZevCompleteZero(seconds / 60 % 60).str()),
                                                                   FormatArg(ZevCompleteZero(seconds % 60).str())}));
            }
            else
                dayTimeText = Localized(curDay < myResp->currentDay ? "goaltime_end" : "goaltime_notstart");
        }
        co_await WaitSeconds(1);
    }
}

void GoaltaskWindow::ZevDoEnable()
{
    if (GameObject* fx = denglong.Get())
        PlayFxOnce(FindWindowFx(*fx));
    // Stopping first keeps a repeated enable from leaving two routines running, which would take
    // two seconds off in each one.
    StopRoutine("ShowTodayExpireTime");
    StartRoutine("ShowTodayExpireTime", ShowTodayExpireTime());
}

// The counterpart of ZevDoEnable: the text and the stored time stay as they are until the routine
// is started again.
void GoaltaskWindow::ZevDeActive()
{
    StopRoutine("ShowTodayExpireTime");
}

void GoaltaskWindow::OnRuleZevClick(const Variant&)
{
    // The view kept from an earlier call is passed in, and the callback stores the one it gets
    // back. A null view leaves the old handle in place.
    ZevRuleView::ShowRuleView(&gameObject(), ruleObj.Get(), ZevERuleType::GoalTask,
                              WhileAlive(*this,
                                         [this](GameObject* view)
                                         {
                                             if (view)
                                                 ruleObj = Handle<GameObject>(*view);
                                         }));
}

void GoaltaskWindow::OnclosebtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// A click on the background closes the window by the same path as its close button.
void GoaltaskWindow::ZevDoAfterEnable()
{
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnclosebtnZevClick(Variant(sender)); }));
}

// Only the handlers that take a Variant sender are registered by name. The callbacks of the lists
// and the page table are bound directly in ZevInitOther.
ZEV_REGISTER_TYPE(goaltaskZevUIManager)
    .Base<UIManager>()
    .Handler("OnBoxZevClick", &goaltaskZevUIManager::OnBoxZevClick)
    .Handler("OnRuleZevClick", &goaltaskZevUIManager::OnRuleZevClick)
    .Handler("OnclosebtnZevClick", &goaltaskZevUIManager::OnclosebtnZevClick);
} // namespace zev
