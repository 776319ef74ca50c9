/*
 * Keeps a scene's decorative models switching between an idle and a victory clip. During static
 * initialisation a binder is registered for the effect player's type, and when it runs it points
 * the core delegate at ZevPlay. From there DoPlay has the clips cached under a group tag, and the
 * finished callback binds them to the matching models and starts their routines, at once or one
 * frame later. The tag is kept in the component because OnDestroy needs it to release the clips.
 */
#include "battle/view/effects/zev_play_scene_soldier_ani.h"

#include "battle/units/animation_behaviour.h"
#include "core/core_delegate.h"
#include "core/format.h"
#include "core/scene_soldier_ani.h"
#include "core/type_binders.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "resources/object_cache.h"

#include <memory>
#include <utility>
#include <vector>

namespace zev
{
using LocalUtils::Utils;

namespace
{
enum class SoldierState
{
    Idle = 1,
    Win = 2,
};

// The start-up adds the effect player by type name and binds it; the scene soldiers' hook comes with it.
void BindWithEffectPlayer(Component&)
{
    CoreDelegate::playSceneSoldierAni = &ZevPlaySceneSoldierAni::ZevPlay;
}

// Initialising this constant is what performs the registration. Its value is never read, hence the
// attribute.
[[maybe_unused]] const bool boundWithEffectPlayer = TypeBinders::Register("FXManager", &BindWithEffectPlayer);

// Presentation only: idle times come from the global generator, never from a battle's.
float DrawIdle(float minIdleSec, float maxIdleSec)
{
    return Random::Global().Range(minIdleSec, maxIdleSec);
}
} // namespace

void ZevPlaySceneSoldierAni::ZevPlay(Handle<GameObject> scene, const List<Ref<SceneSoldierAniRec>>& list)
{
    // A scene that already has the component reuses it, so repeated calls do not stack up players.
    auto* player = Utils::GetOrAddComponent<ZevPlaySceneSoldierAni>(scene);
    if (player)
        player->DoPlay(list);
}

void ZevPlaySceneSoldierAni::DoPlay(List<Ref<SceneSoldierAniRec>> list)
{
    std::vector<std::string> names;
    for (const auto& rec : list)
    {
        if (!rec)
            continue;
        names.push_back(rec->idleAniName);
        names.push_back(rec->winAniName);
    }
    // The random part keeps two scenes that start at the same moment from ending up with the same
    // tag, as clearing a shared group would affect both.
    groupTag = "psa" + Format("{0}", {Time::realTime()}) + std::to_string(Random::Global().Range(1, 10000));
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
    {
        LogError("ZevPlaySceneSoldierAni: no ObjectCache, the scene's soldiers stand still");
        return;
    }
    // WhileAlive ties the callback to this component, which may be destroyed before loading ends.
    // The list is captured by value because the callback can run after DoPlay has returned.
    ObjectCache::FinishedCallback loaded =
        WhileAlive(*this, [this, list] { // Clips cached already finish at once, maybe while the scene is still being
                                         // switched on (from the scene
            // component's enable step); its models can run routines only once they are active.
            if (GroupsActive())
                this->ZevPlaySceneAni(list);
            else
                StartRoutineAlongside("ZevPlaySceneAni", PlayNextFrame(list));
        });
    cache->CacheAssets(false, groupTag, nullptr, std::move(loaded), std::move(names));
}

void ZevPlaySceneSoldierAni::ZevPlaySceneAni(const List<Ref<SceneSoldierAniRec>>& list)
{
    const Handle<Transform> root(transform());
    // Either group may be missing; the other still plays.
    for (const char* group : {"xiaobing", "jiangling"})
    {
        Transform* node = Utils::Find(root, group);
        if (!node)
            continue;
        // Iterates over a copy of the children, so the loop does not depend on the live list while
        // components are being added to the models.
        const std::vector<Transform*> children = node->children();
        for (Transform* child : children)
        {
            for (const auto& rec : list)
            {
                if (!rec || rec->modName != child->gameObject().name)
                    continue;
                AnimationBehaviour& ab = AnimationBehaviour::Decorate(child->gameObject());
                ab.BindAni(IdleAniId, rec->idleAniName, CrossFade);
                ab.BindAni(WinAniId, rec->winAniName, CrossFade);
                // The routine is started on the model's own component, not on the scene's player,
                // which is why the models have to be active first.
                ab.StartRoutineAlongside("DoSoldierAni", DoSoldierAni(Handle<AnimationBehaviour>(ab), IdleAniId,
                                                                      WinAniId, rec->minIdleSec, rec->maxIdleSec));
            }
        }
    }
}

bool ZevPlaySceneSoldierAni::GroupsActive() const
{
    for (const char* group : {"xiaobing", "jiangling"})
    {
        const Transform* node = Utils::Find(Handle<Transform>(transform()), group);
        // Only a group that is switched on itself but sits under an inactive parent asks for a
        // delay. A missing group, or one switched off on its own, does not hold up the other.
        if (node && node->gameObject().activeSelf() && !node->gameObject().activeInHierarchy())
            return false;
    }
    return true;
}

Routine ZevPlaySceneSoldierAni::PlayNextFrame(List<Ref<SceneSoldierAniRec>> list)
{
    co_await NextFrame();
    ZevPlaySceneAni(list);
}

Routine ZevPlaySceneSoldierAni::DoSoldierAni(Handle<AnimationBehaviour> ab, int32_t idleAni, int32_t winAni,
                                             float minIdleSec, float maxIdleSec)
{
    if (!ab)
        co_return;
    SoldierState state = SoldierState::Idle;
    ab->Play(idleAni, true, false);
    float idleTime = 0;
    float idleDrawn = DrawIdle(minIdleSec, maxIdleSec);
    // Shared with the finish callback, which may still fire after this routine has ended and its
    // locals are gone.
    auto winning = std::make_shared<bool>(false);
    for (;;)
    {
        // Looked up again on each pass, since the model can be destroyed while the routine waits
        // for the next frame.
        AnimationBehaviour* behaviour = ab.Get();
        if (!behaviour || behaviour->gameObject().IsPendingDestroy())
            co_return;
        if (state == SoldierState::Idle)
        {
            // With a drawn time of 1 second and frames of 0.4, the sum reaches 1.2 on the third
            // pass and the victory clip starts on the fourth.
            if (idleTime > idleDrawn)
            {
                *winning = true;
                // The flag is raised before this call, so a callback that fires during the call
                // itself leaves it lowered and the model returns to idling.
                behaviour->PlayAnimationOnce(
                    winAni, nullptr, nullptr, [winning] { *winning = false; }, true, 1.0f);
                state = SoldierState::Win;
            }
            else
            {
                idleTime += Time::deltaTime(); // the engine's frame time, without the game's own factor
            }
        }
        else if (!*winning)
        {
            behaviour->Play(idleAni, true, true);
            idleTime = 0;
            // A fresh draw for each round keeps models that share a record from falling into step.
            idleDrawn = DrawIdle(minIdleSec, maxIdleSec);
            state = SoldierState::Idle;
        }
        co_await NextFrame();
    }
}

void ZevPlaySceneSoldierAni::OnDestroy()
{
    // An empty tag means that DoPlay never ran, so there is no group to clear. The cache may
    // already be gone when the scene is torn down.
    if (ObjectCache* cache = ObjectCache::instance(); cache && !groupTag.empty())
        cache->ClearGroup(groupTag, false);
}

ZEV_REGISTER_TYPE(ZevPlaySceneSoldierAni);
} // namespace zev
