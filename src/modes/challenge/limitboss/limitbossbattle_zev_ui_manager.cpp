/*
 * Runs the boss battle screen on top of the common battle screen. Showing it stores whether
 * automatic release is permitted, and a unit joining the battle becomes the tracked boss if it is
 * an enemy main boss. From then on hit messages refresh the blood bar, while a per-frame routine
 * moves the rage bar; both work from the shared bossSoldier handle. At the end the base class
 * handles the message first, and this class then supplies the end window or, for a skipped battle,
 * walks back itself.
 */
#include "modes/challenge/limitboss/limitbossbattle_zev_ui_manager.h"

#include "battle/combat/battle_end_info.h"
#include "battle/level/level_behaviour.h"
#include "battle/skills/soldier_main_skill.h"
#include "battle/stage/battle_camera.h"
#include "battle/units/soldier.h"
#include "city/city_hooks.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/tables/general_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/pve_battle_kit.h"
#include "protocol/messages/battle.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"

#include <cmath>

namespace zev
{
void limitbossbattleZevUIManager::ZevInitOther()
{
    // Set before the base initialisation, so the base already finds the battle type in place.
    currentBattleType = ZevBattleType::LimitBoss;
    BattleBaseZevUIManager::ZevInitOther();
    // The numbers are positions in the template's own lists, and the two switch sprites sit at 2
    // and 6 with the bars and the icon between them. Reordering the template means changing these
    // numbers too.
    bossName = LabelAt(1);
    autoLabel = LabelAt(2);
    autoReleaseTex0 = SpriteAt(2);
    bossNuqi = SpriteAt(3);
    bossXue = SpriteAt(4);
    bossIcon = SpriteAt(5);
    autoReleaseTex1 = SpriteAt(6);
    wuJiangParent1 = ObjectAt(1);
    autoReleaseBtn = ObjectAt(2);
    canRealeaseFx = FxAt(2);
}

void limitbossbattleZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // The permission is the third parameter. An opener that passes only two gets false, so the
    // switch is forbidden unless it is explicitly allowed.
    canAutoRelease = pars.Count() > 2 && pars[2].AsBool(false);
    showms = false;
    // The finish is passed on in both branches, so whoever waits for the show is released even if
    // this window is gone by then. Only a living window goes on to Zevinit.
    BattleBaseZevUIManager::ZevDoInitShow(pars, WhileAliveOr(
                                                    *this,
                                                    [this, onFinished]
                                                    {
                                                        if (onFinished)
                                                            onFinished();
                                                        Zevinit();
                                                    },
                                                    [onFinished]
                                                    {
                                                        if (onFinished)
                                                            onFinished();
                                                    }));
}

void limitbossbattleZevUIManager::Zevinit()
{
    pvebattle::ShowAutoReleaseSwitch(*this, &limitbossbattleZevUIManager::ZevPlayReleaseFx);
}

// The base applies the choice first, then the label and the two sprites are brought into line with
// it.
void limitbossbattleZevUIManager::SetAutoRelease(bool autoRelease)
{
    BattleBaseZevUIManager::SetAutoRelease(autoRelease);
    ShowAutoReleaseLook(autoRelease, autoLabel.Get(), autoReleaseTex0.Get(), autoReleaseTex1.Get(), autoColor);
}

void limitbossbattleZevUIManager::ZevPlayReleaseFx(bool autoRelease)
{
    PlayReleaseFx(canRealeaseFx.Get(), autoRelease);
}

void limitbossbattleZevUIManager::ZevDoPVEStart(const Variant&)
{
    pvebattle::StartBattle();
}

void limitbossbattleZevUIManager::ZevAddPerson(const Variant& msg)
{
    // The base sees every unit, since it keeps the common battle screen going. The boss check only
    // adds to that.
    BattleBaseZevUIManager::ZevAddPerson(msg);
    Soldier* unit = msg.AsHandle<Soldier>().Get();
    if (unit && unit->Camp() != CampType::Red && unit->IsMainBoss())
        ZevOnBoss(*unit);
}

// Binds the screen to a boss, replacing an earlier one. The bars get their starting values first,
// and the blood is then corrected from the boss's real life at the end, so a boss that joins with
// 1000 of 4000 shows 0.25 and one with a total of 0 keeps the full bar.
void limitbossbattleZevUIManager::ZevOnBoss(Soldier& unit)
{
    bossSoldier = Handle<Soldier>(unit);
    if (ui::Sprite* blood = bossXue.Get())
        blood->SetFillAmount(1);
    if (ui::Sprite* rage = bossNuqi.Get())
        rage->SetFillAmount(0);
    const Text model(unit.gameObject().name);
    if (ui::Label* name = bossName.Get())
        name->SetText(
            ResTableFullNameWrapper::GetItem(Text(ActorTable::tblName), model, Text(ActorTable::actorName)).str());
    ZevAtlasHelper::ZevBindDropSprite(bossIcon.Get(), model, true);
    // Without a main skill there is no readiness to follow, so no routine is started for this boss
    // and the bar stays at the 0 set above.
    if (!skills::MainSkillName(unit).IsNullOrEmpty())
    {
        // The stop comes first so that binding a second time does not leave two routines writing
        // the same bar.
        StopRoutine(RageRoutine);
        StartRoutine(RageRoutine, BossNuqi(Handle<limitbossbattleZevUIManager>(*this)));
    }
    ZevDecreaseBossBlood();
}

void limitbossbattleZevUIManager::OnHitShown(const Variant& msg)
{
    if (msg.kind() != Variant::Kind::List)
        return;
    const VariantList& values = msg.AsList();
    const Soldier* boss = bossSoldier.Get();
    // The test for a boss comes first: without it, a message about a unit that no longer exists
    // would give null and match a missing boss.
    if (boss && !values.empty() && values[0].AsHandle<Soldier>().Get() == boss)
        ZevDecreaseBossBlood();
}

void limitbossbattleZevUIManager::ZevDecreaseBossBlood()
{
    const Soldier* boss = bossSoldier.Get();
    ui::Sprite* blood = bossXue.Get();
    if (!boss || !blood)
        return;
    const int64_t total = boss->TotalLife();
    // A total of 0 would divide by zero, so the bar is left as it is.
    if (total != 0)
        blood->SetFillAmount(static_cast<float>(boss->Hp()) / static_cast<float>(total));
}

// Refreshes the rage bar once a frame until the window is gone or inactive, or the boss is gone or
// dead. It is static and holds a handle because the window can be destroyed while the routine
// waits. The window and the boss are therefore looked up again after each wait, and no raw pointer
// is kept across it.
Routine limitbossbattleZevUIManager::BossNuqi(Handle<limitbossbattleZevUIManager> self)
{
    while (true)
    {
        limitbossbattleZevUIManager* w = self.Get();
        if (!w || !w->isActiveAndEnabled())
            co_return;
        const Soldier* boss = w->bossSoldier.Get();
        if (!boss || !boss->IsAlive())
            co_return;
        if (ui::Sprite* rage = w->bossNuqi.Get())
            rage->SetFillAmount(ZevNextRage(rage->fillAmount(), skills::MainSkillReadyRate(*boss)));
        co_await NextFrame();
    }
}

// The rate is compared with what the bar shows, not with the previous frame's rate, so slow
// changes add up: from 0.50 the bar ignores 0.51 but jumps to 0.53 once the rate gets there.
float limitbossbattleZevUIManager::ZevNextRage(float shown, float rate)
{
    return std::fabs(shown - rate) >= RageStep ? rate : shown;
}

const char* limitbossbattleZevUIManager::EndWindowOf(const Variant& request)
{
    if (request.AsShared<ZevStartLimitBossReq>())
        return "ui_win_limitbossbattleend";
    if (request.AsShared<ZevStartLegionBossReq>())
        return "ui_win_legionbossbattleend";
    return nullptr;
}

void limitbossbattleZevUIManager::ZevBattleEnd(const Variant& msg)
{
    // The base runs before info is read. EndWindow returns null for a skipped battle, so the base
    // gets no window name in that case and the steps below do the leaving.
    BossBattleScreen::ZevBattleEnd(msg);
    // A skipped battle opens no end window: it goes back past the launcher to the mode window.
    if (!info || !info->bSkip)
        return;
    // The recycle message goes out and the camera is closed before the window steps back, while
    // this screen is still the one in place.
    if (auto* bus = MsgCenter::instance())
        bus->Broadcast(SysMsgDef::Notify_Battle_Recyle);
    if (BattleCamera* camera = BattleCamera::instance())
        camera->Close();
    ZevReturnBack(Handle<GameObject>(gameObject()), 2, nullptr);
}

const char* limitbossbattleZevUIManager::EndWindow() const
{
    // Without a record there is no request to choose by, so the answer is null, as it is after a
    // skip.
    return info && !info->bSkip ? EndWindowOf(info->info) : nullptr;
}

// Both handlers are inherited rather than defined in this class. They are registered by name, so
// the strings have to stay equal to the names the clicks are looked up by.
ZEV_REGISTER_TYPE(limitbossbattleZevUIManager)
    .Base<BattleBaseZevUIManager>()
    .Handler("OnautoReleaseZevClick", &limitbossbattleZevUIManager::OnautoReleaseZevClick)
    .Handler("OnSkipZevClick", &limitbossbattleZevUIManager::OnSkipZevClick);
} // namespace zev
