/*
 * Plays the timed shows of the weapon page after an upgrade. ShowWeaponSuccess and
 * ShowEquipSuccess cover the page with stretch, wait, and hand over to EndSuccess, which either
 * uncovers it or starts ShowWuJiangUp; that scales in the success window and starts WujiangBreak
 * for the break effect. ShowCurValue separately counts the attributes up. The routines are static
 * and hold the page by Handle, so they must test self again after every wait before touching it.
 */
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/anim/my_tween.h"
#include "engine/anim/skeleton_player.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/equipment/equip_pieces.h"
#include "generals/equipment/equip_upgrade_zev_ui_manager.h"
#include "generals/equipment/weapon_upgrade_parts.h"
#include "generals/equipment/weapon_upgrade_rules.h"
#include "generals/equipment/weapon_upgrade_zev_ui_manager.h"
#include "generals/equipment/zev_equip_item.h"
#include "generals/equipment/zev_use_mat_prop_item.h"
#include "generals/recruit/wise_skill_parts.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/wujiang_state_source.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/skeleton_replay.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/sound_hooks.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"
#include "ui/ui_manager.h"
#include "ui/widget_setters.h"

#include <algorithm>
#include <string>

namespace zev
{

namespace weaponup
{
void PlayUI(const char* sound)
{
    SoundHooks::playUISound(Text(sound));
}

// Scales all three axes alike; a dead handle is ignored.
void SetScale(const Handle<GameObject>& object, float s)
{
    if (GameObject* o = object.Get())
        o->transform().SetLocalScale(Vector3{s, s, s});
}

// The fight value depends on the facade's general source, so without a facade it is 0.
int32_t FightOf(const ZevWuJiang& w)
{
    const ZevHttpWrapper* facade = kit::Facade();
    return facade ? w.Fight(facade->WuJiangSource()) : 0;
}

void SetAttributes(const WeaponUpgradeZevUIManager& page, const ZevEquipAttrDetail& d)
{
    SetText(page.before_life, std::to_string(d.life));
    SetText(page.before_hurt, std::to_string(d.hurt));
    SetText(page.before_normalDefense, std::to_string(d.normalDefense));
    SetText(page.before_magicDefense, std::to_string(d.magicDefense));
}

void SetGains(const WeaponUpgradeZevUIManager& page, const ZevEquipAttrDetail* from, const ZevEquipAttrDetail* to)
{
    // Takes a pointer to the field so that the four labels share one rule: life going from 120 to
    // 150 gives "+30", and a missing side gives an empty text.
    auto gain = [from, to](int32_t ZevEquipAttrDetail::*field)
    { return from && to ? "+" + std::to_string(to->*field - from->*field) : std::string(); };
    SetText(page.after_life, gain(&ZevEquipAttrDetail::life));
    SetText(page.after_hurt, gain(&ZevEquipAttrDetail::hurt));
    SetText(page.after_normalDefense, gain(&ZevEquipAttrDetail::normalDefense));
    SetText(page.after_magicDefense, gain(&ZevEquipAttrDetail::magicDefense));
}
} // namespace weaponup

namespace
{
/// Switches the click box of the success shade.
void ShadeClicks(const Handle<GameObject>& shade, bool on)
{
    // Switches the collider and not the object, so the shade stays visible while it ignores
    // clicks.
    if (GameObject* o = shade.Get())
        if (auto* box = o->GetComponent<ui::BoxCollider>())
            box->SetEnabled(on);
}
} // namespace

using namespace weaponup;
using WeaponUpgradePage = WeaponUpgradeZevUIManager;

// Counts the labels from the old values to the current ones in half a second, shows the gains for
// two seconds, then clears them. from must not be null, as the loop reads it without a check.
Routine WeaponUpgradePage::ShowCurValue(Handle<WeaponUpgradePage> self, Ref<ZevEquipAttrDetail> from)
{
    if (!self || !self->wuJiang)
        co_return;
    const EquipPiece piece = ZevPiece(*self->wuJiang, self->equipType);
    if (!piece.equip)
        co_return;
    // The target is a separate object filled once, so replacing the piece's detail during the
    // count doesn't move the goal.
    const auto to = MakeRef<ZevEquipAttrDetail>();
    to->CopyFrom(piece.equip->detail);
    const float t0 = Time::realTime();
    // Captures self by reference, so each call tests the page as it is now. A hidden page also
    // ends the count.
    auto live = [&self] { return self && self->gameObject().activeInHierarchy(); };
    while (live() && Time::realTime() - t0 < 0.5f)
    {
        // Real time drives the progress: 0.25 s in, t is 0.5 and a value going from 100 to 200
        // shows about 150.
        const float t = std::clamp((Time::realTime() - t0) / 0.5f, 0.f, 1.f);
        ZevEquipAttrDetail now;
        auto lerp = [t](int32_t a, int32_t b)
        { return static_cast<int32_t>(LocalUtils::Animations::MyTween::Linear(float(a), float(b), t)); };
        now.life = lerp(from->life, to->life);
        now.hurt = lerp(from->hurt, to->hurt);
        now.normalDefense = lerp(from->normalDefense, to->normalDefense);
        now.magicDefense = lerp(from->magicDefense, to->magicDefense);
        SetAttributes(*self, now);
        co_await NextFrame();
    }
    if (!live())
        co_return;
    // The loop ends without a frame at exactly t = 1, so the final values are written here.
    SetAttributes(*self, *to);
    SetGains(*self, from.get(), to.get());
    const float shown = Time::realTime();
    // This wait asks only that the page exists, not that it is visible, so hiding it doesn't skip
    // the clearing of the gains.
    while (self && Time::realTime() - shown < 2.f)
        co_await NextFrame();
    if (self)
        SetGains(*self, nullptr, nullptr);
}

// Keeps stretch on while the page's callbacks run and for 0.2 s after them, then lets EndSuccess
// choose the next step.
Routine WeaponUpgradePage::ShowWeaponSuccess(Handle<WeaponUpgradePage> self, bool wuJiangUp)
{
    if (!self)
        co_return;
    self->hintable = false;
    SetActive(self->stretch, true);
    if (self->afterWeaponUp)
        self->afterWeaponUp();
    // self is tested again because afterWeaponUp is outside code that may have destroyed the page.
    if (self && self->onPropUpdate)
        self->onPropUpdate();
    const float t0 = Time::realTime();
    while (self && Time::realTime() - t0 < 0.2f)
        co_await NextFrame();
    if (self)
        self->EndSuccess(wuJiangUp);
}

// Unlike ShowWeaponSuccess, this calls no callbacks and leaves hintable alone; it plays a sound
// and waits 0.5 s.
Routine WeaponUpgradePage::ShowEquipSuccess(Handle<WeaponUpgradePage> self, bool wuJiangUp)
{
    if (!self)
        co_return;
    SetActive(self->stretch, true);
    PlayUI("music_succeed");
    const float t0 = Time::realTime();
    while (self && Time::realTime() - t0 < 0.5f)
        co_await NextFrame();
    if (self)
        self->EndSuccess(wuJiangUp);
}

// stretch is switched off only when no general's show follows; otherwise ShowWuJiangUp keeps it
// on.
void WeaponUpgradePage::EndSuccess(bool wuJiangUp)
{
    if (wuJiangUp)
        StartRoutine("ShowWuJiangUp", ShowWuJiangUp(Handle<WeaponUpgradePage>(*this)));
    else
        SetActive(stretch, false);
}

Routine WeaponUpgradePage::ShowWuJiangUp(Handle<WeaponUpgradePage> self)
{
    if (!self)
        co_return;
    SetActive(self->stretch, true);
    SetActive(self->shadow, true);
    // Kept off during the scaling, then switched on below so that its animation starts with the
    // window at full size.
    SetActive(self->successFx, false);
    // The shade takes no click until the break effect has played.
    ShadeClicks(self->shadow, false);
    SetActive(self->success, true);
    // The values are bound before the first wait, so the window doesn't grow with old contents.
    self->ZevBindSuccessValue();
    const float t0 = Time::realTime();
    while (self && Time::realTime() - t0 < 0.5f)
    {
        // Doubling the elapsed time maps the 0.5 s onto 0 to 1: after 0.25 s the easing is at 0.5.
        SetScale(self->success, LocalUtils::Animations::MyTween::EaseOutBack(0.1f, 1.f, (Time::realTime() - t0) * 2));
        co_await NextFrame();
    }
    if (!self)
        co_return;
    // The last frame of the loop falls short of the end, so the exact scale is set here.
    SetScale(self->success, 1.f);
    // Runs beside this routine: the success animation below doesn't wait for the break effect.
    self->StartRoutine("WujiangBreak", WujiangBreak(self));
    if (self->playWuJiangBreakUpFx)
        self->playWuJiangBreakUpFx();
    // The callback above may have destroyed the page.
    if (!self)
        co_return;
    SetActive(self->successFx, true);
    if (GameObject* fx = self->successFx.Get())
        if (auto* player = fx->GetComponent<SkeletonPlayer>())
            SkeletonReplay::For(*player).playAnimation(false);
    self->hintable = true;
}

// Plays the break effect, waits 1.4 s, then raises the target frame and lets the shade take clicks
// again.
Routine WeaponUpgradePage::WujiangBreak(Handle<WeaponUpgradePage> self)
{
    if (!self || !self->wuJiang)
        co_return;
    // Read before the wait, so the effect and the later frame use the same break level.
    const int32_t b = self->wuJiang->CurBreakLevel();
    // The name is never null but may be empty, so its first character is what gets tested.
    if (const char* fx = BreakUpFxName(b); *fx)
        if (UI3DFX* effect = self->breakUpFx.Get())
            effect->Play(std::string(fx));
    const float t0 = Time::realTime();
    while (self && Time::realTime() - t0 < 1.4f)
        co_await NextFrame();
    if (!self)
        co_return;
    // Until now toFrame showed b - 1. At b = 4 it goes from the frame of 3 to that of 4 as the
    // effect ends.
    ZevStarHelper::ZevBindHeadFrame(self->toFrame.Get(), b, true);
    ShadeClicks(self->shadow, true);
}

// Fills the success window and returns the background height, or 0 without a general. The window
// is taller when the new break level unlocks a skill that has detail.
int32_t WeaponUpgradePage::ZevBindSuccessValue()
{
    if (!wuJiang)
        return 0;
    const int32_t b = wuJiang->CurBreakLevel();
    ZevAtlasHelper::ZevBindDropSprite(fromIcon.Get(), wuJiang->name, false);
    ZevAtlasHelper::ZevBindDropSprite(toIcon.Get(), wuJiang->name, false);
    ZevStarHelper::ZevBindHeadFrame(fromFrame.Get(), b - 1, true);
    // The target frame starts at the old level too; WujiangBreak raises it after its effect.
    ZevStarHelper::ZevBindHeadFrame(toFrame.Get(), b - 1, true);
    // oldFightVal must hold the value from before the upgrade, while the other side is computed
    // now.
    SetText(beforFight, std::to_string(oldFightVal));
    SetText(afterFight, std::to_string(FightOf(*wuJiang)));
    const Ref<ZevSkill> skill = UnlockedSkill(*wuJiang, b);
    const bool withSkill = skill && skill->detail;
    const int32_t height = withSkill ? 390 : 284;
    SetActive(skillObj, withSkill);
    if (ui::Sprite* background = successBackground.Get())
        background->SetHeight(height);
    // The tip moves down with the taller background: 112 lower for 106 more height.
    if (GameObject* line = tip.Get())
        line->transform().SetLocalPosition(Vector3{0, withSkill ? -235.f : -123.f, 0});
    if (withSkill)
    {
        const Text key = skill->detail->resName;
        SetText(skillName, ResTableFullNameWrapper::GetItem(Text("skill"), key, Text("title")).str());
        SetText(skillDesp, ResTableFullNameWrapper::GetItem(Text("skill"), key, Text("desp1")).str());
        ZevAtlasHelper::ZevBindDropSprite(skillIcon.Get(), key, false);
    }
    return height;
}

} // namespace zev
