#pragma once

#include "engine/assets/asset.h"
#include "engine/component.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
class Animation;

namespace detail
{
struct AnimationRegistry;
/// The scaled steps of the frames an Engine's clips advanced, which a state whose time alone moves takes when read.
struct ClipSteps
{
    std::vector<float> steps; ///< the step of each frame from frame `first` on
    uint64_t first = 0;
    [[nodiscard]] uint64_t End() const { return first + steps.size(); }
};
} // namespace detail

/// The play state of one clip in an Animation, found by name. Held by its Animation; callers may keep the
/// shared pointer, which outlives a removed component but is then advanced by nothing.
class AnimationState final
{
public:
    [[nodiscard]] const std::string& name() const { return stateName; }
    [[nodiscard]] const std::shared_ptr<const AnimationClip>& clip() const { return clipAsset; }
    /// Seconds; 0 for a missing clip.
    [[nodiscard]] float length() const { return clipAsset ? clipAsset->length : 0.0f; }

    /// Seconds of the state's own time; grows past length while looping or clamped. A loop whose time alone moves
    /// takes its frames' steps when read, summed as the frames would have: the same float.
    [[nodiscard]] float time() const
    {
        if (lazySteps)
            Settle();
        return timeValue;
    }
    void SetTime(float value);
    [[nodiscard]] float speed() const { return speedValue; }
    void SetSpeed(float value);
    [[nodiscard]] WrapMode wrapMode() const { return mode; }
    void SetWrapMode(WrapMode value);
    /// Grows whenever any state's wrap mode is set: one who keeps a state's mode aside knows it may be stale.
    [[nodiscard]] static uint32_t ModeChanges() noexcept { return modeChanges.load(std::memory_order_relaxed); }
    [[nodiscard]] bool enabled() const { return on; }
    float weight = 0.0f;

    /// time / length, 0 when the length is 0.
    [[nodiscard]] float normalizedTime() const;
    void SetNormalizedTime(float value) { SetTime(value * length()); }

private:
    friend class Animation;
    /// A loop without a fade and without events: a frame only moves its time.
    [[nodiscard]] bool TimeAloneMoves() const;
    /// Takes the frames' steps not yet in its time.
    void Settle() const;
    /// The same for states of one list of steps.
    static void SettleTogether(const std::vector<const AnimationState*>& all);
    static void ModeChanged() noexcept { modeChanges.fetch_add(1, std::memory_order_relaxed); }

    inline static std::atomic<uint32_t> modeChanges{0};

    WrapMode mode = WrapMode::Once;
    bool on = false;
    mutable bool fresh = true; ///< no update since it started: an event at its start time fires on the next one
    bool hasEvents = false;    ///< the clip's, taken when it is set (clips do not change)
    float speedValue = 1.0f;
    mutable float timeValue = 0.0f;
    float fadeRate = 0.0f;   ///< weight per second of scaled time; 0 when not fading
    float fadeTarget = 0.0f; ///< the weight a cross-fade moves to
    /// Set while its time alone moves: the steps it takes when read, from the frame after settledAt's.
    std::shared_ptr<const detail::ClipSteps> lazySteps;
    mutable uint64_t settledAt = 0;
    Animation* owner = nullptr; ///< null once the component is gone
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

    Animation() = default;
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;
    ~Animation() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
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

    friend class AnimationState;
    void Advance(float deltaTime, std::vector<PendingEvent>& events);
    /// Every state's time brought up to the frames so far, before its play values change.
    void SettleAll() const;
    /// After a change of its states or of its being live: which states take their steps when read, and whether a
    /// frame must visit it (a state that does more than move its time). Within the frame's walk it stays listed.
    void Refresh(bool inWalk = false);
    /// Its frames' steps, while the frames advance it: live and in its Engine's list.
    [[nodiscard]] const std::shared_ptr<detail::ClipSteps>* Advancing() const;
    void Detach();
    /// A state with events, a fade or an end: the rare case, kept out of the per-state loop.
    void AdvanceFully(AnimationState& state, float deltaTime, std::vector<PendingEvent>& events) const;
    void AdvanceState(AnimationState& state, float deltaTime, std::vector<PendingEvent>& events) const;
    [[nodiscard]] WrapMode ModeOf(const AnimationClip* clip) const;
    static void Rewind(AnimationState& state);

    std::vector<std::shared_ptr<AnimationState>> states; // in order of adding
    std::vector<std::string> missingLogged;
    detail::AnimationRegistry* registry = nullptr; // the list it joined on waking, with that list's steps
    std::shared_ptr<detail::ClipSteps> joinedSteps;
    uint64_t wakeSerial = 0;
    bool busy = false; // in the list of those a frame visits
};
} // namespace zev
