// The event page's draws: the one- and ten-draw buttons, the request and the result display.
#include "api/city/inventory_api.h"
#include "api/generals/recruit_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/anim/skeleton_player.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/zev_destiny_helper.h"
#include "generals/recruit/limit_wujiang_rules.h"
#include "generals/recruit/limitwujiang_zev_ui_manager.h"
#include "generals/recruit/lookfor_parts.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/shared_records.h"
#include "ui/popups/zev_reward_item_prop.h"
#include "ui/popups/zev_show_wujiang_item.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"

#include <algorithm>
#include <memory>

namespace zev
{

namespace
{
using kit::Facade;

Ref<ZevPlayerInfo> DrawsPlayer()
{
    const ZevHttpWrapper* facade = Facade();
    return facade ? facade->ZevPlayerInfo() : nullptr;
}

// Prefers the check of the top bar when there is one, and otherwise compares the player's gold
// directly. Having exactly the needed amount passes; no player record fails.
bool CheckGold(int32_t need)
{
    ZevTopWindowContent* bar = ZevTopWindowContent::instance();
    if (bar)
        return bar->CheckGold(need);
    const Ref<ZevPlayerInfo> player = DrawsPlayer();
    return player && player->gold >= need;
}

// Does nothing once the object is gone. ShowItem relies on this, as it keeps scaling over several
// frames without checking the cell itself.
void SetDrawScale(const Handle<GameObject>& object, float scale)
{
    if (GameObject* o = object.Get())
        o->transform().SetLocalScale(Vector3(scale, scale, scale));
}
} // namespace

void limitwujiangZevUIManager::OnLimitWuJiangBtnZevClick(const Variant&)
{
    if (!myResp)
        return;
    // The plan decides separately whether gold is checked and whether the spend is reported. A
    // spend of 0 tells Draw to report nothing.
    const limitwujiang::DrawPlan plan = limitwujiang::OneDrawPlan(*myResp);
    if (plan.checkGold && !CheckGold(plan.gold))
        return;
    Draw(true, plan.report ? plan.gold : 0);
}

void limitwujiangZevUIManager::OnLimitWuJiangTenBtnZevClick(const Variant&)
{
    if (!myResp)
        return;
    // Unlike the single draw, the plan for ten also depends on the tokens held, so they are
    // counted at the click.
    const limitwujiang::DrawPlan plan = limitwujiang::TenDrawPlan(*myResp, TokenCount());
    if (plan.checkGold && !CheckGold(plan.gold))
        return;
    Draw(false, plan.report ? plan.gold : 0);
}

// Sends the draw and splits the answer in two: the report, which needs no window, and the display,
// which runs only while the window lives.
void limitwujiangZevUIManager::Draw(bool isOne, int32_t spend)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // Taken before the request, because the display later compares the rewards with these names to
    // tell new generals from ones already owned.
    allWuJiangNames = GetAllWuJiangNames(*facade);
    // The spend is reported even when the window closed before the answer came.
    auto shown = WhileAlive(
        *this,
        [this, isOne](const Ref<ZevStartLimitWuJiangResp>& reply)
        {
            ZevLoadValue();
            if (isOne)
                StartFreeTime();
            // Ends a display still running from an earlier draw; otherwise two routines would
            // switch the same cells.
            StopRoutine("ShowResult");
            StartRoutine("ShowResult", ShowResult(Handle<limitwujiangZevUIManager>(*this), reply->rewardItems, isOne));
        });
    // Captures no this, so it can run after the window is gone; shown carries its own guard.
    auto onReply = [shown, isOne, spend](const Ref<ZevStartLimitWuJiangResp>& reply)
    {
        // A missing or unsuccessful reply ends here, with neither a report nor a display.
        if (!reply || !reply->success)
            return;
        if (spend > 0)
            GenSDKHelper::ReportSpend(spend, Text(Format("LimitWuJiang_{0}", {isOne ? 1 : 10})));
        shown(reply);
    };
    ZevStartLimitWuJiang(*facade, isOne, std::move(onReply), nullptr);
}

void limitwujiangZevUIManager::OnContinueZevClick(const Variant&)
{
    SetActive(resultPanel, false);
}

// Works through a handle because the window can go away during any wait, and takes the items by
// value so that they outlive the reply. It resets the panel, pops the cells in one by one, shows
// the continue mark, and then opens the reveal of the generals.
Routine limitwujiangZevUIManager::ShowResult(Handle<limitwujiangZevUIManager> self, List<Ref<ZevRewardItem>> items,
                                             bool isOne)
{
    if (!self)
        co_return;
    SetActive(self->resultPanel, true);
    if (SkeletonPlayer* ani = self->skeletonAni.Get())
    {
        ani->gameObject().SetActive(true);
        // Without an animation name the skeleton is shown but not started.
        if (!ani->animationName.empty())
            ani->Play(0, ani->animationName, false);
    }
    SetActive(self->stretch, true);
    SetActive(self->continueObj, false);
    SetActive(self->oneProp, false);
    for (const Handle<GameObject>& cell : self->tenProps)
        SetActive(cell, false);
    // One slot for each of the ten-draw cells plus a last one for the single cell. With ten cells
    // a single draw is kept at index 10.
    self->boundRewards.assign(self->tenProps.size() + 1, nullptr);

    // Only what arrived pops in: a shorter reply leaves the other cells hidden.
    const size_t cells = isOne ? 1 : self->tenProps.size();
    for (size_t i = 0; i < cells && i < items.Count(); ++i)
    {
        const Handle<GameObject> cell = isOne ? self->oneProp : self->tenProps[i];
        SetActive(cell, true);
        self->boundRewards[isOne ? self->tenProps.size() : i] = items[i];
        if (GameObject* o = cell.Get())
            if (auto* prop = o->GetComponent<ZevRewardItemProp>())
                prop->BindValue(items[i], false);
        // The growth runs as its own routine beside this loop. Cells therefore start 0.2 s apart,
        // and ten of them take about 2 s before the continue mark shows.
        self->StartRoutine(ShowItem(cell));
        co_await WaitSeconds(0.2f);
        // The window may have gone during the wait, so the handle is tested again before any
        // member is used.
        if (!self)
            co_return;
    }
    SetActive(self->continueObj, true);

    // Held by a shared pointer because the list is handed to the reveal window, which can still
    // need it after this routine has ended.
    auto list = std::make_shared<ZevShowWuJiangItems>();
    for (const limitwujiang::RevealEntry& entry : limitwujiang::RevealList(items, self->allWuJiangNames))
        list->emplace_back(entry.itemName,
                           ResTableFullNameWrapper::GetIntItem(Text("actor"), entry.itemName, Text("initialstar")),
                           entry.isNew);
    // Rewards that yield no reveal entries open no extra window.
    if (!list->empty())
    {
        Pars pars = Pars::New();
        pars.Add(Variant::Shared(list));
        if (UIController* controller = UIController::instance())
            controller->ShowWindow(Handle<GameObject>(self->gameObject()), Text("ui_win_showwujiang"), pars, true,
                                   nullptr);
    }
    // Uses the same names taken before the draw, so only generals gained by it count as new.
    ZevDestinyHelper::ZevShowUnlockedDestines(limitwujiang::NewGeneralNames(items, self->allWuJiangNames));
    co_await NextFrame();
}

// Grows a cell that the caller has already switched on. Progress follows the frame time, so the
// length does not depend on the frame rate.
Routine limitwujiangZevUIManager::ShowItem(Handle<GameObject> cell)
{
    SetDrawScale(cell, 0.0001f);
    float t = 0;
    while (t < 0.2f)
    {
        t += Time::deltaTime();
        co_await NextFrame();
        SetDrawScale(cell, std::min(t / 0.3f, 1.f));
    }
    SetDrawScale(cell, 1);
}
} // namespace zev
