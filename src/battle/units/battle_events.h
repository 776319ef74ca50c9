#pragma once

#include "core/hook_registry.h"
#include "engine/base/handle.h"
#include "engine/base/vector.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace zev
{
class AnimationBehaviour;
class GameObject;
class Soldier;
class SoldierSkill;
namespace buffs
{
struct BuffRec;
}

/// A strike that took life: the screen shows the flinch's voice line, the hit effect and the striker's hit sound.
struct UnitHit
{
    Handle<Soldier> defender;
    Handle<Soldier> attacker;
    int32_t strike = 0;    ///< which of the attacker's hit sounds, from 1; 0 for none
    bool flinched = false; ///< the defender began its hit animation
};

/// A unit fell: the screen stops its voice line and plays the cry of its death clip.
struct UnitDied
{
    Handle<Soldier> unit;
    int32_t clip = -1; ///< the death animation whose sound plays; -1 for none
};

/// A unit swings or shoots with one of its attack clips: the screen says its attack line and plays the clip's
/// sound.
struct UnitAttacked
{
    Handle<Soldier> unit;
    int32_t aniId = -1;
};

/// A unit's voice line as the fight calls for it: hurt (unless a main skill holds the voices), its win, or silence
/// when its release was cut short.
struct UnitVoiced
{
    enum class Line : uint8_t
    {
        Hurt,
        Win,
        Stop,
    };
    Handle<Soldier> unit;
    Line line = Line::Hurt;
};

/// A number or word floating over a unit (a `FightHUDInfoType`), drifting the way its camp's side reads.
struct HudText
{
    Handle<Soldier> unit;
    bool leftToRight = true;
    int32_t infoType = 0;
    int32_t value = 0;
};

/// One of the table's special effects on a unit (a `SpecialFX` index); preempt restarts a copy already playing.
struct SpecialFxShown
{
    Handle<Soldier> unit;
    int32_t sfIndex = -1;
    bool preempt = false;
};

/// One of the table's special effects played where a unit stood (a `SpecialFX` index), left behind as it moves on.
struct SpecialFxAt
{
    int32_t sfIndex = -1;
    Vector3 at;
};

/// The life-steal chain from a bitten unit to its biter at the bitten one's height; it lasts while the bite does
/// and both ends live.
struct ChainShown
{
    Handle<Soldier> from;
    Handle<Soldier> to;
    float height = 0;
    std::weak_ptr<buffs::BuffRec> bite;
};

/// An attack clip's sub effect on its unit, shown while the unit is still attacking.
struct AttackSubFx
{
    Handle<Soldier> unit;
    int32_t aniId = -1;
};

/// A projectile the simulation shot: its hit box, made from its effect's template and flying with its emitters
/// stopped; the screen starts the flying effect on it.
struct ProjectileShot
{
    Handle<GameObject> projectile;
};

/// An animation clip's own effect on its unit as the clip starts, its particles at the clip's speed; while the clip
/// plays, when the clip holds it (none: it plays out).
struct ClipFxShown
{
    Handle<AnimationBehaviour> unit;
    int32_t aniId = -1;
    float speed = 1;
    std::shared_ptr<const bool> clipPlaying;
};

/// A buff's effect on a unit begins or ends (its buff id); buff -1 with on false ends every one of them.
struct BuffFxChanged
{
    Handle<Soldier> unit;
    int32_t buffId = -1;
    bool on = false;
};

/// The steps of a skill's release that the screen shows from the skill's effect and sound names.
enum class SkillShow : uint8_t
{
    Prepare,   ///< the prepare effects and sound (slowScale, isSlow)
    Shoot,     ///< the shoot effects and sound
    Target,    ///< the target effect and sound on a ground point (at)
    HitOn,     ///< the hit effects and sound on a unit (target)
    BuffHitOn, ///< the buff-hit effects on a unit (target)
    HitAt,     ///< the hit effects on a point, a projectile's landing (at, chestHeight, headHeight, boss)
    BoxSound,  ///< the target sound as the skill's box opens
};

/// A step of a skill's release; the skill is held weakly, its effects end when it is halted or gone.
struct SkillShown
{
    std::weak_ptr<SoldierSkill> skill;
    SkillShow what = SkillShow::Shoot;
    Handle<Soldier> target;
    Vector3 at;
    float slowScale = 1;
    bool isSlow = false; ///< the time is slowed already
    float chestHeight = 0;
    float headHeight = 0;
    bool boss = false;
};

using BattleEvent = std::variant<UnitHit, UnitDied, UnitAttacked, UnitVoiced, HudText, SpecialFxShown, SpecialFxAt,
                                 ChainShown, AttackSubFx, ClipFxShown, BuffFxChanged, SkillShown, ProjectileShot>;

/// A finger on a general in the battle's view, as the screen read it in this frame's input phase: the unit by its id
/// (`Soldier::soldierId`), which a pooled unit changes as it revives, so a tap never lands on the unit's next life.
struct TapGeneral
{
    int32_t soldierId = 0;
};

/// What the player did this frame: the screen turns taps into these, the level takes them at its update.
using BattleCommand = std::variant<TapGeneral>;

/// What the simulation tells whoever watches it, kept in the order it happened and handed on once a frame, so that
/// no rule waits on an effect, a sound or a window. With no one watching (`zev simulate`, the rules' tests) nothing
/// is kept. Main thread only.
class BattleEvents
{
public:
    using Listener = std::function<void(const BattleEvent&)>;

    void Emit(BattleEvent event);
    /// Hands each kept event to every listener, in the order they were registered; what a listener emits meanwhile
    /// waits for the next frame.
    void Drain();
    void Clear() { kept.clear(); }
    [[nodiscard]] size_t Waiting() const { return kept.size(); }

private:
    std::vector<BattleEvent> kept;
    std::vector<BattleEvent> handing;
};

/// The battle's watchers: the screen's side of the program registers them as it is composed; emptied with the
/// Engine they were registered under.
struct BattleWatchers
{
    inline static std::vector<BattleEvents::Listener> listeners;

    static auto Members() { return ZEV_HOOKS(listeners); }

private:
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
