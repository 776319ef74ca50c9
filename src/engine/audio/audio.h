#pragma once

#include "engine/component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
class AudioClip;

/// What happened to a source, as the trace records it.
enum class AudioEvent : uint8_t
{
    Play,
    PlayDelayed, ///< scheduled; a Play follows when the delay has passed
    OneShot,
    Stop,
    Pause,
    End, ///< a clip that does not loop reached its length
};

struct AudioTraceEntry
{
    int64_t frame = 0;
    std::string object;
    std::string clip; ///< empty when the source had none
    AudioEvent event = AudioEvent::Play;
};

/// Every audio event of the current Engine in order, for tests; empties when that Engine ends.
class AudioTrace final
{
public:
    [[nodiscard]] static const std::vector<AudioTraceEntry>& entries();
    static void Clear();
};

/// The one listener. Its volume and pause are global, as on a device; they belong to the current
/// Engine and return to 1 and false when it ends. While paused, no source advances.
class AudioListener final : public Behaviour
{
public:
    [[nodiscard]] static float volume();
    static void SetVolume(float value);
    [[nodiscard]] static bool pause();
    static void SetPause(bool value);
};

/// A source playing one clip at a time, headless: only its time and state are kept. It advances
/// on unscaled time × pitch in the engine-systems phase, whatever the time scale, and a clip
/// that does not loop ends at its length. A source on an inactive object does not play.
class AudioSource final : public Behaviour
{
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    int32_t priority = 128;
    bool mute = false;
    float time = 0; ///< seconds into the clip

    [[nodiscard]] bool isPlaying() const { return playing; }
    /// From the start, unless paused, when it resumes.
    void Play();
    /// Play after `seconds` of real time; a Stop before then cancels it.
    void PlayDelayed(float seconds);
    /// Overlaps whatever plays; not reflected in isPlaying.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);
    void Stop();
    void Pause();

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void AdvanceAll(double unscaledDelta);
    /// Whether AdvanceAll would advance no source.
    [[nodiscard]] static bool NoneToAdvance();
    /// Whether AdvanceAll(unscaledDelta) would only move the times of the sources it advances: none starts, ends
    /// or is recorded.
    [[nodiscard]] static bool OnlyTimesMove(double unscaledDelta);

private:
    void Record(AudioEvent event, const AudioClip* which) const;
    void Advance(float dt);
    /// Joins or leaves the list of sources a frame advances, after its play or delay changed.
    void ListSounding();

    bool playing = false;
    bool paused = false;
    bool listed = false;  ///< in the sounding list
    float delayLeft = -1; ///< real seconds until a delayed play; -1 when none
    uint64_t wakeSerial = 0; ///< its place among the sources, in wake order; 0 before it woke
};
} // namespace zev
