/*
 * Runs the task window with its daily and main pages, the activity bar with its reward boxes and
 * the hints for claimable tasks. ZevDoInitShow preloads templates and opens the daily page; from
 * there ZevOnPageChanged leads to ZevLoadValue, the refresh that page changes, claims and unhiding
 * share. It reads the cached box state, requests the tasks of the current page and those for the
 * hints, and redraws the bar. curType and currentTaskList must change together, as one selects
 * what is requested and the other where it is shown. Server callbacks are tied to the window's
 * lifetime, since replies can arrive after it has closed.
 */
#include "events/tasks/daily_task_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/events/tasks_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "boot/general_sdk_def.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "events/facade_reads.h"
#include "events/jiangli/panel_steps.h"
#include "events/rows/row_widgets.h"
#include "events/tasks/task_go_to_helper.h"
#include "events/tasks/zev_daily_task_content_list.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/recruit/zev_vitality_box_reward_prop.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/signin.h"
#include "resources/object_cache.h"
#include "ui/controls/ui_page_table.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"
#include "ui/zev_loading.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace zev
{
using DailyTaskWindow = dailyTaskZevUIManager;
using namespace events;

namespace
{
// Read anew at each refresh instead of being kept, so that a replaced cache is noticed. It can be
// null, which the callers handle.
Ref<ZevInitTaskVitalityBox> BoxCache()
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, nullptr);
    return facade->PlayerFields().dailyTaskBoxCache;
}

// Strips spaces and tabs at both ends and a carriage return at the end, so " 1\t\r" becomes "1".
// Null text becomes empty text.
Text Trimmed(const Text& text)
{
    std::string_view v = text.IsNull() ? std::string_view() : text.view();
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t'))
        v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t' || v.back() == '\r'))
        v.remove_suffix(1);
    return Text(std::string(v));
}

// Reads a column of the task's table row. The trimming matters because callers compare the result
// exactly, for example with "1".
Text TaskCell(const Text& taskId, const char* column)
{
    return Trimmed(ResTableFullNameWrapper::GetItem(Text("DailyTask"), taskId, Text(column)));
}

// Switches the list's parent object rather than the list, so whatever else sits under that parent
// is shown or hidden with it. Without a list or a parent it does nothing.
void ShowParent(const Handle<ZevDailyTaskContentList>& list, bool shown)
{
    if (ZevDailyTaskContentList* l = list.Get())
        if (Transform* parent = l->gameObject().transform().parent())
            parent->gameObject().SetActive(shown);
}

// Reaching the total is enough: 3 of 3 is finished, 2 of 3 is not.
bool Finished(const ZevTaskContent& task)
{
    return task.curTime >= task.totalTime;
}
} // namespace

// Turns a task's rewards into the item records that the reward popup takes. Null entries are
// skipped, and a null task gives an empty list rather than null.
List<Ref<ZevRewardItem>> DailyTaskWindow::ZevgetRewardItems(const Ref<ZevTaskContent>& task)
{
    auto items = List<Ref<ZevRewardItem>>::New();
    if (!task || !task->rewards)
        return items;
    for (const auto& reward : task->rewards)
    {
        if (!reward)
            continue;
        auto item = MakeRef<ZevRewardItem>();
        item->itemName = reward->id;
        item->count = reward->count;
        items.Add(item);
    }
    return items;
}

// Computes the bar's fill from 0-based marks in progressVals. It finds the last reached box, then
// interpolates between that box's mark and the next by the current vitality. With statuses 3, 1,
// 2, 2, thresholds 30, 60, 90, 120 and vitality 75, the last reached box is 1, and the fill lies
// halfway between p[2] and p[3], as (75 - 60) / 30 = 0.5.
float DailyTaskWindow::BarFill(const Ref<ZevInitTaskVitalityBox>& boxInfo)
{
    if (!boxInfo || !boxInfo->dailyTaskVitalityBoxes || boxInfo->dailyTaskVitalityBoxes.Count() == 0)
        return progressVals[0];
    const auto& boxes = boxInfo->dailyTaskVitalityBoxes;
    const int32_t n = std::min<int32_t>(static_cast<int32_t>(boxes.Count()), 4);
    // Ends as the highest index whose status is not 2, or -1 if there is none. The loop does not
    // stop at the first match, so a later reached box wins over an earlier one.
    int32_t i = -1;
    for (int32_t k = 0; k < n; ++k)
        if (boxes[k] && boxes[k]->status != 2)
            i = k;
    if (i >= 3)
        return 1.0f;
    // A missing box counts as threshold 0, which the zero checks below keep out of the divisions.
    const auto threshold = [&](int32_t k) { return boxes[k] ? static_cast<float>(boxes[k]->vitality) : 0.0f; };
    const auto c = static_cast<float>(boxInfo->curVitality);
    const std::span<const float> p(progressVals);
    if (i == -1)
    {
        const float first = threshold(0);
        return first == 0.0f ? p[0] : p[0] + p[1] * c / first;
    }
    // With fewer than four boxes the last one may be reached while no next threshold exists, so
    // the bar rests at its mark.
    if (i + 1 >= n)
        return p[static_cast<size_t>(i) + 1];
    const float lower = threshold(i);
    const float step = threshold(i + 1) - lower;
    const float mark = p[static_cast<size_t>(i) + 1];
    if (step == 0.0f)
        return mark;
    // Here i is at most 2, so the highest index used is 4 and progressVals needs at least five
    // entries.
    return mark + (p[static_cast<size_t>(i) + 2] - mark) * (c - lower) / step;
}

// Resolves the widgets by their index in the template and connects the callbacks. This has to
// precede ZevDoInitShow, which relies on the page table's doOnShow being set.
void DailyTaskWindow::ZevInitOther()
{
    resetTopWindow = true;
    GameObject& root = gameObject();
    dailyTaskList = CellOn<ZevDailyTaskContentList>(services::ObjectAt(root, 0));
    dailyTaskHint = services::ObjectAt(root, 1);
    oneTaskHint = services::ObjectAt(root, 2);
    // The boxes take the objects from 3 on and the main list is object 7, so there is room for
    // four boxes between them.
    for (size_t k = 0; k < rewards.size(); ++k)
        rewards[k] = CellOn<ZevVitalityBoxRewardProp>(services::ObjectAt(root, 3 + k));
    mainTaskList = CellOn<ZevDailyTaskContentList>(services::ObjectAt(root, 7));
    activityPower = services::LabelAt(root, 0);
    progress = services::SpriteAt(root, 0);
    pageTable = services::At(root, &UIPageTableContainer::pageTables, 0);
    // Gives the first page change a list to hide.
    currentTaskList = dailyTaskList;
    showHint = false;

    // Both lists share the same handlers; the clicked task itself tells them what to do.
    for (const Handle<ZevDailyTaskContentList>& list : {dailyTaskList, mainTaskList})
        if (ZevDailyTaskContentList* l = list.Get())
        {
            l->SetOnBtnZevClick(Weak(*this, &DailyTaskWindow::onGotoZevClick));
            l->SetOnDetailZevClick(Weak(*this, &DailyTaskWindow::onLingjiangZevClick));
        }
    if (UIPageTable* t = pageTable.Get())
        t->doOnShow = Weak(*this, &DailyTaskWindow::ZevOnPageChanged);
}

void DailyTaskWindow::ZevDoInitShow(const Pars&, Action onFinished)
{
    myBoxInfo = BoxCache();
    // ZevOnPageChanged ignores an index equal to curType, so this reset lets the first page
    // through as long as DailyPage is not 0.
    curType = 0;
    // Holds back the first page until the assets are cached, and calls onFinished after the page
    // has been selected. Without an ObjectCache it runs at once.
    auto loaded = WhileAlive(*this,
                             [this, onFinished = std::move(onFinished)]
                             {
                                 if (UIPageTable* t = pageTable.Get())
                                     t->Check(DailyPage, false);
                                 else
                                     ZevOnPageChanged(DailyPage, {});
                                 // Without a page table nothing would report the first page, so
                                 // the change is made directly.
                                 if (onFinished)
                                     onFinished();
                             });
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(loaded),
                           {"ui_win_dailyTask_content", "ui_win_receiveditemview", "ui_item_receiveditem"});
    else
        loaded();
}

// The player may have made progress in another window meanwhile, so the values are loaded again.
void DailyTaskWindow::ZevdoUnhide()
{
    UIManager::ZevdoUnhide();
    ZevLoadValue(true);
}

void DailyTaskWindow::ZevOnPageChanged(int32_t index, const Handle<GameObject>&)
{
    if (index == curType)
        return;
    // Must be set before ZevLoadValue, which requests the tasks of this type.
    curType = index;
    // The old list is hidden before currentTaskList moves on. An index that is neither page keeps
    // the old list, which is then shown again.
    ShowParent(currentTaskList, false);
    if (index == DailyPage)
        currentTaskList = dailyTaskList;
    else if (index == MainPage)
        currentTaskList = mainTaskList;
    ShowParent(currentTaskList, true);
    ZevLoadValue(true);
}

void DailyTaskWindow::ZevLoadValue(bool slideIn)
{
    // Refreshed first, because the boxes and the bar below are both drawn from it.
    myBoxInfo = BoxCache();
    SetText(activityPower, myBoxInfo ? std::to_string(myBoxInfo->curVitality) : std::string("0"));
    ZevShowBoxReward();
    ZevloadDailyTask(slideIn);
    ZevLoadHint();
    ZevBindProgress();
}

// Stops at the shorter of the cells and the boxes, so surplus boxes have no cell and surplus cells
// stay as they were.
void DailyTaskWindow::ZevShowBoxReward()
{
    if (!myBoxInfo || !myBoxInfo->dailyTaskVitalityBoxes)
        return;
    const auto& boxes = myBoxInfo->dailyTaskVitalityBoxes;
    for (size_t k = 0; k < rewards.size() && k < boxes.Count(); ++k)
        if (ZevVitalityBoxRewardProp* cell = rewards[k].Get())
            cell->ZevBindValue(static_cast<int32_t>(k), boxes[k],
                               Weak(*this, &DailyTaskWindow::OnDailyTaskBoxRewardZevClick));
}

void DailyTaskWindow::ZevloadDailyTask(bool slideIn)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevsyncDailyTask(*facade, curType,
                     WhileAlive(*this,
                                [this, slideIn](const Ref<DailyTaskInfo>& info)
                                {
                                    myResp = info;
                                    // A null reply empties the list instead of leaving the former
                                    // tasks on show.
                                    if (ZevDailyTaskContentList* l = currentTaskList.Get())
                                        l->UpdateList(info ? info->tasks : List<Ref<ZevTaskContent>>::New(), 0,
                                                      slideIn);
                                    // The delay is started by the first reply and not again by
                                    // later refreshes.
                                    if (!hintStarted)
                                    {
                                        hintStarted = true;
                                        StartRoutine("delayShowHint", delayShowHint());
                                    }
                                }),
                     nullptr);
}

// Makes its own request with type -1, apart from the one for the page on show, because the hints
// cover both pages.
void DailyTaskWindow::ZevLoadHint()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevsyncDailyTask(*facade, -1, Weak(*this, &DailyTaskWindow::OnHintTasksReply), nullptr);
}

// Lights a page's hint when it has a task that is finished but not yet claimed. Type 1 counts for
// the daily page, types 0 and 2 for the main page. A type 2 task at 5 of 5, still unclaimed,
// lights oneTaskHint. A null reply turns both hints off.
void DailyTaskWindow::OnHintTasksReply(const Ref<DailyTaskInfo>& info)
{
    bool daily = false;
    bool main = false;
    if (info)
        for (const Ref<ZevTaskContent>& t : info->tasks)
        {
            if (!t || t->clickReward || !Finished(*t))
                continue;
            daily = daily || t->taskType == 1;
            main = main || t->taskType == 0 || t->taskType == 2;
        }
    SetActive(dailyTaskHint, daily);
    SetActive(oneTaskHint, main);
}

void DailyTaskWindow::ZevBindProgress()
{
    if (ui::Sprite* bar = progress.Get())
        bar->SetFillAmount(BarFill(myBoxInfo));
}

// Lets ShowHint answer true one second after the first task reply.
Routine DailyTaskWindow::delayShowHint()
{
    co_await WaitSeconds(1);
    showHint = true;
}

// Called by name through the handler registered below; the argument plays no part.
bool DailyTaskWindow::ShowHint(const Variant&) const
{
    return showHint;
}

void DailyTaskWindow::OnDailyTaskBoxRewardZevClick(const Ref<ZevDailyTaskVitalityBox>& box)
{
    ZevHttpWrapper* facade = kit::Facade();
    // Status 1 is the claimable one, so clicks on other boxes send no request.
    if (!box || box->status != 1 || !facade)
        return;
    // Taken before the request, so the popup is given the generals as they stood before the
    // reward.
    const List<Text> names = WuJiangNames();
    ZevgetVitalityBoxreWard(*facade, box->boxId,
                            WhileAlive(*this,
                                       [this, box, names](const Ref<ZevDailyTaskVitalityRewardResp>& resp)
                                       {
                                           if (!resp || !resp->success)
                                               return;
                                           // Marked before the refresh, so that the cells are
                                           // redrawn with the box claimed. BarFill still counts it
                                           // as reached, since 3 is not 2.
                                           box->status = 3;
                                           ZevLoadValue(false);
                                           if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
                                               top->UpdateValue();
                                           jiangli::ShowReceivedOver(*this, viewObj, box->items, names);
                                       }),
                            nullptr);
}

// Claims a finished task's reward. Items, generals, gold and report texts are gathered before the
// request, because the reply may already have changed the player's data. The reply then reports to
// the SDK, shows the items and announces a level-up, in that order.
void DailyTaskWindow::onLingjiangZevClick(const Ref<ZevTaskContent>& content)
{
    ZevHttpWrapper* facade = kit::Facade();
    if (!content || !facade)
        return;
    const List<Ref<ZevRewardItem>> items = ZevgetRewardItems(content);
    const List<Text> names = WuJiangNames();
    const int32_t goldBefore = PlayerGold();
    // Type 2 tasks are reported as 2, the others as 4.
    const int32_t reportType = content->taskType == 2 ? 2 : 4;
    const Text reportId = TaskCell(content->taskId, "sort");
    const Text reportTitle = TaskCell(content->taskId, "title");
    ZevclickDailyTaskReward(
        *facade, content->taskId,
        WhileAlive(*this,
                   [this, items, names, goldBefore, reportType, reportId, reportTitle](bool success, bool levelup)
                   {
                       if (success)
                       {
                           if (GenSDKHelper* sdk = GenSDKHelper::instance())
                           {
                               const int32_t gold = PlayerGold();
                               // Going from 500 to 620 gold reports a gain of 120 with the new
                               // total 620. With no gain this report is left out, while the task
                               // report below is still sent.
                               if (gold > goldBefore)
                                   sdk->give(GenSDKHelper::PlayerRole(), gold - goldBefore,
                                             Text(GeneralSDKDef::DailyTask), gold);
                               sdk->task(GenSDKHelper::PlayerRole(), reportType, reportId, reportTitle, 2);
                           }
                           ShowReceivedItems(Handle<GameObject>(gameObject()), viewObj, items, names,
                                             WhileAlive(*this,
                                                        [this](Handle<GameObject> view)
                                                        {
                                                            // An empty result keeps the earlier view.
                                                            if (view)
                                                                viewObj = view;
                                                        }),
                                             false);
                           if (levelup)
                               if (auto* bus = MsgCenter::instance())
                                   bus->Broadcast(MsgDef::Notify_Player_LevelUp, Variant());
                       }
                       // Runs on failure as well, so a refused claim also brings the window up to
                       // date.
                       const Ref<ZevInitTaskVitalityBox> cache = BoxCache();
                       SetText(activityPower, cache ? std::to_string(cache->curVitality) : std::string("0"));
                       ZevLoadValue(false);
                   }),
        nullptr);
}

// Opens the window that the task's table row names, with up to two typed parameters from the same
// row. A row without a window name does nothing.
void DailyTaskWindow::onGotoZevClick(const Ref<ZevTaskContent>& content)
{
    if (!content)
        return;
    const Text uiStr = TaskCell(content->taskId, "uiStr");
    UIController* controller = UIController::instance();
    if (uiStr.IsNullOrEmpty() || !controller)
        return;
    auto pars = UIManager::Pars::New();
    for (Variant& par :
         TaskGoToHelper::ZevTargetPars(TaskCell(content->taskId, "param1Type"), TaskCell(content->taskId, "param1"),
                                       TaskCell(content->taskId, "param2Type"), TaskCell(content->taskId, "param2")))
        pars.Add(std::move(par));
    const bool before3D = TaskCell(content->taskId, "before3d") == "1";
    // The controller's object is the sender, not this window.
    const Handle<GameObject> sender(controller->gameObject());
    // The row also picks the kind of transition; both receive the same arguments.
    if (TaskCell(content->taskId, "showwindow") == "1")
        ZevTransTo(sender, uiStr, pars, before3D, nullptr);
    else
        ZevChangeWindow(sender, uiStr, pars, before3D, nullptr);
}

// Shared by the registered handler and by the background click bound in ZevDoAfterEnable.
void DailyTaskWindow::OncloseZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// Makes a click on the shadow behind the window close it. The window may be gone by the time of a
// click, hence the lifetime wrapper.
void DailyTaskWindow::ZevDoAfterEnable()
{
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OncloseZevClick(Variant(sender)); }));
}

// The names are the keys under which the handlers are looked up, so they must stay as the
// templates use them. ShowHint goes through an adapter because it returns a value, and an empty
// argument list becomes an empty Variant.
ZEV_REGISTER_TYPE(dailyTaskZevUIManager)
    .Base<UIManager>()
    .Handler("OncloseZevClick", &dailyTaskZevUIManager::OncloseZevClick)
    .Handler("ShowHint", std::function<Variant(dailyTaskZevUIManager&, std::span<const Variant>)>(
                             [](dailyTaskZevUIManager& w, std::span<const Variant> args)
                             { return Variant(w.ShowHint(args.empty() ? Variant() : args[0])); }));
} // namespace zev
