/*
 * Plays music and sounds by clip name on four channels, taking the clips from the object cache
 * that InitAudios fills. AudioManager checks the switches and the channel id, then hands over to
 * an AudioChannel, which plays at once or starts a routine on the manager for delays and
 * cross-fades. The halted flag links Stop to those routines: Stop sets it, they read it when they
 * resume, and the next accepted play clears it. Awake must run before the switches or PlayBg and
 * PlayUI are used, as they expect their channels to exist.
 */
#include "resources/audio_manager.h"

#include "core/format.h"
#include "engine/assets/asset.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "gamedata/tables/res_table_container.h"
#include "resources/object_cache.h"

#include <algorithm>
#include <utility>

namespace zev
{
namespace
{
// Lower is more important: music first, then the interface, then the two battle sides.
constexpr int32_t musicPriority = 0;
constexpr int32_t uiPriority = 64;
constexpr int32_t sidePriority = 128;
} // namespace

AudioChannel::AudioChannel(AudioManager& owner_, bool canBlend) : owner(&owner_), blendable(canBlend)
{
    // A channel that cannot blend leaves the second handle empty, so source(1) is null there and
    // callers must check.
    for (int32_t i = 0; i < (canBlend ? 2 : 1); ++i)
        sources[i] = Handle<AudioSource>(owner->gameObject().AddComponent<AudioSource>());
}

AudioSource* AudioChannel::source(int32_t index) const
{
    return index >= 0 && index < 2 ? sources[index].Get() : nullptr;
}

int32_t AudioChannel::priority() const
{
    const AudioSource* current = source(active);
    return current ? current->priority : 0;
}

void AudioChannel::SetPriority(int32_t value)
{
    for (int32_t i = 0; i < 2; ++i)
    {
        // A blending channel sets both sources, so its priority survives the swap at the end of a
        // fade.
        if (AudioSource* s = source(i); s && (blendable || i == active))
            s->priority = value;
    }
}

std::shared_ptr<const AudioClip> AudioChannel::FindClip(const std::string& soundFullName) const
{
    // A missing cache and an unknown name end alike: one logged error and a null clip, on which
    // the callers return without touching the channel's state.
    ObjectCache* cache = ObjectCache::instance();
    std::shared_ptr<const AudioClip> clip = cache ? cache->SharedAudioClip(soundFullName) : nullptr;
    if (!clip)
        LogError(Format("no sound with name {0}", {soundFullName}));
    return clip;
}

void AudioChannel::PlaySound(const std::string& soundFullName, float volume)
{
    std::shared_ptr<const AudioClip> clip = FindClip(soundFullName);
    if (!clip)
        return;
    halted = false;
    if (AudioSource* s = source(active))
        s->PlayOneShot(std::move(clip), volume);
}

void AudioChannel::PlaySoundDelay(const std::string& soundFullName, float delaySec, float volume)
{
    std::shared_ptr<const AudioClip> clip = FindClip(soundFullName);
    if (!clip)
        return;
    halted = false;
    owner->StartRoutine(DoPlaySoundDelay(std::move(clip), delaySec, volume));
}

void AudioChannel::PlayMusic(const std::string& soundFullName, bool isLoop, float fadeSec, float volume)
{
    const AudioSource* current = source(active);
    // Music that is already on the active source is left running instead of starting over.
    if ((current && current->clip && current->clip->name == soundFullName) || !blendable)
        return;
    std::shared_ptr<const AudioClip> clip = FindClip(soundFullName);
    if (!clip)
        return;
    halted = false;
    owner->StartRoutine(DoPlayMusic(std::move(clip), isLoop, fadeSec, volume));
}

void AudioChannel::Stop()
{
    // Ends a running fade too: only the active source is stopped here, and DoPlayMusic stops the
    // incoming one when it next resumes.
    halted = true;
    if (AudioSource* s = source(active))
    {
        s->Stop();
        // Without a clip the channel no longer matches any name, so PlayMusic accepts the same
        // music again.
        s->clip = nullptr;
    }
}

Routine AudioChannel::DoPlaySoundDelay(std::shared_ptr<const AudioClip> clip, float delaySec, float volume)
{
    if (delaySec > 0)
        co_await WaitSeconds(delaySec);
    // Read after the wait, so a halt that is in force by then suppresses the sound.
    if (halted)
        co_return;
    if (AudioSource* s = source(active))
        s->PlayOneShot(std::move(clip), volume);
}

Routine AudioChannel::DoPlayMusic(std::shared_ptr<const AudioClip> clip, bool isLoop, float sec, float volume)
{
    // One fade at a time: a second one would write to the same two sources. Later requests wait
    // here frame by frame.
    while (isBlending)
        co_await NextFrame();
    isBlending = true;
    // Picks the idle source: 1 when 0 is active, 0 when 1 is.
    const int32_t newId = 1 - active;
    AudioSource* incoming = source(newId);
    AudioSource* outgoing = source(active);
    if (incoming)
    {
        incoming->clip = std::move(clip);
        incoming->loop = isLoop;
        incoming->Play();
    }
    const float start = Time::time();
    // Captured once, so each frame scales the starting volume and not the already reduced one.
    const float oldVolume = outgoing ? outgoing->volume : 0.0f;
    for (;;)
    {
        // Fetched again on each pass, because a source may be destroyed while the routine waits
        // for the next frame.
        incoming = source(newId);
        outgoing = source(active);
        const float t = Time::time() - start;
        // With a fade time of 0 this holds on the first pass, so the division by sec below is
        // never reached.
        if (t >= sec || halted)
        {
            // A halted fade drops the incoming music and keeps active as it was; Stop has already
            // dealt with the outgoing source.
            if (halted)
            {
                if (incoming)
                {
                    incoming->Stop();
                    incoming->clip = nullptr;
                }
            }
            else
            {
                if (outgoing)
                {
                    outgoing->Stop();
                    outgoing->clip = nullptr;
                }
                if (incoming)
                    incoming->volume = volume;
                // Changed only when the fade completes, so until then Stop and priority() still
                // address the outgoing source.
                active = newId;
            }
            isBlending = false;
            co_return;
        }
        // For example, 0.5 s into a 2 s fade the rate is 0.25: a target volume of 0.8 gives 0.2 on
        // the incoming source, and an old volume of 1 gives 0.75 on the outgoing one.
        const float rate = std::clamp(t / sec, 0.0f, 1.0f);
        if (incoming)
            incoming->volume = volume * rate;
        if (outgoing && outgoing->isPlaying())
            outgoing->volume = oldVolume * (1 - rate);
        co_await NextFrame();
    }
}

AudioManager::AudioManager() = default;
AudioManager::~AudioManager() = default;

void AudioManager::Awake()
{
    SingletonBehaviour::Awake();
    channels.clear();
    channels.reserve(maxChannelCnt);
    // The position in the list is the channel id, so the blending channel must come first to match
    // bgChannel.
    channels.push_back(std::make_unique<AudioChannel>(*this, true));
    for (int32_t i = 1; i < maxChannelCnt; ++i)
        channels.push_back(std::make_unique<AudioChannel>(*this, false));
    channels[playerChannel]->SetPriority(sidePriority);
    channels[enemyChannel]->SetPriority(sidePriority);
    channels[uiChannel]->SetPriority(uiPriority);
    channels[bgChannel]->SetPriority(musicPriority);
    gameObject().AddComponent<AudioListener>();
}

AudioChannel* AudioManager::channel(int32_t channelId) const
{
    return channelId >= 0 && channelId < static_cast<int32_t>(channels.size()) ? channels[channelId].get() : nullptr;
}

void AudioManager::SetMusicEnabled(bool value)
{
    if (musicEnabled && !value)
        channel(bgChannel)->Stop();
    musicEnabled = value;
}

void AudioManager::SetSoundEnabled(bool value)
{
    if (soundEnabled && !value)
    {
        for (int32_t id : {uiChannel, playerChannel, enemyChannel})
            channel(id)->Stop();
    }
    soundEnabled = value;
}

void AudioManager::InitAudios(std::function<void()> onFinished)
{
    std::vector<std::string> names;
    if (Ref<IResTable> table = ResTableContainer::GetTable("sound"))
    {
        for (const Text& name : table->GetCol("sound"))
        {
            if (!name.IsNullOrEmpty())
                names.push_back(name.str());
        }
    }
    else
    {
        // Not fatal: the empty list still goes to the cache together with onFinished.
        LogError("no table sound: no sound is cached");
    }
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
    {
        LogError("no object cache: no sound is cached");
        // On this path onFinished is dropped without being called.
        return;
    }
    cache->CacheAssets(true, "music", nullptr, std::move(onFinished), std::move(names));
}

void AudioManager::PlaySound(int32_t channelId, const std::string& soundFullName)
{
    if (!soundEnabled)
        return;
    // Music goes through PlayBg only, so this channel's source never carries one-shot sounds from
    // here.
    if (channelId == bgChannel)
    {
        LogInfo("can't play sound in bgchannel");
        return;
    }
    if (AudioChannel* c = channel(channelId))
        c->PlaySound(soundFullName, 1);
}

void AudioManager::PlaySoundDelay(int32_t channelId, const std::string& soundFullName, float delaySec)
{
    // Tested when the sound is requested; switching sounds off during the delay takes effect
    // through the channel's halted flag.
    if (!soundEnabled)
        return;
    if (channelId == bgChannel)
    {
        LogInfo("can't play sound in bgchannel");
        return;
    }
    if (AudioChannel* c = channel(channelId))
        c->PlaySoundDelay(soundFullName, delaySec, 1);
}

void AudioManager::PlayBg(const std::string& soundFullName, bool isLoop, float fadeSec, float volume)
{
    // A request made while music is off is not remembered, so the caller must ask again after
    // switching it on.
    if (musicEnabled)
        channel(bgChannel)->PlayMusic(soundFullName, isLoop, fadeSec, volume);
}

void AudioManager::PlayUI(const std::string& soundFullName)
{
    if (soundEnabled)
        channel(uiChannel)->PlaySound(soundFullName, 1);
}

void AudioManager::HaltAll()
{
    // The switches stay as they are, so the next play request starts sound again.
    for (const auto& c : channels)
        c->Stop();
}

ZEV_REGISTER_TYPE(AudioManager);
} // namespace zev
