/*
 * Drives the boss's side of an idle battle: its name and icon, its blood and rage bars, and the
 * look of the automatic-release switch. Opening fills the name and icon from the parameters, while
 * the boss itself becomes known later, when a main boss of the black camp is added. From then on a
 * shown hit on that boss redraws the blood bar, and a routine polls the rage bar once a frame.
 * Both bars read through the bossSoldier handle, so a boss that is gone simply stops being drawn.
 */
#include "modes/campaign/idle/guajibossbattle_zev_ui_manager.h"

#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "battle/flock/flock.h"
#include "battle/level/level_behaviour.h"
#include "battle/skills/soldier_main_skill.h"
#include "battle/stage/battle_camera.h"
#include "battle/units/soldier.h"
#include "city/city_hooks.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/ref.h"
#include "core/util/utils.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/page_widgets.h"
#include "modes/pve_battle_kit.h"
#include "protocol/messages/campaign.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/widget_setters.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

namespace zev
{
void guajibossbattleZevUIManager::ZevInitOther()
{
    currentBattleType = ZevBattleType::Pve; // before the base: the strategist rows take the campaign places
    BattleBaseZevUIManager::ZevInitOther();
    hideTopWindow = true;
    bossName = LabelAt(1);
    guajiLb = LabelAt(2);
    bossNuqi = SpriteAt(3);
    bossXue = SpriteAt(4);
    bossIcon = SpriteAt(5);
    autoReleaseTex = SpriteAt(6);
    autoReleasebg = SpriteAt(7);
    wuJiangParent1 = ObjectAt(1);
    autoReleaseBtn = ObjectAt(2);
    canRealeaseFx = FxAt(3);
}

void guajibossbattleZevUIManager::ZevDoPVEStart(const Variant&)
{
    pvebattle::StartBattle();
}

void guajibossbattleZevUIManager::ZevDoEnable()
{
    BossBattleScreen::ZevDoEnable();
    if (BattleCamera* camera = BattleCamera::instance())
        camera->Open(false);
}

void guajibossbattleZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // The boss key is the fourth parameter; a shorter list gives an empty key instead of a read
    // past the end.
    const Text boss(pars.Count() > 3 ? pars[3].AsString() : std::string());
    SetText(bossName, ResTableFullNameWrapper::GetItem(Text("actor"), boss, Text("title")).str());
    if (ui::Sprite* icon = bossIcon.Get())
        ZevAtlasHelper::ZevBindDropSprite(icon, boss, true);
    // Without a third parameter automatic release counts as not allowed.
    canAutoRelease = pars.Count() > 2 && pars[2].AsBool();
    pvebattle::OpenWithAutoRelease(*this, pars, std::move(onFinished), &guajibossbattleZevUIManager::UpdateFx);
}

void guajibossbattleZevUIManager::SetAutoRelease(bool autoRelease)
{
    BattleBaseZevUIManager::SetAutoRelease(autoRelease);
    if (ui::Sprite* tex = autoReleaseTex.Get())
        tex->spriteName = autoRelease ? "ui_zd_guaji" : "ui_zd_zidong";
    if (ui::Sprite* bg = autoReleasebg.Get())
        bg->spriteName = autoRelease ? "ui_zd_btn01" : "ui_zd_btn02";
}

void guajibossbattleZevUIManager::UpdateFx(bool on)
{
    UI3DFX* fx = canRealeaseFx.Get();
    if (!fx)
        return;
    // A true value means automatic release is on, so the effect stops. The playing test keeps
    // repeated calls with false from restarting a running effect.
    if (on)
        fx->Stop();
    else if (!fx->IsPlaying())
        fx->Play();
}

float guajibossbattleZevUIManager::NextRage(float bar, float readiness)
{
    // The comparison is with the bar, not with the last readiness, so slow growth adds up until it
    // passes the step: from 0.50, a readiness of 0.51 changes nothing and 0.53 moves the bar to
    // 0.53.
    return std::fabs(bar - readiness) < RageStep ? bar : readiness;
}

void guajibossbattleZevUIManager::ZevAddPerson(const Variant& msg)
{
    BattleBaseZevUIManager::ZevAddPerson(msg);
    Soldier* unit = msg.AsHandle<Soldier>().Get();
    if (!unit || unit->Camp() != CampType::Black || !unit->IsMainBoss())
        return;
    bossSoldier = Handle<Soldier>(*unit);
    // Full blood and no rage are starting values; SetBossBlood at the end puts in the real share,
    // for a boss that enters already hurt.
    if (ui::Sprite* blood = bossXue.Get())
        blood->SetFillAmount(1);
    if (ui::Sprite* rage = bossNuqi.Get())
        rage->SetFillAmount(0);
    // A boss without a main skill gets no routine, so its rage bar stays empty.
    if (!skills::MainSkillName(*unit).IsNullOrEmpty())
    {
        // The old routine is stopped first, otherwise a second boss would leave two of them
        // writing to one bar.
        StopRoutine("BossNuqi");
        StartRoutine("BossNuqi", BossNuqi(Handle<guajibossbattleZevUIManager>(*this)));
    }
    SetBossBlood();
}

void guajibossbattleZevUIManager::SetBossBlood()
{
    const Soldier* unit = bossSoldier.Get();
    ui::Sprite* blood = bossXue.Get();
    if (!unit || !blood)
        return;
    // A total of zero draws an empty bar instead of dividing by zero.
    const int64_t total = unit->TotalLife();
    blood->SetFillAmount(total != 0 ? static_cast<float>(static_cast<double>(unit->Hp()) / static_cast<double>(total))
                                    : 0);
}

void guajibossbattleZevUIManager::OnHitShown(const Variant& msg)
{
    const VariantList& values = msg.AsList();
    // The first value is the soldier that was hit. Without the bossSoldier test an empty handle
    // would equal a message without a soldier, as both give null.
    if (!values.empty() && bossSoldier && values[0].AsHandle<Soldier>().Get() == bossSoldier.Get())
        SetBossBlood();
}

// Takes a handle and resolves it again after each frame, because the window may be destroyed while
// the routine waits.
Routine guajibossbattleZevUIManager::BossNuqi(Handle<guajibossbattleZevUIManager> self)
{
    while (guajibossbattleZevUIManager* window = self.Get())
    {
        const Soldier* unit = window->bossSoldier.Get();
        // The routine ends for good here; only another boss added through ZevAddPerson starts it
        // again.
        if (!Soldier::Alive(unit) || !window->enabled())
            co_return;
        if (ui::Sprite* rage = window->bossNuqi.Get())
            rage->SetFillAmount(NextRage(rage->fillAmount(), skills::MainSkillReadyRate(*unit)));
        co_await NextFrame();
    }
}

ZEV_REGISTER_TYPE(guajibossbattleZevUIManager)
    .Base<BattleBaseZevUIManager>()
    .Handler("OnSkipZevClick", &guajibossbattleZevUIManager::OnSkipZevClick)
    .Handler("OnautoReleaseZevClick", &guajibossbattleZevUIManager::OnautoReleaseZevClick);
} // namespace zev
