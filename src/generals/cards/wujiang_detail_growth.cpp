// The growth side of the general detail window: red dots and locks, button looks, levelling with potions,
// the star-up entry and the refresh after a change, with its count-up and success display.
#include "api/generals/formation_api.h"
#include "api/generals/generals_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/anim/my_tween.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "generals/cards/wu_jiang_detail_wu_jiang_list.h"
#include "generals/cards/wujiang_detail_checks.h"
#include "generals/cards/wujiang_detail_hooks.h"
#include "generals/cards/wujiangdetail_zev_ui_manager.h"
#include "generals/cards/yao_shui_prop_list.h"
#include "generals/cards/zev_destiny_helper.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/wujiang.h"
#include "resources/object_cache.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/sound_hooks.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/widget_setters.h"

#include <algorithm>

namespace zev
{
namespace
{
using WujiangDetailWindow = wujiangdetailZevUIManager;

using kit::Facade;

// Reads the object's own flag only, so an object under a hidden parent still counts as shown. A
// handle with no object counts as hidden.
bool IsGrowthShown(const Handle<GameObject>& object)
{
    const GameObject* o = object.Get();
    return o && o->activeSelf();
}

// The rules, the unlock checks and the player's level that the growth buttons show, once the facade has them.
template <class F> void WithGrowthUnlocks(F show)
{
    // Until both the rules and the player info have arrived, show is not called and the buttons
    // keep their present state. It runs before this function returns, so callers may capture by
    // reference or this.
    const ZevHttpWrapper* facade = Facade();
    const ZevSysInfo* rules = facade ? facade->ZevSysInfo().get() : nullptr;
    if (!rules || !facade->ZevPlayerInfo())
        return;
    show(*rules, WuJiangDetailChecks(facade->WuJiangSource()), facade->ZevPlayerInfo()->Level);
}

// Every sprite under the button tinted, and its press-scale behaviour switched.
void TintButton(GameObject& button, bool enable)
{
    // The locked tint is half grey at full opacity. Nothing here blocks the click itself, which is
    // why ClickLevelup checks the unlock again through Refuse.
    const ui::Color tint = enable ? ui::Color::White() : ui::Color(0.5f, 0.5f, 0.5f, 1);
    for (ui::Sprite* sprite : button.GetComponentsInChildren<ui::Sprite>(true))
        sprite->color = tint;
    for (ui::PressScale* scale : button.GetComponentsInChildren<ui::PressScale>(true))
        scale->SetEnabled(enable);
}

// An object without a panel, or a handle with no object, is left alone.
void SetGrowthPanelDepth(const Handle<GameObject>& object, int32_t depth)
{
    if (GameObject* o = object.Get())
        if (auto* panel = o->GetComponent<ui::Panel>())
            panel->depth = depth;
}
} // namespace

// True means the caller must stop. The level is tested before the stage, so a player who lacks
// both sees only the level message. Meeting a requirement exactly is enough: level 30 passes a
// rule of 30, while level 29 gets a toast naming 30. Missing player info also refuses, without a
// toast.
bool WujiangDetailWindow::Refuse(int32_t level, int32_t stageId, const char* levelKey, const char* stageKey) const
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, true);
    if (!facade->ZevPlayerInfo())
        return true;
    if (facade->ZevPlayerInfo()->Level < level)
    {
        kit::ToastText(kit::LocFormat(levelKey, level));
        return true;
    }
    if (facade->CurrentLevelId() < stageId)
    {
        // The player is shown the stage's title, not its id.
        kit::ToastText(kit::LocFormat(stageKey, ZevCheckStatusHelper::ZevLevelTitle(stageId)));
        return true;
    }
    return false;
}

// Sets the red dots and locks from the general, the rules and the held items. If the detail, the
// rules or the init reply is missing it returns at once, and the marks keep their last state.
void WujiangDetailWindow::ZevLoadHint(const Ref<ZevWuJiang>& detail)
{
    const ZevHttpWrapper* facade = Facade();
    const ZevSysInfo* rules = facade ? facade->ZevSysInfo().get() : nullptr;
    if (!detail || !rules || !initResp)
        return;
    const WuJiangDetailChecks checks(facade->WuJiangSource());
    const ZevWuJiang& w = *detail;
    // Kept in a variable because two marks show the same answer, wuJiangLevelupHint and
    // levelupHit.
    const bool canLevelup = checks.CanLevelupWuJiang(w, initResp->yaoshuis);
    SetActive(wuJiangLevelupHint, canLevelup);
    SetActive(weaponBreakupHint, checks.EquipHint(w));
    SetActive(skillLevelupHint, checks.SkillHint(w));
    SetActive(fightSoulHint, checks.CanEatFightSoul(w));
    SetActive(horseHit, checks.HorseHint(w));
    SetActive(bookHit, checks.BookCanResearch(w));
    SetActive(ExclusiveForgeHit, checks.CanExclusiveWeapon(w, exclusiveWeaponsResp.get()));
    SetActive(levelupHit, canLevelup);
    // One dot covers both star-up and awakening, so either being possible lights it.
    SetActive(startupHit, checks.CanStarupWuJiang(w) || checks.CanAwakeWuJiang(w));
    SetActive(killHit, checks.CanKillLevelUp(w, ZevgetWuJiangKillYaoShuiItems(*facade)));
    SetActive(destinyHit, checks.CanDestinyLevelUp(ZevDestinyHelper::ZevGetDestinies(w.name, true)));
    // Follows the unlock alone; unlike the upgrade dots above, it does not ask whether anything
    // can be improved.
    SetActive(magicWeaponHit, checks.Unlocked(rules->unLockMagicWeaponLevel, rules->unLockMagicWeaponLevelId));
    // The lock objects are the reverse of an unlock check: visible until the level and stage are
    // reached. The button set last works the other way round and appears once unlocked.
    SetActive(starUpLockObj, !checks.Unlocked(rules->starupLevel, rules->starupLevelId));
    SetActive(killLockObj, !checks.Unlocked(rules->unlockKillLevel, rules->unlockKillLevelId));
    SetActive(descendantBtn, checks.Unlocked(rules->unlockSwornLevel, rules->unlockSwornLevelId));
}

void WujiangDetailWindow::ZevLoadBtn(const Handle<GameObject>& btn, bool isEnable)
{
    if (GameObject* button = btn.Get())
        TintButton(*button, isEnable);
}

// Changes only how the buttons look, from the player's unlocks and not from the general. Whether a
// button is visible at all is decided in ZevLoadIsHideBtn.
void WujiangDetailWindow::ZevLoadBtns(const Ref<ZevWuJiang>&)
{
    WithGrowthUnlocks(
        [this](const ZevSysInfo& rules, const WuJiangDetailChecks& checks, int32_t level)
        {
            ZevLoadBtn(levelupBtn, checks.Unlocked(rules.levelupLevel, rules.levelupLevelId));
            ZevLoadBtn(starupBtn, checks.Unlocked(rules.starupLevel, rules.starupLevelId));
            ZevLoadBtn(breakupBtn, checks.Unlocked(rules.equipupLevel, rules.equipupLevelId));
            ZevLoadBtn(skillBtn, checks.Unlocked(rules.skillupLevel, rules.skillupLevelId));
            ZevLoadBtn(fightSoulBtn, checks.Unlocked(rules.unlockFightSoulLevel, rules.unlockFightSoulLevelId));
            ZevLoadBtn(horseBtn, checks.Unlocked(rules.unlockHorseLevel, rules.unlockHorseLevelId));
            // The book and forge buttons depend on the player's level alone, while the others also
            // need a stage.
            ZevLoadBtn(bookBtn, level >= rules.unlockBookTechLevel);
            ZevLoadBtn(exclusiveForgeBtn, level >= rules.unlockExclusiveForgeLevel);
            ZevLoadBtn(magicWeaponBtn, checks.Unlocked(rules.unLockMagicWeaponLevel, rules.unLockMagicWeaponLevelId));
        });
}

// Works as a toggle: a click while the potion panel is open closes it. Refuse has already told the
// player why when the feature is locked.
void WujiangDetailWindow::ClickLevelup()
{
    const ZevHttpWrapper* facade = Facade();
    const ZevSysInfo* rules = facade ? facade->ZevSysInfo().get() : nullptr;
    if (!rules || Refuse(rules->levelupLevel, rules->levelupLevelId, "levelupUnlock", "levelupUnlockLevelId"))
        return;
    SetActive(jingyanWindow, !IsGrowthShown(jingyanWindow));
    // This follows the toggle because ZevLoadYaoShui skips a list that is not active in the
    // hierarchy.
    ZevLoadYaoShui(initResp);
}

void WujiangDetailWindow::OnLevelupZevClick(const Variant&)
{
    // The attribute panel closes before the unlock check in ClickLevelup, so it closes even when
    // levelling is refused.
    if (IsGrowthShown(wujiangAttributeDetail))
        SetActive(wujiangAttributeDetail, false);
    ClickLevelup();
}

void WujiangDetailWindow::ZevLoadYaoShui(const Ref<ZevWuJiangInitResp>& resp)
{
    YaoShuiPropList* list = yaoshuiList.Get();
    // Unlike IsGrowthShown this asks about the whole parent chain, so a list inside a hidden panel
    // is not filled.
    if (!list || !resp || !list->gameObject().activeInHierarchy())
        return;
    list->UpdateList(resp->yaoshuis, 0, false);
    if (IsGrowthShown(jingyanWindow))
        list->Reposition();
}

// The holding is checked by the potion's name, while the request uses its id. A click on a potion
// that is not held does nothing and shows no message.
void WujiangDetailWindow::OnYaoShuiZevClick(const Ref<ZevYaoShuiItem>& item)
{
    const ZevHttpWrapper* facade = Facade();
    if (!item || !facade)
        return;
    if (WuJiangDetailChecks(facade->WuJiangSource()).IsHeld(item->name))
        ZevLevelUp(item->id);
}

// Spends one potion of the given id on the current general. LevelupRefusal checks the held potions
// and the player's and general's levels first; an empty result lets the request go out, and
// anything else is toasted instead. The reply is handled in OnLevelupReply.
void WujiangDetailWindow::ZevLevelUp(int32_t yaoshuiID)
{
    ZevHttpWrapper* facade = Facade();
    const ZevWuJiang* wuJiang = Current();
    ZEV_FAIL_NULL(facade);
    if (!wuJiang || !wuJiang->detail || !facade->ZevSysInfo() || !facade->ZevPlayerInfo())
        return;
    const WuJiangDetailChecks checks(facade->WuJiangSource());
    const std::string refusal =
        LevelupRefusal(LevelupPath::Single, checks.HeldYaoShui(initResp->yaoshuis) != nullptr,
                       facade->ZevPlayerInfo()->Level, wuJiang->detail->level, facade->ZevSysInfo()->maxWuJiangLevel);
    if (!refusal.empty())
    {
        kit::Toast(refusal);
        return;
    }
    // The potion id travels with the callback because the reply brings only a status, and
    // OnLevelupReply needs the id for the item report. A reply that arrives after the window is
    // gone is dropped.
    ZevWuJiangLevelup(*facade, wuJiang->name, wuJiang->detail->level, yaoshuiID,
                      WhileAlive(*this, [this, yaoshuiID](int32_t status) { OnLevelupReply(status, true, yaoshuiID); }),
                      nullptr);
}

// Status 1 starts the success display and status 0 only shows a toast, but both go on to report
// the potion and refresh the window. Other statuses stop after their toast, so nothing is reported
// or refreshed.
void WujiangDetailWindow::OnLevelupReply(int32_t status, bool, int32_t yaoshuiID)
{
    if (status == 1)
        StartRoutine("ShowLevelUpSuccess", ShowLevelUpSuccess(Handle<WujiangDetailWindow>(*this)));
    else
        kit::Toast(LevelupStatusKey(status));
    if (status != 0 && status != 1)
        return;
    if (const ZevHttpWrapper* facade = Facade(); facade && facade->ZevPlayerInfo())
    {
        const ZevPlayerInfo& player = *facade->ZevPlayerInfo();
        // One potion is reported per reply, under a key built from its id: id 3 gives
        // "JingYanYaoShui_3".
        WuJiangDetailHooks::useItem(facade->ZevServerDbName(), facade->ZevServerName(), player.playerId,
                                    player.nickName, Text(""), Text("JingYanYaoShui_" + std::to_string(yaoshuiID)),
                                    Text(""), 1);
    }
    ZevPropUpdate();
    if (UI3DFX* effect = uiFx.Get())
        effect->Play();
    AfterLevelupList();
}

// Last step of both levelling replies, after ZevPropUpdate has refreshed the values.
void WujiangDetailWindow::AfterLevelupList()
{
    if (YaoShuiPropList* list = yaoshuiList.Get())
        list->Reposition();
}

// Opens the drop guide for a potion, handing over the item, a callback and the general's name.
void WujiangDetailWindow::ZevZevOnYaoShuiAdd(const Ref<ZevYaoShuiItem>& item)
{
    const ZevWuJiang* wuJiang = Current();
    if (!item || !wuJiang)
        return;
    Pars pars = Pars::New();
    pars.Add(Variant(item->name.str()));
    pars.Add(Variant(0));
    // Bound weakly because the guide may call back after this window has been destroyed.
    pars.Add(ActionPar(Weak(*this, &WujiangDetailWindow::ZevPropUpdate)));
    pars.Add(Variant(wuJiang->name.str()));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_dropguide"), pars, true, nullptr);
}

// Opens the same guide with the parameters in the same order as ZevZevOnYaoShuiAdd, but also turns
// away items without a name and passes UpdateValue as the callback.
void WujiangDetailWindow::OnAddZevClick(const Ref<ZevYaoShuiItem>& yaoshuiItem)
{
    const ZevWuJiang* wuJiang = Current();
    if (!yaoshuiItem || yaoshuiItem->name.IsNullOrEmpty() || !wuJiang)
        return;
    Pars pars = Pars::New();
    pars.Add(Variant(yaoshuiItem->name.str()));
    pars.Add(Variant(0));
    pars.Add(ActionPar(UpdateValue));
    pars.Add(Variant(wuJiang->name.str()));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_dropguide"), pars, true, nullptr);
}

// Decides which buttons exist for the player at all; ZevLoadBtns then tints them.
void WujiangDetailWindow::ZevLoadIsHideBtn()
{
    WithGrowthUnlocks(
        [this](const ZevSysInfo& rules, const WuJiangDetailChecks& checks, int32_t level)
        {
            SetActive(horseBtn, checks.Unlocked(rules.unlockHorseLevel, rules.unlockHorseLevelId));
            // A rule below 1 keeps the book button hidden at any level. With a rule of 0, level 50
            // passes the first test but not the second.
            SetActive(bookBtn, level >= rules.unlockBookTechLevel && rules.unlockBookTechLevel >= 1);
            // Only the level counts here, while ZevLoadBtns also asks for the stage, so this
            // button can be visible but still grey.
            SetActive(fightSoulBtn, level >= rules.unlockFightSoulLevel);
            SetActive(exclusiveForgeBtn, level >= rules.unlockExclusiveForgeLevel);
            SetActive(startUpbtn, checks.Unlocked(rules.starupLevel, rules.starupLevelId));
            SetActive(killBtn, checks.Unlocked(rules.unlockKillLevel, rules.unlockKillLevelId));
        });
}

// Plays two effects on the model: one chosen by the general's name and star count at once, and the
// common star-up effect after its assets have loaded.
void WujiangDetailWindow::ZevAfterStarUp()
{
    // Static constants can be used inside the callbacks below without being captured, and they are
    // still there when loading ends after this function has returned.
    static constexpr const char* StarFx = "fx_person_tongyong_sxjj";
    static constexpr const char* StarSound = "sound_gongxi_shengxing";
    const ZevWuJiang* wuJiang = Current();
    ZevUI3DHelper* helper = ZevUI3DHelper::instance();
    if (helper && wuJiang && wuJiang->detail)
        if (GameObject* model = obj.Get())
            helper->ShowWuJiangFx(model, wuJiang->name, wuJiang->detail->star);
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
        return;
    // The sound plays even when the window closed while the assets loaded; the effect needs its model.
    auto fx = WhileAlive(*this,
                         [this]
                         {
                             // The helper and the model are looked up again here, since either may
                             // have changed or gone during loading.
                             ZevUI3DHelper* h = ZevUI3DHelper::instance();
                             if (obj && h)
                                 h->PlayLocal(Text(StarFx), obj->transform());
                         });
    cache->CacheAssets(false, ZevgroupName().str(), nullptr,
                       [fx]
                       {
                           SoundHooks::playUISound(Text(StarSound));
                           fx();
                       },
                       {StarFx, StarSound});
}

// Levels with several potions at once: true asks for automatic levelling, false for a single
// level. Only the general's name is sent, not a potion id or the current level as ZevLevelUp does.
void WujiangDetailWindow::ZevWujiangLevelUP(bool isAuto)
{
    ZevHttpWrapper* facade = Facade();
    const ZevWuJiang* wuJiang = Current();
    ZEV_FAIL_NULL(facade);
    if (!wuJiang || !wuJiang->detail || !facade->ZevSysInfo() || !facade->ZevPlayerInfo())
        return;
    const WuJiangDetailChecks checks(facade->WuJiangSource());
    // The path selects which refusal rules apply, so it must match the request sent below.
    const std::string refusal = LevelupRefusal(
        isAuto ? LevelupPath::Auto : LevelupPath::OneLevel, checks.HeldYaoShui(initResp->yaoshuis) != nullptr,
        facade->ZevPlayerInfo()->Level, wuJiang->detail->level, facade->ZevSysInfo()->maxWuJiangLevel);
    if (!refusal.empty())
    {
        kit::Toast(refusal);
        return;
    }
    auto onStatus = Weak(*this, &WujiangDetailWindow::OnLevelupManyReply);
    if (isAuto)
        ZevWuJiangAutoLevelup(*facade, wuJiang->name, onStatus, nullptr);
    else
        ZevWuJiangLevelupOnce(*facade, wuJiang->name, onStatus, nullptr);
}

// Unlike OnLevelupReply, a failing status returns before anything is refreshed, and no item use is
// reported because the reply names no potion. Status 1 shows the success display, and 0 only a
// toast.
void WujiangDetailWindow::OnLevelupManyReply(int32_t status)
{
    if (status != 0 && status != 1)
    {
        kit::Toast(LevelupStatusKey(status));
        return;
    }
    ZevPropUpdate();
    if (UI3DFX* effect = uiFx.Get())
        effect->Play();
    if (status == 1)
        StartRoutine("ShowLevelUpSuccess", ShowLevelUpSuccess(Handle<WujiangDetailWindow>(*this)));
    else
        kit::Toast(LevelupStatusKey(0));
    AfterLevelupList();
}

void WujiangDetailWindow::OnLevelUpOneBtnZevClick(const Variant&)
{
    ZevWujiangLevelUP(false);
}

void WujiangDetailWindow::OnautoLevelUpBtnZevClick(const Variant&)
{
    ZevWujiangLevelUP(true);
}

// Star-up (the page opens with the other pages, wujiang_detail_actions.cpp).

void WujiangDetailWindow::OnStarupZevClick(const Variant&)
{
    ZevStarup();
}

// Common refresh after a change to the general, also used as the drop guide's callback. It updates
// this window, then the list, the main city and the generals in the battle formation.
void WujiangDetailWindow::ZevPropUpdate()
{
    canShowCloth = true;
    // Goes before the detail values are reloaded, so the power is compared with oldFightVal as it
    // stood before the reload.
    ZevShowFightAdd();
    if (initResp && initResp->detail)
        ZevLoadDetailValue(initResp->detail);
    if (WuJiangDetailWuJiangList* list = wuJiangList.Get())
        list->RebindVisible();
    const ZevHttpWrapper* facade = Facade();
    if (Current())
        WuJiangDetailHooks::refreshMainWuJiang(Current()->name);
    if (facade && BattleFormation(*facade))
        for (const Text& name : BattleFormation(*facade)->wuJiangs)
            if (!name.IsNullOrEmpty())
                ZevUpdateWuJiangInfo(name);
}

void WujiangDetailWindow::ZevShowFightAdd()
{
    const ZevHttpWrapper* facade = Facade();
    const ZevWuJiang* wuJiang = Current();
    ZEV_FAIL_NULL(facade);
    if (!wuJiang)
        return;
    const int64_t fight = wuJiang->GetFight(facade->WuJiangSource());
    // A drop in power starts the display as well as a rise; only an unchanged value shows nothing.
    if (fight != oldFightVal)
        StartRoutine("FightAdd", FightAdd(Handle<WujiangDetailWindow>(*this), fight));
}

void WujiangDetailWindow::ZevPlayWujiangBreakUpFx()
{
    if (WuJiangDetailWuJiangList* list = wuJiangList.Get())
        list->playFx();
}

// Floats the power difference upwards for one second while the power label counts to its new
// value. The routine works through a handle and tests it again after each wait, because the window
// can be destroyed between frames.
Routine WujiangDetailWindow::FightAdd(Handle<WujiangDetailWindow> self, int64_t finalVal)
{
    if (!self)
        co_return;
    const int64_t start = self->oldFightVal;
    const int64_t addVal = finalVal - start;
    SetGrowthPanelDepth(self->fightAddPanel, self->depth + 21);
    SetActive(self->fightAddPanel, true);
    // Only the plus sign is added by hand, as a negative number brings its own minus: 1000 to 1500
    // reads "+500", and 1500 to 1000 reads "-500".
    if (ui::Label* label = self->fightAdd.Get())
        label->SetText((finalVal >= start ? "+" : "") + std::to_string(addVal));
    const float startTime = Time::realTime();
    while (self && Time::realTime() - startTime < 1.0f)
    {
        const float t = Time::realTime() - startTime;
        // Moves the panel from height 0 towards 80, with the overshoot usual for this kind of
        // easing.
        if (GameObject* panel = self->fightAddPanel.Get())
            panel->transform().SetLocalPosition(Vector3{0, LocalUtils::Animations::MyTween::EaseOutBack(0, 80, t), 0});
        // Rising from 1000 to 1500, the label reads about 1250 after half a second. When the power
        // falls, the lower bound holds the label at the old value until the end, where it jumps to
        // the new one.
        const float x =
            std::max(static_cast<float>(start),
                     static_cast<float>(start) + static_cast<float>(finalVal - start) * std::clamp(t, 0.0f, 1.0f));
        if (ui::Label* label = self->detail_fight.Get())
            label->SetText(std::to_string(static_cast<int64_t>(x)));
        co_await NextFrame();
    }
    if (!self)
        co_return;
    SetActive(self->fightAddPanel, false);
    // Written from the integer because the loop can stop short of the end, and a float cannot hold
    // every whole number above 16777216.
    if (ui::Label* label = self->detail_fight.Get())
        label->SetText(std::to_string(finalVal));
}

// Pops the success sign up for half a second, requests the level-up effect, then keeps the sign
// for another half second before hiding it. Loading the effect is not waited for, so it may appear
// later than the sign.
Routine WujiangDetailWindow::ShowLevelUpSuccess(Handle<WujiangDetailWindow> self)
{
    if (!self)
        co_return;
    SoundHooks::playUISound(Text("music_succeed"));
    SetActive(self->success, true);
    float startTime = Time::realTime();
    while (self && self->success && Time::realTime() - startTime < 0.5f)
    {
        // Doubling the elapsed time maps the half second onto the easing's 0 to 1 range: 0.25 s
        // gives 0.5. The sign grows from 0.1 towards 1.2.
        const float s = LocalUtils::Animations::MyTween::EaseOutBack(0.1f, 1.2f, (Time::realTime() - startTime) * 2);
        self->success->transform().SetLocalScale(Vector3{s, s, s});
        co_await NextFrame();
    }
    if (!self)
        co_return;
    // The last frame rarely lands on the exact end of the easing, so the final size is set here.
    // The sign is looked up again because the loop also ends when it has gone.
    if (GameObject* shown = self->success.Get())
        shown->transform().SetLocalScale(Vector3{1.2f, 1.2f, 1.2f});
    static constexpr const char* LevelupFx = "fx_person_tongyong_jinjie";
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, self->ZevgroupName().str(), nullptr,
                           [self]
                           {
                               ZevUI3DHelper* helper = ZevUI3DHelper::instance();
                               // Loading can finish after the window or its model is gone, so the
                               // captured handle is tested at that moment.
                               if (self && self->obj && helper)
                                   helper->PlayLocal(Text(LevelupFx), self->obj->transform());
                           },
                           {LevelupFx});
    startTime = Time::realTime();
    while (self && Time::realTime() - startTime < 0.5f)
        co_await NextFrame();
    if (self)
        SetActive(self->success, false);
}
} // namespace zev
