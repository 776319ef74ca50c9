/*
 * Holds three independent behaviours for objects placed in a scene: one shows a list of objects
 * after their delays, one turns its object towards the battle camera, and one slows its object's
 * animation clips. The first does its work in a routine begun at Start, the second looks the
 * camera up in Awake and turns in each Update, and the third acts once in Start.
 */
#include "battle/stage/scene_behaviours.h"

#include "core/internal_time.h"
#include "engine/anim/animation.h"
#include "engine/base/quaternion.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/world.h"

#include <algorithm>

namespace zev
{
void DelayEffectInChildren::Start()
{
    StartRoutine("Delay", Delay());
}

Routine DelayEffectInChildren::Delay()
{
    // Leaves before anything is hidden, so with no delays at all the objects stay as they are; the
    // maximum below also needs at least one entry.
    if (DelayDurationList.empty())
        co_return;
    for (const Handle<GameObject>& object : NeedDelayObjList)
        if (GameObject* o = object.Get())
            o->SetActive(false);
    const float longest = std::max(0.0f, *std::max_element(DelayDurationList.begin(), DelayDurationList.end()));
    float timer = 0;
    // The time is tested before the frame is added, so the pass that takes the timer beyond the
    // longest delay still shows its objects. With delays 0.5 and 0 the second object comes back in
    // the first pass.
    while (timer <= longest)
    {
        timer += InternalTime::deltaTime();
        const size_t count = std::min(DelayDurationList.size(), NeedDelayObjList.size());
        for (size_t i = 0; i < count; ++i)
        {
            GameObject* object = NeedDelayObjList[i].Get();
            if (object && timer >= DelayDurationList[i])
                object->SetActive(true);
        }
        co_await NextFrame();
    }
}

void LookAtMainCamera::Awake()
{
    if (GameObject* camera = gameObject().world().Find("BattleCam"))
        CameraTran = Handle<Transform>(camera->transform());
}

void LookAtMainCamera::Update()
{
    const Transform* camera = CameraTran.Get();
    if (!camera)
        return;
    Transform& own = transform();
    // For v = (0, 10, -10) and an upright object, r is (-10, 0, 0) and f is (0, 0, 10). The double
    // cross product points away from the camera, so f is negated to give the level direction (0,
    // 0, -1).
    const Vector3 v = camera->position() - own.position();
    if (LookMode)
    {
        const Vector3 r = Vector3::Cross(Vector3::up(), v);
        const Vector3 f = Vector3::Cross(own.up(), r);
        own.SetLocalRotation(Quaternion::LookRotation(Vector3{-f.x, -f.y, -f.z}, Vector3::up()));
    }
    else
    {
        own.LookAt(camera->position(), Vector3::up());
    }
}

// Reaches the clips present at this moment; one added later keeps its own speed.
void AniSpeed::Start()
{
    if (const Animation* animation = gameObject().GetComponent<Animation>())
        for (const auto& state : animation->States())
            state->SetSpeed(Speed);
}

ZEV_REGISTER_TYPE(DelayEffectInChildren)
    .Property("NeedDelayObjList", &DelayEffectInChildren::NeedDelayObjList)
    .Property("DelayDurationList", &DelayEffectInChildren::DelayDurationList);
ZEV_REGISTER_TYPE(LookAtMainCamera).Property("LookMode", &LookAtMainCamera::LookMode);
ZEV_REGISTER_TYPE(AniSpeed);
} // namespace zev
