// What a release shows and sounds: the shoot and prepare effects, the prepare effects under slow motion, the
// prepare sound with its muting event, and hit effects on a point.

#include "battle/skills/soldier_skill.h"
#include "battle/stage/fx_manager.h"
#include "battle/units/battle_field.h"
#include "battle/units/dub_manager.h"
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

FXManager::HaltTest HaltedBy(const std::weak_ptr<SoldierSkill>& weak)
{
    return [weak]
    {
        auto s = weak.lock();
        return !s || s->SkillHalted();
    };
}

void Local(const std::string& fx, Transform* parent, FXManager::HaltTest halt)
{
    if (fx.empty() || !parent)
        return;
    if (FXManager* player = FXManager::instance())
        player->PlayLocal(fx, parent, std::move(halt), nullptr);
}

void AtWorld(const std::string& fx, Vector3 at)
{
    if (fx.empty())
        return;
    if (FXManager* player = FXManager::instance())
        player->PlayWorld(fx, at, nullptr, nullptr);
}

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

Routine WaitForSlowTime(std::weak_ptr<SoldierSkill> weak, float slowScale)
{
    while (Time::timeScale() == 1.0f)
        co_await NextFrame();
    if (auto s = weak.lock())
        s->PlaySlowPrepareFX(slowScale);
}

Routine SoundPlayingOut(Handle<Soldier> unit, float length)
{
    float t = 0;
    while (t < length)
    {
        co_await NextFrame();
        t += Time::deltaTime();
    }
    if (auto* bus = MsgCenter::instance(); bus && unit.Get())
        bus->Broadcast(MsgDef::Notify_MainSkillSounding, Variant(VariantList{Variant(unit), Variant(false)}));
}
} // namespace

void SoldierSkill::PlayShootFx()
{
    const std::weak_ptr<SoldierSkill> weak = weak_from_this();
    if (const int32_t slot = aniId <= 19 ? ShootSlot(aniId) : -1; slot >= 0)
        Local(shootAtkFxFullName[static_cast<size_t>(slot)], &owner->transform(), HaltedBy(weak));
    Local(shootHaloFxFullName, &owner->transform(),
          sData->triggerType == SkillData::TRIGGER_BEGIN ? FXManager::HaltTest() : HaltedBy(weak));
    if (!shootFxFullName.empty())
        if (FXManager* player = FXManager::instance())
        {
            const Handle<Soldier> self(*owner);
            const FXManager::StartAction turn = [self](GameObject& fx, const Emitters&)
            {
                if (const Soldier* u = self.Get())
                    fx.transform().SetRotation(u->transform().rotation());
            };
            player->PlayWorld(shootFxFullName, owner->transform().position(), turn, HaltedBy(weak), nullptr);
        }
    Local(shootLeftHandFxFullName, owner->LeftHand(), HaltedBy(weak));
    Local(shootRightHandFxFullName, owner->RightHand(), HaltedBy(weak));
    Local(shootChestFxFullName, owner->Chest(), HaltedBy(weak));
    if (!shootSoundFullName.empty())
        owner->PlaySound(owner->actChannel.Get(), shootSoundFullName, shootSoundDelaySec, 1, false);
}

void SoldierSkill::PlayPrepareFx(float slowScale, bool isSlow)
{
    if (slowScale != 1)
    {
        if (isSlow)
            PlaySlowPrepareFX(slowScale);
        else
            PlaySlowPrepareWhenTimeScaleIsReady(slowScale);
    }
    else
    {
        const std::weak_ptr<SoldierSkill> weak = weak_from_this();
        Local(prepareFxFullName, &owner->transform(), HaltedBy(weak));
        Local(prepareLeftHandFxFullName, owner->leftWeaponPivot.Get(), HaltedBy(weak));
        Local(prepareRightHandFxFullName, owner->rightWeaponPivot.Get(), HaltedBy(weak));
        Local(prepareChestFxFullName, owner->Chest(), HaltedBy(weak));
    }
    PlayPrepareSound();
}

void SoldierSkill::PlaySlowPrepareFX(float slowScale)
{
    PlayFxWhileSlowTime(prepareFxFullName, &owner->transform(), slowScale, true);
    PlayFxWhileSlowTime(prepareLeftHandFxFullName, owner->leftWeaponPivot.Get(), slowScale, true);
    PlayFxWhileSlowTime(prepareRightHandFxFullName, owner->rightWeaponPivot.Get(), slowScale, true);
    PlayFxWhileSlowTime(prepareChestFxFullName, owner->Chest(), slowScale, true);
}

void SoldierSkill::PlayFxWhileSlowTime(const std::string& fxName, Transform* root, float timeScale, bool controled)
{
    FXManager* player = FXManager::instance();
    if (fxName.empty() || !root || !player)
        return;
    const float speedScale = timeScale > 0 ? 1 / timeScale : 1;
    const InitBehaviour* init = InitBehaviour::instance();
    const float intensity = init && init->Intensity() > 0 ? init->Intensity() : 1;
    const float localIntensity = 1 / intensity;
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
    FXManager::HaltTest halt;
    if (controled)
    {
        const std::weak_ptr<SoldierSkill> weak = weak_from_this();
        halt = [weak]
        {
            auto s = weak.lock();
            return !s || s->IsNotPreparing();
        };
    }
    const FXManager::FinishAction done = [systems]
    {
        for (const Handle<ParticleSystem>& h : *systems)
            if (ParticleSystem* ps = h.Get())
                ps->simulationSpeed = 1;
    };
    player->PlayLocal(fxName, root, start, halt, done);
}

void SoldierSkill::PlaySlowPrepareWhenTimeScaleIsReady(float slowScale)
{
    owner->StartCoroutine(WaitForSlowTime(weak_from_this(), slowScale));
}

void SoldierSkill::PlayPrepareSound()
{
    const AudioManager* audio = AudioManager::instance();
    if (!audio || !audio->SoundEnabled())
        return;
    const GenSDKHelper* sdk = GenSDKHelper::instance();
    const float volume = sdk && sdk->IsPlatformSubmit() ? 0.0f : 1.0f;
    float length = 0;
    if (!prepareSoundFullName.empty())
        length = isSCGlobal ? owner->PlaySoundOneShoot(owner->actChannel.Get(), prepareSoundFullName, volume, true)
                            : owner->PlaySound(owner->actChannel.Get(), prepareSoundFullName, prepareSoundDelaySec,
                                               volume, true);
    if (owner->dubManager)
        owner->dubManager->DubMainSkill();
    const Handle<Soldier> self(*owner);
    if (auto* bus = MsgCenter::instance())
        bus->Broadcast(MsgDef::Notify_MainSkillSounding, Variant(VariantList{Variant(self), Variant(true)}));
    owner->StartCoroutine(SoundPlayingOut(self, length));
}

void SoldierSkill::PlayHitFxOnTargetPos(Vector3 root, float chestHeight, float headHeight, bool isBoss)
{
    const BattleField* level = BattleField::Current();
    const bool preview = level && level->GameMode() == LevelMode::PVE_SHOWSKILL;
    if (!QualityManager::HitFx() && !isBoss && !preview)
        return;
    AtWorld(hitFxFullName, root);
    AtWorld(hitHeadFxFullName, root + Vector3::up() * headHeight);
    AtWorld(hitChestFxFullName, root + Vector3::up() * chestHeight);
    AtWorld(hitFxWorldFullName, root);
}
} // namespace zev
