/*
 * Runs the roulette event window: loads the wheel's state, binds it to the widgets and plays a
 * spin as a light walking the cells. ZevInitOther must find the widgets first; ZevInitValue then
 * stores the answer in myResp, and ZevLoadValue draws the window from it and restarts its timers.
 * Spin sends the request and passes the results to ShowRoulette, which holds back automatic
 * renewal through canRefresh until the wins are shown. The timers only read the times in myResp
 * and do not count them down.
 */
#include "events/minigames/roulette_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/events/events_api.h"
#include "api/modes/pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/anim/my_tween.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "events/donation/donation_core.h"
#include "events/minigames/roulette_steps.h"
#include "events/minigames/zev_roulette_item_prop.h"
#include "events/rows/row_widgets.h"
#include "generals/recruit/limit_wujiang_rules.h"
#include "generals/recruit/zev_box_reward_prop.h"
#include "generals/recruit/zev_point_rank_list.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "resources/object_cache.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

namespace zev
{
using namespace events;

namespace
{
using RouletteWindow = rouletteZevUIManager;

using LocalUtils::Animations::MyTween;

Ref<ZevPlayerInfo> RoulettePlayer()
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, nullptr);
    return facade->ZevPlayerInfo();
}

// The top bar, when there is one, makes the check and can alert the player. Without it the gold is
// compared silently; having exactly the price is enough, and a missing player counts as too poor.
bool CheckGold(int32_t need)
{
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        return bar->CheckGold(need);
    const Ref<ZevPlayerInfo> player = RoulettePlayer();
    return player && player->gold >= need;
}

void RefreshRouletteTopBar()
{
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        bar->UpdateValue();
}

void ReturnBack(RouletteWindow& window)
{
    window.ZevReturnBack(Handle<GameObject>(window.gameObject()), nullptr);
}
} // namespace

// Maps a step of the walk to the index of the cell to light. With 12 cells, step 12 stays 12, step
// 13 becomes 1 and step 26 becomes 2.
int32_t RouletteWindow::StepIndex(int32_t i)
{
    return i > Cells ? i % Cells : i;
}

// The pause grows from 0.05 towards 0.3 seconds along a circular curve, so the light runs fast at
// first and slows down near the result. Zero steps count as the start of the curve, which avoids a
// division by zero.
float RouletteWindow::StepWait(int32_t i, int32_t steps)
{
    return MyTween::EaseInCirc(0.05f, 0.3f, steps > 0 ? static_cast<float>(i) / static_cast<float>(steps) : 0.f);
}

// Finds the last box with a non-zero status and places the bar between its mark and the next by
// the spins made. With boxes at 10 and 30, marks 0.09 and 0.26, the first reached and a count of
// 20, the result is 0.09 + 0.17 * 0.5 = 0.175.
float RouletteWindow::ProgressFill(const List<Ref<ZevBoxRewardItem>>& boxes, int32_t count)
{
    int32_t k = -1;
    // The last reached box counts, even if an earlier one still has status 0; k stays -1 when none
    // is reached.
    for (size_t i = 0; i < boxes.Count(); ++i)
        if (boxes[i] && boxes[i]->status != 0)
            k = static_cast<int32_t>(i);
    const auto& p = progressVals;
    // No mark lies beyond this box. The negative result tells ZevBindProgress to leave the bar as
    // it is.
    if (k + 1 >= static_cast<int32_t>(p.size()))
        return -1.f;
    if (k == 5)
        return 1.f;
    // Reads its box unchecked: k was found on a non-null box, and the next one is tested before it
    // is used. Two boxes with the same needCount give a span of 0, which ratio turns into 0.
    const auto need = [&](int32_t i) { return static_cast<float>(boxes[static_cast<size_t>(i)]->needCount); };
    const auto ratio = [](float above, float span) { return span == 0.f ? 0.f : above / span; };
    const float n = static_cast<float>(count);
    // Before the first box the bar grows from 0 to the first mark: 5 spins of 10 give 0.09 * 0.5 =
    // 0.045.
    if (k == -1)
        return boxes.Count() > 0 && boxes[0] ? p[1] * ratio(n, need(0)) : 0.f;
    // Fewer boxes than marks: the last box reached rests on its own mark.
    const size_t next = static_cast<size_t>(k) + 1;
    if (next >= boxes.Count() || !boxes[next])
        return p[next];
    return p[next] + (p[next + 1] - p[next]) * ratio(n - need(k), need(k + 1) - need(k));
}

// True by the server's flag or by a countdown that has run out; without a response nothing is
// free.
bool RouletteWindow::IsFree() const
{
    return myResp && (myResp->isFree || myResp->nextFreeTime <= 0);
}

void RouletteWindow::ZevInitOther()
{
    resetTopWindow = true;
    dayStr = kit::Loc("day");
    GameObject& root = gameObject();
    // The positions are a contract with the window's template: 0 to 11 the cells, 12 to 17 the
    // boxes, then the ranking and the single objects. The lists are emptied first, so a second
    // call does not double them.
    if (const auto* objects = root.GetComponent<ObjectListContainer>())
    {
        const auto& pars = objects->pars;
        items.clear();
        for (size_t i = 0; i < Cells; ++i)
            items.push_back(events::CellOn<ZevRouletteItemProp>(At(pars, i)));
        rewards.clear();
        for (size_t i = 12; i < 18; ++i)
            rewards.push_back(events::CellOn<ZevBoxRewardProp>(At(pars, i)));
        rankList = events::CellOn<ZevPointRankList>(At(pars, 18));
        freeObj = At(pars, 19);
        nextFreeTimeObj = At(pars, 20);
        moneyObj = At(pars, 21);
        stretch = At(pars, 22);
    }
    if (const auto* labels = root.GetComponent<UILabelContainer>())
    {
        // The order here is the order of the labels in the container, so moving an entry binds the
        // wrong text.
        Handle<ui::Label>* fields[] = {
            &refreshTime, &refreshActivityTime, &integralLimit, &nextFreeTime, &money, &tenMoney, &myRank,
            &myCount,     &refreshSilver};
        for (size_t i = 0; i < std::size(fields); ++i)
            *fields[i] = At(labels->labels, i);
    }
    if (const auto* sprites = root.GetComponent<UISpriteContainer>())
        progress = At(sprites->sprites, 0);
}

// The ranking's row asset is cached before the values are loaded, because ZevLoadValue fills that
// list. If the window dies while caching, onFinished is still called, so the caller is not left
// waiting.
void RouletteWindow::ZevDoInitShow(const Pars&, Action onFinished)
{
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
    {
        ZevInitValue(std::move(onFinished));
        return;
    }
    std::vector<std::string> assets;
    UIManager::ZevAddAsset(assets, Text("ui_item_pointrank"));
    // The window hands the finish on itself once its values are in.
    auto cached = WhileAliveOr(
        *this, [this, onFinished] { ZevInitValue(onFinished); },
        [onFinished]
        {
            if (onFinished)
                onFinished();
        });
    cache->CacheAssets(false, ZevgroupName().str(), nullptr, std::move(cached), std::move(assets));
}

void RouletteWindow::ZevAfterReloadValue()
{
    ZevInitValue(nullptr);
}

void RouletteWindow::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    if (ZevPointRankList* ranking = rankList.Get())
        ranking->Reposition();
}

// Asks for the roulette state and draws it. An empty answer keeps the previous myResp and draws
// nothing, but onFinished still runs, as it does without a facade or after the window has died.
void RouletteWindow::ZevInitValue(Action onFinished)
{
    ZevHttpWrapper* facade = kit::Facade();
    if (!facade)
    {
        if (onFinished)
            onFinished();
        return;
    }
    ZevInitRoulette(*facade,
                    WhileAliveOr(
                        *this,
                        [this, onFinished](const Ref<ZevRouletteResp>& state)
                        {
                            if (state)
                            {
                                myResp = state;
                                ZevLoadValue();
                            }
                            if (onFinished)
                                onFinished();
                        },
                        [onFinished](auto&&...)
                        {
                            if (onFinished)
                                onFinished();
                        }),
                    nullptr);
}

// Draws everything from myResp and can be called again at any time, as each widget is rebound or
// hidden. It also hides stretch, which ShowRoulette relies on to end its spin.
void RouletteWindow::ZevLoadValue()
{
    if (!myResp)
        return;
    SetActive(stretch, false);
    if (ZevPointRankList* ranking = rankList.Get())
    {
        const Ref<ZevSingleRankResp>& ranks = myResp->singleRankResp;
        ranking->UpdateList(ranks ? ranks->players : List<Ref<ZevRankPlayerInfo>>::New(), 0, false);
        ranking->Reposition();
    }
    // Fewer cells or boxes than the wheel has bind what exists; the rest are hidden.
    for (size_t i = 0; i < items.size(); ++i)
        if (ZevRouletteItemProp* cell = items[i].Get())
        {
            const bool shown = i < myResp->items.Count();
            cell->gameObject().SetActive(shown);
            if (shown)
                cell->ZevBindValue(myResp->items[i]);
        }
    // One handler serves all the boxes; it is bound weakly, so a cell does not call into a window
    // that is gone.
    auto claim = Weak(*this, &RouletteWindow::OnRouletteRewardZevClick);
    for (size_t i = 0; i < rewards.size(); ++i)
        if (ZevBoxRewardProp* cell = rewards[i].Get())
        {
            const bool shown = i < myResp->rewards.Count();
            cell->gameObject().SetActive(shown);
            if (shown)
                cell->ZevBindValue(static_cast<int32_t>(i), myResp->rewards[i], claim);
        }
    SetText(money, std::to_string(myResp->money));
    SetText(tenMoney, std::to_string(myResp->tenMoney));
    SetText(myCount, std::to_string(myResp->rouletteCount));
    // Ranks start at 1; anything lower reads as the localized "unladder" text.
    SetText(myRank, myResp->myRank < 1 ? kit::Loc("unladder") : std::to_string(myResp->myRank));
    SetText(refreshSilver, std::to_string(myResp->refreshMoney));

    ShowIntegralLimit(integralLimit, 3);
    ZevBindProgress();
    // Must come before StartTimers: ShowFreeTime runs at once up to its first wait and may replace
    // the free mark with the countdown.
    ZevBindFreeTime();
    StartTimers();
}

// An inactive window starts no routine. Starting one under a name already in use replaces the
// running one, so repeated loads still leave four.
void RouletteWindow::StartTimers()
{
    if (!gameObject().activeInHierarchy())
        return;
    StartRoutine("Refresh", Refresh(Handle<RouletteWindow>(*this)));
    StartRoutine("ShowFreeTime", ShowFreeTime(Handle<RouletteWindow>(*this)));
    StartRoutine("ShowRefreshTime", ShowRefreshTime(Handle<RouletteWindow>(*this)));
    StartRoutine("ShowActivityRefreshTime", ShowActivityRefreshTime(Handle<RouletteWindow>(*this)));
}

void RouletteWindow::ZevBindProgress()
{
    if (!myResp)
        return;
    const float fill = ProgressFill(myResp->rewards, myResp->rouletteCount);
    if (ui::Sprite* bar = progress.Get(); bar && fill >= 0.f)
        bar->SetFillAmount(fill);
}

void RouletteWindow::ZevBindFreeTime()
{
    const bool free = IsFree();
    SetActive(freeObj, free);
    SetActive(nextFreeTimeObj, !free);
    SetActive(moneyObj, !free);
}

// Updates only prices and the free mark when a spin is answered. The count, bar, boxes and ranking
// wait for ZevLoadValue at the end of ShowRoulette, so they don't give the result away while the
// light walks.
void RouletteWindow::ZevUpdateValue()
{
    if (!myResp)
        return;
    SetText(money, std::to_string(myResp->money));
    SetText(tenMoney, std::to_string(myResp->tenMoney));
    ZevBindFreeTime();
    // ShowFreeTime ends as soon as the spin is free, so it has to be started again once a spin has
    // set a new waiting time.
    if (gameObject().activeInHierarchy())
        StartRoutine("ShowFreeTime", ShowFreeTime(Handle<RouletteWindow>(*this)));
}

void RouletteWindow::ZevClearItems()
{
    for (const Handle<ZevRouletteItemProp>& cell : items)
        if (ZevRouletteItemProp* c = cell.Get())
            c->Clear();
}

void RouletteWindow::ZevUpdateItems(int32_t index)
{
    for (const Handle<ZevRouletteItemProp>& cell : items)
        if (ZevRouletteItemProp* c = cell.Get())
            c->ZevUpdateValue(index);
}

void RouletteWindow::ZevRefreshRoulette()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevClearItems();
    // The qualified name reaches the free function; unqualified, the call would find this method.
    zev::ZevRefreshRoulette(*facade,
                            WhileAlive(*this,
                                       [this](const Ref<ZevRouletteRefreshResp>& reply)
                                       {
                                           if (!reply || !reply->success)
                                               return;
                                           // A reply may come without a new state; the window is
                                           // then redrawn from the one it has. Either way
                                           // ZevLoadValue restarts the refresh timer, which ended
                                           // when the renewal fell due.
                                           if (reply->resp)
                                               myResp = reply->resp;
                                           ZevLoadValue();
                                           RefreshRouletteTopBar();
                                       }),
                            nullptr);
}

void RouletteWindow::OnRouletteBtnZevClick(const Variant&)
{
    Spin(true);
}

void RouletteWindow::OnRouletteTenBtnZevClick(const Variant&)
{
    Spin(false);
}

// Checks the price, sends the request and starts the walk once it is granted. The reward view of
// an earlier spin is closed first.
void RouletteWindow::Spin(bool isOne)
{
    ZevHttpWrapper* facade = kit::Facade();
    if (!myResp || !facade)
        return;
    if (GameObject* view = viewObj.Get(); view && view->activeSelf())
        view->SetActive(false);
    // A free spin checks no gold and spends nothing, so nothing is reported for it.
    const bool free = isOne && IsFree();
    // Fixed at the click, so the amount reported is the amount checked even if the reply brings a
    // new price.
    const int32_t price = isOne ? myResp->money : myResp->tenMoney;
    if (!free && !CheckGold(price))
        return;
    ZevClearItems();
    allWuJiangNames = GetAllWuJiangNames(*facade);
    // The spend is reported whether the window lives or not.
    auto show =
        WhileAlive(*this,
                   [this](const Ref<ZevStartRouletteResp>& reply)
                   {
                       // Reads reply without a check, because the request's callback calls it only
                       // after testing for null and success.
                       ZevUpdateValue();
                       if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
                           bar->UpdateGold();
                       StartRoutine("ShowRoulette", ShowRoulette(Handle<RouletteWindow>(*this), reply->resultItems));
                   });
    ZevStartRoulette(
        *facade, isOne,
        [free, price, isOne, show](const Ref<ZevStartRouletteResp>& reply)
        {
            if (!reply || !reply->success)
                return;
            if (!free)
                GenSDKHelper::ReportSpend(price, Text(Format("Roulette_{0}", {isOne ? 1 : 10})));
            show(reply);
        },
        nullptr);
}

// Plays a granted spin: two full rounds and on to the first result, then the other results one by
// one, then the rewards. It holds a handle and its own reference to the results, and tests the
// handle after waiting because the window can be destroyed in between. Without a first result it
// returns before changing anything.
Routine RouletteWindow::ShowRoulette(Handle<RouletteWindow> self, List<Ref<ZevRouletteItem>> rusultItems)
{
    if (!self || rusultItems.Count() == 0 || !rusultItems[0])
        co_return;
    self->canRefresh = false;
    SetActive(self->stretch, true);
    const int32_t first = rusultItems[0]->id;
    // For id 3 and 12 cells this makes 27 steps; the last, step 26, lights cell 2, so the
    // selection after the loop looks like the next step.
    const int32_t steps = first + 2 * Cells;
    for (int32_t i = 0; i < steps && self; ++i)
    {
        self->ZevUpdateItems(StepIndex(i));
        co_await WaitSeconds(StepWait(i, steps));
    }
    if (!self)
        co_return;
    // Leaves only the first result marked and removes what is left of the running light.
    for (const Handle<ZevRouletteItemProp>& cell : self->items)
        if (ZevRouletteItemProp* c = cell.Get())
        {
            if (c->item && c->item->id == first)
                c->Select();
            else
                c->Clear();
        }
    co_await WaitSeconds(1);
    // The first result is already marked, so this starts at 1. Marks add up; a repeated result
    // selects the same cell again and still takes its half second, so ten spins spend 4.5 seconds
    // here.
    for (size_t k = 1; k < rusultItems.Count() && self; ++k)
    {
        if (rusultItems[k])
            for (const Handle<ZevRouletteItemProp>& cell : self->items)
                if (ZevRouletteItemProp* c = cell.Get(); c && c->item && c->item->id == rusultItems[k]->id)
                {
                    c->Select();
                    break;
                }
        co_await WaitSeconds(0.5f);
    }
    co_await WaitSeconds(0.5f);
    if (!self)
        co_return;
    // Hides stretch and shows the new count, bar and boxes. It also restarts ShowRefreshTime while
    // canRefresh is still false, so a renewal already due is left to the check at the end of this
    // routine.
    self->ZevLoadValue();
    RefreshRouletteTopBar();
    auto won = List<Ref<ZevRewardItem>>::New();
    for (const Ref<ZevRouletteItem>& result : rusultItems)
        if (result)
        {
            auto reward = MakeRef<ZevRewardItem>();
            reward->itemName = result->itemName;
            reward->count = result->count;
            won.Add(reward);
        }
    ShowReceivedItems(
        Handle<GameObject>(self->gameObject()), self->viewObj, won, self->allWuJiangNames,
        [self](Handle<GameObject> view)
        {
            // Keeps the reward view so that the next Spin can close it; the handle is tested
            // because the window may be gone by then.
            if (RouletteWindow* w = self.Get())
                w->viewObj = view;
        },
        false);
    // Set only after ZevLoadValue: any earlier, the restarted timer and the check below would both
    // ask for the same renewal.
    self->canRefresh = true;
    // A timer that found the renewal due during the spin has ended without asking, so the request
    // is made up for here.
    if (self->myResp && self->myResp->autoRefreshTime <= 0)
        self->ZevRefreshRoulette();
}

// Looks every frame whether the activity is still on and leaves the window as soon as it is not,
// or when there is no facade.
Routine RouletteWindow::Refresh(Handle<RouletteWindow> self)
{
    while (self)
    {
        const ZevHttpWrapper* facade = kit::Facade();
        if (!facade || !facade->ZevShowRouletteActivity())
        {
            ReturnBack(*self);
            co_return;
        }
        co_await NextFrame();
    }
}

Routine RouletteWindow::ShowFreeTime(Handle<RouletteWindow> self)
{
    while (self && self->myResp)
    {
        if (self->myResp->nextFreeTime <= 0)
        {
            self->ZevBindFreeTime();
            co_return;
        }
        // Set on each pass, so the countdown covers the free mark even when isFree is set; the
        // spin itself still costs nothing then.
        SetActive(self->nextFreeTimeObj, true);
        SetActive(self->freeObj, false);
        SetText(self->nextFreeTime, limitwujiang::CountdownText(self->myResp->nextFreeTime));
        co_await WaitSeconds(1);
    }
}

Routine RouletteWindow::ShowRefreshTime(Handle<RouletteWindow> self)
{
    while (self && self->myResp)
    {
        if (self->myResp->autoRefreshTime <= 0)
        {
            // During a spin the renewal is skipped, since it would replace the items under the
            // walking light; ShowRoulette asks for it afterwards.
            if (self->canRefresh)
                self->ZevRefreshRoulette();
            co_return;
        }
        SetText(self->refreshTime, limitwujiang::CountdownText(self->myResp->autoRefreshTime));
        co_await WaitSeconds(1);
    }
}

Routine RouletteWindow::ShowActivityRefreshTime(Handle<RouletteWindow> self)
{
    while (self && self->myResp)
    {
        const int64_t left = self->myResp->leaveTime;
        if (left <= 0)
        {
            ReturnBack(*self);
            co_return;
        }
        // leaveTime is in milliseconds. Three days, 259200000, become 259200 seconds, so days is 3
        // and the clock is all zeros: "3d:00:00:00" with "d" as the day text. Under one day only
        // the clock is shown.
        const int64_t seconds = left / 1000;
        const int64_t days = seconds / 86400;
        const std::string clock = donation::ZevCompleteZero(seconds % 86400 / 3600) + ":" +
                                  donation::ZevCompleteZero(seconds % 3600 / 60) + ":" +
                                  donation::ZevCompleteZero(seconds % 60);
        SetText(self->refreshActivityTime, days < 1 ? clock : std::to_string(days) + self->dayStr.str() + ":" + clock);
        co_await WaitSeconds(1);
    }
}

// Claims a box of status 1; any other status is ignored, so a press on an unreached or already
// claimed box sends nothing.
void RouletteWindow::OnRouletteRewardZevClick(const Ref<ZevBoxRewardItem>& box)
{
    ZevHttpWrapper* facade = kit::Facade();
    if (!box || box->status != 1 || !facade)
        return;
    allWuJiangNames = GetAllWuJiangNames(*facade);
    // The request names the box by its needCount. The callback keeps a reference to the box, whose
    // own rewardItems are shown rather than anything from the reply.
    ZevRewardRoulette(*facade, box->needCount,
                      WhileAlive(*this,
                                 [this, box](const Ref<ZevRewardRouletteResp>& reply)
                                 {
                                     if (!reply || !reply->success)
                                         return;
                                     ZevLoadValue();
                                     RefreshRouletteTopBar();
                                     ShowReceivedItems(
                                         Handle<GameObject>(gameObject()), viewObj, box->rewardItems, allWuJiangNames,
                                         WhileAlive(*this, [this](Handle<GameObject> view) { viewObj = view; }), false);
                                 }),
                      nullptr);
}

void RouletteWindow::OnRewardZevClick(const Variant&)
{
    ShowRankRewards(*this, 1);
}

void RouletteWindow::OnRefreshBtnZevClick(const Variant&)
{
    if (!myResp)
        return;
    // As with gold, the top bar checks the silver if it exists; otherwise the player's silver must
    // cover refreshMoney, and a missing player stops the refresh.
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
    {
        if (!bar->CheckSilver(myResp->refreshMoney))
            return;
    }
    else if (const Ref<ZevPlayerInfo> player = RoulettePlayer(); !player || player->silver < myResp->refreshMoney)
        return;
    ZevRefreshRoulette();
}

void RouletteWindow::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// Handlers are registered under their names as text, so renaming a method means keeping its string
// in step with whatever refers to it. The box claim is not listed because ZevLoadValue hands it to
// the cells directly.
ZEV_REGISTER_TYPE(rouletteZevUIManager)
    .Base<UIManager>()
    .Handler("OnRouletteBtnZevClick", &RouletteWindow::OnRouletteBtnZevClick)
    .Handler("OnRouletteTenBtnZevClick", &RouletteWindow::OnRouletteTenBtnZevClick)
    .Handler("OnRefreshBtnZevClick", &RouletteWindow::OnRefreshBtnZevClick)
    .Handler("OnRewardZevClick", &RouletteWindow::OnRewardZevClick)
    .Handler("OnCloseBtnZevClick", &RouletteWindow::OnCloseBtnZevClick);
} // namespace zev
