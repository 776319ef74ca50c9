#include "battle/stage/fx_manager.h"

#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/base/quaternion.h"
#include "engine/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "resources/object_cache.h"

#include <algorithm>
#include <string>
#include <utility>

namespace zev
{
GameObject* FXManager::Make(std::string_view fxName, Transform* parent)
{
    ObjectCache* cache = ObjectCache::instance();
    GameObject* fx = cache ? cache->CreateObject(fxName, false, parent) : nullptr;
    if (!fx)
        LogError("no fx with name " + std::string(fxName));
    return fx;
}

GameObject* FXManager::Begin(GameObject* fx, Transform* parent, const Vector3* position, StartAction onStart,
                             HaltTest halt, FinishAction onFinish)
{
    if (!fx)
        return nullptr;
    fx->transform().SetParent(parent, false);
    if (position)
        fx->transform().SetPosition(*position);
    else
        fx->transform().SetLocalPosition(Vector3::zero());
    fx->transform().SetLocalRotation(Quaternion::identity());

    std::vector<ParticleSystem*> systems = fx->GetComponentsInChildren<ParticleSystem>(true);
    if (onStart)
        onStart(*fx, systems);
    LocalUtils::Utils::SetActive(Handle<GameObject>(*fx), true);

    std::vector<Handle<ParticleSystem>> kept;
    kept.reserve(systems.size());
    for (ParticleSystem* system : systems)
        kept.emplace_back(*system);
    std::erase_if(playing, [](const Handle<GameObject>& h) { return !h.Get(); });
    playing.emplace_back(*fx);
    StartRoutineAlongside("fx", Keep(Handle<GameObject>(*fx), std::move(kept), std::move(halt), std::move(onFinish)));
    return fx;
}

Routine FXManager::Keep(Handle<GameObject> fx, std::vector<Handle<ParticleSystem>> systems, HaltTest halt,
                        FinishAction onFinish)
{
    for (;;)
    {
        co_await NextFrame();
        GameObject* object = fx.Get();
        if (!object || object->IsPendingDestroy() || !object->activeInHierarchy())
            break;
        if (halt && halt())
            break;
        const bool alive = std::any_of(systems.begin(), systems.end(),
                                       [](const Handle<ParticleSystem>& s) { return s.Get() && s->IsAlive(false); });
        if (!alive)
            break;
    }
    if (onFinish)
        onFinish();
    std::erase(playing, fx);
    if (GameObject* object = fx.Get(); object && !object->IsPendingDestroy())
    {
        if (ObjectCache* cache = ObjectCache::instance())
            cache->Recycle(object);
        else
            LocalUtils::Utils::Free(ObjectHandle(*object));
    }
}

GameObject* FXManager::PlayLocal(std::string_view fxName, Transform* parent, StartAction onStart, HaltTest halt,
                                 FinishAction onFinish)
{
    return Begin(Make(fxName, parent), parent, nullptr, std::move(onStart), std::move(halt), std::move(onFinish));
}

GameObject* FXManager::PlayWorld(std::string_view fxName, Vector3 position, StartAction onStart, HaltTest halt,
                                 FinishAction onFinish)
{
    return Begin(Make(fxName, nullptr), nullptr, &position, std::move(onStart), std::move(halt), std::move(onFinish));
}

void FXManager::PlayLocalNoPreempt(std::string_view fxName, Transform* parent, HaltTest halt, FinishAction onFinish)
{
    GameObject* fx = Make(fxName, parent);
    if (!fx)
        return;
    if (parent)
    {
        for (Transform* child : parent->children())
        {
            if (&child->gameObject() != fx && child->gameObject().name == fx->name)
            {
                LocalUtils::Utils::Free(ObjectHandle(*fx));
                return;
            }
        }
    }
    Begin(fx, parent, nullptr, nullptr, std::move(halt), std::move(onFinish));
}

void FXManager::HaltAll()
{
    StopRoutine(std::string_view("fx"));
    for (const Handle<GameObject>& fx : std::exchange(playing, {}))
        if (GameObject* object = fx.Get())
            LocalUtils::Utils::Free(ObjectHandle(*object));
}

int32_t FXManager::PlayingCount() const
{
    return static_cast<int32_t>(
        std::count_if(playing.begin(), playing.end(), [](const Handle<GameObject>& h) { return h.Get() != nullptr; }));
}
} // namespace zev
