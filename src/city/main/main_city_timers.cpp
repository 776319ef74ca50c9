/*
 * Drives the main city window's event buttons and gift countdowns with routines that wake once a
 * second, and answers clicks on the gift buttons. A routine resolves its handle to the window
 * again at each round and ends when that gives null. StartEventTimers launches the boss and store
 * polls; RestartGiftTimers and BindCreateRoleGift stop their old countdown before starting
 * another. The countdowns redraw times found in shared reply objects, and one that ended because
 * its label was hidden stays ended until it is started again.
 */
#include "api/modes/boss_modes_api.h"
#include "api/shop/gift_hints_api.h"
#include "api/shop/store_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "city/main/main_zev_ui_manager.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "gamedata/tables/mode_tables.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/tower.h"
#include "protocol/messages/zone.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
namespace
{
constexpr int64_t MsPerSecond = 1000;
constexpr int64_t SecondsPerHour = 3600;

using kit::Facade;

// The reply is read from the pay cache at call time, so a caller that keeps the Ref goes on using
// the old object after the cache gets a new one. The cache is dereferenced unchecked and must
// exist whenever the facade does.
Ref<CreateRoleRewardResp> CreateRoleGift()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, nullptr);
    return facade->State().payCache->createRoleRewardResp;
}

bool ShownInHierarchy(const Handle<GameObject>& object)
{
    return object && object->activeInHierarchy();
}

// The parent counts, so a label that was itself switched off still passes while its parent is
// visible. A label without a parent is judged by its own state.
bool ParentShown(const Handle<ui::Label>& label)
{
    if (!label)
        return false;
    const Transform* parent = label->gameObject().transform().parent();
    return parent ? parent->gameObject().activeInHierarchy() : label->gameObject().activeInHierarchy();
}

// Button and effect are optional and handled apart. The polls call this once a second, so Play is
// skipped for an effect that is already running.
void ShowEventButton(const Handle<GameObject>& button, const Handle<UI3DFX>& fx, bool show, const std::string& fxName)
{
    if (button)
        button->SetActive(show);
    UI3DFX* effect = fx.Get();
    if (!effect)
        return;
    if (!show)
        effect->Stop();
    else if (!effect->IsPlaying())
        fxName.empty() ? effect->Play() : effect->Play(fxName);
}

// The reply is fetched once, before the loop, so its timesup is followed as long as that same
// object is updated in place; player and rules are read anew at each round. A null reply keeps the
// button hidden until the routine is started again.
Routine MoWangFight(Handle<mainZevUIManager> self)
{
    const ZevHttpWrapper* facade = Facade();
    const Ref<ZevMoWangResp> reply = facade ? ZevGetMoWangResp(*facade) : nullptr;
    // The window can be destroyed while the routine sleeps, so a pointer kept across co_await
    // could dangle.
    while (mainZevUIManager* window = self.Get())
    {
        const ZevHttpWrapper* now = Facade();
        const Ref<zev::ZevPlayerInfo> player = now ? now->ZevPlayerInfo() : nullptr;
        const Ref<zev::ZevSysInfo> rules = now ? now->ZevSysInfo() : nullptr;
        const bool show = reply && reply->timesup && player && rules && player->Level >= rules->unlockMoWangLevel;
        ShowEventButton(window->mowangBtn, window->mowangFX, show, {});
        co_await WaitSeconds(1.0f);
    }
}

Routine LimitBossTime(Handle<mainZevUIManager> self)
{
    const ZevHttpWrapper* facade = Facade();
    const Ref<ZevLimitBossResp> reply = facade ? ZevGetLimitBossResp(*facade) : nullptr;
    while (mainZevUIManager* window = self.Get())
    {
        const bool show = reply && reply->ZevTimesUp();
        // The effect name is looked up just for a visible button, since a null reply has no
        // bossName to read. The empty name of a hidden one goes unused.
        const std::string fx = show ? ZevLimitBossTbl::getFxName(reply->bossName).str() : std::string();
        ShowEventButton(window->limitBossBtn, window->limitBossFx, show, fx);
        co_await WaitSeconds(1.0f);
    }
}

// The secret store is open once its start countdown has run out and while its end countdown has not.
Routine ShowSecretStore(Handle<mainZevUIManager> self)
{
    while (mainZevUIManager* window = self.Get())
    {
        const ZevHttpWrapper* facade = Facade();
        const bool open = facade && ZevSecretStoreTimesUp(*facade);
        if (window->secretStoreObj)
            window->secretStoreObj->SetActive(open);
        co_await WaitSeconds(1.0f);
    }
}

// The routine does not decrement nextTime, it redraws what it finds in the reply. With 5000 left
// it writes 00:00:05 and waits; at 0 or below it hands over to BindCreateRoleGift and ends.
Routine CreateRoleGiftTime(Handle<mainZevUIManager> self)
{
    const Ref<CreateRoleRewardResp> gift = CreateRoleGift();
    for (;;)
    {
        mainZevUIManager* window = self.Get();
        if (!window || !gift)
            co_return;
        if (gift->nextTime > 0 && ShownInHierarchy(window->createRoleRewardeObj))
        {
            SetText(window->giftLeaveTime, mainZevUIManager::CountdownText(gift->nextTime));
            co_await WaitSeconds(1.0f);
            continue;
        }
        // A hidden button also leads here with time still left. Nothing is bound then, and the
        // countdown resumes at the next BindCreateRoleGift call that finds the button visible.
        if (gift->nextTime <= 0)
            window->BindCreateRoleGift();
        co_return;
    }
}

Routine ShowConditionGiftsTime(Handle<mainZevUIManager> self)
{
    for (;;)
    {
        mainZevUIManager* window = self.Get();
        if (!window)
            co_return;
        const Ref<ZevConditionGiftResp> gift = window->conditionGiftResp;
        if (gift && gift->leaveTime > 0 && ParentShown(window->conditionGiftTimeLabel))
        {
            SetText(window->conditionGiftTimeLabel, mainZevUIManager::CountdownText(gift->leaveTime));
            co_await WaitSeconds(1.0f);
            continue;
        }
        // The label is switched off on expiry alone. A null gift or a hidden parent ends the
        // routine and leaves the label as it was.
        if (gift && gift->leaveTime <= 0 && window->conditionGiftTimeLabel)
            window->conditionGiftTimeLabel->gameObject().SetActive(false);
        co_return;
    }
}

// The gift is taken by value because a coroutine's frame copies its parameters: the Ref keeps the
// object alive across the waits, where a reference could dangle.
Routine ShowTomorrowGiftsTime(Handle<mainZevUIManager> self, Ref<ZevConditionGiftResp> gift)
{
    if (!gift)
        co_return;
    for (;;)
    {
        mainZevUIManager* window = self.Get();
        if (!window)
            co_return;
        if (gift->delayTime > 0 && ParentShown(window->tomorrowTime))
        {
            SetText(window->tomorrowTime, mainZevUIManager::CountdownText(gift->delayTime));
            co_await WaitSeconds(1.0f);
            continue;
        }
        if (gift->delayTime <= 0)
            SetText(window->tomorrowTime, kit::Loc("TomorrowGift"));
        co_return;
    }
}

// The facade's pick for the countdown; an expired pick ends the countdown at once.
Ref<ZevConditionGiftResp> MinConditionGift()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, nullptr);
    return ZevMinConditionGift(*facade);
}

UIManager::Pars OneMainCityTimers(Variant value)
{
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(std::move(value));
    return pars;
}

// dynamic_cast gives null both for a null pointer and for an object of another type, so either
// case uses the fallback.
Handle<GameObject> TimerSender(const Variant& sender, GameObject& fallback)
{
    if (auto* object = dynamic_cast<GameObject*>(sender.AsHandle().Get()))
        return Handle<GameObject>(*object);
    return Handle<GameObject>(fallback);
}
} // namespace

// The gift bar's rule by button name. The lifetime-card, first-pay, cumulative-login, tomorrow and condition
// gifts have no "shown" check in the facade yet: their buttons keep showing, as does any name not listed.
bool mainZevUIManager::ZevConditionGiftEnableFunc(GameObject& button) const
{
    // Asking has a side effect: the button's effect is started or stopped before the name is
    // looked at, whatever the answer.
    PlayBtnFx(button);
    const std::string& name = button.name;
    const ZevHttpWrapper* facade = Facade();
    const GenSDKHelper* sdk = GenSDKHelper::instance();
    const bool hideActivity = sdk && sdk->HideActivity();
    const bool platformSubmit = sdk && sdk->IsPlatformSubmit();
    if (name == "GoalTask")
        return facade && facade->PlayerFields().ZevShowGoalTask && !hideActivity;
    if (name == "buyGiftBtn" || name == "qianggou")
        return facade && facade->PlayerFields().showBuyGift;
    if (name == "LifeTimeCardgift")
        return facade && ShowLifeTimeCardGift(*facade);
    if (name == "FirstPaygift")
        return facade && ZevShowFirstPayGift(*facade);
    if (name == "LeiJiLoginGift")
        return sysInfo && sysInfo->showLeiJiLogin && facade && ZevShowLeiJiLoginGift(*facade) && !platformSubmit;
    if (name == "TomorrowGift")
        return facade && ZevTomarrowGiftHint(*facade);
    if (name == "ConditionGift")
        return ZevHasConditionGiftHint() && !platformSubmit;
    if (name == "CreateRoleReward")
    {
        // Taken from the cache and not from createRoleRewardinfo, so the answer does not depend on
        // BindCreateRoleGift having run.
        const Ref<CreateRoleRewardResp> gift = CreateRoleGift();
        return gift && !gift->allRecieved && !platformSubmit;
    }
    return true;
}

// Pads to two digits and leaves longer numbers whole: 7 gives 07, 100 gives 100. The argument must
// not be negative, as -5 would become 0-5.
std::string mainZevUIManager::ZevCompleteZero(int64_t num)
{
    return (num < 10 ? "0" : "") + std::to_string(num);
}

// Hours are not folded into days, and part of a second is cut off. For 307999 ms total is 307, so
// 307 / 3600 = 0 hours, 307 % 3600 / 60 = 5 minutes and 307 % 60 = 7 seconds give 00:05:07. Zero
// and negative input give 00:00:00.
std::string mainZevUIManager::CountdownText(int64_t milliseconds)
{
    const int64_t total = milliseconds > 0 ? milliseconds / MsPerSecond : 0;
    return ZevCompleteZero(total / SecondsPerHour) + ":" + ZevCompleteZero(total % SecondsPerHour / 60) + ":" +
           ZevCompleteZero(total % 60);
}

void mainZevUIManager::StartEventTimers()
{
    StartRoutine("MoWangFight", MoWangFight(Handle<mainZevUIManager>(*this)));
    StartRoutine("LimitBossTime", LimitBossTime(Handle<mainZevUIManager>(*this)));
    const GenSDKHelper* sdk = GenSDKHelper::instance();
    if (!sdk || !sdk->HideActivity())
        StartRoutine("ShowSecretStore", ShowSecretStore(Handle<mainZevUIManager>(*this)));
}

// The old countdown is stopped before conditionGiftResp changes, since it reads that field.
// Without a tomorrow gift its countdown stays stopped and its label keeps the last text.
void mainZevUIManager::RestartGiftTimers()
{
    StopRoutine("ShowConditionGiftsTime");
    conditionGiftResp = MinConditionGift();
    StartRoutine("ShowConditionGiftsTime", ShowConditionGiftsTime(Handle<mainZevUIManager>(*this)));
    StopRoutine("ShowTomorrowGiftsTime");
    if (const Ref<ZevConditionGiftResp> tomorrow = ZevGetTomarrowGift())
        StartRoutine("ShowTomorrowGiftsTime", ShowTomorrowGiftsTime(Handle<mainZevUIManager>(*this), tomorrow));
}

// Stores the reply before the early return, since OnCreateRoleRewardZevClick reads the field even
// if nothing was drawn. CreateRoleGiftTime calls back into this method at zero; with the same
// reply cached that takes the ready branch and starts no new countdown.
void mainZevUIManager::BindCreateRoleGift()
{
    StopRoutine("CreateRoleGiftTime");
    createRoleRewardinfo = CreateRoleGift();
    if (!createRoleRewardinfo || !ShownInHierarchy(createRoleRewardeObj) || createRoleRewardinfo->allRecieved)
        return;
    if (createRoleRewardinfo->nextTime <= 0)
    {
        SetText(giftLeaveTime, kit::Loc("CreateRolegift"));
        if (createRoleGiftHint)
            createRoleGiftHint->SetActive(true);
        return;
    }
    StartRoutine("CreateRoleGiftTime", CreateRoleGiftTime(Handle<mainZevUIManager>(*this)));
    if (createRoleGiftHint)
        createRoleGiftHint->SetActive(false);
}

void mainZevUIManager::UpdateCreateRoleRewardInfo()
{
    BindCreateRoleGift();
    ZevUpdatePlayer();
}

void mainZevUIManager::OnCreateRoleRewardZevClick(const Variant& sender)
{
    if (!createRoleRewardinfo || createRoleRewardinfo->allRecieved)
    {
        kit::Toast("createRoleRewardreceived");
        return;
    }
    // The callback is bound weakly because the opened window may outlive this one.
    const auto refresh = Weak(*this, &mainZevUIManager::UpdateCreateRoleRewardInfo);
    ZevShowWindow(TimerSender(sender, gameObject()), Text("ui_win_CreateRoleReward"),
                  OneMainCityTimers(ActionPar(refresh)), false, nullptr);
}

void mainZevUIManager::OnConditionGiftZevClick(const Variant&)
{
    ZevChangeWindow(Handle<GameObject>(gameObject()), Text("ui_win_conditiongift"), Pars(), true, nullptr);
}

void mainZevUIManager::OnTomorrowGiftZevClick(const Variant&)
{
    const Ref<ZevConditionGiftResp> gift = ZevGetTomarrowGift();
    if (!gift)
    {
        kit::Toast("TomorrowGift_notOpen");
        return;
    }
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_TomorrowGift"),
                  OneMainCityTimers(Variant::Shared(gift)), true, nullptr);
}

// This getter and the six after it differ just in the flag they read; without a facade they report
// false.
bool mainZevUIManager::ZevPlayerLevelGiftIsTrigger()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    return facade->PlayerFields().ZevPlayerLevelGiftTrigger;
}

bool mainZevUIManager::ZevAdvanceGiftIsTrigger()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    return facade->PlayerFields().ZevAdvanceGiftTrigger;
}

bool mainZevUIManager::ZevBuyTenGiftIsTrigger()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    return facade->PlayerFields().ZevBuyTenGiftTrigger;
}

bool mainZevUIManager::ZevHorseLevelGiftIsTrigger()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    return facade->PlayerFields().ZevHorseLevelGiftTrigger;
}

bool mainZevUIManager::ZevHuntSoulLevelGiftIsTrigger()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    return facade->PlayerFields().ZevHuntSoulLevelGiftTrigger;
}

bool mainZevUIManager::ZevSwornGiftIsTrigger()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    return facade->PlayerFields().ZevSwornGiftTrigger;
}

bool mainZevUIManager::ZevEquipBookGiftIsTrigger()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    return facade->PlayerFields().ZevEquipBookGiftTrigger;
}
} // namespace zev
