/*
 * Connects the battle to code that does not include it, by filling the function slots of
 * UnitDelegate and of the scene, level, zone and screen hooks. Until InstallBattleHooks has run,
 * calls through these slots do not reach the battle. The animation slots look up the object's
 * AnimationBehaviour on each call, so decorateAnimation has to come before the others.
 */
#include "battle/battle_hooks.h"

#include "api/level_start_hooks.h"
#include "battle/stage/battle_camera.h"
#include "battle/stage/fx_manager.h"
#include "battle/units/animation_behaviour.h"
#include "battle/view/effects/battle_watch.h"
#include "battle/view/hud/zev_fight_wu_jiang.h"
#include "battle/view/screens/battle_screen_hooks.h"
#include "battle/view/screens/battle_taps.h"
#include "battle/view/screens/battle_temp_zev_ui_manager.h"
#include "boot/main_scene_hooks.h"
#include "boot/start/zone_hooks.h"
#include "core/debuger.h"
#include "core/unit_delegate.h"
#include "engine/engine.h"
#include "engine/game_object.h"

namespace zev
{
namespace
{
// The model code decorates before it binds or plays; an object without the component is a caller's slip.
AnimationBehaviour* AnimationOf(GameObject& obj, const char* step)
{
    auto* animation = obj.GetComponent<AnimationBehaviour>();
    // A missing component is logged and returned as null. The slots below check for that, so a
    // call out of order does nothing beyond the warning.
    if (!animation)
        Debuger::Log(std::string("UnitDelegate: ") + step + " on \"" + obj.name + "\", which has no animation",
                     LogLevel::Warning);
    return animation;
}
} // namespace

void InstallBattleHooks()
{
    WatchBattles();
    // Taps are connected only if an engine exists at this moment; the slots below are filled
    // either way.
    if (Engine* engine = Engine::Current())
        ReadBattleTaps(*engine);
    UnitDelegate::decorateAnimation = [](GameObject& obj) -> Component* { return &AnimationBehaviour::Decorate(obj); };
    UnitDelegate::bindAniAndFx = [](GameObject& obj, int32_t id, const Text& actionName, float fadeLength,
                                    const Text& fxName, const Text& subFxName)
    {
        if (AnimationBehaviour* animation = AnimationOf(obj, "bindAniAndFx"))
            animation->BindAniAndFx(id, actionName.view(), fadeLength, fxName.view(), subFxName.view());
    };
    UnitDelegate::play = [](GameObject& obj, int32_t id, bool randomStart, bool fade)
    {
        if (AnimationBehaviour* animation = AnimationOf(obj, "play"))
            animation->Play(id, randomStart, fade);
    };
    UnitDelegate::playWithFx = [](GameObject& obj, int32_t id, bool randomStart, bool fade, float speedFactor)
    {
        if (AnimationBehaviour* animation = AnimationOf(obj, "playWithFx"))
            animation->PlayWithFx(id, randomStart, fade, speedFactor);
    };
    UnitDelegate::setIntensity = [](GameObject& obj, float localIntensity)
    {
        if (AnimationBehaviour* animation = AnimationOf(obj, "setIntensity"))
            animation->SetIntensity(localIntensity);
    };
    // The camera is looked up when the hook is called, not when it is installed, so it may be made
    // later or be gone again; without one the call does nothing.
    MainSceneHooks::closeBattleCam = []
    {
        if (BattleCamera* camera = BattleCamera::instance())
            camera->Close();
    };
    // The slot hands nothing back, so the result of the start is dropped on purpose.
    LevelStartHooks::StartLevel = [](const Text& url, const Variant& request)
    { (void)BattleTempZevUIManager::StartServerLevel(url, request); };
    // As with the camera, the manager is looked up at the call, and leaving a zone without one is
    // no error.
    ZoneHooks::haltAllEffects = []
    {
        if (FXManager* effects = FXManager::instance())
            effects->HaltAll();
    };
    BattleScreenHooks::countryWarTotalWuJiangCount = [] { return CountryWarTeamWuJiangCount; };
    ZevFightWuJiangSkillReads::BindUnitPassThroughs();
}
} // namespace zev
