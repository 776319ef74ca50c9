/*
 * Carries out the buffs that take control of a unit or reshape it, from freeze and charm to growth
 * and change of camp. A buff acts on each record by overriding DoEnable and DoDisable, or on the
 * unit as a whole through the onActive and onInactive callbacks. Moves that outlast a call run as
 * coroutines on the unit or through RunDeamon. Commands to the unit's own routines go through
 * BuffUnitHooks, which must be bound by then. Freeze and frost share the unit's freezeCnt.
 */
#include "battle/buffs/control_buffs.h"

#include "battle/buffs/buff_unit_hooks.h"
#include "battle/buffs/soldier_buffs.h"
#include "battle/buffs/value_buffs.h"
#include "battle/stage/special_fx.h"
#include "battle/stage/weapon_binder.h"
#include "battle/units/battle_field.h"
#include "battle/units/soldier.h"
#include "battle/units/soldier_looks.h"
#include "battle/units/unit_hooks.h"
#include "core/animation_edit.h"
#include "core/layer_manager.h"
#include "engine/game_object.h"
#include "engine/physics/character_controller.h"
#include "engine/time.h"
#include "engine/transform.h"

#include <algorithm>
#include <cmath>

namespace zev::buffs
{
namespace
{
using Shader = Soldier::ShaderType;

// Only the step from 0 to 1 changes the shader: with freeze and frost both on the count is 2, and
// the look stays until the second ends.
void FreezeLook(Soldier& unit)
{
    if (unit.freezeCnt == 0)
        looks::SwitchShader(unit, Shader::Freeze);
    unit.freezeCnt += 1;
}

// One freeze or frost less; the last one gives the normal look back with the unfreeze effect.
void UnFreezeOne(Soldier& unit)
{
    // Held at 0, as a negative count would keep the next freeze from showing its look.
    unit.freezeCnt = std::max(0, unit.freezeCnt - 1);
    if (unit.freezeCnt == 0)
    {
        looks::SwitchShader(unit, Shader::Normal);
        PlaySpecialFx(unit, SpecialFX::sf_unfreeze, false);
    }
}

void PlaceAt(Soldier& unit, Vector2 p)
{
    unit.MoveTo(p, Vector3(p.x, 0, p.y));
}

void LookAlong(Soldier& unit, Vector2 d)
{
    const Vector3 at = unit.transform().position();
    unit.transform().LookAt(Vector3(at.x + d.x, at.y, at.z + d.y));
}

// Slides the unit in a straight line by t / sec: from 0 to 3 in 1 second, it stands at 1.5 after
// 0.5. sec must be above 0, which Teleport::DoEnable sees to. The handle is resolved after each
// wait, as the unit may be gone.
Routine DoTransportOverTime(Handle<Soldier> self, Vector2 from, Vector2 to, float sec)
{
    const Vector2 d = to - from;
    if (d.x * d.x + d.y * d.y < 0.01f)
        co_return;
    if (Soldier* unit = self.Get())
        LookAlong(*unit, d);
    float t = 0;
    while (Soldier* unit = self.Get())
    {
        // Tested before the blend, so the move ends exactly on its goal however far t overshoots.
        if (t >= sec)
        {
            PlaceAt(*unit, to);
            co_return;
        }
        const float f = t / sec;
        PlaceAt(*unit, Vector2(from.x + d.x * f, from.y + d.y * f));
        co_await NextFrame();
        t += Time::deltaTime();
    }
}

// The distance along the heading comes from the unit's curve, its time axis in hundredths of a second.
Routine DoMoveDirect2D(Handle<Soldier> self, float sec)
{
    Soldier* unit = self.Get();
    const AnimationEdit* edit = unit ? unit->GetComponent<AnimationEdit>() : nullptr;
    if (!edit)
        co_return;
    // Taken once: the curve gives the whole distance from this start, not a step. At 0.5 seconds
    // it is read at 50.
    const Vector2 from = unit->Pos();
    const Vector2 heading = BuffUnitHooks::smoothedHead(*unit);
    float t = 0;
    while (t < sec)
    {
        unit = self.Get();
        edit = unit ? unit->GetComponent<AnimationEdit>() : nullptr;
        if (!edit)
            co_return;
        const float d = edit->aniCurve.Evaluate(t * 100);
        PlaceAt(*unit, Vector2(from.x + heading.x * d, from.y + heading.y * d));
        co_await NextFrame();
        t += Time::deltaTime();
    }
}

Routine DoDeamonTough(Tough* tough, float incrRate, float maxAtkRatio, float sec)
{
    // The frames' steps summed, not a difference of the absolute clock, whose float rounding grows with it.
    double elapsed = 0;
    while (tough->GrowStep(incrRate, maxAtkRatio, sec, static_cast<float>(elapsed)))
    {
        co_await NextFrame();
        elapsed += Time::deltaTime();
    }
}
} // namespace

Freeze::Freeze(SoldierBuffs& buffs, Soldier& owner_) : ControlBuff(buffs, owner_)
{
    onActive = [this](int32_t id) { OnFreezeActive(id); };
    onInactive = [this](int32_t id) { OnFreezeInactive(id); };
}

void Freeze::OnFreezeActive(int32_t)
{
    FreezeLook(*owner);
    owner->PauseAni();
}

void Freeze::OnFreezeInactive(int32_t)
{
    UnFreezeOne(*owner);
    owner->ResumeAni();
}

Enchant::Enchant(SoldierBuffs& buffs, Soldier& owner_) : ControlBuff(buffs, owner_)
{
    onActive = [this](int32_t id) { OnEnchantActive(id); };
    onInactive = [this](int32_t id) { OnEnchantInactive(id); };
}

// A girl skips the pause here and the resume in OnEnchantInactive, so isGirl must not change while
// the buff is on, or the two no longer pair.
void Enchant::OnEnchantActive(int32_t buffId)
{
    if (owner->isGirl)
        return;
    owner->PauseAni();
    DefaultActive(buffId);
}

void Enchant::OnEnchantInactive(int32_t buffId)
{
    if (owner->isGirl)
        return;
    owner->ResumeAni();
    DefaultInactive(buffId);
}

bool Enchant::BeEnchanted() const
{
    return !owner->isGirl && IsEnabled();
}

FrostBuff::FrostBuff(SoldierBuffs& buffs, Soldier& owner_)
    : Buff(
          buffs, owner_, [this](const RecPtr& r) { OnFrostEnable(r); }, [this](const RecPtr& r) { OnFrostDisable(r); })
{
    onActive = [this](int32_t id) { OnFrostActive(id); };
    onInactive = [this](int32_t id) { OnFrostInactive(id); };
}

// Speed 4 under records of 0.5 and 1 becomes 4 / 1.5 / 2, about 1.33. The factors multiply, so
// records may end in any order.
void FrostBuff::OnFrostEnable(const RecPtr& rec)
{
    owner->SetSpeed(owner->speed() / (1 + rec->val));
    owner->SetAtkSpeedFactor(owner->atkSpeedFactor() / (1 + rec->val));
}

// Needs the same val that OnFrostEnable divided by. Where a setter clamped, the old value may not
// come back.
void FrostBuff::OnFrostDisable(const RecPtr& rec)
{
    owner->SetSpeed(owner->speed() * (1 + rec->val));
    owner->SetAtkSpeedFactor(owner->atkSpeedFactor() * (1 + rec->val));
}

void FrostBuff::OnFrostActive(int32_t)
{
    FreezeLook(*owner);
}

void FrostBuff::OnFrostInactive(int32_t)
{
    UnFreezeOne(*owner);
}

Taunted::Taunted(SoldierBuffs& buffs, Soldier& owner_) : ReplaceBuff(buffs, owner_)
{
    onInactive = [this](int32_t id) { TauntInactive(id); };
}

void Taunted::DoEnable(const RecPtr& rec)
{
    if (container->ctrlShield().TryShield())
        return;
    ReplaceBuff::DoEnable(rec);
    Soldier* sender = rec->sender.Get();
    if (sender)
        BuffUnitHooks::seek(*owner, *sender);
}

// Replaces the seek with a new command: forward in Positive mode, idle otherwise. The default step
// is called by hand, since this callback takes its place.
void Taunted::TauntInactive(int32_t buffId)
{
    if (owner->mode != Soldier::FightMode::Positive)
        BuffUnitHooks::prepare(*owner);
    else
        BuffUnitHooks::forward(*owner);
    DefaultInactive(buffId);
}

// Here dir becomes the whole way to go, not a unit heading. It leads to the skill's target
// position, else to the sender, else nowhere.
void PullBuff::DoEnable(const RecPtr& rec)
{
    if (!UnitSkillHooks::canBeInterrupted(*owner) || container->ctrlShield().TryShield())
        return;
    ReplaceBuff::DoEnable(rec);
    pullSec = rec->sec;
    elapsed = 0;
    // Marks this frame as counted, so a Pulling call within it adds no time.
    lastFrame = Time::frameCount();
    startPos = owner->Pos();
    Vector2 end = owner->Pos();
    if (rec->senderSkill && rec->senderSkill->targetPos.x != FLT_MAX)
        end = rec->senderSkill->targetPos;
    else if (Soldier* sender = rec->sender.Get())
        end = sender->Pos();
    dir = end - startPos;
    const float length = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    // Guards the division below; the record stays on, but no daemon moves the unit.
    if (std::abs(length) <= 0.001f)
    {
        dir = Vector2();
        return;
    }
    // Caps the way at val: 10 to go with val 4 gives f = 0.4 and a dir 4 long.
    const float f = std::min(length, rec->val) / length;
    dir = Vector2(dir.x * f, dir.y * f);
    RunDeamon([this] { Pulling(); }, 0);
}

// Aims at the point due by now and moves by the gap to it, so a step cut short by an obstacle is
// tried again on the next call.
void PullBuff::Pulling()
{
    if (pullSec <= 0)
        return;
    // Counted frame by frame rather than from the clock's reading, which a replay starts at another value.
    if (const int32_t frame = Time::frameCount(); frame != lastFrame)
    {
        lastFrame = frame;
        elapsed += Time::deltaTime();
    }
    const float t = std::clamp(elapsed / pullSec, 0.0f, 1.0f);
    const Vector2 wanted(startPos.x + dir.x * t, startPos.y + dir.y * t);
    const float dx = wanted.x - owner->Pos().x;
    const float dz = wanted.y - owner->Pos().y;
    BuffUnitHooks::moveBody(*owner, dx, dz);
    // The body may have been stopped short of wanted, so the unit's ground position is read back
    // from it.
    const Vector3 now = owner->transform().position();
    owner->MoveTo(Vector2(now.x, now.z));
}

void FleeBuff::DoEnable(const RecPtr& rec)
{
    if (!UnitSkillHooks::canBeInterrupted(*owner) || container->ctrlShield().TryShield())
        return;
    ReplaceBuff::DoEnable(rec);
    RunDeamon([this] { Fleeing(); }, 0);
}

void FleeBuff::Fleeing()
{
    // Skips only this step; the daemon keeps calling, so the run resumes once the state is
    // Stopped.
    if (owner->hitBySkillState != Soldier::HitBySkillState::Stopped)
        return;
    BuffUnitHooks::fleeStep(*owner);
}

// Must come before DoEnable, which reads the target from here and not from its record.
void Teleport::SetTarget(Soldier* target_, Vector2 targetPos_)
{
    target = target_ ? Handle<Soldier>(*target_) : Handle<Soldier>();
    targetPos = targetPos_;
}

// Buff::DoEnable isn't called, so no record is kept. The move follows the curve when there is no
// position, is made at once for a sec of 0 or less, and is a slide otherwise.
void Teleport::DoEnable(const RecPtr& rec)
{
    if (targetPos.x == FLT_MAX)
    {
        owner->teleTargetOfSkill = Handle<Soldier>();
        owner->StartCoroutine(DoMoveDirect2D(Handle<Soldier>(*owner), rec->sec));
        return;
    }
    Soldier* to = target.Get();
    owner->teleTargetOfSkill = to ? Handle<Soldier>(*to) : Handle<Soldier>();
    if (BattleField* level = BattleField::Current())
        level->events.Emit(SpecialFxAt{SpecialFX::sf_teleport, owner->transform().position()});
    Vector2 destination = targetPos;
    if (to)
    {
        // A target that still resolves overrides targetPos. The unit stops in front of it, with
        // both radii and a gap of 0.1 between the centres: 0.4 + 0.5 + 0.1 gives 1.
        const Vector2 f = BattleField::GetForward(to->camp);
        const float d = to->bodyRadius + owner->bodyRadius + 0.1f;
        destination = Vector2(to->Pos().x + f.x * d, to->Pos().y + f.y * d);
    }
    if (rec->sec <= 0)
        DoTransport(owner->Pos(), destination);
    else
        owner->StartCoroutine(DoTransportOverTime(Handle<Soldier>(*owner), owner->Pos(), destination, rec->sec));
}

void Teleport::DoTransport(Vector2 startPos, Vector2 to)
{
    PlaceAt(*owner, to);
    LookAlong(*owner, to - startPos);
}

Tough::Tough(SoldierBuffs& buffs, Soldier& owner_) : Buff(buffs, owner_)
{
    onDisable = [this](const RecPtr& r) { OnDisable(r); };
}

Tough::~Tough()
{
    // The routine holds this buff as a bare pointer and must not outlive it.
    toughDeamon.Stop();
}

void Tough::DoEnable(const RecPtr& rec)
{
    // The record must be in before the routine starts, as GrowStep ends the growth unless
    // IsEnabled.
    Buff::DoEnable(rec);
    // Ends an earlier growth while incType still names what it raised; with incType set first, the
    // share would come off the wrong value.
    OnDisable(rec);
    if (!rec->senderSkill)
        return; // no skill, no growth rule
    incType = rec->senderSkill->toughIncType;
    toughDeamon = owner->StartCoroutine(DoDeamonTough(this, rec->val, rec->senderSkill->toughMaxPercent, rec->sec));
}

// The end of one record stops the growth even if others remain, as OnDisable ignores which record
// it gets.
void Tough::DoDisable(const RecPtr& rec)
{
    OnDisable(rec);
    Buff::DoDisable(rec);
}

void Tough::OnDisable(const RecPtr&)
{
    if (toughDeamon.IsDone())
        return;
    toughDeamon.Stop();
    toughDeamon = RoutineHandle();
    ClearEffect();
}

bool Tough::GrowStep(float incrRate, float maxAtkRatio, float sec, float elapsed)
{
    // A negative duration means no end.
    if (sec < 0)
        sec = FLT_MAX;
    if (!Soldier::Alive(owner) || elapsed >= sec || !IsEnabled())
    {
        ClearEffect();
        return false;
    }
    const float baseLife = owner->oriFightData ? static_cast<float>(owner->oriFightData->OriLife()) : 0.0f;
    const float life = static_cast<float>(owner->Hp());
    // With incrRate 0.2, 500 of 1000 life gives 0.2 x (2 - 1) = 0.2; 100 of 1000 would give 1.8,
    // so a cap of 0.5 holds.
    const float now = std::min(incrRate * (baseLife / life - 1), maxAtkRatio);
    FightData& fd = *owner->fightData;
    // The last share comes off before the new one goes on, so shares replace each other instead of
    // adding up.
    if (incType == BuffSkill::ToughIncType::Atk)
    {
        fd.UnIncAtk(lastPercent);
        fd.IncAtk(now);
    }
    else
    {
        fd.UnIncDodge(lastPercent);
        fd.IncDodge(now);
    }
    lastPercent = now;
    return true;
}

// A dead unit's figures are left alone, but lastPercent goes to 0 either way, so a repeated call
// or a new growth has nothing to take off.
void Tough::ClearEffect()
{
    if (Soldier::Alive(owner))
    {
        if (incType == BuffSkill::ToughIncType::Atk)
            owner->fightData->UnIncAtk(lastPercent);
        else
            owner->fightData->UnIncDodge(lastPercent);
    }
    lastPercent = 0;
}

void ScaleBuff::DoEnable(const RecPtr& rec)
{
    // A second growth would save the grown sizes as the originals.
    if (IsEnabled())
        return;
    Buff::DoEnable(rec);
    oriScale = owner->localScale;
    // Kept doubled and halved again at each use: a midHeight of 1 is stored as 2, and factor 2
    // makes it 2 * 2 * 0.5 = 2.
    oriHeight = owner->midHeight * 2;
    oriBodyRadius = owner->bodyRadius;
    oriAtkRange = owner->atkRange;
    const float f = rec->val > 0 ? rec->val : SCALE;
    owner->localScale = oriScale * f;
    owner->transform().SetLocalScale(owner->localScale);
    // A door grows only in scale; its range, height and radius stay.
    if (!owner->IsDoor())
    {
        owner->atkRange = f * oriAtkRange;
        owner->midHeight = f * oriHeight * 0.5f;
        owner->SetBodyRadius(f * oriBodyRadius);
    }
    looks::SwitchShader(*owner, Shader::Shine);
}

// Writes the saved values back instead of dividing by the factor, so no rounding remains; changes
// made to them meanwhile are overwritten.
void ScaleBuff::DoDisable(const RecPtr& rec)
{
    owner->localScale = oriScale;
    owner->transform().SetLocalScale(oriScale);
    if (!owner->IsDoor())
    {
        owner->atkRange = oriAtkRange;
        owner->midHeight = oriHeight * 0.5f;
        owner->SetBodyRadius(oriBodyRadius);
    }
    looks::SwitchShader(*owner, Shader::Normal);
    Buff::DoDisable(rec);
}

HideBuff::HideBuff(SoldierBuffs& buffs, Soldier& owner_) : Buff(buffs, owner_)
{
    onActive = [this](int32_t id) { OnHideActive(id); };
    onInactive = [this](int32_t id) { OnHideInactive(id); };
}

void HideBuff::OnHideActive(int32_t)
{
    looks::SwitchShader(*owner, Shader::Hiding);
    if (CharacterController* cc = owner->Controller())
        cc->SetEnabled(false);
}

void HideBuff::OnHideInactive(int32_t)
{
    looks::SwitchShader(*owner, Shader::Normal);
    if (CharacterController* cc = owner->Controller())
        cc->SetEnabled(true);
}

// The home camp is read once, here, so the owner's camp must be set before its buffs are made.
ChangeCamp::ChangeCamp(SoldierBuffs& buffs, Soldier& owner_)
    : ControlBuff(buffs, owner_), oriCamp(owner_.camp),
      otherCamp(owner_.camp == CampType::Red ? CampType::Black : CampType::Red)
{
    onActive = [this](int32_t id) { OnChangeCampActive(id); };
    onInactive = [this](int32_t id) { OnChangeCampInactive(id); };
}

void ChangeCamp::OnChangeCampActive(int32_t)
{
    // The order matters: a dead unit or an empty list takes no draw, which leaves the battle's
    // random sequence where it was. With val 0.3 a draw of 0.2 changes the camp.
    if (Soldier::Alive(owner) && !recs.empty() && BattleRandf() < recs.front()->val)
        DoChangeCamp(oriCamp, otherCamp);
}

// If the chance failed, the camp is still oriCamp and nothing happens.
void ChangeCamp::OnChangeCampInactive(int32_t)
{
    DoChangeCamp(owner->camp, oriCamp);
}

// Camp, layers and the level's lists must agree on the unit's side, so they change together.
// Without a current level only the lists are left out.
void ChangeCamp::DoChangeCamp(CampType fromCamp, CampType toCamp)
{
    if (fromCamp == toCamp)
        return;
    owner->camp = toCamp;
    owner->gameObject().SetLayer(LayerManager::GetBodyLayer(static_cast<int32_t>(toCamp)));
    for (WeaponBinder* weapon : {owner->leftWeapon.Get(), owner->rightWeapon.Get()})
        if (weapon)
            weapon->gameObject().SetLayer(LayerManager::GetWeaponLayer(static_cast<int32_t>(toCamp)));
    BattleField* level = BattleField::Current();
    if (!level)
        return;
    auto& from = fromCamp == CampType::Red ? level->player : level->activeEnemy;
    auto& to = fromCamp == CampType::Red ? level->activeEnemy : level->player;
    std::erase_if(from, [this](const Handle<Soldier>& h) { return h.Get() == owner; });
    // Added only if missing, so the unit isn't listed twice.
    if (std::none_of(to.begin(), to.end(), [this](const Handle<Soldier>& h) { return h.Get() == owner; }))
        to.emplace_back(*owner);
}
} // namespace zev::buffs
