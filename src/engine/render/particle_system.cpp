#include "engine/render/particle_system.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/per_engine.h"
#include "engine/render/renderer.h"
#include "engine/type_registry.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace zev
{
namespace
{
struct ParticleState
{
    std::vector<ParticleSystem*> systems; // in wake order
};

void AdvanceEachFrame(Engine& engine)
{
    engine.AddFrameHook(
        Phase::EngineSystems, HookRank::Particles,
        [&engine] { ParticleSystem::AdvanceAll(engine.clock().deltaTime(), engine.clock().unscaledDeltaTime()); },
        &ParticleSystem::NoneAdvancing);
}

std::vector<ParticleSystem*>& Systems()
{
    static detail::PerEngine<ParticleState> state;
    return state.Get(&AdvanceEachFrame).systems;
}

template <class F> void ForEach(ParticleSystem& self, bool withChildren, F&& f)
{
    if (!withChildren)
    {
        f(self);
        return;
    }
    for (ParticleSystem* system : self.gameObject().GetComponentsInChildren<ParticleSystem>(true))
        f(*system);
}
} // namespace

float ParticleSystem::EmissionEnd() const
{
    float end = loop ? std::numeric_limits<float>::infinity() : startDelay + duration;
    if (stoppedAt >= 0)
        end = std::min(end, stoppedAt);
    return end;
}

bool ParticleSystem::isEmitting() const
{
    return started && tau >= startDelay && tau < EmissionEnd();
}

bool ParticleSystem::OwnAlive() const
{
    if (!started)
        return false;
    const float end = EmissionEnd();
    if (tau < end)
        return true; // emitting, or waiting out its start delay
    // Particles were emitted up to `end`, unless emission never began or a clear removed them.
    return end > std::max(startDelay, clearedUpTo) && tau < end + startLifetime;
}

bool ParticleSystem::IsAlive(bool withChildren) const
{
    if (!withChildren)
        return OwnAlive();
    for (const ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true))
    {
        if (system->OwnAlive())
            return true;
    }
    return false;
}

bool ParticleSystem::isPlaying() const
{
    return playing;
}

void ParticleSystem::OwnPlay()
{
    if (playing || !gameObject().activeInHierarchy())
        return;
    if (!OwnAlive() || stoppedAt >= 0)
    {
        tau = 0;
        stoppedAt = -1;
        clearedUpTo = -1;
    }
    started = true;
    playing = true;
}

void ParticleSystem::OwnStop(bool clear)
{
    if (started && stoppedAt < 0)
        stoppedAt = tau;
    playing = false;
    if (clear)
        OwnClear();
}

void ParticleSystem::OwnClear()
{
    clearedUpTo = tau;
}

void ParticleSystem::Play(bool withChildren)
{
    ForEach(*this, withChildren, [](ParticleSystem& s) { s.OwnPlay(); });
}

void ParticleSystem::Stop(bool withChildren, bool clear)
{
    ForEach(*this, withChildren, [clear](ParticleSystem& s) { s.OwnStop(clear); });
}

void ParticleSystem::Clear(bool withChildren)
{
    ForEach(*this, withChildren, [](ParticleSystem& s) { s.OwnClear(); });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart)
{
    ForEach(*this, withChildren,
            [seconds, restart](ParticleSystem& s)
            {
                if (restart)
                {
                    s.tau = 0;
                    s.stoppedAt = -1;
                    s.clearedUpTo = -1;
                }
                s.started = true;
                s.tau += seconds;
            });
}

Renderer& ParticleSystem::renderer()
{
    if (Renderer* own = gameObject().GetComponent<Renderer>())
        return *own;
    return gameObject().AddComponent<Renderer>();
}

void ParticleSystem::Awake()
{
    if (Engine::Current())
        Systems().push_back(this);
}

void ParticleSystem::OnEnable()
{
    if (!playOnAwake)
        return;
    started = false;
    OwnPlay();
}

void ParticleSystem::OnDisable()
{
    playing = false;
    started = false;
}

void ParticleSystem::OnDestroy()
{
    if (Engine::Current())
        std::erase(Systems(), this);
}

void ParticleSystem::AdvanceAll(double scaledDelta, double unscaledDelta)
{
    // Each system advances on its own fields alone, so the walk may run ahead of itself. Most
    // systems of a busy battle are spent, which their own fields tell: the activity flag is read last.
    constexpr size_t Ahead = 8;
    const std::vector<ParticleSystem*>& systems = Systems();
    const size_t count = systems.size();
    for (size_t i = 0; i < count; ++i)
    {
        if (i + Ahead < count)
            __builtin_prefetch(&systems[i + Ahead]->tau);
        ParticleSystem* system = systems[i];
        if (!system->started || !system->OwnAlive() || !system->isActiveAndEnabled())
            continue;
        const double dt = system->useUnscaledTime ? unscaledDelta : scaledDelta;
        system->tau += static_cast<float>(dt) * system->simulationSpeed;
        if (system->playing && !system->OwnAlive())
            system->playing = false;
    }
}

bool ParticleSystem::NoneAdvancing()
{
    // The walk of AdvanceAll skips exactly these.
    const std::vector<ParticleSystem*>& systems = Systems();
    return std::none_of(systems.begin(), systems.end(), [](const ParticleSystem* s)
                        { return s->started && s->OwnAlive() && s->isActiveAndEnabled(); });
}

ZEV_REGISTER_TYPE(ParticleSystem)
    .Property("duration", &ParticleSystem::duration)
    .Property("loop", &ParticleSystem::loop)
    .Property("startDelay", &ParticleSystem::startDelay)
    .Property("startLifetime", &ParticleSystem::startLifetime)
    .Property("startSizeMultiplier", &ParticleSystem::startSizeMultiplier)
    .Property("simulationSpeed", &ParticleSystem::simulationSpeed)
    .Property("playOnAwake", &ParticleSystem::playOnAwake)
    .Property("useUnscaledTime", &ParticleSystem::useUnscaledTime);
} // namespace zev
