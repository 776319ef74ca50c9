#pragma once

namespace zev
{
struct AttackSubFx;
struct BuffFxChanged;
struct ChainShown;
struct ClipFxShown;
struct HudText;
struct ProjectileShot;
struct SpecialFxAt;
struct SpecialFxShown;
struct UnitAttacked;
struct UnitVoiced;
struct UnitDied;
struct UnitHit;

/// Registers the screen's watchers of the battle: what a player sees and hears of each event the fight emits.
/// Called once by the program's composition; `zev simulate` and the rules' tests fight unwatched.
void WatchBattles();

/// The hit effect, the flinch's voice line and the striker's hit sound of one strike.
void ShowHit(const UnitHit& hit);

/// The fallen unit's voice line stops and its death cry plays.
void ShowDeath(const UnitDied& death);

/// The attacker's attack line and the sound of its attack clip.
void ShowAttack(const UnitAttacked& attack);

/// The unit's hurt or win line, or its silence.
void SayLine(const UnitVoiced& voiced);

/// The fight HUD's floating number or word over the unit.
void ShowHudText(const HudText& text);

/// The table's special effect on the unit.
void ShowSpecialFx(const SpecialFxShown& shown);

/// The table's special effect at a point of the ground.
void ShowSpecialFxAt(const SpecialFxAt& shown);

/// The life-steal chain between its two units, while the bite lasts.
void ShowChain(const ChainShown& chain);

/// The attack clip's sub effect on its unit, until the unit stops attacking.
void ShowAttackSubFx(const AttackSubFx& shown);

/// An animation clip's own effect on its unit, at the clip's speed, ending with the clip when the clip holds it.
void ShowClipFx(const ClipFxShown& shown);

/// The unit's buff effects: one begins or ends, or all end.
void ShowBuffFx(const BuffFxChanged& changed);

/// A projectile's flying effect: the emitters of its hit box, while it still flies.
void ShowProjectile(const ProjectileShot& shot);
} // namespace zev
