#pragma once

// Test-only: an effect player with the contract of the battle layer's FXManager::PlayLocal, filled
// into EffectHooks::playLocalFx. Instances come from the object cache; an instance ends when it is
// gone or inactive, when the halt test answers true, or when it does not loop and none of its
// particle systems plays (one without particle systems loops). Ending calls the finish callback
// and frees the instance.

#include "core/list.h"
#include "core/text.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "resources/effect_hooks.h"
#include "resources/object_cache.h"

#include <string>
#include <utility>
#include <vector>

namespace zev::testing
{
class FxPlayerStandIn final : public Behaviour
{
public:
    using StartCallback = std::function<void(Handle<GameObject>, const List<Handle<ParticleSystem>>&)>;

    std::vector<std::string> asked; ///< every name asked for, in order
    std::vector<Handle<GameObject>> live;
    int32_t finished = 0;

    /// A player on its own object, filled into the hook.
    static FxPlayerStandIn& Install(Engine& engine)
    {
        auto& player = engine.CreateObject("FXManager").AddComponent<FxPlayerStandIn>();
        const Handle<FxPlayerStandIn> self(player);
        EffectHooks::hasEffectPlayer = [] { return true; };
        EffectHooks::playLocalFx = [self](const Text& name, Handle<Transform> parent, StartCallback onStart,
                                          std::function<bool()> halt, std::function<void()> onFinish)
        {
            return self ? self->PlayLocal(name, parent, std::move(onStart), std::move(halt), std::move(onFinish))
                        : Handle<GameObject>();
        };
        return player;
    }

    Handle<GameObject> PlayLocal(const Text& name, Handle<Transform> parent, StartCallback onStart,
                                 std::function<bool()> halt, std::function<void()> onFinish)
    {
        asked.push_back(name.str());
        ObjectCache* cache = ObjectCache::instance();
        GameObject* instance = cache ? cache->CreateObject(name.str(), false) : nullptr;
        if (!instance)
        {
            LogError("no fx with name " + name.str());
            return {};
        }
        Handle<GameObject> handle(*instance);
        live.push_back(handle);
        StartRoutineAlongside("fx", Run(handle, parent, std::move(onStart), std::move(halt), std::move(onFinish)));
        return handle;
    }

private:
    Routine Run(Handle<GameObject> instance, Handle<Transform> parent, StartCallback onStart,
                std::function<bool()> halt, std::function<void()> onFinish)
    {
        if (parent)
        {
            const Vector3 scale = instance->transform().localScale();
            instance->transform().SetParent(parent.Get(), false);
            instance->transform().SetLocalPosition({0, 0, 0});
            instance->transform().SetLocalRotation(Quaternion::identity());
            instance->transform().SetLocalScale(scale);
        }
        List<Handle<ParticleSystem>> systems = List<Handle<ParticleSystem>>::New();
        bool loops = true;
        for (ParticleSystem* system : instance->GetComponentsInChildren<ParticleSystem>(true))
        {
            systems->push_back(Handle<ParticleSystem>(*system));
            loops = false;
        }
        for (const auto& system : *systems)
            loops = loops || system->loop;
        if (onStart)
            onStart(instance, systems);
        LocalUtils::Utils::SetActive(instance, true);
        auto running = [&]
        {
            if (!instance || !instance->activeInHierarchy() || (halt && halt()))
                return false;
            if (loops)
                return true;
            for (const auto& system : *systems)
                if (system && system->isPlaying())
                    return true;
            return false;
        };
        co_await NextFrame();
        while (running())
            co_await NextFrame();
        ++finished;
        std::erase(live, instance);
        if (onFinish)
            onFinish();
        LocalUtils::Utils::Free(instance);
    }
};
} // namespace zev::testing
