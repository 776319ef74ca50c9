#include "engine/anim/animation.h"

#include "engine/base/log.h"
#include "engine/base/variant.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/per_engine.h"
#include "engine/type_registry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zev
{
namespace
{
// A clip far shorter than a frame would otherwise fire its events thousands of times in one update.
constexpr int64_t MaxCyclesPerUpdate = 64;

struct AnimationRegistry
{
    std::vector<Animation*> animations; // in wake order
};

std::vector<Animation*>& Animations();

// Only an enabled state advances, fades or fires events.
bool NonePlaying()
{
    const std::vector<Animation*>& all = Animations();
    return std::none_of(all.begin(), all.end(),
                        [](const Animation* a) { return a->isActiveAndEnabled() && a->isPlaying(); });
}

// Loops without a fade and without events only move their times: nothing is sent, nothing ends.
bool OnlyTimesMove()
{
    const std::vector<Animation*>& all = Animations();
    return std::all_of(all.begin(), all.end(), [](const Animation* a) { return !a->isActiveAndEnabled() || a->OnlyTimeMoves(); });
}

void AdvanceEachFrame(Engine& engine)
{
    engine.AddFrameHook(
        Phase::EngineSystems, HookRank::Animation, [&engine] { Animation::AdvanceAll(engine.clock().deltaTime()); },
        &NonePlaying, &OnlyTimesMove);
}

std::vector<Animation*>& Animations()
{
    static detail::PerEngine<AnimationRegistry> registry;
    return registry.Get(&AdvanceEachFrame).animations;
}

// In (from, to], or [from, to] on a state's first update.
bool InWindow(float at, float from, float to, bool inclusiveFrom)
{
    return (inclusiveFrom ? at >= from : at > from) && at <= to;
}
} // namespace

float AnimationState::normalizedTime() const
{
    const float len = length();
    return len > 0.0f ? time / len : 0.0f;
}

AnimationState& Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string_view name)
{
    if (!clip && std::find(missingLogged.begin(), missingLogged.end(), name) == missingLogged.end())
    {
        missingLogged.emplace_back(name);
        LogWarning("Animation of " + gameObject().name + ": no clip for the state " + std::string(name));
    }
    if (AnimationState* existing = State(name))
    {
        existing->clipAsset = std::move(clip);
        existing->hasEvents = existing->clipAsset && !existing->clipAsset->events.empty();
        existing->wrapMode = ModeOf(existing->clipAsset.get());
        return *existing;
    }
    auto state = std::make_shared<AnimationState>();
    state->stateName = std::string(name);
    state->clipAsset = std::move(clip);
    state->hasEvents = state->clipAsset && !state->clipAsset->events.empty();
    state->wrapMode = ModeOf(state->clipAsset.get());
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
    state.enabled = false;
    state.time = 0.0f;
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
    for (const auto& state : states)
        if (state.get() != target)
            Rewind(*state);
    if (!target->enabled)
    {
        target->time = 0.0f;
        target->fresh = true;
    }
    target->enabled = true;
    target->weight = 1.0f;
    target->fadeRate = 0.0f;
    target->fadeTarget = 1.0f;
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
    const float rate = 1.0f / fade;
    for (const auto& state : states)
    {
        if (state.get() == target || !state->enabled)
            continue;
        state->fadeTarget = 0.0f;
        state->fadeRate = rate;
    }
    if (!target->enabled)
    {
        target->time = 0.0f;
        target->weight = 0.0f;
        target->fresh = true;
    }
    target->enabled = true;
    target->fadeTarget = 1.0f;
    target->fadeRate = target->weight >= 1.0f ? 0.0f : rate;
    return true;
}

void Animation::Stop()
{
    for (const auto& state : states)
        Rewind(*state);
}

void Animation::Stop(std::string_view name)
{
    if (AnimationState* state = State(name))
        Rewind(*state);
}

bool Animation::IsPlaying(std::string_view name) const
{
    const AnimationState* state = State(name);
    return state && state->enabled;
}

bool Animation::isPlaying() const
{
    return std::any_of(states.begin(), states.end(), [](const auto& state) { return state->enabled; });
}

void Animation::Awake()
{
    if (Engine::Current())
        Animations().push_back(this);
}

void Animation::OnDestroy()
{
    if (Engine::Current())
        std::erase(Animations(), this);
}

void Animation::AdvanceState(AnimationState& state, float deltaTime, std::vector<PendingEvent>& events) const
{
    const float from = state.time;
    const bool inclusiveFrom = state.fresh;
    state.fresh = false;
    state.time += deltaTime * state.speed;
    const float to = state.time;
    const float len = state.length();
    const auto& clip = state.clipAsset;

    switch (state.wrapMode)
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
        if (state.wrapMode != WrapMode::ClampForever && to >= len)
            Rewind(state);
        break;
    }
}

inline void Animation::Advance(float deltaTime, std::vector<PendingEvent>& events)
{
    // Nothing here calls out of the component (events are sent later), so the list cannot change meanwhile.
    for (const auto& shared : states)
    {
        AnimationState& state = *shared;
        if (!state.enabled)
            continue;
        // Most states of a battle are loops without events and without a fade: time alone moves.
        const bool loops = state.wrapMode == WrapMode::Loop || state.wrapMode == WrapMode::PingPong;
        if (loops && state.fadeRate <= 0.0f && !state.hasEvents)
        {
            state.fresh = false;
            state.time += deltaTime * state.speed;
            continue;
        }
        AdvanceFully(state, deltaTime, events);
    }
}

bool Animation::OnlyTimeMoves() const
{
    // As Advance takes its fast way.
    return std::all_of(states.begin(), states.end(),
                       [](const std::shared_ptr<AnimationState>& shared)
                       {
                           const AnimationState& state = *shared;
                           const bool loops = state.wrapMode == WrapMode::Loop || state.wrapMode == WrapMode::PingPong;
                           return !state.enabled || (loops && state.fadeRate <= 0.0f &&
                                                     (!state.clipAsset || state.clipAsset->events.empty()));
                       });
}

[[gnu::noinline]] void Animation::AdvanceFully(AnimationState& state, float deltaTime, std::vector<PendingEvent>& events) const
{
    AdvanceState(state, deltaTime, events);
    if (state.enabled && state.fadeRate > 0.0f)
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
    struct Sent
    {
        Handle<GameObject> object;
        PendingEvent pending;
    };
    std::vector<Sent> toSend;
    std::vector<PendingEvent> events;
    // No copy of the list: advancing calls out of no component, so nothing joins or leaves it meanwhile.
    for (Animation* animation : Animations())
    {
        if (!animation->isActiveAndEnabled())
            continue;
        animation->Advance(deltaTime, events);
        if (events.empty())
            continue;
        for (auto& pending : events)
            toSend.push_back({Handle<GameObject>(animation->gameObject()), std::move(pending)});
        events.clear();
    }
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
