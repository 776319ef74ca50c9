/*
 * Runs the city defence battle screen on top of the shared battle screen. Opening reads the
 * auto-cast permission and hands over to the pvebattle helper; the level start message then
 * reaches DoPVEStart, which starts the fight. The auto-cast state shows in two places, a caption
 * sprite and a looping-effect call, both reached through overrides of base methods.
 */
#include "modes/challenge/citydefence/shouchengbattle_zev_ui_manager.h"

#include "battle/combat/battle_end_info.h"
#include "battle/level/level_behaviour.h"
#include "battle/stage/battle_camera.h"
#include "battle/units/soldier.h"
#include "city/city_hooks.h"
#include "core/debuger.h"
#include "core/format.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/ref.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/pve_battle_kit.h"
#include "protocol/messages/challenge.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_star_helper.h"

#include <functional>
#include <span>
#include <string>

namespace zev
{
using namespace challenge;

namespace
{
Soldier* UnitOf(const Variant& value)
{
    return value.AsHandle<Soldier>().Get();
}
} // namespace

void shouchengbattleZevUIManager::ZevInitOther()
{
    // The battle type is set before the base initialisation, so the base step already finds Pve
    // there.
    currentBattleType = ZevBattleType::Pve;
    BattleBaseZevUIManager::ZevInitOther();
    hideTopWindow = true;
    autoReleaseTex = SpriteAt(2);
    wuJiangParent1 = ObjectAt(1);
    autoReleaseBtn = ObjectAt(2);
    // Effects 0 and 1 are the base's start effects.
    canRealeaseFx = FxAt(2);
}

void shouchengbattleZevUIManager::ZevDoEnable()
{
    BossBattleScreen::ZevDoEnable();
    if (BattleCamera* camera = BattleCamera::instance())
        camera->Open(false);
}

void shouchengbattleZevUIManager::DoPVEStart(const Variant&)
{
    pvebattle::StartBattle();
}

void shouchengbattleZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // The permission counts only when a third parameter exists, is a Bool and is true. Two
    // parameters, or a number 1 in third place, both give false. The count is tested first, which
    // keeps pars[2] in range.
    canAutoRelease = pars.Count() > 2 && pars[2].kind() == Variant::Kind::Bool && pars[2].AsBool();
    pvebattle::OpenWithAutoRelease(*this, pars, std::move(onFinished), &shouchengbattleZevUIManager::PlayReleaseFx);
}

void shouchengbattleZevUIManager::SetAutoRelease(bool autoRelease)
{
    BattleBaseZevUIManager::SetAutoRelease(autoRelease);
    // The caption changes with the state: switching on picks the first sprite name, switching off
    // the second. A missing sprite leaves the base's switch in force without a caption change.
    if (ui::Sprite* caption = autoReleaseTex.Get())
        caption->spriteName = autoRelease ? "ui_com_ziti_gjz" : "ui_com_ziti_zdzd";
}

void shouchengbattleZevUIManager::PlayReleaseFx(bool autoRelease)
{
    // The qualified name is needed because this one-argument method hides the base's two-argument
    // one. It supplies this screen's own effect, taken from slot 2.
    BattleBaseZevUIManager::PlayReleaseFx(canRealeaseFx.Get(), autoRelease);
}

void shouchengbattleZevUIManager::ZevAddPerson(const Variant& msg)
{
    BattleBaseZevUIManager::ZevAddPerson(msg);
    // Only red camp units are logged, and a message whose handle yields no soldier is passed over
    // after the base has handled it.
    if (Soldier* unit = UnitOf(msg); unit && unit->Camp() == CampType::Red)
        Debuger::Log("人名：" + unit->gameObject().name, LogLevel::Info);
}

// ShowHint goes through an adapter: a call without arguments passes an empty Variant, and
// arguments after the first are ignored.
ZEV_REGISTER_TYPE(shouchengbattleZevUIManager)
    .Base<BattleBaseZevUIManager>()
    .Handler("OnautoReleaseZevClick", &shouchengbattleZevUIManager::OnautoReleaseZevClick)
    .Handler("ShowHint", std::function<Variant(shouchengbattleZevUIManager&, std::span<const Variant>)>(
                             [](shouchengbattleZevUIManager& w, std::span<const Variant> args)
                             { return Variant(w.ShowHint(args.empty() ? Variant() : args[0])); }));
} // namespace zev
