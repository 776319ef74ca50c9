#pragma once

#include "engine/assets/asset.h"
#include "engine/component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
/// The play state of one clip in an Animation, found by name. Held by its Animation; callers may keep the
/// shared pointer, which outlives a removed component but is then advanced by nothing.
class AnimationState final
{
public:
    [[nodiscard]] const std::string& name() const { return stateName; }
    [[nodiscard]] const std::shared_ptr<const AnimationClip>& clip() const { return clipAsset; }
    /// Seconds; 0 for a missing clip.
    [[nodiscard]] float length() const { return clipAsset ? clipAsset->length : 0.0f; }

    WrapMode wrapMode = WrapMode::Once;
    float speed = 1.0f;
    float time = 0.0f; ///< seconds of the state's own time; grows past length while looping or clamped
    float weight = 0.0f;
    bool enabled = false;

    /// time / length, 0 when the length is 0.
    [[nodiscard]] float normalizedTime() const;
    void SetNormalizedTime(float value) { time = value * length(); }

private:
    friend class Animation;
    // What the frame's walk reads comes first, beside the public play values: one cache line per state.
    float fadeRate = 0.0f;   ///< weight per second of scaled time; 0 when not fading
    bool fresh = true;       ///< no update since it started: an event at its start time fires on the next one
    bool hasEvents = false;  ///< the clip's, taken when it is set (clips do not change)
    float fadeTarget = 0.0f; ///< the weight a cross-fade moves to
    std::shared_ptr<const AnimationClip> clipAsset;
    std::string stateName;
};

/// Stored only: headless, every state animates whatever the setting.
enum class AnimationCullingType : uint8_t
{
    AlwaysAnimate = 0,
    BasedOnRenderers = 1,
};

/// The legacy animation component: clip states by name, played alone or cross-faded. Every enabled state of the
/// current Engine advances in the engine-systems phase by deltaTime × speed; clip events are sent after all
/// states have advanced, by state in order of adding, then by time. Main thread only.
///
/// Past its length a state wraps by its mode: Once fires the events up to the length, then is disabled and
/// rewound; ClampForever stays enabled with normalizedTime beyond 1; Loop and PingPong run on, with the events
/// of each cycle firing once per cycle.
class Animation final : public Behaviour
{
public:
    /// The mode of states whose clip says Default; Default itself reads as Once.
    WrapMode wrapMode = WrapMode::Default;
    AnimationCullingType cullingType = AnimationCullingType::AlwaysAnimate;

    /// Adds the clip under name, or puts it into the state of that name, which keeps its play values. A null clip
    /// is logged once per name and gives a state of length 0.
    AnimationState& AddClip(std::shared_ptr<const AnimationClip> clip, std::string_view name);
    /// Null when no state has that name.
    [[nodiscard]] AnimationState* State(std::string_view name) const;
    [[nodiscard]] std::shared_ptr<AnimationState> SharedState(std::string_view name) const;
    [[nodiscard]] const std::vector<std::shared_ptr<AnimationState>>& States() const { return states; }
    [[nodiscard]] int32_t GetClipCount() const { return static_cast<int32_t>(states.size()); }

    /// Plays the state alone at full weight: the others stop (disabled, rewound). A state that was not playing
    /// starts at time 0, a playing one keeps its time. False for an unknown name.
    bool Play(std::string_view name);
    /// Moves the state's weight to 1 and every other's to 0, linearly over fade seconds of scaled time; a state
    /// whose weight reaches 0 stops. A fade of 0 or less plays at once.
    bool CrossFade(std::string_view name, float fade = 0.3f);
    /// Stops every state (disabled, rewound, weight 0).
    void Stop();
    void Stop(std::string_view name);
    /// Enabled; a state fading out still counts.
    [[nodiscard]] bool IsPlaying(std::string_view name) const;
    [[nodiscard]] bool isPlaying() const;

    void Awake() override;
    void OnDestroy() override;

    /// Advances every animation of the current Engine by one frame (the engine-systems phase).
    static void AdvanceAll(float deltaTime);
    /// Whether advancing it would only move the times of its enabled states: loops without a fade or events.
    [[nodiscard]] bool OnlyTimeMoves() const;

private:
    struct PendingEvent
    {
        const AnimationEvent* event;
        std::shared_ptr<const AnimationClip> keep; // the event's clip lives until the event is sent
    };

    void Advance(float deltaTime, std::vector<PendingEvent>& events);
    /// A state with events, a fade or an end: the rare case, kept out of the per-state loop.
    void AdvanceFully(AnimationState& state, float deltaTime, std::vector<PendingEvent>& events) const;
    void AdvanceState(AnimationState& state, float deltaTime, std::vector<PendingEvent>& events) const;
    [[nodiscard]] WrapMode ModeOf(const AnimationClip* clip) const;
    static void Rewind(AnimationState& state);

    std::vector<std::shared_ptr<AnimationState>> states; // in order of adding
    std::vector<std::string> missingLogged;
};
} // namespace zev
