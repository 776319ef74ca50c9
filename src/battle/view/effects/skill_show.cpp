// What a release shows and sounds, as the screen plays it from the battle's events: the shoot and prepare effects,
// the prepare effects under slow motion, the prepare sound with its muting message, hit effects on a unit or a
// point, the target effect and sound.

#include "battle/view/effects/skill_show.h"

#include "battle/skills/soldier_skill.h"
#include "battle/stage/fx_manager.h"
#include "battle/units/battle_events.h"
#include "battle/units/battle_field.h"
#include "battle/units/dub_manager.h"
#include "battle/units/soldier_looks.h"
#include "battle/units/soldier_sounds.h"
#include "boot/gen_sdk_helper.h"
#include "boot/init_behaviour.h"
#include "core/component_accessors.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/assets/asset.h"
#include "engine/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "protocol/messages/battle_units.h"
#include "resources/audio_manager.h"
#include "resources/quality_manager.h"

namespace zev
{
namespace
{
using Emitters = FXManager::Emitters;

constexpr const char* GateHitFx = "fx_scene_zc_new_shashi_hit";

// The test holds the skill weakly, so a playing effect does not keep it alive. A skill that is
// gone counts as halted, which ends its effects along with it.
FXManager::HaltTest HaltedBy(const std::weak_ptr<SoldierSkill>& weak)
{
    return [weak]
    {
        auto s = weak.lock();
        return !s || s->SkillHalted();
    };
}

// An empty name, a missing parent or a missing effect player plays nothing, so callers can pass
// each optional name and body point unchecked. Without a halt argument the effect is not tied to
// the skill's state.
void Local(const std::string& fx, Transform* parent, FXManager::HaltTest halt = {})
{
    if (fx.empty() || !parent)
        return;
    if (FXManager* player = FXManager::instance())
        player->PlayLocal(fx, parent, std::move(halt), nullptr);
}

// Has the same guards as Local but uses the player's no-preempt call, and passes no halt test.
void LocalOnce(const std::string& fx, Transform* parent)
{
    if (!fx.empty() && parent)
        if (FXManager* player = FXManager::instance())
            player->PlayLocalNoPreempt(fx, parent, nullptr, nullptr);
}

// Needs no parent, so the effect stays at its point even if the unit that was hit moves on or
// disappears.
void AtWorld(const std::string& fx, Vector3 at)
{
    if (fx.empty())
        return;
    if (FXManager* player = FXManager::instance())
        player->PlayWorld(fx, at, nullptr, nullptr);
}

// With no current battle field the answer is false, so the quality setting alone then decides
// about buff hits.
bool IsPreviewMode()
{
    const BattleField* level = BattleField::Current();
    return level && level->GameMode() == LevelMode::PVE_SHOWSKILL;
}

// Turns an animation id into an index of the skill's attack effect names: 0 to 2 stand for
// themselves, Ani_atk4 gives 3, and other ids give -1 for no effect.
int32_t ShootSlot(int32_t aniId)
{
    switch (aniId)
    {
    case 0:
    case 1:
    case 2:
        return aniId;
    case Soldier::Ani_atk4:
        return 3;
    default:
        return -1;
    }
}

void ShowShoot(SoldierSkill& sk)
{
    Soldier* owner = sk.owner;
    const std::weak_ptr<SoldierSkill> weak = sk.weak_from_this();
    // The slot must be tested before the cast, because -1 as a size_t would become a huge index.
    if (const int32_t slot = sk.aniId <= 19 ? ShootSlot(sk.aniId) : -1; slot >= 0)
        Local(sk.shootAtkFxFullName[static_cast<size_t>(slot)], &owner->transform(), HaltedBy(weak));
    // A skill triggered at its beginning gets an empty halt test, so its halo is not cut off when
    // the skill halts. For other trigger types the halo ends with the skill.
    Local(sk.shootHaloFxFullName, &owner->transform(),
          sk.sData->triggerType == SkillData::TRIGGER_BEGIN ? FXManager::HaltTest() : HaltedBy(weak));
    if (!sk.shootFxFullName.empty())
        if (FXManager* player = FXManager::instance())
        {
            // An effect placed in the world has no parent to take its rotation from, so the start
            // action copies the owner's. It goes through a handle because the owner may be gone
            // when the action runs.
            const Handle<Soldier> self(*owner);
            const FXManager::StartAction turn = [self](GameObject& fx, const Emitters&)
            {
                if (const Soldier* u = self.Get())
                    fx.transform().SetRotation(u->transform().rotation());
            };
            player->PlayWorld(sk.shootFxFullName, owner->transform().position(), turn, HaltedBy(weak), nullptr);
        }
    Local(sk.shootLeftHandFxFullName, owner->LeftHand(), HaltedBy(weak));
    Local(sk.shootRightHandFxFullName, owner->RightHand(), HaltedBy(weak));
    Local(sk.shootChestFxFullName, owner->Chest(), HaltedBy(weak));
    if (!sk.shootSoundFullName.empty())
        sounds::PlaySound(*owner, owner->actChannel.Get(), sk.shootSoundFullName, sk.shootSoundDelaySec, 1, false);
}

void PlayFxWhileSlowTime(SoldierSkill& sk, const std::string& fxName, Transform* root, float timeScale)
{
    FXManager* player = FXManager::instance();
    if (fxName.empty() || !root || !player)
        return;
    // Speeds the emitters up by as much as the game is slowed: at a time scale of 0.25 they run at
    // 4, and 4 x 0.25 gives the normal pace. A scale of zero or less falls back to 1, which avoids
    // dividing by zero.
    const float speedScale = timeScale > 0 ? 1 / timeScale : 1;
    const InitBehaviour* init = InitBehaviour::instance();
    const float intensity = init && init->Intensity() > 0 ? init->Intensity() : 1;
    // The reciprocal of the global intensity, so 2 gives 0.5. A missing or non-positive intensity
    // was replaced by 1 above, so the division is always defined.
    const float localIntensity = 1 / intensity;
    // Filled by the start action and read by the finish action, both of which run after this
    // function may have returned, so they share ownership of the list. It holds handles because an
    // emitter can be destroyed in between.
    auto systems = std::make_shared<std::vector<Handle<ParticleSystem>>>();
    const FXManager::StartAction start = [systems, speedScale, localIntensity](GameObject&, const Emitters& emitters)
    {
        for (auto it = emitters.rbegin(); it != emitters.rend(); ++it)
        {
            ParticleSystem* ps = *it;
            if (!ps)
                continue;
            systems->emplace_back(*ps);
            ps->simulationSpeed = speedScale;
            if (Renderer* r = ComponentAccessors::GetRenderer(ps))
                r->material().floats["_LocalIntensity"] = localIntensity;
        }
    };
    const std::weak_ptr<SoldierSkill> weak = sk.weak_from_this();
    // Unlike HaltedBy, this ends the effect as soon as the skill leaves its prepare stage, even if
    // the skill itself goes on.
    const FXManager::HaltTest halt = [weak]
    {
        auto s = weak.lock();
        return !s || s->IsNotPreparing();
    };
    const FXManager::FinishAction done = [systems]
    {
        // Puts the speed back to 1, so that these emitters do not keep running fast once the
        // slow-motion effect is over.
        for (const Handle<ParticleSystem>& h : *systems)
            if (ParticleSystem* ps = h.Get())
                ps->simulationSpeed = 1;
    };
    player->PlayLocal(fxName, root, start, halt, done);
}

void ShowSlowPrepare(SoldierSkill& sk, float slowScale)
{
    Soldier* owner = sk.owner;
    PlayFxWhileSlowTime(sk, sk.prepareFxFullName, &owner->transform(), slowScale);
    PlayFxWhileSlowTime(sk, sk.prepareLeftHandFxFullName, owner->leftWeaponPivot.Get(), slowScale);
    PlayFxWhileSlowTime(sk, sk.prepareRightHandFxFullName, owner->rightWeaponPivot.Get(), slowScale);
    PlayFxWhileSlowTime(sk, sk.prepareChestFxFullName, owner->Chest(), slowScale);
}

// Checks once a frame until the global time scale is no longer exactly 1. The arguments are taken
// by value because the routine outlives its caller, and the weak pointer lets the skill disappear
// during the wait.
Routine WaitForSlowTime(std::weak_ptr<SoldierSkill> weak, float slowScale)
{
    while (Time::timeScale() == 1.0f)
        co_await NextFrame();
    if (auto s = weak.lock())
        ShowSlowPrepare(*s, slowScale);
}

Routine SoundPlayingOut(Handle<Soldier> unit, float length)
{
    float t = 0;
    // Adds up frame times, so the end falls on the first frame that reaches the length: for 1
    // second with frames of 0.4 the sum goes 0.4, 0.8, 1.2 and the loop stops after the third. A
    // length of 0 skips the wait.
    while (t < length)
    {
        co_await NextFrame();
        t += Time::deltaTime();
    }
    if (auto* bus = MsgCenter::instance(); bus && unit.Get())
        bus->Broadcast(MsgDef::Notify_MainSkillSounding, Variant(VariantList{Variant(unit), Variant(false)}));
}

void ShowPrepare(SoldierSkill& sk, float slowScale, bool isSlow)
{
    Soldier* owner = sk.owner;
    // A scale of 1 means no slow motion, and the effects play at their ordinary speed. Otherwise
    // isSlow tells whether to show them now or to leave it to a routine that waits for time to
    // slow.
    if (slowScale != 1)
    {
        if (isSlow)
            ShowSlowPrepare(sk, slowScale);
        else
            owner->StartCoroutine(WaitForSlowTime(sk.weak_from_this(), slowScale));
    }
    else
    {
        const std::weak_ptr<SoldierSkill> weak = sk.weak_from_this();
        Local(sk.prepareFxFullName, &owner->transform(), HaltedBy(weak));
        Local(sk.prepareLeftHandFxFullName, owner->leftWeaponPivot.Get(), HaltedBy(weak));
        Local(sk.prepareRightHandFxFullName, owner->rightWeaponPivot.Get(), HaltedBy(weak));
        Local(sk.prepareChestFxFullName, owner->Chest(), HaltedBy(weak));
    }
    // Outside the branches on purpose: the sound starts now even when the effects still wait for
    // slow motion.
    PlayPrepareSound(sk);
}

void ShowHitAt(SoldierSkill& sk, Vector3 root, float chestHeight, float headHeight, bool isBoss)
{
    // With hit effects switched off by the quality setting, only bosses and the skill preview
    // still show them.
    if (!QualityManager::HitFx() && !isBoss && !IsPreviewMode())
        return;
    AtWorld(sk.hitFxFullName, root);
    // Heights are added to the ground point: a root of (3, 0, 4) with a head height of 2 puts this
    // effect at (3, 2, 4).
    AtWorld(sk.hitHeadFxFullName, root + Vector3::up() * headHeight);
    AtWorld(sk.hitChestFxFullName, root + Vector3::up() * chestHeight);
    AtWorld(sk.hitFxWorldFullName, root);
}

void ShowHitOn(SoldierSkill& sk, Soldier& target)
{
    Local(sk.hitFxFullName, &target.transform());
    Local(sk.hitHeadFxFullName, target.Top());
    Local(sk.hitChestFxFullName, target.Chest());
    // The battle position is two-dimensional, and its y is the world's z: a position of (3, 4)
    // becomes (3, 0, 4), on the ground.
    AtWorld(sk.hitFxWorldFullName, {target.Pos().x, 0, target.Pos().y});
    // The sound plays on the target's hit channel, although the skill's owner is the unit passed
    // along with it.
    if (!sk.hitSoundFullName.empty())
        sounds::PlaySound(*sk.owner, target.hitChannel.Get(), sk.hitSoundFullName, sk.hitSoundDelaySec, 0.3f, false);
    if (target.IsDoor())
    {
        looks::PlayHitHighlightFX(target, 0.5f);
        Local(GateHitFx, &target.transform());
    }
}

void ShowBuffHitOn(SoldierSkill& sk, Soldier& target)
{
    // The same quality check as for hits at a point, but with no exception for bosses.
    if (!QualityManager::HitFx() && !IsPreviewMode())
        return;
    LocalOnce(sk.buffHitFxFullName, &target.transform());
    LocalOnce(sk.buffHitHeadFxFullName, target.Top());
    LocalOnce(sk.buffHitChestFxFullName, target.Chest());
}

void ShowTarget(SoldierSkill& sk, Vector3 point)
{
    AtWorld(sk.targetFxFullName, point);
    if (!sk.targetSoundFullName.empty())
        sounds::PlaySoundOneShoot(*sk.owner, sk.owner->actChannel.Get(), sk.targetSoundFullName, 1, true);
}

void PlayBoxSound(SoldierSkill& sk)
{
    // Uses the same clip name as ShowTarget, but here the skill's own delay applies and no effect
    // is shown.
    if (!sk.targetSoundFullName.empty())
        sounds::PlaySound(*sk.owner, sk.owner->actChannel.Get(), sk.targetSoundFullName, sk.targetSoundDelaySec, 1,
                          false);
}
} // namespace

void PlayPrepareSound(SoldierSkill& sk)
{
    Soldier* owner = sk.owner;
    const AudioManager* audio = AudioManager::instance();
    // Leaving here also skips the voice line and both muting messages, so with sound off no
    // listener is told that a main skill is sounding.
    if (!audio || !audio->SoundEnabled())
        return;
    const GenSDKHelper* sdk = GenSDKHelper::instance();
    // A zero volume still plays the clip, so its length, the voice line and the messages work as
    // usual.
    const float volume = sdk && sdk->IsPlatformSubmit() ? 0.0f : 1.0f;
    // Stays 0 when the skill names no prepare sound. The true message is still sent, and the false
    // one follows without a wait.
    float length = 0;
    if (!sk.prepareSoundFullName.empty())
        length = sk.isSCGlobal
                     ? sounds::PlaySoundOneShoot(*owner, owner->actChannel.Get(), sk.prepareSoundFullName, volume, true)
                     : sounds::PlaySound(*owner, owner->actChannel.Get(), sk.prepareSoundFullName,
                                         sk.prepareSoundDelaySec, volume, true);
    if (owner->dubManager)
        owner->dubManager->DubMainSkill();
    const Handle<Soldier> self(*owner);
    if (auto* bus = MsgCenter::instance())
        bus->Broadcast(MsgDef::Notify_MainSkillSounding, Variant(VariantList{Variant(self), Variant(true)}));
    // Sends the false message that pairs with the true one above, after the length the play call
    // returned.
    owner->StartCoroutine(SoundPlayingOut(self, length));
}

void ShowSkill(const SkillShown& shown)
{
    // The lock keeps the skill alive for the whole call, so the references handed to the functions
    // below stay valid.
    const std::shared_ptr<SoldierSkill> sk = shown.skill.lock();
    if (!sk || !sk->owner)
        return;
    // May be null: only the two steps that act on a unit need it, and each of them checks it
    // first.
    Soldier* target = shown.target.Get();
    switch (shown.what)
    {
    case SkillShow::Prepare:
        ShowPrepare(*sk, shown.slowScale, shown.isSlow);
        break;
    case SkillShow::Shoot:
        ShowShoot(*sk);
        break;
    case SkillShow::Target:
        ShowTarget(*sk, shown.at);
        break;
    case SkillShow::HitOn:
        if (target)
            ShowHitOn(*sk, *target);
        break;
    case SkillShow::BuffHitOn:
        if (target)
            ShowBuffHitOn(*sk, *target);
        break;
    // Works from the point and heights stored in the event, so it can show a hit without a target.
    case SkillShow::HitAt:
        ShowHitAt(*sk, shown.at, shown.chestHeight, shown.headHeight, shown.boss);
        break;
    case SkillShow::BoxSound:
        PlayBoxSound(*sk);
        break;
    }
}
} // namespace zev
