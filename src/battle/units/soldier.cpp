/*
 * Carries a battle unit from waking to its return to the model cache, and holds helpers for its
 * attack clips, sounds and weapon volumes. life::Wake seats the unit in its engine's roll; from
 * then on a hook late in the input phase lists the units that take steps, and another in the
 * update phase runs SkillTick on those still able to. Revive starts a life with fresh fight data,
 * a new id and a bus subscription; ClearState ends it by dropping that subscription and resetting
 * passing state. Recycle goes through ClearState, then strips what binding added and hands the
 * model back. The id counter and the rolls are process-wide statics, so both have resets.
 */
#include "battle/units/soldier.h"

#include "battle/stage/battle_camera.h"
#include "battle/stage/plane_shadow.h"
#include "battle/stage/stage_assets.h"
#include "battle/stage/weapon_binder.h"
#include "battle/units/battle_field.h"
#include "battle/units/dub_manager.h"
#include "battle/units/hit_listener.h"
#include "battle/units/soldier_clips.h"
#include "battle/units/soldier_life.h"
#include "battle/units/soldier_looks.h"
#include "battle/units/soldier_sounds.h"
#include "battle/units/unit_hooks.h"
#include "core/anim/time_source.h"
#include "core/debuger.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/static_reset.h"
#include "core/util/utils.h"
#include "engine/assets/asset.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/same_bits.h"
#include "engine/component_kind.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/transform.h"
#include "engine/world.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <limits>

namespace zev
{
namespace
{
int32_t lastSoldierId = 0;
StaticReset soldierIdReset{[] { lastSoldierId = 0; }};

Transform* Get(const Handle<Transform>& t)
{
    return t.Get();
}

/// Removes what binding added to the model (weapons, hit volume, runtime components) and gives the model back its
/// cache name.
void StripBinding(Soldier& unit)
{
    World& world = unit.gameObject().world();
    for (Handle<WeaponBinder>* weapon : {&unit.leftWeapon, &unit.rightWeapon})
    {
        if (WeaponBinder* binder = weapon->Get())
            world.DestroyImmediate(binder->gameObject());
        *weapon = nullptr;
    }
    if (HitListener* listener = unit.hitListener.Get())
        world.DestroyImmediate(listener->gameObject());
    unit.hitListener = nullptr;
    // The unit and its transform are spared: Recycle still passes the unit to the cache after this
    // returns.
    for (Component* c : unit.gameObject().RuntimeComponents())
        if (c != &unit && c != &unit.transform())
            world.DestroyImmediate(*c);
    unit.planeShadow = nullptr;
    if (!unit.modelName.empty())
        unit.gameObject().name = unit.modelName;
}

// With bodyRadius 0.5 and atkRange 1.5 the reach is 2, so the weapon is put 1 ahead of the unit
// and its box, 2 deep, runs from the unit's centre to 2 in front. midHeight is half the unit's
// height, so a centre raised by midHeight and a size of twice that span the unit from foot to top.
void PlaceWeaponVolume(const Soldier& unit, WeaponBinder& binder)
{
    // Models carry no animated bones here, so a swing is a logical volume: a box in front of the unit from
    // its centre to its body edge plus its attack range, as wide as the body and as tall as the unit.
    auto* box = binder.gameObject().GetComponent<BoxCollider>();
    if (!box)
        return;
    Transform& weapon = binder.transform();
    const float reach = unit.bodyRadius + unit.atkRange;
    const Vector3 forward = unit.transform().forward();
    weapon.SetPosition(unit.transform().position() + forward * (reach * 0.5f));
    weapon.SetRotation(unit.transform().rotation());
    // Box sizes are local and get multiplied by the weapon's world scale, so each wanted size is
    // divided by it first: a 2 deep box under a scale of 4 is stored as 0.5. An axis scaled to 0
    // keeps the undivided size, which avoids a division by zero.
    const Vector3 scale = weapon.lossyScale();
    const auto local = [](float size, float by) { return by != 0 ? size / by : size; };
    box->center = {0, local(unit.midHeight, scale.y), 0};
    box->size = {local(unit.bodyRadius * 2, scale.x), local(unit.midHeight * 2, scale.y), local(reach, scale.z)};
}
} // namespace

const Vector4 Soldier::HIT_COLOR{0.6f, 0.6f, 0.6f, 1.0f};
const Vector4 Soldier::FREEZE_COLOR{0.5176f, 1.0196f, 2.0f, 1.0f};
const Vector4 Soldier::SHINE_COLOR{255.0f / 255.0f, 224.0f / 255.0f, 64.0f / 255.0f, 100.0f / 255.0f};
const Vector4 Soldier::HIDE_MAIN_COLOR{1.0f, 1.0f, 1.0f, 0.4f};
const Vector4 Soldier::HIDE_EMISSION_BODY_COLOR{0.3f, 0.3f, 0.3f, 0.0f};
const Vector4 Soldier::HIDE_EMISSION_WEP_COLOR{1.0f, 1.0f, 1.0f, 1.0f};

int32_t Soldier::LastSoldierId()
{
    return lastSoldierId;
}

int32_t Soldier::NextSoldierId()
{
    soldierIdReset.Arm();
    // Incrementing before returning makes the first id 1 and leaves 0, the default of soldierId,
    // to units that have not been given one.
    return ++lastSoldierId;
}

/// An engine's woken units in the order they woke, with holes where units were given up, and the units that took
/// steps as this frame's update walk began.
struct life::Roll
{
    Engine* engine = nullptr;
    // A non-null entry at i belongs to the unit whose seat.index is i. ~RollSeat clears its entry
    // by that index without a search, so whatever moves entries must rewrite the indices.
    std::vector<Soldier*> seats;
    size_t holes = 0;
    std::vector<Soldier*> turn;
};

namespace
{
std::vector<std::unique_ptr<life::Roll>>& Rolls()
{
    // Held by pointer so that a Roll keeps its address when the vector grows: the frame hooks, the
    // reset and the units' seats all keep raw pointers to it.
    static std::vector<std::unique_ptr<life::Roll>> rolls;
    return rolls;
}

// Holes count as not stepping, and a roll with no units at all answers true.
bool NoneTakesSteps(const life::Roll& roll)
{
    return std::none_of(roll.seats.begin(), roll.seats.end(), [](const Soldier* s) { return s && s->takesSteps(); });
}

constexpr size_t Ahead = 12;

// As the engine takes its walk's snapshot: the units that take steps now are the ones whose turn comes.
void TakeTurn(life::Roll& roll)
{
    // Closes up the holes only when they are more than 32 and more than half the seats: 41 holes
    // in 80 seats are closed, 41 in 100 are left. This spares small rolls the constant shifting,
    // and erasing keeps the waking order of the rest.
    if (roll.holes > 32 && roll.holes * 2 > roll.seats.size())
    {
        std::erase(roll.seats, nullptr);
        roll.holes = 0;
        for (size_t i = 0; i < roll.seats.size(); ++i)
            roll.seats[i]->seat.index = static_cast<int32_t>(i);
    }
    roll.turn.clear();
    // Units live wherever their models were made: fetch a few ahead, as the engine's own walk does.
    const size_t count = roll.seats.size();
    for (size_t i = 0; i < count; ++i)
    {
        if (i + Ahead < count)
            __builtin_prefetch(roll.seats[i + Ahead]);
        Soldier* s = roll.seats[i];
        if (s && s->takesSteps())
            roll.turn.push_back(s);
    }
}

// A unit left at its turn (disabled, deactivated, destroyed) is passed over; the frame's end frees the destroyed.
void RunSkillTicks(life::Roll& roll)
{
    const size_t count = roll.turn.size();
    for (size_t i = 0; i < count; ++i)
    {
        if (i + Ahead < count)
        {
            const Soldier* ahead = roll.turn[i + Ahead];
            __builtin_prefetch(ahead);
            __builtin_prefetch(&ahead->started); // the tick's own gates
        }
        Soldier* s = roll.turn[i];
        // Asked again because an earlier unit's tick, or anything else since the list was taken,
        // may have stopped this unit from taking steps.
        if (!s->takesSteps())
            continue;
        // Each tick has its own try, so one unit's exception is logged and the units after it
        // still get their turn.
        try
        {
            life::SkillTick(*s);
        }
        catch (const std::exception& e)
        {
            LogError("Exception in the skill tick of " + s->DisplayName() + ": " + e.what());
        }
        catch (...)
        {
            LogError("Exception in the skill tick of " + s->DisplayName());
        }
    }
    roll.turn.clear();
}

// Finds the engine's roll or makes it on first use. The hooks are added only when the roll is
// made, so an engine's units are walked once a frame however many of them wake.
life::Roll& RollFor(Engine& engine)
{
    auto& rolls = Rolls();
    for (const auto& r : rolls)
        if (r->engine == &engine)
            return *r;
    life::Roll* roll = rolls.emplace_back(std::make_unique<life::Roll>()).get();
    roll->engine = &engine;
    // The turn is taken last in the input phase, where the engine's update walk takes its snapshot next; the ticks
    // follow the walk. Idle as the units' own steps were: while no unit takes steps.
    const auto idle = [roll] { return NoneTakesSteps(*roll); };
    engine.AddFrameHook(Phase::Input, std::numeric_limits<int32_t>::max(), [roll] { TakeTurn(*roll); }, idle);
    engine.AddFrameHook(Phase::Update, HookRank::Default, [roll] { RunSkillTicks(*roll); }, idle);
    // Its units are gone before the resets run; its hooks end with the engine.
    engine.AddStaticReset(
        [roll]
        {
            // A unit that outlived the walk would otherwise reach into the freed roll from
            // ~RollSeat; with a null roll its destructor does nothing.
            for (Soldier* s : roll->seats)
                if (s)
                    s->seat.roll = nullptr;
            // Must stay last, since it frees the roll that the lines above still use.
            std::erase_if(Rolls(), [roll](const auto& r) { return r.get() == roll; });
        });
    return *roll;
}
} // namespace

// Leaves a hole instead of erasing, so the other units' indices stay valid and a walk over the
// seats is not shifted under its feet; TakeTurn closes the holes later. A unit that was not woken
// has no roll and nothing to give up.
RollSeat::~RollSeat()
{
    if (!roll)
        return;
    roll->seats[static_cast<size_t>(index)] = nullptr;
    ++roll->holes;
}

void life::Wake(Soldier& unit)
{
    unit.tCheckSkill.emplace(Soldier::SkillTickSeconds);
    UnitLifeHooks::makeParts(unit);
    unit.renderQueue = 2000;
    // Waking a seated unit again renews its timer and parts but keeps its seat, so it is not
    // listed and ticked twice.
    if (unit.seat.roll)
        return;
    Roll& roll = RollFor(unit.gameObject().world().engine());
    unit.seat.roll = &roll;
    unit.seat.index = static_cast<int32_t>(roll.seats.size());
    roll.seats.push_back(&unit);
}

// Returns a copy in waking order without the holes, so the caller's list does not change when
// units wake or go; the pointers do not own the units. Unlike RollFor it makes no roll, and an
// engine without one gives an empty list.
std::vector<Soldier*> life::RollOf(Engine& engine)
{
    std::vector<Soldier*> out;
    for (const auto& r : Rolls())
        if (r->engine == &engine)
            std::copy_if(r->seats.begin(), r->seats.end(), std::back_inserter(out), [](const Soldier* s) { return s; });
    return out;
}

void life::SkillTick(Soldier& unit)
{
    // The timer is asked first: half the ticks find it not due, and those touch neither the unit's other lines nor
    // its fight data. Its answer changes nothing until the gates after it pass.
    if (!unit.tCheckSkill)
        return;
    LocalUtils::EveryDeltaTime* timer = &*unit.tCheckSkill;
    const double now = CurrentRealTimeAsDouble();
    if (!timer->DueAt(now) || !unit.started || !unit.IsAlive())
        return;
    // Marked only once all the gates have passed, so a unit that is dead or not started does not
    // use up its run.
    timer->MarkRun(now);
    UnitLifeHooks::skillTick(unit);
    // The position is read after the skill tick, so a move made by a skill is kept on x and z, and
    // only the height is brought back to 0.
    const Transform& t = unit.transform();
    const Vector3 p = t.position();
    const Vector3 onGround{p.x, 0, p.z};
    // A root unit on the ground would be written what it holds: left clean, its parts and colliders are not taken for
    // moved by the frame's physics.
    if (!t.parent() && SameBits(t.localPosition(), onGround))
        return;
    unit.MoveBody(onGround);
}

void life::Revive(Soldier& unit, const WarriorData& wd)
{
    if (!StageAssets::ActorShadow() && unit.planeShadow)
    {
        LocalUtils::Utils::Free(unit.planeShadow);
        unit.planeShadow = nullptr;
    }
    if (Collider* own = unit.OwnCollider())
        own->SetEnabled(true);
    if (HitListener* listener = unit.hitListener.Get())
        if (auto* volume = listener->gameObject().GetComponent<Collider>())
            volume->SetEnabled(true);
    // Computed once for each record instead of sharing one: SetLife writes through fightData, and
    // if oriFightData pointed at the same record, StartLife would sink with the damage taken.
    unit.SetFightData(FightData::Compute(*wd.data));
    unit.oriFightData = FightData::Compute(*wd.data);
    unit.soldierId = Soldier::NextSoldierId();
    UnitLifeHooks::reviveSkills(unit, wd);
    // Holds back SkillTick, which returns early until started is set again.
    unit.started = false;
    sounds::SubscribeSounding(unit);
    unit.killCnt = 0;
    // Far enough in the past that the first attack of the new life does not wait out an interval
    // left from the last one.
    unit.lastAtkTime = Soldier::NeverAttacked;
    // A pooled unit reports only this life's statistics in the battle result.
    unit.totalDam = 0;
    unit.normalDam = 0;
    unit.totaltreatment = 0;
}

// Ends what Revive began: the colliders Revive switches on are switched off here, and the sounding
// subscription is dropped. The model, its binding and the fight data stay, so the unit can be
// revived in place.
void life::ClearState(Soldier& unit)
{
    unit.summonOwner = nullptr;
    UnitLifeHooks::clearParts(unit);
    looks::EnableWeaponCollision(unit, false);
    looks::SetRenderQueue(unit, 2000);
    if (Collider* own = unit.OwnCollider())
        own->SetEnabled(false);
    if (CharacterController* controller = unit.Controller())
        controller->SetEnabled(false);
    if (HitListener* listener = unit.hitListener.Get())
        if (auto* volume = listener->gameObject().GetComponent<Collider>())
            volume->SetEnabled(false);
    unit.round = 0;
    unit.lockCnt = 0;
    unit.isSkilling = false;
    unit.attackId = 0;
    unit.isForcing = false;
    unit._atkSpeedFactor = 1;
    unit.hitByAtkAning = false;
    unit.atkState = Soldier::AttackState::Stopped;
    unit.hitBySkillState = Soldier::HitBySkillState::Stopped;
    // localScale follows ReScale, so this undoes scaling written straight to the transform but
    // keeps the last ReScale.
    unit.transform().SetLocalScale(unit.localScale);
    unit.freezeCnt = 0;
    unit.peaceTime = 0;
    unit.isMoveSlow = false;
    looks::SetLocalIntensity(unit, 1);
    unit.started = false;
    unit.otherSkillSounding = 0;
    unit.attacker = nullptr;
    unit.lockTarget = nullptr;
    unit.moveState = Soldier::MoveState::NotInMove;
    sounds::UnsubscribeSounding(unit);
    BattleField* level = BattleField::Current();
    // Only the unit that holds the slow motion may release it; clearing it for any other would cut
    // short a close-up that is still running.
    if (level && level->LastSlow().Get() == &unit)
    {
        level->SetLastSlow(nullptr);
        level->SkillSlow().Clear();
        level->SkillHighlight().Clear();
        if (BattleCamera* cam = BattleCamera::instance())
            cam->StopCloseup(Handle<Behaviour>(unit), 0.1f);
    }
}

void life::IncRound(Soldier& unit, bool accQi)
{
    // Counted before the hook runs, so the hook sees the new round number.
    ++unit.round;
    if (accQi)
        UnitSkillHooks::accQiByRound(unit);
}

// Ground coordinates map to the world as (x, 0, y): the second ground axis is world z. With
// motionDir (0, 1) and speed 3 the unit faces +z and moves at (0, 3). motionDir is not normalised
// here, so its length scales the velocity. Units whose mesh belongs to the scene stay where the
// scene put them.
void life::Place(Soldier& unit, float posX, float posY, Vector2 motionDir)
{
    if (WarriorData::MeshInScene(unit.flag))
        return;
    unit.MoveTo({posX, posY}, {posX, 0, posY});
    unit.laneX = posX;
    unit.transform().SetRotation(Quaternion::LookRotation({motionDir.x, 0, motionDir.y}));
    unit.vel = motionDir * unit.speed();
}

void life::ReScale(Soldier& unit, Vector3 scale, bool withAtkRange)
{
    unit.transform().SetLocalScale(scale);
    unit.localScale = scale;
    if (unit.IsDoor())
        return;
    const float m = (scale.x + scale.z) / 2;
    if (withAtkRange)
        unit.atkRange = unit.atkRange * m;
    unit.midHeight = scale.y * unit.midHeight;
    unit.SetBodyRadius(unit.bodyRadius * m);
}

// Sets absolute measures, where ReScale multiplies, and leaves the transform alone. The height
// comes in full and is kept halved: 2.4 is stored as midHeight 1.2.
void life::Resize(Soldier& unit, float newHeight, float newRadius, float newAtkRange)
{
    if (unit.IsDoor())
        return;
    unit.atkRange = newAtkRange;
    unit.midHeight = newHeight * 0.5f;
    unit.SetBodyRadius(newRadius);
}

void life::RecycleState(Soldier& unit, bool stopAll)
{
    looks::SwitchShader(unit, Soldier::ShaderType::Normal);
    unit.HaltAndClearAllRoutines();
    if (stopAll)
        unit.StopAllCoroutines();
    // Cleared after the routines are halted, so the fields it resets do not keep what a routine
    // wrote on its way out.
    ClearState(unit);
}

// A scene mesh, or any unit while there is no cache, stops after the state reset and keeps its
// weapons and listener. Otherwise the stripping has to come before the hand-over, because it
// restores the name the model has in the cache.
void life::Recycle(Soldier& unit)
{
    RecycleState(unit, true);
    if (WarriorData::MeshInScene(unit.flag))
        return;
    if (!StageAssets::HasCache())
        return;
    StripBinding(unit);
    // Handing the unit to the cache removes it with the model's return: the model binds afresh next time.
    StageAssets::Recycle(unit.gameObject(), &unit);
}

void Soldier::LogError(const std::string& err) const
{
    Debuger::Log(err + " soldier: " + gameObject().name, LogLevel::Error);
}

std::string Soldier::GetSummonPrefix(const std::string& skillName)
{
    return "zhaohuan_" + skillName;
}

// Names the same two jobs as IsTanker, so a change to one list concerns the other.
float Soldier::GetSeekFactor(const std::string& job)
{
    return job == "job19" || job == "job26" ? 1.0f : 0.0f;
}

bool Soldier::Alive(const Soldier* unit)
{
    return unit && !unit->IsDestroyed() && unit->Hp() > 0;
}

// Writes the clamped value back, which is why it is not const: a _speed of -1 reads as 0 and stays
// 0, so adding 2 afterwards gives 2 and not 1.
float Soldier::speed()
{
    const float clamped = std::clamp(_speed, 0.0f, FightData::maxMoveSpeed);
    _speed = clamped;
    return clamped;
}

// Clamps only the result. The raw factor may lie outside the limits and survives the read, unlike
// _speed.
float Soldier::atkSpeedFactor() const
{
    return std::clamp(_atkSpeedFactor, FightData::minAtkSpeedFactor, FightData::maxAtkSpeedFactor);
}

Transform* Soldier::Top() const
{
    return Get(top);
}

Transform* Soldier::Chest() const
{
    return Get(chest);
}

Transform* Soldier::LeftHand() const
{
    return Get(leftHand);
}

Transform* Soldier::RightHand() const
{
    return Get(rightHand);
}

Transform* Soldier::ShootPivot() const
{
    return Get(rightWeaponPivot);
}

Vector2 Soldier::ForwardDir() const
{
    return BattleField::GetForward(camp);
}

void Soldier::SetBreakLevel(int32_t value)
{
    if (fightData)
        fightData->breakLevel = value;
}

// Falls back to the current life when the record has no total, so in that case the value changes
// as the unit is hurt.
int64_t Soldier::TotalLife() const
{
    if (!fightData)
        return 0;
    return fightData->totalLife != 0 ? fightData->totalLife : fightData->life;
}

float Soldier::leftHpRate() const
{
    const int64_t life = fightData ? fightData->life : 0;
    return static_cast<float>(life) / static_cast<float>(StartLife());
}

// Tests a square, not a circle: an offset of (0.09, 0.09) counts as in place although it is about
// 0.127 away.
bool Soldier::IsInDefPos() const
{
    return std::abs(Pos().x - defPos.x) < 0.1f && std::abs(Pos().y - defPos.y) < 0.1f;
}

bool Soldier::MoveAsPlayer() const
{
    const BattleField* level = BattleField::Current();
    return (level && level->IsPVPLevel()) || WarriorData::IsMoveAsPlayer(flag);
}

// Draws from the level's own generator when it has one, so battle draws advance that sequence, and
// from the global one otherwise.
float clips::Draw()
{
    BattleField* level = BattleField::Current();
    if (level && level->randGenerator)
        return level->Rand().Randf();
    return Random::Global().value();
}

// Returns the clip for the present step and then moves the combo on. With totalAtkCnt 4 successive
// calls give 0, 1, 2, 16 and then 0 again; a count of 1 or less gives 0 each time when starting
// from 0.
int32_t clips::GetRangeAttackAniId(Soldier& unit)
{
    const int32_t aniId = Soldier::ToAniId(unit.attackId);
    if (++unit.attackId >= unit.totalAtkCnt)
        unit.attackId = 0;
    return aniId;
}

// Steps the combo as GetRangeAttackAniId does, and also returns true when the clip just handed out
// is the last of the round: with totalAtkCnt 3, false, false, true.
bool clips::GetMeleeAttackAni(Soldier& unit, int32_t& aniId)
{
    aniId = Soldier::ToAniId(unit.attackId);
    if (++unit.attackId >= unit.totalAtkCnt)
    {
        unit.attackId = 0;
        return true;
    }
    return false;
}

Variant life::DecreaseBloodPayload(Soldier& unit, Soldier::HitDamType type, int32_t amount)
{
    return Variant(VariantList{Variant(Handle<Soldier>(unit)), Variant(static_cast<int32_t>(type)), Variant(amount)});
}

void sounds::OnMainSkillSounding(Soldier& unit, const Variant& msg)
{
    if (unit.IsDestroyed() || msg.kind() != Variant::Kind::List || msg.AsList().size() < 2)
        return;
    const VariantList& payload = msg.AsList();
    // The unit whose main skill is sounding is not silenced by its own message.
    if (payload[0].AsHandle<Soldier>().Get() == &unit)
        return;
    AudioSource* channels[] = {unit.dubChannel.Get(), unit.hitChannel.Get(), unit.actChannel.Get()};
    float* saved[] = {&unit.dubVolume, &unit.hitVolume, &unit.actVolume};
    if (payload[1].AsBool())
    {
        // Only the first of overlapping skills saves the volumes; a second save would record the
        // silence itself. From volume 0.8: the first start saves 0.8 and mutes, the second only
        // raises the count to 2, the first end lowers it to 1, and the last end restores 0.8.
        if (unit.otherSkillSounding < 1)
            for (int32_t i = 0; i < 3; ++i)
                if (channels[i])
                {
                    *saved[i] = channels[i]->volume;
                    channels[i]->volume = Soldier::SILIENCE_VOL;
                }
        ++unit.otherSkillSounding;
        return;
    }
    if (--unit.otherSkillSounding <= 0)
        for (int32_t i = 0; i < 3; ++i)
            if (channels[i])
                channels[i]->volume = *saved[i];
}

float sounds::PlaySound(const Soldier& unit, int32_t aniId)
{
    const auto id = static_cast<std::size_t>(aniId);
    if (aniId < 0 || id >= unit.actSounds.size())
        return 0;
    // The delay is read at the same index with only the sound list checked, so actSoundsDelay must
    // be at least as long as actSounds.
    return PlaySound(unit, unit.actChannel.Get(), unit.actSounds[id], unit.actSoundsDelay[id], 0.3f, false);
}

float sounds::PlaySound(const Soldier& unit, AudioSource* channel, const std::shared_ptr<const AudioClip>& clip,
                        float delay, float volume, bool preempt)
{
    if (!channel || !clip || !StageAssets::SoundEnabled())
        return 0;
    // While another unit's main skill sounds, an ordinary sound still starts but is muted; a
    // preempting one plays at its own volume.
    channel->volume = !preempt && unit.otherSkillSounding > 0 ? Soldier::SILIENCE_VOL : volume;
    channel->clip = clip;
    channel->PlayDelayed(delay);
    // The clip's length alone, without the delay: a clip of 1.5 delayed by 0.2 ends 1.7 after the
    // call. The early returns give 0 when nothing is played.
    return clip->length;
}

void looks::EnableWeaponCollision(Soldier& unit, bool enable)
{
    for (const Handle<WeaponBinder>& weapon : {unit.leftWeapon, unit.rightWeapon})
        if (WeaponBinder* binder = weapon.Get())
        {
            // Placed just before switching on, so the box fits the unit's present position, facing
            // and range; switching off needs no placing.
            if (enable)
                PlaceWeaponVolume(unit, *binder);
            binder->OnOff(enable);
        }
}

namespace
{
bool IsOwnCollider(const Component* c)
{
    // A character controller is a collider too, so it has to be ruled out by name.
    return detail::IsKind<Collider>(c) && !detail::IsKind<CharacterController>(c);
}
} // namespace

// The first collider that is not the controller, told by the kept kind table.
Collider* Soldier::OwnCollider() const
{
    return static_cast<Collider*>(gameObject().FindComponent(&IsOwnCollider));
}

CharacterController* Soldier::Controller() const
{
    return gameObject().GetComponent<CharacterController>();
}

namespace
{
// The bus compares handlers by owner and key: one key makes a unit's handler one entry, however often it subscribes.
const char soundingKey = 0;

MsgAction SoundingAction(Soldier& unit)
{
    // The handler keeps a handle, not the reference, so a message that arrives after the unit is
    // gone finds null and does nothing.
    const Handle<Soldier> self(unit);
    return MsgAction::Bind(self, &soundingKey,
                           [self](const Variant& msg)
                           {
                               if (Soldier* u = self.Get())
                                   sounds::OnMainSkillSounding(*u, msg);
                           });
}
} // namespace

void sounds::SubscribeSounding(Soldier& unit)
{
    if (auto* bus = MsgCenterT<int32_t>::instance())
        bus->Subscribe(MsgDef::Notify_MainSkillSounding, SoundingAction(unit));
}

void sounds::UnsubscribeSounding(Soldier& unit)
{
    if (auto* bus = MsgCenterT<int32_t>::instance())
        bus->Unsubscribe(MsgDef::Notify_MainSkillSounding, SoundingAction(unit));
}

ZEV_REGISTER_TYPE(Soldier).Base<AnimationBehaviour>();
} // namespace zev
