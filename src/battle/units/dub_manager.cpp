/*
 * Reads a unit's voice lines from its table row into clip and delay pairs when the manager is
 * built, and plays them later on one channel. Each battle event picks a pair and a volume and
 * passes them to Dub, which overwrites the channel's clip and volume, so a new line cuts off the
 * last. The functions in sounds play clips by name on a channel the caller passes, and the
 * one-shot form reads the unit to decide whether the sound must be muted.
 */
#include "battle/units/dub_manager.h"

#include "battle/stage/stage_assets.h"
#include "battle/units/soldier.h"
#include "battle/units/soldier_sounds.h"
#include "core/util/utils.h"
#include "engine/assets/asset.h"
#include "engine/audio/audio.h"
#include "gamedata/tables/res_table_container.h"

#include <string>

namespace zev
{
namespace
{
bool SoundOn()
{
    return StageAssets::SoundEnabled();
}

std::shared_ptr<const AudioClip> SharedClip(std::string_view name)
{
    return !name.empty() ? StageAssets::SharedAudioClip(name) : nullptr;
}
} // namespace

SoldierDubManager::SoldierDubManager(std::string_view warriorName, Handle<AudioSource> channel)
    : dubChannel(std::move(channel))
{
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("dub_res"));
    const List<Text> row = table ? table->GetRowAll(Text(std::string(warriorName))) : List<Text>();
    // With no table or no row the clips stay null, which Dub later answers with 0.
    if (row.IsNull())
        return;
    // The order here is the column order of the row: pair k takes its name from cell 2k and its
    // delay from cell 2k + 1. dubAtk1 is k = 2, so it reads cells 4 and 5. Reordering the pairs
    // would give lines to the wrong events.
    std::pair<Clip*, float*> lines[] = {{&dubMainSkill, &dubMainSkillDelay}, {&dubWin, &dubWinDelay},
                                        {&dubAtk1, &dubAtk1Delay},           {&dubAtk2, &dubAtk2Delay},
                                        {&dubAtk3, &dubAtk3Delay},           {&dubAtk4, &dubAtk4Delay},
                                        {&dubHurt, &dubHurtDelay},           {&dubDie, &dubDieDelay}};
    for (std::size_t k = 0; k < std::size(lines); ++k)
    {
        // A short row is fine, as cells past its end read as empty. With 5 cells, k = 2 still gets
        // its name from cell 4 and a delay of 0.
        const Text name = 2 * k < row.Count() ? row[2 * k] : Text();
        if (name.IsNullOrEmpty())
            continue;
        *lines[k].first = SharedClip(name.view());
        const Text delay = 2 * k + 1 < row.Count() ? row[2 * k + 1] : Text();
        *lines[k].second = delay.IsNullOrEmpty() ? 0.0f : LocalUtils::Utils::TryParse(delay, 0.0f);
    }
}

float SoldierDubManager::Dub(const Clip& clip, float delay, float volume)
{
    AudioSource* channel = dubChannel.Get();
    // Tested before the channel is touched, so a missing line leaves the one now playing, and its
    // volume, alone.
    if (!clip || !channel || !SoundOn())
        return 0;
    channel->volume = volume;
    channel->clip = clip;
    channel->PlayDelayed(delay);
    // The delay is not counted: a clip of 1.5 seconds started after 0.5 still returns 1.5.
    return clip->length;
}

void SoldierDubManager::DubAtk(int32_t aniId)
{
    switch (aniId)
    {
    case 0:
        Dub(dubAtk1, dubAtk1Delay, 0.3f);
        break;
    case 1:
        Dub(dubAtk2, dubAtk2Delay, 0.3f);
        break;
    case 2:
        Dub(dubAtk3, dubAtk3Delay, 0.3f);
        break;
    case Soldier::Ani_atk4:
        Dub(dubAtk4, dubAtk4Delay, 0.3f);
        break;
    default:
        break;
    }
}

void SoldierDubManager::DubHurt()
{
    Dub(dubHurt, dubHurtDelay, 0.3f);
}

void SoldierDubManager::DubWin()
{
    Dub(dubWin, dubWinDelay, 0.8f);
}

void SoldierDubManager::DubDie()
{
    Dub(dubDie, dubDieDelay, 0.8f);
}

float SoldierDubManager::DubMainSkill()
{
    return Dub(dubMainSkill, dubMainSkillDelay, 0.8f);
}

void SoldierDubManager::StopDub()
{
    if (AudioSource* channel = dubChannel.Get())
        channel->Stop();
}

float sounds::PlaySound(const Soldier& unit, AudioSource* channel, std::string_view soundName, float delay,
                        float volume, bool preempt)
{
    if (soundName.empty() || !SoundOn())
        return 0;
    return PlaySound(unit, channel, SharedClip(soundName), delay, volume, preempt);
}

float sounds::PlaySoundOneShoot(const Soldier& unit, AudioSource* channel, std::string_view soundName, float volume,
                                bool preempt)
{
    if (soundName.empty() || !channel || !SoundOn())
        return 0;
    const std::shared_ptr<const AudioClip> clip = SharedClip(soundName);
    if (!clip)
        return 0;
    // While otherSkillSounding is above 0, a sound that does not preempt still starts and returns
    // its length, at SILIENCE_VOL, so timing taken from the result stays the same.
    channel->volume = !preempt && unit.otherSkillSounding > 0 ? Soldier::SILIENCE_VOL : volume;
    channel->PlayOneShot(clip);
    return clip->length;
}
} // namespace zev
