#include "engine/anim/animation.h"

#include "engine/base/log.h"
#include "engine/base/variant.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/per_engine.h"
#include "engine/type_registry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace zev
{
namespace detail
{
struct AnimationRegistry
{
    std::vector<Animation*> animations; // in wake order
    std::vector<Animation*> busy;       // live ones with a state that does more than move its time; in wake order
    std::shared_ptr<ClipSteps> steps = std::make_shared<ClipSteps>();
    uint64_t nextSerial = 0;
};
} // namespace detail

namespace
{
using detail::AnimationRegistry;

// A clip far shorter than a frame would otherwise fire its events thousands of times in one update.
constexpr int64_t MaxCyclesPerUpdate = 64;
// Past this many frames every state that takes its steps when read takes them, and the list starts again.
constexpr size_t MaxKeptSteps = 4096;

AnimationRegistry& Registry();

// Only an enabled state advances, fades or fires events.
bool NonePlaying()
{
    const std::vector<Animation*>& all = Registry().animations;
    return std::none_of(all.begin(), all.end(),
                        [](const Animation* a) { return a->isActiveAndEnabled() && a->isPlaying(); });
}

// Loops without a fade and without events only move their times: nothing is sent, nothing ends.
bool OnlyTimesMove()
{
    const std::vector<Animation*>& all = Registry().animations;
    return std::all_of(all.begin(), all.end(), [](const Animation* a) { return !a->isActiveAndEnabled() || a->OnlyTimeMoves(); });
}

void AdvanceEachFrame(Engine& engine)
{
    engine.AddFrameHook(
        Phase::EngineSystems, HookRank::Animation, [&engine] { Animation::AdvanceAll(engine.clock().deltaTime()); },
        &NonePlaying, &OnlyTimesMove);
}

AnimationRegistry& Registry()
{
    static detail::PerEngine<AnimationRegistry> registry;
    return registry.Get(&AdvanceEachFrame);
}

// In (from, to], or [from, to] on a state's first update.
bool InWindow(float at, float from, float to, bool inclusiveFrom)
{
    return (inclusiveFrom ? at >= from : at > from) && at <= to;
}

bool Loops(WrapMode mode)
{
    return mode == WrapMode::Loop || mode == WrapMode::PingPong;
}

} // namespace

bool AnimationState::TimeAloneMoves() const
{
    return Loops(mode) && fadeRate <= 0.0f && !hasEvents;
}

void AnimationState::Settle() const
{
    const detail::ClipSteps& log = *lazySteps;
    const uint64_t end = log.End();
    if (settledAt >= end)
        return;
    // As the frames would have summed it: each frame's step times the speed, added in frame order.
    float sum = timeValue;
    const float rate = speedValue;
    for (size_t i = static_cast<size_t>(std::max(settledAt, log.first) - log.first); i < log.steps.size(); ++i)
        sum += log.steps[i] * rate;
    timeValue = sum;
    settledAt = end;
    fresh = false;
}

void AnimationState::SettleTogether(const std::vector<const AnimationState*>& all)
{
    // Each state's sum stays its own, in frame order; the sums of a lane's states run side by side.
    constexpr size_t Lanes = 8;
    for (size_t at = 0; at < all.size(); at += Lanes)
    {
        const size_t count = std::min(Lanes, all.size() - at);
        const detail::ClipSteps& log = *all[at]->lazySteps;
        uint64_t from = 0;
        for (size_t j = 0; j < count; ++j)
            from = std::max(from, all[at + j]->settledAt);
        // A state behind the others first takes up to where they stand, alone.
        std::array<float, Lanes> sum{};
        std::array<float, Lanes> rate{};
        for (size_t j = 0; j < count; ++j)
        {
            const AnimationState& state = *all[at + j];
            float t = state.timeValue;
            for (uint64_t i = std::max(state.settledAt, log.first); i < from; ++i)
                t += log.steps[static_cast<size_t>(i - log.first)] * state.speedValue;
            sum[j] = t;
            rate[j] = state.speedValue;
        }
        for (size_t i = static_cast<size_t>(std::max(from, log.first) - log.first); i < log.steps.size(); ++i)
        {
            const float step = log.steps[i];
            for (size_t j = 0; j < Lanes; ++j)
                sum[j] += step * rate[j];
        }
        for (size_t j = 0; j < count; ++j)
        {
            const AnimationState& state = *all[at + j];
            if (state.settledAt < log.End())
                state.fresh = false;
            state.timeValue = sum[j];
            state.settledAt = log.End();
        }
    }
}

void AnimationState::SetTime(float value)
{
    timeValue = value;
    if (lazySteps)
        settledAt = lazySteps->End();
}

void AnimationState::SetSpeed(float value)
{
    if (lazySteps)
        Settle();
    speedValue = value;
}

void AnimationState::SetWrapMode(WrapMode value)
{
    if (lazySteps)
        Settle();
    mode = value;
    ModeChanged();
    if (owner)
        owner->Refresh();
}

float AnimationState::normalizedTime() const
{
    const float len = length();
    return len > 0.0f ? time() / len : 0.0f;
}

Animation::~Animation()
{
    Detach();
}

void Animation::Detach()
{
    for (const auto& state : states)
    {
        if (state->lazySteps)
        {
            state->Settle();
            state->lazySteps = nullptr;
        }
        state->owner = nullptr;
    }
}

const std::shared_ptr<detail::ClipSteps>* Animation::Advancing() const
{
    // A list replaced under another Engine no longer advances the animations that joined it.
    if (!registry || !joinedSteps || registry->steps != joinedSteps || !isActiveAndEnabled() || IsDestroyed())
        return nullptr;
    return &joinedSteps;
}

void Animation::SettleAll() const
{
    for (const auto& state : states)
        if (state->lazySteps)
            state->Settle();
}

void Animation::Refresh(bool inWalk)
{
    const std::shared_ptr<detail::ClipSteps>* steps = Advancing();
    bool visit = false;
    for (const auto& shared : states)
    {
        AnimationState& state = *shared;
        // As a frame would take it: a loop without a fade and without events only moves its time.
        const bool lazy = steps && state.on && state.TimeAloneMoves();
        if (lazy && !state.lazySteps)
        {
            state.lazySteps = *steps;
            state.settledAt = (*steps)->End();
        }
        else if (!lazy && state.lazySteps)
        {
            state.Settle();
            state.lazySteps = nullptr;
        }
        visit = visit || (steps && state.on && !lazy);
    }
    if (visit == busy || !registry)
        return;
    busy = visit;
    if (inWalk) // the walk drops it from the list once it is over
        return;
    std::vector<Animation*>& list = registry->busy;
    if (visit)
        list.insert(std::lower_bound(list.begin(), list.end(), this, [](const Animation* a, const Animation* b)
                                     { return a->wakeSerial < b->wakeSerial; }),
                    this);
    else
        std::erase(list, this);
}

AnimationState& Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string_view name)
{
    if (!clip && std::find(missingLogged.begin(), missingLogged.end(), name) == missingLogged.end())
    {
        missingLogged.emplace_back(name);
        LogWarning("Animation of " + gameObject().name + ": no clip for the state " + std::string(name));
    }
    SettleAll();
    if (AnimationState* existing = State(name))
    {
        existing->clipAsset = std::move(clip);
        existing->hasEvents = existing->clipAsset && !existing->clipAsset->events.empty();
        existing->mode = ModeOf(existing->clipAsset.get());
        AnimationState::ModeChanged();
        Refresh();
        return *existing;
    }
    auto state = std::make_shared<AnimationState>();
    state->stateName = std::string(name);
    state->clipAsset = std::move(clip);
    state->hasEvents = state->clipAsset && !state->clipAsset->events.empty();
    state->mode = ModeOf(state->clipAsset.get());
    state->owner = this;
    states.push_back(state);
    return *state;
}

WrapMode Animation::ModeOf(const AnimationClip* clip) const
{
    if (clip && clip->wrapMode != WrapMode::Default)
        return clip->wrapMode;
    return wrapMode == WrapMode::Default ? WrapMode::Once : wrapMode;
}

AnimationState* Animation::State(std::string_view name) const
{
    return SharedState(name).get();
}

std::shared_ptr<AnimationState> Animation::SharedState(std::string_view name) const
{
    for (const auto& state : states)
        if (state->stateName == name)
            return state;
    return nullptr;
}

void Animation::Rewind(AnimationState& state)
{
    state.on = false;
    state.timeValue = 0.0f;
    state.weight = 0.0f;
    state.fadeRate = 0.0f;
    state.fadeTarget = 0.0f;
}

bool Animation::Play(std::string_view name)
{
    AnimationState* target = State(name);
    if (!target)
    {
        LogWarning("Animation of " + gameObject().name + ": no state named " + std::string(name));
        return false;
    }
    SettleAll();
    for (const auto& state : states)
        if (state.get() != target)
            Rewind(*state);
    if (!target->on)
    {
        target->timeValue = 0.0f;
        target->fresh = true;
    }
    target->on = true;
    target->weight = 1.0f;
    target->fadeRate = 0.0f;
    target->fadeTarget = 1.0f;
    Refresh();
    return true;
}

bool Animation::CrossFade(std::string_view name, float fade)
{
    if (fade <= 0.0f)
        return Play(name);
    AnimationState* target = State(name);
    if (!target)
    {
        LogWarning("Animation of " + gameObject().name + ": no state named " + std::string(name));
        return false;
    }
    SettleAll();
    const float rate = 1.0f / fade;
    for (const auto& state : states)
    {
        if (state.get() == target || !state->on)
            continue;
        state->fadeTarget = 0.0f;
        state->fadeRate = rate;
    }
    if (!target->on)
    {
        target->timeValue = 0.0f;
        target->weight = 0.0f;
        target->fresh = true;
    }
    target->on = true;
    target->fadeTarget = 1.0f;
    target->fadeRate = target->weight >= 1.0f ? 0.0f : rate;
    Refresh();
    return true;
}

void Animation::Stop()
{
    SettleAll();
    for (const auto& state : states)
        Rewind(*state);
    Refresh();
}

void Animation::Stop(std::string_view name)
{
    if (AnimationState* state = State(name))
    {
        SettleAll();
        Rewind(*state);
        Refresh();
    }
}

bool Animation::IsPlaying(std::string_view name) const
{
    const AnimationState* state = State(name);
    return state && state->on;
}

bool Animation::isPlaying() const
{
    return std::any_of(states.begin(), states.end(), [](const auto& state) { return state->on; });
}

void Animation::Awake()
{
    if (!Engine::Current())
        return;
    AnimationRegistry& list = Registry();
    list.animations.push_back(this);
    registry = &list;
    joinedSteps = list.steps;
    wakeSerial = list.nextSerial++;
}

void Animation::OnEnable()
{
    Refresh();
}

void Animation::OnDisable()
{
    Refresh();
}

void Animation::OnDestroy()
{
    Detach();
    if (registry && registry->steps == joinedSteps)
    {
        std::erase(registry->animations, this);
        if (busy)
            std::erase(registry->busy, this);
    }
    busy = false;
    registry = nullptr;
    joinedSteps = nullptr;
}

void Animation::AdvanceState(AnimationState& state, float deltaTime, std::vector<PendingEvent>& events) const
{
    const float from = state.timeValue;
    const bool inclusiveFrom = state.fresh;
    state.fresh = false;
    state.timeValue += deltaTime * state.speedValue;
    const float to = state.timeValue;
    const float len = state.length();
    const auto& clip = state.clipAsset;

    switch (state.mode)
    {
    case WrapMode::Loop:
    case WrapMode::PingPong:
        // Without events the cycles only matter for what they fire: a fading loop skips the division too.
        if (clip && !clip->events.empty() && len > 0.0f && to >= from)
        {
            const auto first = static_cast<int64_t>(std::floor(from / len));
            const auto last = std::min(static_cast<int64_t>(std::floor(to / len)), first + MaxCyclesPerUpdate);
            for (int64_t cycle = first; cycle <= last; ++cycle)
                for (const AnimationEvent& event : clip->events)
                    if (InWindow(static_cast<float>(cycle) * len + event.time, from, to, inclusiveFrom))
                        events.push_back({&event, clip});
        }
        break;
    case WrapMode::ClampForever:
    case WrapMode::Once:
    case WrapMode::Default:
        if (clip && to >= from)
            for (const AnimationEvent& event : clip->events)
                if (InWindow(std::min(event.time, len), from, std::min(to, len), inclusiveFrom))
                    events.push_back({&event, clip});
        if (state.mode != WrapMode::ClampForever && to >= len)
            Rewind(state);
        break;
    }
}

inline void Animation::Advance(float deltaTime, std::vector<PendingEvent>& events)
{
    // Nothing here calls out of the component (events are sent later), so the list cannot change meanwhile.
    // A state whose time alone moves takes this frame's step when read.
    bool visited = false;
    bool changed = false;
    for (const auto& shared : states)
    {
        AnimationState& state = *shared;
        if (state.on && !state.lazySteps)
        {
            AdvanceFully(state, deltaTime, events);
            visited = true;
            // A visited state went in neither lazy nor off; the others are not touched here.
            changed = changed || !state.on || state.TimeAloneMoves();
        }
    }
    // A fade over or a clip at its end changes what the next frame visits; else Refresh would find all as it is.
    if (!changed && visited && Advancing())
        return;
    Refresh(true);
}

bool Animation::OnlyTimeMoves() const
{
    // As Refresh chooses the states that take their steps when read.
    return std::all_of(states.begin(), states.end(),
                       [](const std::shared_ptr<AnimationState>& shared)
                       { return !shared->on || shared->TimeAloneMoves(); });
}

void Animation::AdvanceFully(AnimationState& state, float deltaTime, std::vector<PendingEvent>& events) const
{
    AdvanceState(state, deltaTime, events);
    if (state.on && state.fadeRate > 0.0f)
    {
        const float step = state.fadeRate * deltaTime;
        if (state.fadeTarget > state.weight)
            state.weight = std::min(state.fadeTarget, state.weight + step);
        else
            state.weight = std::max(state.fadeTarget, state.weight - step);
        if (state.weight == state.fadeTarget)
        {
            state.fadeRate = 0.0f;
            if (state.fadeTarget <= 0.0f)
                Rewind(state);
        }
    }
}

void Animation::AdvanceAll(float deltaTime)
{
    AnimationRegistry& registry = Registry();
    // The loops that only move their time take the frame's step from the list when read.
    detail::ClipSteps& log = *registry.steps;
    if (log.steps.size() == MaxKeptSteps) [[unlikely]]
    {
        std::vector<const AnimationState*> lazy;
        for (const Animation* animation : registry.animations)
            for (const auto& state : animation->states)
                if (state->lazySteps == registry.steps)
                    lazy.push_back(state.get());
        AnimationState::SettleTogether(lazy);
        log.first = log.End();
        log.steps.clear();
    }
    log.steps.push_back(deltaTime);
    if (registry.busy.empty())
        return;
    struct Sent
    {
        Handle<GameObject> object;
        PendingEvent pending;
    };
    std::vector<Sent> toSend;
    std::vector<PendingEvent> events;
    // No copy of the list: advancing calls out of no component, so nothing joins or leaves it meanwhile.
    bool left = false;
    for (Animation* animation : registry.busy)
    {
        animation->Advance(deltaTime, events);
        left = left || !animation->busy;
        if (events.empty())
            continue;
        for (auto& pending : events)
            toSend.push_back({Handle<GameObject>(animation->gameObject()), std::move(pending)});
        events.clear();
    }
    if (left)
        std::erase_if(registry.busy, [](const Animation* a) { return !a->busy; });
    // After every state has advanced: a receiver sees the whole frame's animation.
    for (const Sent& sent : toSend)
    {
        GameObject* object = sent.object.Get();
        if (!object || !object->activeInHierarchy())
            continue;
        const AnimationEvent& event = *sent.pending.event;
        object->SendMessage(event.functionName, event.param.empty() ? Variant() : Variant(event.param));
    }
}

ZEV_REGISTER_TYPE(Animation);
} // namespace zev
