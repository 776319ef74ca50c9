#pragma once

#include "engine/base/handle.h"

#include <memory>
#include <string_view>

namespace zev
{
class AudioClip;
class AudioSource;

/// A unit's voice lines from its "dub_res" row, played on its voice channel: one line at a time, each replacing
/// what the channel plays. Made once at binding; a revived unit keeps it. Silent while sound is disabled.
/// Main thread only.
class SoldierDubManager final
{
public:
    using Clip = std::shared_ptr<const AudioClip>;

    SoldierDubManager(std::string_view warriorName, Handle<AudioSource> channel);

    /// Attack animations 0, 1, 2 and 16 speak the attack lines 1 to 4; any other id none.
    void DubAtk(int32_t aniId);
    void DubHurt();
    void DubWin();
    void DubDie();
    /// The main-skill line's length in seconds; 0 when there is none or sound is disabled.
    float DubMainSkill();
    void StopDub();

    Clip dubMainSkill;
    float dubMainSkillDelay = 0;
    Clip dubWin;
    float dubWinDelay = 0;
    Clip dubAtk1;
    float dubAtk1Delay = 0;
    Clip dubAtk2;
    float dubAtk2Delay = 0;
    Clip dubAtk3;
    float dubAtk3Delay = 0;
    Clip dubAtk4;
    float dubAtk4Delay = 0;
    Clip dubHurt;
    float dubHurtDelay = 0;
    Clip dubDie;
    float dubDieDelay = 0;
    Handle<AudioSource> dubChannel;

private:
    /// The clip's length when it plays; 0 when it is missing or sound is off.
    float Dub(const Clip& clip, float delay, float volume);
};
} // namespace zev
