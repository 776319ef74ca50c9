/*
 * Keeps time for named animations on numbered tracks and tells handlers when an entry starts,
 * completes or ends. Players enter a process-wide list when they wake; the list belongs to one
 * Engine, whose frame hook calls AdvanceAll to move the enabled players forward. Initialize has to
 * succeed before Play or Queue can make an entry, since both take durations from the table it
 * builds. Handlers run synchronously in the middle of these operations and may change tracks or
 * handlers, so the code detaches entries before raising End and finds the playing entry again by
 * serial after other events.
 */
#include "engine/anim/skeleton_player.h"

#include "engine/assets/asset.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"

#include <algorithm>

namespace zev
{
namespace
{
struct SkeletonState
{
    // Only compared by address, to notice that a different Engine is in use.
    const Engine* owner = nullptr;
    // Not owned: each player adds itself in Awake and takes itself out in OnDestroy.
    std::vector<SkeletonPlayer*> players; // in wake order
    std::vector<std::shared_ptr<const SkeletonData>> data;
};

SkeletonState& TheSkeletonsState()
{
    static SkeletonState state;
    return state;
}

// Returns the shared state, first emptying it and installing the hooks if it belonged to another
// Engine. The hook goes in only on that change of owner; adding it on each call would advance the
// players several times a frame.
SkeletonState& StateFor(Engine& engine)
{
    SkeletonState& state = TheSkeletonsState();
    if (state.owner != &engine)
    {
        state = SkeletonState{};
        state.owner = &engine;
        engine.AddFrameHook(Phase::EngineSystems, HookRank::SkeletalTracks,
                            [&engine] { SkeletonPlayer::AdvanceAll(engine.clock().deltaTime()); });
        engine.AddStaticReset([] { TheSkeletonsState() = SkeletonState{}; });
    }
    return state;
}
// Float time sums fall a hair short of whole durations; the clock's wait tolerance applies.
int32_t WholeCycles(float time, float duration)
{
    // The duration must be above zero. A time of 0.49999997 with a duration of 0.5 counts as 1
    // cycle here, where plain truncation would give 0.
    return static_cast<int32_t>((static_cast<double>(time) + 1e-6) / duration);
}
} // namespace

void SkeletonPlayer::AddData(std::shared_ptr<const SkeletonData> data)
{
    if (Engine* engine = Engine::Current(); engine && data)
        StateFor(*engine).data.push_back(std::move(data));
}

std::shared_ptr<const SkeletonData> SkeletonPlayer::FindData(std::string_view name)
{
    Engine* engine = Engine::Current();
    if (!engine)
        return nullptr;
    // With duplicate names the data added first wins.
    for (const auto& data : StateFor(*engine).data)
        if (data->name == name)
            return data;
    return nullptr;
}

void SkeletonPlayer::Initialize(bool overwrite)
{
    if (isValid && !overwrite)
        return;
    ClearState();
    // The name is used only when no data was set directly. What it finds is stored in
    // skeletonData, so a later overwrite reuses it without another lookup.
    if (!skeletonData && !skeletonDataName.empty())
        skeletonData = FindData(skeletonDataName);
    if (!skeletonData)
        return;
    // emplace keeps the first duration if an animation name occurs twice.
    for (const auto& animation : skeletonData->animations)
        durations.emplace(animation.name, animation.duration);
    atlases = skeletonData->atlases;
    // Must come before the next two calls, as both refuse an invalid player.
    isValid = true;
    ResetToSetupPose();
    if (!animationName.empty())
        Play(0, animationName, loop);
}

// Leaves skeletonData alone, so the player can be built again from the same data.
void SkeletonPlayer::ClearState()
{
    for (auto& [index, track] : tracks)
        EndAll(track);
    tracks.clear();
    durations.clear();
    atlases.clear();
    isValid = false;
}

void SkeletonPlayer::ResetToSetupPose()
{
    if (!isValid)
        return;
    setupPose = true;
    ++poseResets;
}

std::unique_ptr<SkeletonTrackEntry> SkeletonPlayer::MakeEntry(int32_t track, std::string_view name, bool loopIt)
{
    if (!isValid)
    {
        LogWarning("SkeletonPlayer " + gameObject().name + ": not initialised, can't play " + std::string(name));
        return nullptr;
    }
    const auto found = durations.find(std::string(name));
    if (found == durations.end())
    {
        LogWarning("SkeletonPlayer " + gameObject().name + ": no animation " + std::string(name));
        return nullptr;
    }
    auto entry = std::make_unique<SkeletonTrackEntry>();
    entry->trackIndex = track;
    entry->animationName = found->first;
    entry->loop = loopIt;
    entry->duration = found->second;
    // A serial is used up only once the checks have passed, and no track has been touched by then.
    entry->serial = nextSerial++;
    return entry;
}

void SkeletonPlayer::EndAll(Track& track)
{
    // Taken out first: an End handler may set a new animation on this track.
    auto entries = std::move(track.entries);
    track.entries.clear();
    // Only the front entry gets an End; queued ones are dropped silently.
    if (!entries.empty())
        Raise(Event::End, *entries.front());
}

SkeletonTrackEntry* SkeletonPlayer::Play(int32_t track, std::string_view name, bool loopIt)
{
    // Made before the track is cleared, so an unknown name leaves the current animation running.
    auto entry = MakeEntry(track, name, loopIt);
    if (!entry)
        return nullptr;
    EndAll(tracks[track]);
    // Looked up again because an End handler may have erased the track from the map. Anything such
    // a handler put there is dropped next, so this call's animation wins.
    Track& target = tracks[track];
    target.entries.clear();
    target.entries.push_back(std::move(entry));
    return target.entries.front().get();
}

SkeletonTrackEntry* SkeletonPlayer::Queue(int32_t track, std::string_view name, bool loopIt, float delay)
{
    auto entry = MakeEntry(track, name, loopIt);
    if (!entry)
        return nullptr;
    Track& target = tracks[track];
    if (target.entries.empty())
    {
        target.entries.push_back(std::move(entry));
        return target.entries.front().get();
    }
    const SkeletonTrackEntry& previous = *target.entries.back();
    // After an entry of 0.5 s, a delay of 0 gives 0.5, -0.2 gives 0.3 and -1 is held at 0; a
    // positive delay is taken as it is. A looping predecessor counts with one pass.
    entry->delay = delay <= 0 ? std::max(0.0f, previous.duration + delay) : delay;
    target.entries.push_back(std::move(entry));
    return target.entries.back().get();
}

void SkeletonPlayer::ClearTracks()
{
    // Detached before the events go out, so End handlers see empty tracks and whatever they play
    // lands in the new map and survives.
    auto all = std::move(tracks);
    tracks.clear();
    for (auto& [index, track] : all)
        EndAll(track);
}

void SkeletonPlayer::ClearTrack(int32_t track)
{
    const auto found = tracks.find(track);
    if (found == tracks.end())
        return;
    Track taken = std::move(found->second);
    tracks.erase(found);
    EndAll(taken);
}

const SkeletonTrackEntry* SkeletonPlayer::Current(int32_t track) const
{
    const auto found = tracks.find(track);
    return found == tracks.end() || found->second.entries.empty() ? nullptr : found->second.entries.front().get();
}

void SkeletonPlayer::SetAnimationName(const std::string& name)
{
    // Compares with the stored name, not with what track 0 is playing; a direct Play does not
    // change the stored name.
    if (name == animationName)
        return;
    // Stored even if the player is invalid, so the next successful Initialize plays it.
    animationName = name;
    if (!isValid)
    {
        LogWarning("SkeletonPlayer " + gameObject().name + ": not initialised, animation " + name + " not set");
        return;
    }
    if (name.empty())
        ClearTrack(0);
    else
        Play(0, name, loop);
}

int32_t SkeletonPlayer::AddHandler(Event event, Handler handler)
{
    const int32_t id = nextHandlerId++;
    handlers.push_back({id, event, std::move(handler)});
    return id;
}

void SkeletonPlayer::RemoveHandler(int32_t id)
{
    std::erase_if(handlers, [id](const HandlerSlot& slot) { return slot.id == id; });
}

void SkeletonPlayer::Raise(Event event, const SkeletonTrackEntry& entry)
{
    // A snapshot: handlers may add or remove handlers; removed ones are not called.
    std::vector<int32_t> ids;
    for (const HandlerSlot& slot : handlers)
        if (slot.event == event)
            ids.push_back(slot.id);
    const SkeletonTrackEntry copy = entry; // the entry may be replaced by a handler
    for (const int32_t id : ids)
    {
        const auto found =
            std::find_if(handlers.begin(), handlers.end(), [id](const HandlerSlot& s) { return s.id == id; });
        if (found == handlers.end())
            continue;
        // Copied because the handler may add or remove slots, which could move or destroy the
        // stored function while it runs.
        const Handler handler = found->handler;
        handler(copy);
    }
}

// Compares serials, not pointers, since a new entry may be allocated at a freed one's address.
SkeletonTrackEntry* SkeletonPlayer::Playing(int32_t track, uint64_t serial)
{
    const auto found = tracks.find(track);
    if (found == tracks.end() || found->second.entries.empty())
        return nullptr;
    SkeletonTrackEntry* entry = found->second.entries.front().get();
    return entry->serial == serial ? entry : nullptr;
}

// Handlers may replace or clear the entry being advanced: after each event the entry is looked up
// again by its serial.
void SkeletonPlayer::Advance(float dt)
{
    if (!isValid)
        return;
    // Handlers may add or erase tracks, which would upset a direct walk over the map. A track
    // added meanwhile waits for the next frame.
    std::vector<int32_t> indices;
    for (const auto& [index, track] : tracks)
        indices.push_back(index);
    for (const int32_t index : indices)
    {
        const SkeletonTrackEntry* first = Current(index);
        if (!first)
            continue;
        const uint64_t serial = first->serial;
        setupPose = false;
        SkeletonTrackEntry* entry = Playing(index, serial);
        if (!entry->started)
        {
            entry->started = true;
            Raise(Event::Start, *entry);
            // A replacement made by the Start handler gets no time in this frame; it starts on the
            // next one.
            if (!(entry = Playing(index, serial)))
                continue;
        }
        const float before = entry->trackTime;
        entry->trackTime += dt;
        int32_t due = 0;
        // An entry without duration completes once, looping or not, and never reaches the
        // division. A loop counts the boundaries crossed: with a duration of 0.5, going from 0.4
        // to 1.1 makes 2 due.
        if (entry->duration <= 0)
            due = entry->completions == 0 ? 1 : 0;
        else if (entry->loop)
            due = WholeCycles(entry->trackTime, entry->duration) - WholeCycles(before, entry->duration);
        else
            due = entry->completions == 0 && WholeCycles(entry->trackTime, entry->duration) >= 1 ? 1 : 0;
        // Stops early if a handler replaced the entry, so the remaining completions are not
        // credited to its successor.
        for (int32_t i = 0; i < due && entry; ++i)
        {
            ++entry->completions;
            Raise(Event::Complete, *entry);
            entry = Playing(index, serial);
        }
        if (!entry)
            continue;
        // A queued entry takes over once the playing one reaches its delay.
        Track& track = tracks[index];
        // At most one hand-over happens per track and frame. The time beyond the delay is not
        // carried over: the new entry begins at 0 and raises Start on the next advance.
        if (track.entries.size() >= 2 && entry->trackTime + 1e-6f >= track.entries[1]->delay)
        {
            // Kept alive here for the event, while handlers already find the next entry as the
            // current one.
            auto ended = std::move(track.entries.front());
            track.entries.erase(track.entries.begin());
            Raise(Event::End, *ended);
        }
    }
}

void SkeletonPlayer::AdvanceAll(double scaledDelta)
{
    // Walks a copy, since handlers may create or destroy players; new ones wait for the next
    // frame.
    const std::vector<SkeletonPlayer*> players = TheSkeletonsState().players;
    for (SkeletonPlayer* player : players)
    {
        // A handler may destroy another player; skip what left the list meanwhile.
        if (std::find(TheSkeletonsState().players.begin(), TheSkeletonsState().players.end(), player) ==
            TheSkeletonsState().players.end())
            continue;
        if (player->isActiveAndEnabled())
            player->Advance(static_cast<float>(scaledDelta) * player->timeScale);
    }
}

void SkeletonPlayer::Awake()
{
    if (Engine* engine = Engine::Current())
        StateFor(*engine).players.push_back(this);
    Initialize(false);
}

void SkeletonPlayer::OnDestroy()
{
    SkeletonState& state = TheSkeletonsState();
    // If the state belongs to another Engine, this player's pointer is no longer in its list.
    if (state.owner == Engine::Current())
        std::erase(state.players, this);
}

// These bind the fields themselves, so writing animationName through the registry stores the name
// without playing it, unlike SetAnimationName.
ZEV_REGISTER_TYPE(SkeletonPlayer)
    .Property("skeletonDataName", &SkeletonPlayer::skeletonDataName)
    .Property("timeScale", &SkeletonPlayer::timeScale)
    .Property("animationName", &SkeletonPlayer::animationName)
    .Property("loop", &SkeletonPlayer::loop);
} // namespace zev
