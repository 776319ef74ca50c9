/*
 * Carries a hunt from the click to the result cells and keeps the free one-hunt's countdown. A
 * click checks capacity and gold, ZevDoHunt raises the input blocker and plays the chest, and
 * OnChestOpened lowers the blocker and has the derived window send the request. When a successful
 * reply comes back, OnHuntSucceeded reports the spend and starts the ShowResults routine. The flag
 * chestOpening links the click to the chest's end, so whatever clears it must also lower the
 * blocker. The ShowTime routine runs beside this and sets isFree, which the gold check and the
 * spend both read.
 */
#include "generals/recruit/hunt_window_base.h"

#include "api/zev_http_wrapper.h"
#include "battle/stage/battle_camera.h"
#include "battle/stage/fx_manager.h"
#include "boot/gen_sdk_helper.h"
#include "boot/main_scene_hooks.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/anim/my_tween.h"
#include "core/format.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "generals/cards/page_widgets.h"
#include "generals/cards/wujiangdetail_zev_ui_manager.h"
#include "protocol/messages/player_info.h"
#include "resources/audio_manager.h"
#include "resources/lightmap_wrapper.h"
#include "resources/object_cache.h"
#include "ui/effects/skeleton_replay.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/ui_controller.h"
#include "ui/zev_loading.h"

#include <algorithm>
#include <utility>

namespace zev
{

namespace
{

using kit::Facade;

// Null without a facade, which PlayerGold turns into 0 gold.
Ref<ZevPlayerInfo> HuntPlayer()
{
    const ZevHttpWrapper* facade = Facade();
    return facade ? facade->ZevPlayerInfo() : nullptr;
}

// Does nothing when the skeleton is gone or not valid, so callers need no check of their own.
void PlaySkeleton(const Handle<SkeletonPlayer>& skeleton, bool loop, const char* name)
{
    if (SkeletonPlayer* player = skeleton.Get(); player && player->valid())
        SkeletonReplay::For(*player).playAnimation(loop, name);
}

void SetHuntScale(const Handle<GameObject>& cell, float s)
{
    if (GameObject* o = cell.Get())
        o->transform().SetLocalScale(Vector3{s, s, s});
}
} // namespace

void HuntWindowBase::ZevInitOther()
{
    resetTopWindow = true;
    GameObject& root = gameObject();
    if (auto* objects = root.GetComponent<ObjectListContainer>())
    {
        // The indices are a contract with the window template: 0 to 3 are single objects, 4 to 13
        // the ten cells in display order, 15 and 16 the paid and free marks. Slot 14 is not read.
        const auto& pars = objects->pars;
        huntObj = At(pars, 0);
        continueObj = At(pars, 1);
        hei = At(pars, 2);
        oneObj = At(pars, 3);
        // Emptied first, so that a second init does not leave twenty entries and shift the cell
        // indices.
        tenObjs.clear();
        for (size_t i = 4; i <= 13; ++i)
            tenObjs.push_back(At(pars, i));
        goMoney = At(pars, 15);
        free = At(pars, 16);
    }
    if (auto* labels = root.GetComponent<UILabelContainer>())
    {
        const auto& l = labels->labels;
        huntAgain = At(l, 0);
        money = At(l, 1);
        tenmoney = At(l, 2);
        nextBestLabel = At(l, 3);
        freeTime = At(l, 4);
    }
    if (auto* effects = root.GetComponent<UI3DFxContainer>())
    {
        fx1 = At(effects->ui3dFx, 0);
        fx2 = At(effects->ui3dFx, 1);
    }
    // Gives an empty handle when the path or its player is missing; ZevDoHunt then skips the chest
    // animation and goes on at once.
    const auto skeletonAt = [&root](const char* path)
    {
        if (Transform* t = root.transform().Find(path))
            if (auto* player = t->gameObject().GetComponent<SkeletonPlayer>())
                return Handle<SkeletonPlayer>(*player);
        return Handle<SkeletonPlayer>();
    };
    boxSkeleton = skeletonAt(Names().chestPath);
    joySkeleton = skeletonAt("result/joylog/joylog");
    // Has to come after oneObj and tenObjs are filled, because AttachCells walks them.
    AddCells();
}

void HuntWindowBase::ZevDoActive()
{
    if (BattleCamera* camera = BattleCamera::instance())
        camera->Close();
}

void HuntWindowBase::ZevDeActive()
{
    if (FXManager* fx = FXManager::instance())
        fx->HaltAll();
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
    LightmapWrapper::Clear();
    StopRoutine("ShowTime");
    if (ObjectCache* cache = ObjectCache::instance())
        cache->ClearGroup(ZevgroupName().str(), false);
}

void HuntWindowBase::ZevDoEnable()
{
    BaseZevUIManager::ZevDoEnable();
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_main", true, 2, 1);
    MainSceneHooks::showMainScene(false);
}

void HuntWindowBase::ZevDoShowUI()
{
    BaseZevUIManager::ZevDoShowUI();
    for (const Handle<UI3DFX>* fx : {&fx1, &fx2})
        if (UI3DFX* effect = fx->Get())
            effect->Play();
}

// LoadState comes first because the prices and the countdown are read from the record it takes.
// Without a first parameter backAction is empty, which OnCloseBtnZevClick tests for before calling
// it.
void HuntWindowBase::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    backAction = pars.Count() > 0 ? ParAction(pars[0]) : Action();
    LoadState();
    HideResults();
    LoadPrices();
    if (onFinished)
        onFinished();
    StartShowTime();
}

void HuntWindowBase::OnDisable()
{
    // A chest hidden while it opens never finishes: the hunt is dropped and input given back.
    if (chestOpening)
    {
        chestOpening = false;
        LowerBlocker();
    }
    BaseZevUIManager::OnDisable();
}

// Gives input back if the window dies while its chest opens. When OnDisable has already done so,
// chestOpening is false and the blocker is not lowered twice.
void HuntWindowBase::OnDestroy()
{
    if (chestOpening)
    {
        chestOpening = false;
        LowerBlocker();
    }
    BaseZevUIManager::OnDestroy();
}

void HuntWindowBase::LoadPrices()
{
    const HuntPrices prices = Prices();
    // Without a record the labels keep their last text instead of showing zeros.
    if (!prices.present)
        return;
    SetText(money, std::to_string(prices.money));
    SetText(tenmoney, std::to_string(prices.tenMoney));
    // The format takes the colour as {0} and the number as {1}: "[{0}]{1} to the best" with 4 left
    // becomes "[ffdf7f]4 to the best".
    SetText(nextBestLabel, Format(kit::Loc(Names().nextBest), {FormatArg(color), FormatArg(prices.nextBest)}));
}

void HuntWindowBase::ShowPaidState()
{
    SetActive(free, false);
    if (ui::Label* label = freeTime.Get())
        label->gameObject().SetActive(true);
    SetActive(goMoney, true);
}

void HuntWindowBase::ShowFreeState()
{
    SetActive(free, true);
    if (ui::Label* label = freeTime.Get())
        label->gameObject().SetActive(false);
    SetActive(goMoney, false);
}

void HuntWindowBase::StartShowTime()
{
    // A hidden window starts nothing; the countdown runs again after its next hunt or opening.
    if (gameObject().activeInHierarchy() && isActiveAndEnabled())
        StartRoutine("ShowTime", ShowTime(Handle<HuntWindowBase>(*this)));
}

// Starts in the paid state and looks at the record again each second, so a countdown renewed by a
// reply is picked up without a restart. It neither counts down nor writes the label's text. It
// ends when the countdown reaches 0 or the window is disabled or gone; self is tested first after
// each wait for that last case.
Routine HuntWindowBase::ShowTime(Handle<HuntWindowBase> self)
{
    self->isFree = false;
    self->ShowPaidState();
    while (self && self->Prices().nextFreeTime > 0 && self->isActiveAndEnabled())
    {
        if (ui::Label* label = self->freeTime.Get())
            label->gameObject().SetActive(true);
        co_await WaitSeconds(1);
    }
    // present is tested too, because an empty HuntPrices has nextFreeTime 0 and would otherwise
    // pass for a free hunt.
    if (self && self->Prices().present && self->Prices().nextFreeTime <= 0)
    {
        self->isFree = true;
        self->ShowFreeState();
    }
}

// With no player the gold is 0, so a hunt that costs something fails its gold check unless it is
// free.
int32_t HuntWindowBase::PlayerGold() const
{
    const Ref<ZevPlayerInfo> player = HuntPlayer();
    return player ? player->gold : 0;
}

// The base accepts any count. An override that returns false stops the click before the gold
// check, and the click then clears the results on show.
bool HuntWindowBase::CheckCapacity(int32_t)
{
    return true;
}

void HuntWindowBase::OnHuntOneClick()
{
    if (!CheckCapacity(1))
    {
        HideResults();
        return;
    }
    const HuntPrices prices = Prices();
    if (!prices.present)
        return;
    // Enough gold always passes, and the free state matters only when gold is short: at a price of
    // 200, 200 gold passes, while 150 passes only if isFree is set.
    ZevDoHunt(PlayerGold() < prices.money ? isFree : true, 1);
}

void HuntWindowBase::OnHuntTenClick()
{
    if (!CheckCapacity(10))
    {
        HideResults();
        return;
    }
    const HuntPrices prices = Prices();
    if (!prices.present)
        return;
    // The free state does not help here: a ten-hunt must be covered in full.
    ZevDoHunt(PlayerGold() >= prices.tenMoney, 10);
}

// Repeats the size kept in huntCount by the last hunt that passed the gold check. It goes through
// the click handlers, so capacity and gold are checked afresh.
void HuntWindowBase::OnhuntagainZevClick(const Variant&)
{
    if (huntCount == 1)
        OnHuntOneClick();
    else
        OnHuntTenClick();
}

void HuntWindowBase::ZevDoHunt(bool isMoneyEnough, int32_t count)
{
    if (chestOpening)
        return; // one chest at a time: input is held until it opens
    if (!isMoneyEnough)
    {
        // Returns before huntCount and the results are touched, so a refused hunt leaves the view
        // as it was.
        ZevTopWindowContent::OfferPurchaseFrom(*this, "buy_gold", &ZevTopWindowContent::AddGold);
        return;
    }
    HideResults();
    // Both fields are set before the chest plays: OnChestOpened takes the size from huntCount and
    // returns at once if chestOpening is false.
    huntCount = count;
    chestOpening = true;
    if (ZevLoading* loading = ZevLoading::instance())
        loading->ShowCollider();
    if (SkeletonPlayer* chest = boxSkeleton.Get(); chest && chest->valid())
    {
        SkeletonReplay::For(*chest).playAnimation(false, "play", Weak(*this, &HuntWindowBase::OnChestOpened));
        // Asking for "play" does not prove that it runs. Track 0 is read back, and if it holds
        // something else the code falls through to OnChestOpened, so that the blocker does not
        // wait for an end that may not come.
        const SkeletonTrackEntry* playing = chest->Current(0);
        if (playing && playing->animationName == "play")
            return;
    }
    // No chest that can play: nothing to wait for.
    OnChestOpened();
}

void HuntWindowBase::OnChestOpened()
{
    if (!chestOpening)
        return; // dropped while the chest was hidden
    // The flag and the blocker are released before the visibility test, so a hidden window drops
    // its hunt but still gives input back.
    chestOpening = false;
    LowerBlocker();
    PlaySkeleton(boxSkeleton, true, "loop");
    if (!gameObject().activeInHierarchy())
        return;
    // Stored before the request goes out, because OnHuntSucceeded takes it from here. After a
    // failed reply the amount stays until the next hunt overwrites it, and it is not reported.
    pendingSpend = SpendOf(huntCount);
    SendHunt(huntCount);
}

int32_t HuntWindowBase::SpendOf(int32_t count) const
{
    // The free one-hunt spends nothing.
    if (count == 1 && isFree)
        return 0;
    // Any count other than 1 takes the ten-hunt price. With prices 200 and 1800, a paid one-hunt
    // gives 200 and a ten-hunt 1800.
    const HuntPrices prices = Prices();
    return count == 1 ? prices.money : prices.tenMoney;
}

void HuntWindowBase::LowerBlocker()
{
    if (ZevLoading* loading = ZevLoading::instance())
        loading->HideCollider();
}

// The reply must already be kept when this runs, since ShownCount reads its items. Taking
// pendingSpend also sets it to 0, so one hunt is reported at most once and a free one not at all.
void HuntWindowBase::OnHuntSucceeded(int32_t count)
{
    // Priced when it was sent: the reply may turn the free hunt back on.
    if (const int32_t spent = std::exchange(pendingSpend, 0); spent > 0)
        GenSDKHelper::ReportSpend(spent, Text(Format(Names().spendReason, {FormatArg(count)})));
    SetText(huntAgain, kit::Loc(count > 1 ? Names().againTen : Names().againOne));
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        bar->UpdateValue();
    if (SkeletonPlayer* joy = joySkeleton.Get())
    {
        joy->gameObject().SetActive(true);
        if (joy->valid())
            SkeletonReplay::For(*joy).playAnimation(false);
    }
    index = 0;
    // An empty reply goes straight back to the hunt view, which also hides the success animation
    // switched on above.
    if (ShownCount() == 0)
        OnbackgroundZevClick(Variant()); // nothing arrived to show
    else if (gameObject().activeInHierarchy())
        StartRoutine("ShowResults", ShowResults(Handle<HuntWindowBase>(*this)));
    LoadHint();
    LoadPrices();
    // ShowTime has ended once isFree is set, so it must be started again here. It clears isFree
    // and sets it again only if the renewed record still has no time left.
    if (isFree)
        StartShowTime();
}

// A reply of 12 items gives 10, which keeps ShowResults within the ten cells.
int32_t HuntWindowBase::ShownCount() const
{
    return std::min(ItemCount(), MaxCells);
}

Handle<GameObject> HuntWindowBase::CellObject(int32_t cell) const
{
    return cell < 0 ? oneObj : At(tenObjs, static_cast<size_t>(cell));
}

// The routine is stopped first, or a running ShowResults would switch cells back on. huntObj is
// left alone; OnbackgroundZevClick is what brings it back.
void HuntWindowBase::HideResults()
{
    StopRoutine("ShowResults");
    if (SkeletonPlayer* joy = joySkeleton.Get())
        joy->gameObject().SetActive(false);
    SetActive(continueObj, false);
    SetActive(hei, false);
    SetActive(oneObj, false);
    for (const auto& cell : tenObjs)
        SetActive(cell, false);
}

Routine HuntWindowBase::ShowResults(Handle<HuntWindowBase> self)
{
    const int32_t shown = self->ShownCount();
    const bool single = self->ItemCount() == 1;
    SetActive(self->huntObj, false);
    SetActive(self->hei, true);
    for (int32_t i = 0; i < shown; ++i)
    {
        self->index = i;
        const int32_t cellIndex = single ? -1 : i;
        const Handle<GameObject> cell = self->CellObject(cellIndex);
        SetActive(cell, true);
        self->BindCell(cellIndex, i);
        // The pop-in runs on real time: the elapsed seconds themselves drive the ease.
        const double start = Time::realTimeAsDouble();
        // Shrunk before the first wait, so the cell is not drawn at full size for a frame.
        SetHuntScale(cell, 0.8f);
        while (true)
        {
            co_await NextFrame();
            // The window can be destroyed during any wait, so self is tested before it is used
            // again.
            if (!self)
                co_return;
            const double elapsed = Time::realTimeAsDouble() - start;
            if (elapsed >= 0.2)
                break;
            SetHuntScale(cell, LocalUtils::Animations::MyTween::EaseOutBack(0.8f, 1.0f, static_cast<float>(elapsed)));
        }
        // The loop leaves at 0.2 seconds without a last ease step, so the exact full size is set
        // here.
        SetHuntScale(cell, 1);
        if (i < shown - 1)
        {
            co_await WaitRealSeconds(0.1f);
            if (!self)
                co_return;
        }
    }
    SetActive(self->continueObj, true);
}

// Also cuts a running pop-in short, because HideResults stops the routine.
void HuntWindowBase::OnbackgroundZevClick(const Variant&)
{
    HideResults();
    SetActive(huntObj, true);
    PlaySkeleton(boxSkeleton, true, "closeloop");
}

// The callback captures this, hence WhileAlive. The cast leaves it without effect when the
// controller's current manager is not the detail window.
void HuntWindowBase::OnEquipClick(const Variant&)
{
    ZevChangeWindow(Handle<GameObject>(gameObject()), Text("ui_win_wujiangdetail"), Pars::New(), true,
                    WhileAlive(*this,
                               [this]
                               {
                                   UIController* controller = UIController::instance();
                                   if (!controller)
                                       return;
                                   if (auto* detail =
                                           dynamic_cast<wujiangdetailZevUIManager*>(controller->uiManager.Get()))
                                       OpenEquipPage(*detail);
                               }));
}

void HuntWindowBase::OnCloseBtnZevClick(const Variant&)
{
    // Copied so that the callback holds the action itself and does not reach into a window that
    // may be gone by then.
    Action back = backAction;
    ZevReturnBack(Handle<GameObject>(gameObject()),
                  [back]
                  {
                      if (back)
                          back();
                  });
}

ZEV_REGISTER_TYPE(HuntWindowBase)
    .Base<BaseZevUIManager>()
    .Handler("OnhuntagainZevClick", &HuntWindowBase::OnhuntagainZevClick)
    .Handler("OnbackgroundZevClick", &HuntWindowBase::OnbackgroundZevClick)
    .Handler("OnCloseBtnZevClick", &HuntWindowBase::OnCloseBtnZevClick);
} // namespace zev
