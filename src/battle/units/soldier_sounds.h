#pragma once

#include "battle/units/soldier.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace zev
{
class AudioClip;
class AudioSource;
} // namespace zev

namespace zev::sounds
{
// The unit's sounds on its channels: the view's side of the record, which the screen's watchers play.

/// The action sound of an animation on the action channel.
float PlaySound(const Soldier& unit, int32_t aniId);
/// Plays clip on channel after delay; muted (volume 0) without preempt while another main skill speaks.
/// The clip's length, or 0 when nothing plays.
float PlaySound(const Soldier& unit, AudioSource* channel, const std::shared_ptr<const AudioClip>& clip, float delay,
                float volume, bool preempt);
/// The named clip of the shared clip cache, played as the clip overload does.
float PlaySound(const Soldier& unit, AudioSource* channel, std::string_view soundName, float delay, float volume,
                bool preempt);
/// The named clip once, on top of what the channel plays; its length, or 0 when nothing plays.
float PlaySoundOneShoot(const Soldier& unit, AudioSource* channel, std::string_view soundName, float volume,
                        bool preempt);

/// Another unit's main-skill voice line starts or ends ([unit, bool playing]): the unit's channels stay silent while
/// any plays.
void OnMainSkillSounding(Soldier& unit, const Variant& msg);
/// The unit's silence handler on the message bus, held by the unit's handle; subscribing twice keeps one entry.
void SubscribeSounding(Soldier& unit);
void UnsubscribeSounding(Soldier& unit);
} // namespace zev::sounds
