#pragma once

#include "core/singleton.h"
#include "engine/base/handle.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
class AudioClip;
class AudioManager;
class AudioSource;
class Routine;

/// One channel of the audio service: one source, or two that the music cross-fades between.
class AudioChannel final
{
public:
    AudioChannel(AudioManager& owner, bool canBlend);

    void PlaySound(const std::string& soundFullName, float volume);
    void PlaySoundDelay(const std::string& soundFullName, float delaySec, float volume);
    void PlayMusic(const std::string& soundFullName, bool isLoop, float fadeSec, float volume);
    void Stop();

    [[nodiscard]] int32_t priority() const;
    void SetPriority(int32_t value);

    [[nodiscard]] AudioSource* source(int32_t index) const;
    [[nodiscard]] int32_t activeId() const { return active; }
    [[nodiscard]] bool canBlend() const { return blendable; }
    [[nodiscard]] bool blending() const { return isBlending; }
    [[nodiscard]] bool isHalt() const { return halted; }

private:
    [[nodiscard]] std::shared_ptr<const AudioClip> FindClip(const std::string& soundFullName) const;
    Routine DoPlaySoundDelay(std::shared_ptr<const AudioClip> clip, float delaySec, float volume);
    Routine DoPlayMusic(std::shared_ptr<const AudioClip> clip, bool isLoop, float sec, float volume);

    AudioManager* owner;
    std::array<Handle<AudioSource>, 2> sources;
    int32_t active = 0;
    bool blendable;
    bool isBlending = false;
    bool halted = false;
};

/// The audio service: background music that cross-fades, and sounds, on four channels that two
/// switches gate. Every clip of the table "sound" is loaded at start into the permanent cache
/// group "music" and played from there by name. Main thread only.
class AudioManager final : public SingletonBehaviour<AudioManager>
{
public:
    static constexpr int32_t maxChannelCnt = 4;
    static constexpr int32_t bgChannel = 0;
    static constexpr int32_t uiChannel = 1;
    static constexpr int32_t playerChannel = 2;
    static constexpr int32_t enemyChannel = 3;

    AudioManager();
    ~AudioManager() override;

    void Awake() override;

    [[nodiscard]] bool MusicEnabled() const { return musicEnabled; }
    /// Switching off stops the music; switching on starts nothing.
    void SetMusicEnabled(bool value);
    [[nodiscard]] bool SoundEnabled() const { return soundEnabled; }
    /// Switching off stops channels 1 to 3; switching on starts nothing.
    void SetSoundEnabled(bool value);

    void InitAudios(std::function<void()> onFinished);
    void PlaySound(int32_t channelId, const std::string& soundFullName);
    void PlaySoundDelay(int32_t channelId, const std::string& soundFullName, float delaySec);
    void PlayBg(const std::string& soundFullName, bool isLoop, float fadeSec, float volume);
    void PlayUI(const std::string& soundFullName);
    void HaltAll();

    /// Channel 0 to 3; null for another id.
    [[nodiscard]] AudioChannel* channel(int32_t channelId) const;

private:
    std::vector<std::unique_ptr<AudioChannel>> channels;
    bool musicEnabled = true;
    bool soundEnabled = true;
};
} // namespace zev
