/*
 * Runs the campaign-style battle screen on top of the shared battle base: boss bar, combo counter,
 * auto-release button, opening story and the choice of end window. ZevDoInitShow reads the flags
 * and lets Zevinit set up the controls once the base has finished; messages then drive the rest
 * while the window is active. Per-frame routines animate the boss bar and the combo, and they hold
 * a handle to the window instead of a pointer because it may go away between frames. ZevBattleEnd
 * finally picks the result screen from the type of the request that started the battle.
 */
#include "battle/view/screens/battle_zev_ui_manager.h"

#include "battle/combat/battle_end_info.h"
#include "battle/level/level_behaviour.h"
#include "battle/skills/soldier_main_skill.h"
#include "battle/stage/battle_camera.h"
#include "battle/units/soldier.h"
#include "battle/view/screens/battle_recycle.h"
#include "battle/view/screens/battle_screen_hooks.h"
#include "boot/gen_sdk_helper.h"
#include "core/debuger.h"
#include "core/format.h"
#include "core/global_delegate.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/util/utils.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/nation_war_conquest.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/popups/zev_float_view.h"
#include "ui/popups/zev_rule_dialog_view.h"
#include "ui/widget_setters.h"

#include <algorithm>
#include <string>
#include <utility>

namespace zev
{
namespace
{
// Null when the handle no longer resolves to a unit, so the callers test the result before using
// it.
Soldier* BattleUnitOf(const Variant& value)
{
    return value.AsHandle<Soldier>().Get();
}

template <class T> bool IsABattleArg(const Variant& value)
{
    return value.AsShared<T>() != nullptr;
}

bool WorldBoss(LevelMode mode)
{
    return mode == LevelMode::PVE_WORLDBOSS || mode == LevelMode::PVE_LIMIT_WORLDBOSS;
}

// Without a level the mode is None, which matches neither the world boss modes nor PVE_DEF.
LevelMode CurrentMode()
{
    const LevelBehaviour* level = LevelBehaviour::instance();
    return level ? level->GameMode() : LevelMode::None;
}
} // namespace

// The star count is kept in static state outside the window, so it does not depend on one instance
// of this screen.
int32_t battleZevUIManager::star()
{
    return BattleScreenStatics::star;
}

void battleZevUIManager::SetStar(int32_t value)
{
    BattleScreenStatics::star = value;
}

Text battleZevUIManager::XiaoGuanKey(int32_t daguanID, int32_t xiaoguanID)
{
    return ZevPVEHelper::GetXiaoGuanKey(daguanID, xiaoguanID);
}

Text battleZevUIManager::LieZhuanKey(const Text& general, int32_t stage)
{
    return ZevPVEHelper::GetLieZhuanKey(general, stage);
}

void battleZevUIManager::ZevInitOther()
{
    currentBattleType = ZevBattleType::Pve; // before the base: the strategist rows take the campaign places
    BattleBaseZevUIManager::ZevInitOther();
    hideTopWindow = true;
    // The numbers are slots in the window's widget lists, so changing one binds the field to
    // another widget.
    bossName = LabelAt(1);
    comboCountLabel = LabelAt(2);
    autoLabel = LabelAt(3);
    autoReleaseTex = SpriteAt(2);
    bossNuqi = SpriteAt(3);
    bossXue = SpriteAt(4);
    bossIcon = SpriteAt(5);
    ComboFront = SpriteAt(6);
    backIcon = SpriteAt(7);
    autoReleasebg = SpriteAt(8);
    boss = ObjectAt(1);
    comboRoot = ObjectAt(2);
    autoReleaseBtn = ObjectAt(3);
    killObj = ObjectAt(4);
    canRealeaseFx = FxAt(2);
    killFx = FxAt(3);
    killAddFx = FxAt(4);
}

void battleZevUIManager::ZevDoActive()
{
    BattleBaseZevUIManager::ZevDoActive();
    // The flag keeps a second activation from subscribing twice. Notify_ShowCombo is left out here
    // because Zevinit subscribes to it later, after resetting the counter.
    if (auto* bus = MsgCenter::instance(); bus && !modeSubscribed)
    {
        modeSubscribed = true;
        bus->Subscribe(MsgDef::Notify_PVEStart, MsgAction(*this, &battleZevUIManager::ZevDoPVEStart));
        bus->Subscribe(MsgDef::Notify_Boss, MsgAction(*this, &battleZevUIManager::ZevOnBossCome));
        bus->Subscribe(MsgDef::Notify_EndCombo, MsgAction(*this, &battleZevUIManager::ZevComboEnd));
    }
}

void battleZevUIManager::ZevDeActive()
{
    BattleBaseZevUIManager::ZevDeActive();
    if (auto* bus = MsgCenter::instance(); bus && modeSubscribed)
    {
        modeSubscribed = false;
        bus->Unsubscribe(MsgDef::Notify_PVEStart, MsgAction(*this, &battleZevUIManager::ZevDoPVEStart));
        bus->Unsubscribe(MsgDef::Notify_Boss, MsgAction(*this, &battleZevUIManager::ZevOnBossCome));
        bus->Unsubscribe(MsgDef::Notify_EndCombo, MsgAction(*this, &battleZevUIManager::ZevComboEnd));
    }
    // Does nothing if ZevComboEnd has already dropped the subscription.
    SubscribeCombo(false);
}

// Acts only on a change of state, so the callers may repeat a call in either direction without
// doubling or losing a subscription.
void battleZevUIManager::SubscribeCombo(bool on)
{
    auto* bus = MsgCenter::instance();
    if (!bus || on == comboSubscribed)
        return;
    comboSubscribed = on;
    const MsgAction action(*this, &battleZevUIManager::ZevSoulArrived);
    on ? bus->Subscribe(MsgDef::Notify_ShowCombo, action) : bus->Unsubscribe(MsgDef::Notify_ShowCombo, action);
}

void battleZevUIManager::ZevDoEnable()
{
    BattleBaseZevUIManager::ZevDoEnable();
    // A boss left from an earlier battle is dropped before new units arrive; ZevAddPerson reads
    // the bar's visibility to decide whether a boss may take it.
    SetActive(boss, false);
    bossSoldier = nullptr;
    ZevResetWiseskillInfo();
}

// The first two parameters are units and level; the third allows auto release and the fourth sets
// showms. When the launcher opens "ui_win_battle" it passes three, so showms then comes from the
// mode and is true for PVE_DEF.
void battleZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    canAutoRelease = pars.Count() > 2 && pars[2].AsBool();
    showms = pars.Count() >= 4 ? pars[3].AsBool() : CurrentMode() == LevelMode::PVE_DEF;
    BattleBaseZevUIManager::ZevDoInitShow(
        pars,
        [onFinished = std::move(onFinished), init = WhileAlive(*this, [this] { Zevinit(); })]
        {
            // The opener's completion runs first and may start the battle or change windows, which
            // is why the setup after it is guarded by WhileAlive.
            if (onFinished)
                onFinished();
            init();
        });
}

void battleZevUIManager::Zevinit()
{
    const LevelBehaviour* level = LevelBehaviour::instance();
    // A special level has no auto release: it is switched off and its button hidden, whatever the
    // stored choice says.
    if (level && level->IsSpecLevel())
    {
        SetAutoRelease(false);
        SetActive(autoReleaseBtn, false);
    }
    else
    {
        SetActive(autoReleaseBtn, true);
        if (canAutoRelease)
        {
            // The stored choice counts only where auto release is allowed; elsewhere it stays off
            // and the preference is left as it is.
            const bool on = LocalPlayerData::GetBool(autoReleaseKey, false);
            SetAutoRelease(on);
            ZevPlayReleaseFx(on);
        }
        else
            SetAutoRelease(false);
    }
    comboCount = 0;
    if (ui::Label* label = comboCountLabel.Get())
        label->SetText("");
    if (ui::Sprite* gauge = ComboFront.Get())
        gauge->SetFillAmount(0);
    SetActive(comboRoot, false);
    // Subscribed last, so that combo messages start counting from the zero set above.
    SubscribeCombo(true);
}

// Base state and button look change together here, so callers need not update the widgets
// themselves.
void battleZevUIManager::SetAutoRelease(bool autoRelease)
{
    BattleBaseZevUIManager::SetAutoRelease(autoRelease);
    ShowAutoReleaseLook(autoRelease, autoLabel.Get(), autoReleasebg.Get(), autoReleaseTex.Get(), autoColor);
}

void battleZevUIManager::ZevPlayReleaseFx(bool autoRelease)
{
    PlayReleaseFx(canRealeaseFx.Get(), autoRelease);
}

void battleZevUIManager::OnautoReleaseZevClick(const Variant&)
{
    // A locked button shows a short notice and changes neither the preference nor the battle.
    if (!canAutoRelease)
    {
        if (ZevFloatView* toast = ZevFloatView::instance())
            toast->ZevShow(Localization::Localize(Text("autoreleasethreestar")), 2, 0.5f);
        return;
    }
    // The new state is the opposite of the stored preference, not of what the button shows; it is
    // saved and applied together so that both agree.
    const bool on = !LocalPlayerData::GetBool(autoReleaseKey, false);
    LocalPlayerData::SetBool(autoReleaseKey, on);
    SetAutoRelease(on);
    ZevPlayReleaseFx(on);
}

// One flag: false for a special level (id 1 or higher), otherwise true if auto release was already
// allowed or at least one star is held.
VariantList battleZevUIManager::ZevLevelLoadedObj() const
{
    const LevelBehaviour* level = LevelBehaviour::instance();
    const bool special = level && level->SpecId() >= 1;
    return {Variant(!special && (canAutoRelease || star() > 0))};
}

// A message without a campaign stage starts the battle at once. A stage first goes through its
// optional rule dialog and its story, and OnPVEStarted starts the battle when the story ends.
void battleZevUIManager::ZevDoPVEStart(const Variant& msg)
{
    BattleCamera* camera = BattleCamera::instance();
    const auto stage = msg.AsShared<ZevStartPVEPB>();
    if (!stage)
    {
        if (camera)
            camera->Open(false);
        if (LevelBehaviour* level = LevelBehaviour::instance())
            level->DoStartBattle();
        return;
    }
    StopRoutine(TimerRoutine); // the timer starts with the battle, after the story
    // The story is looked up by the stage's key with "_START" added; ZevBattleEnd uses the same
    // key with "_END".
    const std::string key = XiaoGuanKey(stage->daguanID, stage->xiaoguanID).str() + "_START";
    if (camera)
        camera->Open(true);
    const GenSDKHelper* sdk = GenSDKHelper::instance();
    // In audit mode both the rule dialog and the story are passed over and the battle starts
    // directly.
    if (sdk && sdk->bInAudit())
    {
        OnPVEStarted();
        return;
    }
    auto story = WhileAlive(*this, [this, key] { ZevShowStartDialog(key); });
    // Stages 4 and 9 of the first daguanID show a rule dialog before the story; the story is
    // passed to it as a callback and does not run here as well.
    if (stage->daguanID == 1 && (stage->xiaoguanID == 9 || stage->xiaoguanID == 4))
        ZevRuleDialogView::ShowRuleDialogView(
            &gameObject(),
            stage->xiaoguanID == 9 ? ZevERuleDialogType::PVE_ShouCheng : ZevERuleDialogType::PVE_GongCheng, story);
    else
        story();
}

void battleZevUIManager::ZevShowStartDialog(const std::string& key)
{
    // Bound weakly, so a window that is destroyed during the story is not called when it ends.
    auto started = Weak(*this, &battleZevUIManager::OnPVEStarted);
    GlobalDelegate::debate(Text(key), {}, started, Text(), false);
}

// The one place where a stage battle starts, reached from the story or straight from audit mode.
// Clearing the camera's wait also lets ShowAuto return true again.
void battleZevUIManager::OnPVEStarted()
{
    ZevStartShowSec();
    if (LevelBehaviour* level = LevelBehaviour::instance())
        level->DoStartBattle();
    if (BattleCamera* camera = BattleCamera::instance())
        camera->SetCamSeqWait(false);
}

void battleZevUIManager::ZevAddPerson(const Variant& msg)
{
    BattleBaseZevUIManager::ZevAddPerson(msg);
    Soldier* unit = BattleUnitOf(msg);
    if (!unit)
        return;
    // A main boss outside the Red camp takes the bar only while it is free, but a door takes it in
    // any case. With a boss on show, a second ordinary boss is ignored, while an enemy main-boss
    // door or a Red door replaces the one shown.
    const bool shown = boss && boss->activeSelf();
    const bool enemyBoss = unit->IsMainBoss() && unit->Camp() != CampType::Red && (!shown || unit->IsDoor());
    const bool ownGate = unit->IsDoor() && unit->Camp() == CampType::Red;
    if (enemyBoss || ownGate)
        ZevOnBoss(*unit);
}

void battleZevUIManager::ZevOnBoss(Soldier& unit)
{
    SetActive(boss, true);
    bossSoldier = Handle<Soldier>(unit);
    if (ui::Sprite* blood = bossXue.Get())
        blood->SetFillAmount(1);
    if (ui::Sprite* rage = bossNuqi.Get())
        rage->SetFillAmount(0);
    // The object's name is the unit's key, both for its title in the actor table and for its icon.
    const Text id(unit.gameObject().name);
    if (ui::Label* label = bossName.Get())
    {
        Text title = ResTableFullNameWrapper::GetItem(Text("actor"), id, Text("title"));
        if (unit.IsDoor())
            title = Text(Format(
                Localization::Localize(Text(unit.Camp() == CampType::Red ? "mydoorName" : "enemydoorName")), {title}));
        label->SetText(title.str());
    }
    ZevAtlasHelper::ZevBindDropSprite(bossIcon.Get(), id, true);
    // A unit without a main skill has no rage to fill and starts no routine. Stopping the old
    // routine first leaves a single one driving the gauge when the boss changes.
    if (!skills::MainSkillName(unit).IsNullOrEmpty())
    {
        StopRoutine("BossNuqi");
        StartRoutine("BossNuqi", BossNuqi(Handle<battleZevUIManager>(*this)));
    }
    StopRoutine("ShowBoss");
    StartRoutine("ShowBoss", ShowBoss(Handle<battleZevUIManager>(*this)));
    // Replaces the full bar set above with the real share, for a unit that arrives already hurt.
    DecreaseBossBlood();
}

void battleZevUIManager::DecreaseBossBlood()
{
    const Soldier* unit = bossSoldier.Get();
    ui::Sprite* blood = bossXue.Get();
    if (!unit || !blood)
        return;
    const int64_t total = unit->TotalLife();
    // Both numbers are converted before dividing, since integer division would give 0 for any hurt
    // unit: 250 of 1000 fills 0.25. A total of 0 gives an empty bar instead of a division by zero.
    blood->SetFillAmount(total != 0 ? static_cast<float>(unit->Hp()) / static_cast<float>(total) : 0);
}

// Keeps the bar up while the boss lives and the window is enabled, then hides it and ends. The
// handle is resolved again after each wait, and the loop ends quietly if the window is gone.
Routine battleZevUIManager::ShowBoss(Handle<battleZevUIManager> self)
{
    if (battleZevUIManager* window = self.Get())
        SetActive(window->boss, true);
    while (battleZevUIManager* window = self.Get())
    {
        if (!Soldier::Alive(window->bossSoldier.Get()) || !window->enabled())
        {
            SetActive(window->boss, false);
            co_return;
        }
        co_await NextFrame();
    }
}

Routine battleZevUIManager::BossNuqi(Handle<battleZevUIManager> self)
{
    while (battleZevUIManager* window = self.Get())
    {
        const Soldier* unit = window->bossSoldier.Get();
        if (!Soldier::Alive(unit) || !window->enabled())
            co_return;
        if (ui::Sprite* rage = window->bossNuqi.Get())
        {
            const float rate = skills::MainSkillReadyRate(*unit);
            // Differences within 0.02 are not drawn, so the sprite is not touched every frame
            // while the rate creeps up.
            if (!LocalUtils::Utils::Equals(rage->fillAmount(), rate, 0.02f))
                rage->SetFillAmount(rate);
        }
        co_await NextFrame();
    }
}

void battleZevUIManager::ZevPersonDead(const Variant& msg)
{
    BattleBaseZevUIManager::ZevPersonDead(msg);
    const Soldier* unit = BattleUnitOf(msg);
    // The first death in the Black camp brings up the combo panel with an empty count. While the
    // panel is visible later deaths leave it alone, so they do not wipe a running combo.
    if (!unit || unit->Camp() != CampType::Black || (comboRoot && comboRoot->activeSelf()))
        return;
    SetActive(comboRoot, true);
    if (ui::Label* label = comboCountLabel.Get())
        label->SetText("");
    if (ui::Sprite* gauge = ComboFront.Get())
        gauge->SetFillAmount(0);
}

void battleZevUIManager::ZevDecreaseBlood(const Variant& msg)
{
    // A hidden window skips the base's handling as well as the boss bar.
    if (!gameObject().activeInHierarchy())
        return;
    BattleBaseZevUIManager::ZevDecreaseBlood(msg);
    const VariantList& values = msg.AsList();
    // The message's first value is the unit that was hit; the bar is recalculated from its current
    // life, not from the damage in the message.
    if (!values.empty() && bossSoldier && BattleUnitOf(values[0]) == bossSoldier.Get())
        DecreaseBossBlood();
}

void battleZevUIManager::ZevOnBossCome(const Variant&)
{
    PlayStart("fx_ui_djlx1_2", "fx_ui_djlx1_1");
}

void battleZevUIManager::ZevSoulArrived(const Variant& msg)
{
    // Counted before the mode is checked, so the number goes on rising in world boss modes, where
    // nothing is displayed.
    ++comboCount;
    ZevShowCombo(msg.AsBool());
}

void battleZevUIManager::ZevShowCombo(bool showFx)
{
    if (WorldBoss(CurrentMode()))
        return;
    SetActive(comboRoot, true);
    if (ui::Label* label = comboCountLabel.Get())
        label->SetText(std::to_string(comboCount));
    // The extra 0.02 makes the first steps visible and the cap stops at a full gauge. If ComboFull
    // were 50, a count of 10 would give 0.2 + 0.02 = 0.22.
    if (ui::Sprite* gauge = ComboFront.Get())
        gauge->SetFillAmount(std::min(static_cast<float>(comboCount) / ComboFull + 0.02f, 1.0f));
    if (UI3DFX* fx = killFx.Get(); fx && comboCount >= ComboFull && !fx->IsPlaying())
        fx->Play();
    if (UI3DFX* fx = killAddFx.Get(); fx && showFx)
    {
        // Leftover children of the effect are destroyed before it plays again. The loop walks a
        // copy of the child list, so destroying objects does not disturb it.
        fx->Stop();
        std::vector<Transform*> children = fx->transform().children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            (*it)->gameObject().world().Destroy((*it)->gameObject());
        fx->Play();
    }
    // A running animation is rewound by moving its start time, so two routines never scale the
    // same label. A new routine is started only while the window is active.
    if (inShowCombo)
        startShowTime = Time::time();
    else if (gameObject().activeInHierarchy())
        StartRoutine("DoShowCombo", DoShowCombo(Handle<battleZevUIManager>(*this)));
}

// Makes the count and its caption swell and settle over ScaleTime. ZevShowCombo may push
// startShowTime forward while this runs, which replays the movement from the beginning.
Routine battleZevUIManager::DoShowCombo(Handle<battleZevUIManager> self)
{
    if (battleZevUIManager* window = self.Get())
    {
        window->inShowCombo = true;
        window->startShowTime = Time::time();
    }
    auto scale = [](const Handle<GameObject>& object, float s)
    {
        if (GameObject* o = object.Get())
            o->transform().SetLocalScale({s, s, s});
    };
    while (battleZevUIManager* window = self.Get())
    {
        const float elapsed = Time::time() - window->startShowTime;
        if (elapsed >= ScaleTime)
            break;
        const float t = std::clamp(elapsed / ScaleTime, 0.0f, 1.0f);
        // Growth takes the first two thirds, but t runs over the whole time. The count goes from
        // 0.6 to about 1.87, then from about 1.83 down to 1.5; the caption goes from 0.6 to about
        // 1.53, then from about 1.33 down to 1.
        const bool rising = elapsed < ScaleTime * 2 / 3;
        const float label = rising ? 0.6f + (2.5f - 0.6f) * t : 2.5f + (1.5f - 2.5f) * t;
        const float caption = rising ? 0.6f + (2.0f - 0.6f) * t : 2.0f + (1.0f - 2.0f) * t;
        if (ui::Label* count = window->comboCountLabel.Get())
            scale(Handle<GameObject>(count->gameObject()), label);
        scale(window->killObj, caption);
        co_await NextFrame();
    }
    if (battleZevUIManager* window = self.Get())
    {
        // Sets the exact resting sizes, since the last frame drawn in the loop usually falls a
        // little short of them.
        if (ui::Label* count = window->comboCountLabel.Get())
            scale(Handle<GameObject>(count->gameObject()), 1.5f);
        scale(window->killObj, 1);
        // Cleared at the end, so that the next combo starts a new routine instead of rewinding one
        // that has finished.
        window->inShowCombo = false;
    }
}

void battleZevUIManager::ZevComboEnd(const Variant& msg)
{
    // Unsubscribed first, so that a late combo message cannot overwrite the final number taken
    // from this one.
    SubscribeCombo(false);
    if (ui::Label* label = comboCountLabel.Get())
        label->SetText(std::to_string(msg.AsInt()));
}

// Fills in break level and star for the enemies' entries in the hurt records. The entries are
// changed in place, so ZevBattleEnd calls this before it builds the end window's parameters.
void battleZevUIManager::ZevChangeHurtRecords(const List<Ref<ZevHurtRecord>>& records, const Text& table,
                                              const Text& key)
{
    const int32_t stageStar = ResTableFullNameWrapper::GetIntItem(table, key, Text("star"));
    const int32_t breakLevel = ResTableFullNameWrapper::GetIntItem(table, key, Text("breakLevel"));
    for (const Ref<ZevHurtRecord>& record : records)
        if (record)
            for (const Ref<ZevHurtRecordItem>& item : record->enemyHurts)
                if (item)
                {
                    item->breakLevel = breakLevel;
                    // The higher of the stage's star and the unit's own initial star wins: a stage
                    // with 2 and a unit with 3 give 3.
                    item->star = std::max(stageStar, ResTableFullNameWrapper::GetIntItem(
                                                         Text("actor"), item->wuJiangName, Text("initialstar")));
                }
}

// Leaves without a result screen: the battle is recycled before the windows go back, and the hook
// then runs on the window that is current afterwards.
void battleZevUIManager::SkipBattle()
{
    CloseCameraAndRecycleBattle();
    ReturnBackThen(2,
                   [](UIManager& current)
                   {
                       BattleScreenHooks::reloadConquerBarrier(current);
                   });
}

// False while the camera's opening sequence is waiting; without a camera nothing holds it back.
bool battleZevUIManager::ShowAuto(const Variant&) const
{
    const BattleCamera* camera = BattleCamera::instance();
    return !(camera && camera->CamSeqWait());
}

// The first matching test decides and returns, so order matters: the request types above the
// script test win even in a script battle, and those below it are reached only outside one. Where
// a skip is honoured, it goes back without an end window; the other modes show their result even
// after a skip.
void battleZevUIManager::ZevBattleEnd(const Variant& msg)
{
    BattleBaseZevUIManager::ZevBattleEnd(msg);
    // Without end info there is no request to choose by, so only the base's handling has taken
    // place.
    if (!info)
        return;
    const Variant& request = info->info;
    const bool skipped = info->bSkip;
    const Variant R = InfoValue();
    const Variant D(duaration);
    // These are functions so that the hurt records are read when a branch asks for them, after
    // ZevChangeHurtRecords has changed them.
    auto RH = [&] { return Pars{R, HurtRecordsValue()}; };
    auto RDH = [&] { return Pars{R, D, HurtRecordsValue()}; };
    if (IsABattleArg<ZevAlwaysAttackBattleReq>(request))
        return ShowEnd("ui_win_alwaysattackbattleend", RH());
    if (IsABattleArg<ZevStartMoWangReq>(request))
        return skipped ? SkipBattle() : ShowEnd("ui_win_mowangbattleend", RH());
    if (IsABattleArg<StartXianRenReq>(request))
        return skipped ? SkipBattle() : ShowEnd("ui_win_xianrenbattleend", RH());
    if (IsABattleArg<ZevStartHengSaoReq>(request))
        return skipped ? SkipBattle() : ShowEnd("ui_win_hengsaobattleend", Pars{R});
    if (IsABattleArg<StartActivityPveReq>(request))
        return ShowEnd("ui_win_activityPvebattleend", RDH());
    if (IsABattleArg<ZevreqConquerBattleBegin>(request))
    {
        if (skipped)
            return SkipBattle();
        // The battle window is hidden before the result opens over it; the campaign branch below
        // does the same.
        gameObject().SetActive(false);
        return ShowEnd("ui_win_ConquerBattleend", RDH());
    }
    if (const auto guoguan = request.AsShared<ZevGuoGuanBattleReq>())
    {
        ZevChangeHurtRecords(hurtRecords, Text("guoguanzhanjiang"), Text(std::to_string(guoguan->current)));
        return ShowEnd("ui_win_GuoGuanBattleEnd", RH());
    }
    if (IsLuaBattle())
    {
        if (skipped)
        {
            LeaveSkippedBattle(*this);
            return;
        }
        // A script battle gets result, duration and hurt records through the hook, and the script
        // side decides what to show.
        BattleScreenHooks::onLuaBattleEnd(Variant(VariantList{R, D, HurtRecordsValue()}));
        return;
    }
    if (const auto stage = request.AsShared<ZevStartPVEPB>())
    {
        if (skipped)
            return SkipBattle();
        const Text key = XiaoGuanKey(stage->daguanID, stage->xiaoguanID);
        ZevChangeHurtRecords(hurtRecords, Text("pve_xiaoguan"), key);
        gameObject().SetActive(false);
        const Pars pars = RDH();
        // The parameters are captured by value because a won stage may play its "_END" story first
        // and open the result later. A lost stage opens it at once.
        auto open = WhileAlive(*this, [this, pars] { ShowEnd("ui_win_battleend", pars); });
        if (info->isWin)
            GlobalDelegate::debate(Text(key.str() + "_END"), {}, open, Text(), false);
        else
            open();
        return;
    }
    if (const auto biography = request.AsShared<ZevStartLieZhuanReq>())
    {
        ZevChangeHurtRecords(hurtRecords, Text("pve_liezhuan"),
                             LieZhuanKey(biography->wuJiangName, biography->xiaoguanId));
        return ShowEnd("ui_win_battleend", RDH());
    }
    if (const auto qunxiong = request.AsShared<ZevStartQunXiongReq>())
    {
        ZevChangeHurtRecords(hurtRecords, Text("qunxiong"),
                             ZevQunXiongTbl::GetXiaoGuanKey(qunxiong->daGuanId, qunxiong->xiaoGuanId));
        return ShowEnd("ui_win_battleend", RDH());
    }
    if (request.kind() == Variant::Kind::Bytes)
    {
        // A script's raw request outside a script battle has no end window: leave the battle as a skip does.
        Debuger::Log("battleZevUIManager: a script request outside a script battle; leaving it", LogLevel::Warning);
        return SkipBattle();
    }
    // Requests with no branch of their own, such as a special level's, end in the common result
    // window.
    ShowEnd("ui_win_battleend", RDH());
}

ZEV_REGISTER_TYPE(battleZevUIManager)
    .Base<BattleBaseZevUIManager>()
    .Handler("OnSkipZevClick", &battleZevUIManager::OnSkipZevClick)
    .Handler("OnautoReleaseZevClick", &battleZevUIManager::OnautoReleaseZevClick);
} // namespace zev
