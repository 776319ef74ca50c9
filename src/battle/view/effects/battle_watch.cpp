/*
 * Turns battle events into what the player sees and hears: sounds, voice lines, particle effects
 * and HUD numbers. WatchBattles registers one listener, which picks the handler by the type the
 * event holds. Events carry handles, not pointers, so a handler looks its unit up again and
 * quietly returns if it has gone. Effects outlive the handler that starts them, so their halt
 * tests capture handles or shared state and check those anew on every call.
 */
#include "battle/view/effects/battle_watch.h"

#include "battle/buffs/buff.h"
#include "battle/buffs/soldier_buffs.h"
#include "battle/stage/buff_fx_player.h"
#include "battle/stage/fx_connector.h"
#include "battle/stage/fx_manager.h"
#include "battle/stage/special_fx.h"
#include "battle/units/battle_events.h"
#include "battle/units/dub_manager.h"
#include "battle/units/soldier.h"
#include "battle/units/soldier_looks.h"
#include "battle/units/soldier_sounds.h"
#include "battle/view/effects/skill_show.h"
#include "core/fight_hud_info_type.h"
#include "core/global_delegate.h"
#include "engine/audio/audio.h"
#include "engine/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/transform.h"

#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace zev
{
// Needs both sides of the hit: the defender gives the voice, the flash or effect and the sound
// channel, the attacker gives the hit sounds. If either has gone, nothing is shown.
void ShowHit(const UnitHit& hit)
{
    Soldier* defender = hit.defender.Get();
    Soldier* enemy = hit.attacker.Get();
    if (!defender || !enemy)
        return;
    // The hurt line needs a flinch and is held back while otherSkillSounding is 1 or more; doors
    // never speak.
    if (hit.flinched && !defender->IsDoor() && defender->otherSkillSounding < 1 && defender->dubManager)
        defender->dubManager->DubHurt();
    // Three cases: a door flashes, a unit that is no boss plays its hit effect at the chest, and a
    // boss flashes only when another boss struck it. A boss hit by an ordinary unit shows neither,
    // though the sound below still plays.
    if (defender->IsDoor())
        looks::PlayHitHighlightFX(*defender, 0.2f);
    else if (!defender->IsBoss())
    {
        const std::string* fx = defender->GetFxName(Soldier::Ani_hit);
        if (fx && !fx->empty() && FXManager::instance())
            FXManager::instance()->PlayLocalNoPreempt(*fx, defender->Chest(), nullptr, nullptr);
    }
    else if (enemy->IsBoss())
        looks::PlayHitHighlightFX(*defender, 0.2f);
    // Strikes count from 1, so strike 2 plays hitSounds[1], while strike 0 or one past the end is
    // silent. Testing i >= 1 first keeps a negative strike from turning into a huge index in the
    // cast.
    const int32_t i = hit.strike;
    if (i >= 1 && static_cast<size_t>(i) <= enemy->hitSounds.size() && enemy->hitSounds[i - 1])
    {
        // The delay list is checked on its own as it may be shorter than the sounds: with three
        // sounds and one delay, strike 3 plays with no delay.
        const float delay =
            static_cast<size_t>(i) <= enemy->hitSoundsDelay.size() ? enemy->hitSoundsDelay[i - 1] : 0.0f;
        sounds::PlaySound(*defender, defender->hitChannel.Get(), enemy->hitSounds[i - 1], delay, 0.3f, false);
    }
}

void ShowDeath(const UnitDied& death)
{
    Soldier* unit = death.unit.Get();
    if (!unit)
        return;
    // Cuts off a line the unit is still speaking, even when the death has no clip of its own (a
    // negative clip).
    if (AudioSource* voice = unit->dubChannel.Get())
        voice->Stop();
    if (death.clip >= 0)
        sounds::PlaySound(*unit, death.clip);
}

void ShowAttack(const UnitAttacked& attack)
{
    Soldier* unit = attack.unit.Get();
    if (!unit)
        return;
    // Only the voice gives way to a sounding skill; the attack's own sound below plays in either
    // case.
    if (unit->otherSkillSounding < 1 && unit->dubManager)
        unit->dubManager->DubAtk(attack.aniId);
    sounds::PlaySound(*unit, attack.aniId);
}

void SayLine(const UnitVoiced& voiced)
{
    Soldier* unit = voiced.unit.Get();
    if (!unit || !unit->dubManager)
        return;
    // Hurt is the only line held back by a sounding skill; the win line and the stop request go
    // through regardless.
    switch (voiced.line)
    {
    case UnitVoiced::Line::Hurt:
        if (unit->otherSkillSounding < 1)
            unit->dubManager->DubHurt();
        break;
    case UnitVoiced::Line::Win:
        unit->dubManager->DubWin();
        break;
    case UnitVoiced::Line::Stop:
        unit->dubManager->StopDub();
        break;
    }
}

void ShowHudText(const HudText& text)
{
    // The fight HUD answers once it is built; a screen without one shows no numbers.
    if (text.unit.Get() && GlobalDelegate::showFightHUDText)
        GlobalDelegate::showFightHUDText(text.unit, text.leftToRight, static_cast<FightHUDInfoType>(text.infoType),
                                         text.value);
}

void ShowSpecialFx(const SpecialFxShown& shown)
{
    Soldier* unit = shown.unit.Get();
    FXManager* fx = FXManager::instance();
    // The index comes with the event, so its range is checked before it is used on the name table.
    // An empty name there means that nothing is played.
    if (!unit || !fx || shown.sfIndex < 0 || shown.sfIndex >= SpecialFX::sf_cnt)
        return;
    const std::string& name = SpecialFX::sf_name()[static_cast<size_t>(shown.sfIndex)];
    if (name.empty())
        return;
    if (shown.preempt)
        fx->PlayLocal(name, &unit->transform(), nullptr, nullptr);
    else
        fx->PlayLocalNoPreempt(name, &unit->transform(), nullptr, nullptr);
}

void ShowSpecialFxAt(const SpecialFxAt& shown)
{
    FXManager* fx = FXManager::instance();
    if (!fx || shown.sfIndex < 0 || shown.sfIndex >= SpecialFX::sf_cnt)
        return;
    const std::string& name = SpecialFX::sf_name()[static_cast<size_t>(shown.sfIndex)];
    if (!name.empty())
        fx->PlayWorld(name, shown.at, nullptr, nullptr);
}

void ShowChain(const ChainShown& chain)
{
    Soldier* from = chain.from.Get();
    Soldier* to = chain.to.Get();
    const std::string& name = SpecialFX::sf_name()[SpecialFX::sf_magbite_chain];
    if (!from || !to || name.empty())
        return;
    // The chain lasts while both ends live and the buff still has a positive dVal. The buff is
    // held weakly, so the effect does not keep it alive: once its owner drops it, lock() gives
    // null and the chain halts.
    FXManager::HaltTest halt = [ends = chain, bite = chain.bite]
    {
        const std::shared_ptr<buffs::BuffRec> r = bite.lock();
        return !r || r->dVal <= 0 || !Soldier::Alive(ends.from.Get()) || !Soldier::Alive(ends.to.Get());
    };
    FXConnector::Connect(name, from, to, chain.height, std::move(halt));
}

void ShowAttackSubFx(const AttackSubFx& shown)
{
    Soldier* unit = shown.unit.Get();
    FXManager* fx = FXManager::instance();
    if (!unit || !fx)
        return;
    const Ref<AnimationBehaviour::AniInfo> info = unit->GetAniInfo(shown.aniId);
    if (!info || info->subFxName.empty())
        return;
    // The effect belongs to the swing: it halts as soon as the unit leaves the Attacking state or
    // is gone.
    fx->PlayLocal(
        info->subFxName, &unit->transform(),
        [self = shown.unit]
        {
            const Soldier* u = self.Get();
            return !u || u->atkState != Soldier::AttackState::Attacking;
        },
        nullptr);
}

void ShowClipFx(const ClipFxShown& shown)
{
    AnimationBehaviour* unit = shown.unit.Get();
    FXManager* fx = FXManager::instance();
    if (!unit || !fx)
        return;
    const Ref<AnimationBehaviour::AniInfo> info = unit->GetAniInfo(shown.aniId);
    if (!info || info->fxName.empty())
        return;
    // A clip played faster or slower takes its particles along, and gives them their own pace back at the end.
    auto sped = std::make_shared<std::vector<Handle<ParticleSystem>>>();
    // The start and end callbacks share the sped list. At speed 1.5 each emitter is set to 1.5 and
    // listed, and the end sets it to 1. At 1.05 the difference is under 0.1, so nothing is changed
    // or listed and the end has nothing to do.
    const FXManager::StartAction start = [speed = shown.speed, sped](GameObject&, const FXManager::Emitters& started)
    {
        if (std::abs(speed - 1) < 0.1f)
            return;
        for (ParticleSystem* ps : started)
            if (ps)
            {
                ps->simulationSpeed = speed;
                sped->emplace_back(*ps);
            }
    };
    // Without a clipPlaying flag the test stays empty and the clip does not cut the effect short.
    // With one, the flag is read at each test, so clearing it halts the effect.
    FXManager::HaltTest halt;
    if (shown.clipPlaying)
        halt = [playing = shown.clipPlaying] { return !*playing; };
    fx->PlayLocal(info->fxName, &unit->transform(), start, std::move(halt),
                  [sped]
                  {
                      // An emitter may be destroyed before the effect ends, so each handle is
                      // resolved again here.
                      for (const Handle<ParticleSystem>& ps : *sped)
                          if (ParticleSystem* p = ps.Get())
                              p->simulationSpeed = 1;
                  });
}

namespace
{
// Walks the whole subtree, so emitters below a node that has none itself are started too.
void PlayEmitters(Transform& node)
{
    if (auto* system = node.gameObject().GetComponent<ParticleSystem>())
        system->Play(false);
    for (Transform* child : node.children())
        PlayEmitters(*child);
}
} // namespace

void ShowProjectile(const ProjectileShot& shot)
{
    // It may have struck and gone out before the frame's events reached the screen.
    if (GameObject* projectile = shot.projectile.Get(); projectile && projectile->activeInHierarchy())
        PlayEmitters(projectile->transform());
}

void ShowBuffFx(const BuffFxChanged& changed)
{
    // A negative buffId stops every buff effect of the unit, whatever the on flag says, so it must
    // be tested first.
    Soldier* unit = changed.unit.Get();
    if (!unit || !unit->buff)
        return;
    BuffFxPlayer& player = unit->buff->BufFx();
    if (changed.buffId < 0)
        player.StopAll();
    else if (changed.on)
        player.Play(changed.buffId);
    else
        player.Stop(changed.buffId);
}

// Each call adds another listener, so a second call would show and sound every event twice.
void WatchBattles()
{
    BattleWatchers::listeners.push_back(
        [](const BattleEvent& event)
        {
            std::visit(
                [](const auto& e)
                {
                    using E = std::decay_t<decltype(e)>;
                    // The chain has no final else: an event type without a branch here compiles
                    // and is ignored, so a new type needs its own branch to be shown.
                    if constexpr (std::is_same_v<E, UnitHit>)
                        ShowHit(e);
                    else if constexpr (std::is_same_v<E, UnitDied>)
                        ShowDeath(e);
                    else if constexpr (std::is_same_v<E, UnitAttacked>)
                        ShowAttack(e);
                    else if constexpr (std::is_same_v<E, UnitVoiced>)
                        SayLine(e);
                    else if constexpr (std::is_same_v<E, HudText>)
                        ShowHudText(e);
                    else if constexpr (std::is_same_v<E, SpecialFxShown>)
                        ShowSpecialFx(e);
                    else if constexpr (std::is_same_v<E, SpecialFxAt>)
                        ShowSpecialFxAt(e);
                    else if constexpr (std::is_same_v<E, ChainShown>)
                        ShowChain(e);
                    else if constexpr (std::is_same_v<E, AttackSubFx>)
                        ShowAttackSubFx(e);
                    else if constexpr (std::is_same_v<E, ClipFxShown>)
                        ShowClipFx(e);
                    else if constexpr (std::is_same_v<E, BuffFxChanged>)
                        ShowBuffFx(e);
                    else if constexpr (std::is_same_v<E, SkillShown>)
                        ShowSkill(e);
                    else if constexpr (std::is_same_v<E, ProjectileShot>)
                        ShowProjectile(e);
                },
                event);
        });
}
} // namespace zev
