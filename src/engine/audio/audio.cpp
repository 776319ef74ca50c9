/*
 * Keeps the playback state of audio sources and moves it on each frame, without producing sound.
 * Play, Pause, Stop and the like change a source's own flags, then ListSounding brings the
 * engine-wide list of sounding sources into line with them. The frame hook walks that list through
 * AdvanceAll, which moves clip times, starts delayed plays and ends finished clips, while Record
 * appends the events to the trace. All shared state is reached through TheAudioState, which is
 * null without an Engine, so callers check it first.
 */
#include "engine/audio/audio.h"

#include "engine/assets/asset.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/per_engine.h"
#include "engine/type_registry.h"

#include <algorithm>
#include <utility>

namespace zev
{
namespace
{
// Holds plain pointers to sources it doesn't own; OnDestroy takes a source out of both lists.
struct AudioState
{
    std::vector<AudioSource*> sources; // in wake order
    // Those playing or waiting for a delayed play, in wake order: a crowd's sources are mostly silent, and a frame
    // need not read them.
    std::vector<AudioSource*> sounding;
    std::vector<AudioSource*> walk; // the frame's copy of sounding, which ends may shrink under it
    uint64_t woken = 0;
    std::vector<AudioTraceEntry> trace;
    float listenerVolume = 1;
    bool listenerPause = false;
};

void AdvanceAudioEachFrame(Engine& engine)
{
    // The two predicates foretell what the callback would do, so a change to the conditions in
    // AdvanceAll or Advance has to be made in NoneToAdvance and OnlyTimesMove as well.
    engine.AddFrameHook(
        Phase::EngineSystems, HookRank::Audio,
        [&engine] { AudioSource::AdvanceAll(engine.clock().unscaledDeltaTime()); }, &AudioSource::NoneToAdvance,
        [&engine] { return AudioSource::OnlyTimesMove(engine.clock().unscaledDeltaTime()); });
}

// The state of the current Engine; null without an Engine.
AudioState* TheAudioState()
{
    static detail::PerEngine<AudioState> state;
    return Engine::Current() ? &state.Get(&AdvanceAudioEachFrame) : nullptr;
}
} // namespace

const std::vector<AudioTraceEntry>& AudioTrace::entries()
{
    static const std::vector<AudioTraceEntry> none;
    const AudioState* state = TheAudioState();
    return state ? state->trace : none;
}

void AudioTrace::Clear()
{
    if (AudioState* state = TheAudioState())
        state->trace.clear();
}

float AudioListener::volume()
{
    const AudioState* state = TheAudioState();
    return state ? state->listenerVolume : 1.0f;
}

void AudioListener::SetVolume(float value)
{
    if (AudioState* state = TheAudioState())
        state->listenerVolume = value;
}

bool AudioListener::pause()
{
    const AudioState* state = TheAudioState();
    return state && state->listenerPause;
}

void AudioListener::SetPause(bool value)
{
    if (AudioState* state = TheAudioState())
        state->listenerPause = value;
}

void AudioSource::Record(AudioEvent event, const AudioClip* which) const
{
    AudioState* state = TheAudioState();
    if (!state)
        return;
    // A state implies a current Engine, so the check above also covers the dereference here.
    state->trace.push_back(
        {Engine::Current()->clock().frameCount(), gameObject().name, which ? which->name : std::string(), event});
}

// Also the way a delayed play starts, from Advance. Without a clip the source doesn't count as
// playing, yet the event is still recorded, with an empty clip name.
void AudioSource::Play()
{
    if (!isActiveAndEnabled())
    {
        LogWarning("Can not play a disabled audio source: " + gameObject().name);
        return;
    }
    // Drops a pending delayed play, which would otherwise restart the clip later.
    delayLeft = -1;
    if (!paused)
        time = 0;
    paused = false;
    playing = clip != nullptr;
    ListSounding();
    Record(AudioEvent::Play, clip.get());
}

void AudioSource::PlayDelayed(float seconds)
{
    if (seconds <= 0)
    {
        Play();
        return;
    }
    if (!isActiveAndEnabled())
    {
        LogWarning("Can not play a disabled audio source: " + gameObject().name);
        return;
    }
    // Whatever was playing or paused ends now, not when the delay runs out. With paused cleared,
    // the later Play starts from 0.
    playing = false;
    paused = false;
    delayLeft = seconds;
    ListSounding();
    Record(AudioEvent::PlayDelayed, clip.get());
}

// Leaves only a trace entry: the source's flags and time stay as they are, and no End follows.
void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale)
{
    (void)volumeScale;
    if (!oneShot || !isActiveAndEnabled())
        return;
    Record(AudioEvent::OneShot, oneShot.get());
}

void AudioSource::Stop()
{
    // Taken before the fields are reset, so that stopping a silent source records nothing.
    const bool wasSounding = playing || paused || delayLeft >= 0;
    playing = false;
    paused = false;
    delayLeft = -1;
    time = 0;
    ListSounding();
    if (wasSounding)
        Record(AudioEvent::Stop, clip.get());
}

// Acts only on a playing source; a delayed play that is still waiting keeps counting down.
void AudioSource::Pause()
{
    if (!playing)
        return;
    playing = false;
    paused = true;
    ListSounding();
    Record(AudioEvent::Pause, clip.get());
}

void AudioSource::Advance(float dt)
{
    if (delayLeft >= 0)
    {
        // With 0.5 s left and frames of 0.25 s, the second frame reaches 0 and plays. The clip's
        // time first moves in the frame after, and any overshoot of the delay is dropped.
        delayLeft -= dt;
        if (delayLeft <= 0)
            Play();
        return;
    }
    if (!playing || !clip)
        return;
    time += dt * pitch;
    if (time < clip->length)
        return;
    // A loop over a clip of zero length would never leave the subtraction below, so such a clip
    // ends instead. Otherwise a time of 2.25 in a clip of length 1 wraps to 0.25, and no event is
    // recorded.
    if (loop && clip->length > 0)
    {
        while (time >= clip->length)
            time -= clip->length;
        return;
    }
    playing = false;
    time = 0;
    ListSounding();
    Record(AudioEvent::End, clip.get());
}

// Works from the current flags, so call it after changing them. A paused source isn't listed, and
// the comparison with listed prevents a second insertion.
void AudioSource::ListSounding()
{
    const bool sounding = (playing || delayLeft >= 0) && wakeSerial != 0;
    if (sounding == listed)
        return;
    AudioState* state = TheAudioState();
    if (!state)
        return;
    listed = sounding;
    auto& list = state->sounding;
    if (!sounding)
    {
        std::erase(list, this);
        return;
    }
    // Inserting by serial keeps wake order whatever the order of plays: serial 2 joining 1 and 4
    // lands between them.
    const auto at = std::upper_bound(list.begin(), list.end(), wakeSerial,
                                     [](uint64_t serial, const AudioSource* s) { return serial < s->wakeSerial; });
    list.insert(at, this);
}

void AudioSource::Awake()
{
    if (AudioState* state = TheAudioState())
    {
        state->sources.push_back(this);
        // Counts from 1, since 0 means not yet woken.
        wakeSerial = ++state->woken;
    }
}

// Records no Stop and leaves time alone; as paused is cleared, the next Play starts from 0 anyway.
void AudioSource::OnDisable()
{
    playing = false;
    paused = false;
    delayLeft = -1;
    ListSounding();
}

void AudioSource::OnDestroy()
{
    if (AudioState* state = TheAudioState())
    {
        std::erase(state->sources, this);
        std::erase(state->sounding, this);
    }
    listed = false;
}

void AudioSource::AdvanceAll(double unscaledDelta)
{
    AudioState* state = TheAudioState();
    if (!state || state->listenerPause)
        return;
    // Advancing runs no game code: no source wakes or goes, but one that ends leaves the sounding list.
    state->walk.assign(state->sounding.begin(), state->sounding.end());
    for (AudioSource* source : state->walk)
    {
        // A listed source may have lost its clip since it started; it stays listed but is passed
        // over.
        if (source->delayLeft < 0 && (!source->playing || !source->clip))
            continue;
        if (source->isActiveAndEnabled())
            source->Advance(static_cast<float>(unscaledDelta));
    }
}

// Applies the same tests as AdvanceAll, so true means that a call would change no source.
bool AudioSource::NoneToAdvance()
{
    const AudioState* state = TheAudioState();
    return !state || state->listenerPause ||
           std::none_of(state->sounding.begin(), state->sounding.end(),
                        [](const AudioSource* s)
                        { return (s->delayLeft >= 0 || (s->playing && s->clip)) && s->isActiveAndEnabled(); });
}

bool AudioSource::OnlyTimesMove(double unscaledDelta)
{
    const AudioState* state = TheAudioState();
    if (!state || state->listenerPause)
        return true;
    const auto dt = static_cast<float>(unscaledDelta);
    return std::all_of(state->sounding.begin(), state->sounding.end(),
                       [dt](const AudioSource* s)
                       {
                           if ((s->delayLeft < 0 && (!s->playing || !s->clip)) || !s->isActiveAndEnabled())
                               return true;
                           // A waiting delay gives false even if it wouldn't run out this frame,
                           // because its countdown moves too. A looping clip only wraps. Otherwise
                           // the sum must match Advance: time 0.5 plus 0.25 at pitch 2 reaches a
                           // length of 1, so the clip would end and the answer is false.
                           return s->delayLeft < 0 && ((s->loop && s->clip->length > 0) || s->time + dt * s->pitch < s->clip->length);
                       });
}

ZEV_REGISTER_TYPE(AudioListener);
ZEV_REGISTER_TYPE(AudioSource)
    .Property("volume", &AudioSource::volume)
    .Property("pitch", &AudioSource::pitch)
    .Property("loop", &AudioSource::loop)
    .Property("priority", &AudioSource::priority)
    .Property("mute", &AudioSource::mute);
} // namespace zev
