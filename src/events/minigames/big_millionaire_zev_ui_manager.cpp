#include "events/minigames/big_millionaire_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/events/events_api.h"
#include "api/modes/pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "events/minigames/minigame_cell_steps.h"
#include "events/minigames/throw_result_prop.h"
#include "events/minigames/zev_big_millionaire_item_prop.h"
#include "events/rows/row_widgets.h"
#include "generals/recruit/zev_box_reward_prop.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "resources/object_cache.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_button_helper.h"
#include "ui/popups/zev_received_item_view.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

namespace zev
{
namespace
{
using BigMillionaireWindow = bigMillionaireZevUIManager;

void RefreshMillionaireTopBar()
{
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        bar->UpdateValue();
}

Vector3 Lerp(Vector3 from, Vector3 to, float t)
{
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t};
}
} // namespace

bigMillionaireZevUIManager::bigMillionaireZevUIManager()
{
    resetTopWindow = true;
    curResp = MakeRef<ZevDiceResp>();
}

void BigMillionaireWindow::ZevInitOther()
{
    GameObject& root = gameObject();
    if (const auto* objects = root.GetComponent<ObjectListContainer>())
    {
        const auto& pars = objects->pars;
        startFirstPos = At(pars, 0);
        items.clear();
        for (size_t i = 1; i <= Cells; ++i)
            items.push_back(events::CellOn<ZevBigMillionaireItemProp>(At(pars, i)));
        boxReward = events::CellOn<ZevBoxRewardProp>(At(pars, 16));
        stretch = At(pars, 17);
        throwBtnGo = At(pars, 18);
        throwTenBtnGo = At(pars, 19);
        throwList.clear();
        for (size_t i = 20; i < 20 + RollLabels; ++i)
            throwList.push_back(events::CellOn<ThrowResultProp>(At(pars, i)));
    }
    if (const auto* labels = root.GetComponent<UILabelContainer>())
    {
        Handle<ui::Label>* targets[] = {&myRank, &curMySteps,    &activitTime,  &curCanThrowTimes,
                                        &tips,   &progressLabel, &integralLimit};
        for (size_t i = 0; i < std::size(targets); ++i)
            *targets[i] = At(labels->labels, i);
    }
    if (const auto* sprites = root.GetComponent<UISpriteContainer>())
        playerPic = At(sprites->sprites, 0);
    if (const auto* effects = root.GetComponent<UI3DFxContainer>())
    {
        shaizi = At(effects->ui3dFx, 0);
        sixBox = At(effects->ui3dFx, 1);
    }
}

void BigMillionaireWindow::ZevDoInitShow(const Pars&, Action onFinished)
{
    auto cached = WhileAlive(*this, [this, onFinished] { ZevInitValue(onFinished); });
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, ZevgroupName().str(), nullptr, std::move(cached), {"ui_item_pointrank"});
    else
        cached();
}

void BigMillionaireWindow::ZevAfterReloadValue()
{
    ZevInitValue(nullptr);
}

void BigMillionaireWindow::ZevInitValue(Action onFinished)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevInitBigMillionaire(*facade, WhileAlive(*this,
                                              [this, onFinished](const Ref<ZevDiceResp>& board)
                                              {
                                                  if (board)
                                                  {
                                                      curResp = board;
                                                      ZevLoadValue();
                                                  }
                                                  if (onFinished)
                                                      onFinished();
                                              }));
}

int32_t BigMillionaireWindow::ThrowsLeft(const ZevDiceResp& board)
{
    if (board.diceNeedGold <= 0)
    {
        LogWarning("bigMillionaire: the board names no gold per throw; no throw is offered");
        return 0;
    }
    return board.useGold / board.diceNeedGold - board.diceCount;
}

int32_t BigMillionaireWindow::CellOfPos(int32_t pos)
{
    return pos == 0 ? Cells - 1 : ((pos - 1) % Cells + Cells) % Cells;
}

int32_t BigMillionaireWindow::CellOfItem(int32_t id)
{
    const int32_t rest = (id % Cells + Cells) % Cells;
    return rest == 0 ? Cells - 1 : rest - 1;
}

std::string BigMillionaireWindow::DieFx(int32_t steps)
{
    return steps >= 1 && steps <= 6 ? "fx_shaizi" + std::to_string(steps) : std::string();
}

List<Ref<ZevRewardItem>> BigMillionaireWindow::getRewardItems(const List<Ref<ZevZevDiceItem>>& diceItems)
{
    auto rewards = List<Ref<ZevRewardItem>>::New();
    for (const Ref<ZevZevDiceItem>& item : diceItems)
        if (item)
        {
            auto reward = MakeRef<ZevRewardItem>();
            reward->itemName = item->itemName;
            reward->count = item->count;
            rewards.Add(reward);
        }
    return rewards;
}

List<Ref<ZevRewardItem>> BigMillionaireWindow::getTenRewardItems(const List<Ref<ZevZevDiceItem>>& diceItems,
                                                                 const List<Ref<ZevRewardItem>>& sixItems)
{
    List<Ref<ZevRewardItem>> rewards = getRewardItems(diceItems);
    const size_t collected = rewards.Count();
    for (const Ref<ZevRewardItem>& six : sixItems)
    {
        if (!six)
            continue;
        bool matched = false;
        for (size_t i = 0; i < collected; ++i)
            if (rewards[i]->itemName.str() == six->itemName.str())
            {
                rewards[i]->count += six->count;
                matched = true;
            }
        if (!matched)
        {
            auto reward = MakeRef<ZevRewardItem>();
            reward->itemName = six->itemName;
            reward->count = six->count;
            rewards.Add(reward);
        }
    }
    return rewards;
}

void BigMillionaireWindow::BindCell(int32_t cell, const Ref<ZevZevDiceItem>& item)
{
    if (cell < 0 || static_cast<size_t>(cell) >= items.size())
        return;
    if (ZevBigMillionaireItemProp* prop = items[static_cast<size_t>(cell)].Get())
        prop->ZevBindValue(item);
}

void BigMillionaireWindow::ZevLoadValue()
{
    RefreshMillionaireTopBar();
    SetActive(stretch, false);
    if (!curResp)
        return;
    const ZevDiceResp& board = *curResp;
    SetText(activitTime, board.startTimeString.str() + "-" + board.endTimeString.str());
    SetText(myRank, board.myRank < 1 ? kit::Loc("unladder") : std::to_string(board.myRank));
    SetText(curMySteps, std::to_string(board.pos + board.laps * Cells));
    const int32_t left = ThrowsLeft(board);
    SetText(curCanThrowTimes, std::to_string(left));
    SetText(progressLabel, Format(kit::Loc("bigMillionaire_progress"), {board.progressCur, board.progressNeed}));
    SetText(tips, kit::LocFormat("bigmillionare_getThrowCountTips", board.diceNeedGold));

    events::ShowIntegralLimit(integralLimit, 2);

    if (board.laps != 0 || board.pos != 0)
        if (ui::Sprite* piece = playerPic.Get())
            if (ZevBigMillionaireItemProp* cell = At(items, static_cast<size_t>(CellOfPos(board.pos))).Get())
                piece->gameObject().transform().SetPosition(cell->gameObject().transform().position());

    for (int32_t cell = 0; cell < Cells; ++cell)
    {
        Ref<ZevZevDiceItem> lying;
        for (const Ref<ZevZevDiceItem>& item : board.items)
            if (item && CellOfItem(item->id) == cell)
            {
                lying = item;
                break;
            }
        BindCell(cell, lying);
    }

    if (ZevBoxRewardProp* chest = boxReward.Get())
        chest->ZevBindValue(0, board.lapRewardItem,
                            Weak(*this, &BigMillionaireWindow::OnBigMillionaireBoxRewardZevClick));

    const ZevHttpWrapper* facade = kit::Facade();
    const Ref<ZevPlayerInfo> player = facade ? facade->ZevPlayerInfo() : nullptr;
    const bool unlocked = player && player->Level >= board.unlockLevel;
    ZevButtonHelper::ZevSetButtonEnabledOrange(throwBtnGo.Get(), unlocked && left > 0, true);
    ZevButtonHelper::ZevSetButtonEnabledOrange(throwTenBtnGo.Get(), unlocked && left > 9, true);
}

void BigMillionaireWindow::OnthrowBtnZevClick(const Variant&)
{
    Throw(false);
}

void BigMillionaireWindow::OnthrowTenBtnZevClick(const Variant&)
{
    Throw(true);
}

void BigMillionaireWindow::Throw(bool ten)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!curResp)
        return;
    const Ref<ZevPlayerInfo> player = facade->ZevPlayerInfo();
    if (!player || player->Level < curResp->unlockLevel)
    {
        kit::ToastText(kit::LocFormat("bigmillionaire_levelNotEnounghTips", curResp->unlockLevel));
        return;
    }
    if (ThrowsLeft(*curResp) < (ten ? 10 : 1))
    {
        kit::Toast("bigmillionaire_NoThrowCount");
        return;
    }
    allWuJiangNames = GetAllWuJiangNames(*facade);
    auto onReply = WhileAlive(*this,
                              [this, ten](const Ref<ZevStartDiceResp>& resp)
                              {
                                  if (!resp || !resp->success || !resp->resp)
                                      return;
                                  if (ten)
                                      TakeTen(resp);
                                  else
                                      TakeOne(resp);
                              });
    if (ten)
        ZevStartThrowTenBigMillionaire(*facade, std::move(onReply));
    else
        ZevstartThrowBigMillionaire(*facade, std::move(onReply));
}

void BigMillionaireWindow::TakeOne(const Ref<ZevStartDiceResp>& resp)
{
    SetActive(stretch, true);
    StartRoutine("OnThrowedAction", OnThrowedAction(Handle<BigMillionaireWindow>(*this), DieFx(resp->steps), resp));
}

Routine BigMillionaireWindow::OnThrowedAction(Handle<BigMillionaireWindow> self, std::string fxName,
                                              Ref<ZevStartDiceResp> resp)
{
    if (UI3DFX* die = self ? self->shaizi.Get() : nullptr)
        die->Play(fxName);
    co_await WaitSeconds(2);
    if (!self)
        co_return;
    if (UI3DFX* die = self->shaizi.Get())
        die->Stop();
    if (resp->steps == 6 && resp->resp->sixCount <= resp->resp->sixRewardMaxCount)
    {
        kit::Toast("bigmillionaire_getSixRewardTips");
        if (UI3DFX* chest = self->sixBox.Get())
            chest->Play();
        co_await WaitSeconds(1);
        if (!self)
            co_return;
        if (UI3DFX* chest = self->sixBox.Get())
            chest->Stop();
        const List<Ref<ZevRewardItem>> six =
            resp->sixRewardItems ? resp->sixRewardItems : List<Ref<ZevRewardItem>>::New();
        self->ShowPopup(&BigMillionaireWindow::sixRewardViewObj, six, false,
                        [self, resp]
                        {
                            if (BigMillionaireWindow* w = self.Get())
                                w->ZevGetWayReward(resp);
                        });
        co_return;
    }
    self->ZevGetWayReward(resp);
}

void BigMillionaireWindow::ZevGetWayReward(const Ref<ZevStartDiceResp>& resp)
{
    if (resp && resp->resp)
        StartRoutine("PlayerMoving", PlayerMoving(Handle<BigMillionaireWindow>(*this), resp));
}

Routine BigMillionaireWindow::PlayerMoving(Handle<BigMillionaireWindow> self, Ref<ZevStartDiceResp> resp)
{
    const int32_t p0 = self->curResp ? self->curResp->pos : 0;
    const int32_t s = resp->steps;
    const List<Ref<ZevZevDiceItem>>& board = resp->resp->items;
    const int32_t n = static_cast<int32_t>(board.Count());
    for (int32_t k = 0; k < s; ++k)
    {
        const int32_t f = p0 + k == 0 ? Cells - 1 : (p0 + k - 1) % Cells;
        const int32_t g = (f + 1) % Cells;
        ui::Sprite* piece = self->playerPic.Get();
        ZevBigMillionaireItemProp* to = At(self->items, static_cast<size_t>(g)).Get();
        if (piece && to)
        {
            const Vector3 from = piece->gameObject().transform().position();
            const double start = Time::realTimeAsDouble();
            for (;;)
            {
                const double t = (Time::realTimeAsDouble() - start) / StepTime;
                if (t >= 1)
                    break;
                piece->gameObject().transform().SetPosition(
                    Lerp(from, to->gameObject().transform().position(), static_cast<float>(t)));
                co_await NextFrame();
                if (!self)
                    co_return;
                piece = self->playerPic.Get();
                to = At(self->items, static_cast<size_t>(g)).Get();
                if (!piece || !to)
                    break;
            }
        }
        if (g == Cells - 1)
        {
            kit::Toast("bigmillionaire_finishOneLapTip");
            Handle<BigMillionaireWindow> owner = self;
            if (ZevBoxRewardProp* chest = self->boxReward.Get())
                chest->ZevBindValue(0, resp->resp->lapRewardItem,
                                    [owner](const Ref<ZevBoxRewardItem>& val)
                                    {
                                        if (BigMillionaireWindow* w = owner.Get())
                                            w->OnBigMillionaireBoxRewardZevClick(val);
                                    });
        }
        if (ui::Sprite* placed = self->playerPic.Get())
            if (ZevBigMillionaireItemProp* cell = At(self->items, static_cast<size_t>(g)).Get())
                placed->gameObject().transform().SetPosition(cell->gameObject().transform().position());
        if (k >= 1)
        {
            // A board shorter than the walk has no item for the cell left behind: it shows empty.
            const int32_t index = n - 1 - s + k;
            self->BindCell(f, index >= 0 && index < n ? board[static_cast<size_t>(index)] : nullptr);
        }
    }
    self->curResp = resp->resp;
    self->ZevLoadValue();
    SetActive(self->stretch, true);
    co_await WaitSeconds(1);
    if (!self)
        co_return;
    self->ShowPopup(&BigMillionaireWindow::viewObj, getRewardItems(resp->resultItems), true,
                    [self]
                    {
                        if (BigMillionaireWindow* w = self.Get())
                            w->ZevLoadValue();
                    });
}

void BigMillionaireWindow::TakeTen(const Ref<ZevStartDiceResp>& resp)
{
    curResp = resp->resp;
    ZevLoadValue();
    SetActive(stretch, true);
    const List<Ref<ZevRewardItem>> six = resp->sixRewardItems ? resp->sixRewardItems : List<Ref<ZevRewardItem>>::New();
    ShowPopup(&BigMillionaireWindow::viewObj, getTenRewardItems(resp->resultItems, six), true,
              Weak(*this, &BigMillionaireWindow::ZevLoadValue));
    StartRoutine("FloatTimes", FloatTimes(Handle<BigMillionaireWindow>(*this),
                                          resp->stepsList ? resp->stepsList : List<int32_t>::New()));
}

Routine BigMillionaireWindow::FloatTimes(Handle<BigMillionaireWindow> self, List<int32_t> stepsList)
{
    const size_t throws = std::min<size_t>(10, stepsList.Count());
    for (size_t i = 0; i < throws; ++i)
    {
        if (i > 0)
        {
            co_await WaitRealSeconds(LabelGap);
            if (!self)
                co_return;
        }
        ThrowResultProp* label = At(self->throwList, i % RollLabels).Get();
        if (!label)
            continue;
        label->gameObject().SetActive(true);
        if (auto* panel = label->gameObject().GetComponent<ui::Panel>())
            panel->depth += 20;
        label->BindValue(stepsList[i]);
    }
}

void BigMillionaireWindow::ShowPopup(Handle<GameObject> BigMillionaireWindow::*slot,
                                     const List<Ref<ZevRewardItem>>& rewards, bool isPause, Action onClose)
{
    auto keep = WhileAlive(*this,
                           [this, slot](GameObject* view)
                           {
                               if (view)
                                   this->*slot = Handle<GameObject>(*view);
                           });
    ZevReceivedItemView::ShowRecivedItemViewAndSetBtnEvent(&gameObject(), (this->*slot).Get(), rewards, allWuJiangNames,
                                                           std::move(keep), std::move(onClose), nullptr, isPause);
}

void BigMillionaireWindow::OnBigMillionaireBoxRewardZevClick(const Ref<ZevBoxRewardItem>& val)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!val || val->status != 1)
        return;
    auto rewards = List<Ref<ZevRewardItem>>::New();
    for (const Ref<ZevRewardItem>& item : val->rewardItems)
        rewards.Add(item);
    allWuJiangNames = GetAllWuJiangNames(*facade);
    ZevBoxRewardBigMillionaire(*facade, val->count,
                               WhileAlive(*this,
                                          [this, rewards](const Ref<ZevRewardDiceResp>& reply)
                                          {
                                              if (!reply || !reply->success)
                                                  return;
                                              SetActive(stretch, true);
                                              RefreshMillionaireTopBar();
                                              ShowPopup(&BigMillionaireWindow::viewObj, rewards, true,
                                                        WhileAlive(*this, [this] { ZevInitValue(nullptr); }));
                                          }));
}

void BigMillionaireWindow::OnRankBtnZevClick(const Variant&)
{
    Pars pars = Pars::New();
    pars.Add(Variant(ZevRankType::BigMillionaire));
    const Ref<ZevSingleRankResp> ranks = curResp ? curResp->singleRankResp : nullptr;
    pars.Add(Variant::Shared(
        std::make_shared<List<Ref<ZevRankPlayerInfo>>>(ranks ? ranks->players : List<Ref<ZevRankPlayerInfo>>::New())));
    pars.Add(Variant(kit::Loc("bigMillionaireRankFormat")));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_singlerank"), pars, true, nullptr);
}

void BigMillionaireWindow::OnRewardBtnZevClick(const Variant&)
{
    events::ShowRankRewards(*this, 3);
}

void BigMillionaireWindow::OnruleBtnZevClick(const Variant&)
{
    ZevRuleView::ShowRuleView(&gameObject(), ruleObj.Get(), ZevERuleType::BigMillionaire,
                              WhileAlive(*this,
                                         [this](GameObject* view)
                                         {
                                             if (view)
                                                 ruleObj = Handle<GameObject>(*view);
                                         }));
}

void BigMillionaireWindow::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(bigMillionaireZevUIManager)
    .Base<UIManager>()
    .Handler("OnthrowBtnZevClick", &BigMillionaireWindow::OnthrowBtnZevClick)
    .Handler("OnthrowTenBtnZevClick", &BigMillionaireWindow::OnthrowTenBtnZevClick)
    .Handler("OnRankBtnZevClick", &BigMillionaireWindow::OnRankBtnZevClick)
    .Handler("OnRewardBtnZevClick", &BigMillionaireWindow::OnRewardBtnZevClick)
    .Handler("OnruleBtnZevClick", &BigMillionaireWindow::OnruleBtnZevClick)
    .Handler("OnCloseBtnZevClick", &BigMillionaireWindow::OnCloseBtnZevClick);
} // namespace zev
