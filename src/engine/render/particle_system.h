#pragma once

#include "engine/component.h"

#include <cstdint>

namespace zev
{
class Renderer;

/// A particle system as liveness over time; no particle exists. While playing, its own time τ
/// advances by dt × simulationSpeed (unscaled dt when useUnscaledTime) in the engine-systems
/// phase. It emits while startDelay ≤ τ < startDelay + duration (forever when looping) until
/// stopped, and stays alive until the last emitted particle's startLifetime has passed.
/// Deactivation clears it; reactivation with playOnAwake restarts it.
/// Every operation also applies to the systems below it, in pre-order, unless told otherwise.
/// Aligned so that the fields the frame step reads share one cache line.
class alignas(64) ParticleSystem final : public Behaviour
{
public:
    float duration = 5;
    bool loop = true;
    float startDelay = 0;
    float startLifetime = 5; ///< the longest a particle lives
    float startSizeMultiplier = 1;
    float simulationSpeed = 1;
    bool playOnAwake = true;
    bool useUnscaledTime = false;

    void Play(bool withChildren = true);
    /// Ends emission; the emitted particles live on unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    /// Removes the emitted particles; emission, if any, goes on.
    void Clear(bool withChildren = true);
    /// Moves the system's time on by `seconds` (from 0 when `restart`), as if it had played.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);
    [[nodiscard]] bool IsAlive(bool withChildren = true) const;
    [[nodiscard]] bool isPlaying() const;
    [[nodiscard]] bool isEmitting() const;
    /// The system's own time τ.
    [[nodiscard]] float time() const { return tau; }

    /// The renderer on the same object, added when missing (its material sorts the particles).
    [[nodiscard]] Renderer& renderer();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Advances every playing system of the current Engine by one frame (the engine-systems phase).
    static void AdvanceAll(double scaledDelta, double unscaledDelta);
    /// Whether AdvanceAll would change nothing: no system of the current Engine is live.
    [[nodiscard]] static bool NoneAdvancing();

private:
    [[nodiscard]] bool OwnAlive() const;
    [[nodiscard]] float EmissionEnd() const;
    void OwnPlay();
    void OwnStop(bool clear);
    void OwnClear();

    bool started = false; ///< played or simulated since the last restart
    bool playing = false;
    float tau = 0;
    float stoppedAt = -1;   ///< τ at Stop, or -1
    float clearedUpTo = -1; ///< particles emitted at or before this τ are gone
};
} // namespace zev
