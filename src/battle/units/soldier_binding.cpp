/*
 * Turns a warrior definition and a camp into a bound unit. Create makes the model and passes it to
 * Attach, which adds and wakes the unit; Attach and BindData then meet in BindUnit, which fills
 * the unit in a fixed order. Plain numbers, camp and object name come first because later steps
 * read them: clips and sounds are looked up by job and object name, attack times depend on whether
 * the unit is long-ranged, and the body needs mass and radius. The small table helpers answer a
 * missing row or cell with an empty value, so their callers can test for it.
 */
#include "battle/units/soldier_binding.h"

#include "battle/stage/battle_camera.h"
#include "battle/stage/plane_shadow.h"
#include "battle/stage/stage_assets.h"
#include "battle/stage/weapon_binder.h"
#include "battle/units/battle_field.h"
#include "battle/units/dub_manager.h"
#include "battle/units/hit_listener.h"
#include "battle/units/soldier.h"
#include "battle/units/soldier_life.h"
#include "battle/units/soldier_looks.h"
#include "battle/units/soldier_sounds.h"
#include "battle/units/unit_hooks.h"
#include "core/debuger.h"
#include "core/layer_manager.h"
#include "core/math/range_box_2d.h"
#include "engine/anim/animation.h"
#include "engine/audio/audio.h"
#include "engine/game_object.h"
#include "engine/physics/character_controller.h"
#include "engine/transform.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace zev
{
namespace
{
using Mode = LevelMode;
// BindDefaults binds clips only when the job's action list has exactly this many rows, since the
// row index is the clip id.
constexpr int32_t kDefaultAniCount = 17;
// Clip ids of the four attacks, in the order the sound and effect columns list them. Loops over
// those columns go through this array, because the fourth attack has its own named id.
constexpr int32_t kAttackAniIds[] = {0, 1, 2, Soldier::Ani_atk4};

/// The unit's hit volume, range box and scale by its kind (below, beside the rest of binding).
void BindUnitBody(Soldier& unit, const WarriorData& data, LevelMode levelMode, CharacterController& controller);
/// The skeleton points and material carriers the unit's looks and effects use.
void BindUnitSkeleton(Soldier& unit);

bool Empty(const Text& cell)
{
    return cell.IsNullOrEmpty();
}

// Reads the longest number at the start of the cell, so "1.5x" gives 1.5. An empty cell, text that
// does not start with a number (a leading space or plus sign included) and a value out of range
// all give the fallback.
float ParseFloatOr(const Text& cell, float fallback)
{
    if (Empty(cell))
        return fallback;
    const std::string& s = cell.str();
    float v = fallback;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() ? v : fallback;
}

// Follows the same rules as ParseFloatOr, but stops at a decimal point: "2.7" gives 2.
int32_t ParseIntOr(const Text& cell, int32_t fallback)
{
    if (Empty(cell))
        return fallback;
    const std::string& s = cell.str();
    int32_t v = fallback;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() ? v : fallback;
}

// Table rows may be shorter than the columns asked for; an index past the end gives a default Text
// instead of reading outside the list.
Text Cell(const List<Text>& row, std::size_t i)
{
    return !row.IsNull() && i < row.Count() ? row[i] : Text();
}

List<Text> RowOf(const char* table, const Text& key)
{
    const Ref<IResTable> t = ResTableContainer::GetTable(Text(table));
    return t ? t->GetRowAll(key) : List<Text>();
}

// Attack numbers in the column names count from 1: n = 2 with edge "StartF" reads the column
// "atk2StartF".
Text AtkCell(const Text& job, int32_t n, const char* edge)
{
    return ResTableFullNameWrapper::GetItem(Text("job"), job, Text("atk" + std::to_string(n) + edge));
}

// The job's attack count and, per attack, when a ranged shot leaves or a melee hit is tested (frames at 30 a second).
void ReadAttackFrames(Soldier& unit, const WarriorData& data)
{
    // Counts down from 4 to the highest attack whose start cell is filled. With cells for attacks
    // 1 and 2 only, 4 and 3 are dropped and the count is 2; with none it ends at 0 and both lists
    // below stay empty.
    const Text jobKey(unit.job);
    unit.totalAtkCnt = 4;
    while (unit.totalAtkCnt > 0 && Empty(AtkCell(jobKey, unit.totalAtkCnt, "StartF")))
        --unit.totalAtkCnt;
    // Both lists are emptied because BindData can bind the same unit again, perhaps from melee to
    // ranged, and only one of them is filled below.
    unit.rangeStart.clear();
    unit.meleeTest.clear();
    if (unit.isLongRange)
    {
        // A ranged attack keeps one moment in seconds: start frame 15 becomes 15 / 30 = 0.5.
        for (int32_t i = 0; i < unit.totalAtkCnt; ++i)
            unit.rangeStart.push_back(static_cast<float>(ResTableFullNameWrapper::GetIntItem(
                                          Text("job"), jobKey, Text("atk" + std::to_string(i + 1) + "StartF"))) /
                                      30.0f);
        unit.rangeSpeed1 = data.rangeSpeed1;
        unit.rangeSpeedY1 = data.rangeSpeedY1;
    }
    else
        for (int32_t i = 0; i < unit.totalAtkCnt; ++i)
        {
            // The melee window is handed over as raw frame numbers with the frame rate beside
            // them, unlike the ranged times, which are divided here.
            const auto start = static_cast<float>(ResTableFullNameWrapper::GetIntItem(
                Text("job"), jobKey, Text("atk" + std::to_string(i + 1) + "StartF")));
            const auto end = static_cast<float>(
                ResTableFullNameWrapper::GetIntItem(Text("job"), jobKey, Text("atk" + std::to_string(i + 1) + "EndF")));
            unit.meleeTest.emplace_back(start, end, 30.0f);
        }
}

bool EndsWith(std::string_view s, std::string_view suffix)
{
    // The size test must come first: for a name shorter than the suffix the unsigned subtraction
    // would wrap round and substr would throw.
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// The view points into the list's own text, so it may be used only while the list lives. The id is
// not checked against the size; BindDefaults calls this after it has confirmed the row count.
std::string_view ActionName(const List<Text>& cells, int32_t id)
{
    const Text& cell = cells[static_cast<std::size_t>(id)];
    return cell.IsNull() ? std::string_view() : std::string_view(cell.str());
}

// Asks Has first, so an unbound clip becomes null, which CheckAtkTime skips.
AnimationState* AniStateQuiet(const Soldier& unit, int32_t id)
{
    return unit.Has(id) ? unit.GetAniState(id) : nullptr;
}
} // namespace

Soldier* binding::Create(const WarriorData& data, CampType camp)
{
    GameObject* model = StageAssets::CreateModel3D(data.warriorName, static_cast<int32_t>(camp));
    if (!model)
        return nullptr;
    PlaneShadow* shadow = StageAssets::ActorShadow() ? &PlaneShadow::Decorate(*model, 0.03f) : nullptr;
    // The name must be copied before Attach, because BindUnit renames the object to the warrior's
    // name and modelName has to keep the one the model came with.
    std::string cacheName = model->name;
    Soldier& unit = Attach(data, camp, *model);
    unit.modelName = std::move(cacheName);
    unit.planeShadow = shadow ? Handle<PlaneShadow>(*shadow) : Handle<PlaneShadow>();
    return &unit;
}

Soldier& binding::Add(GameObject& obj)
{
    Soldier& unit = DecorateBehaviour::Decorate<Soldier>(obj);
    life::Wake(unit);
    return unit;
}

namespace
{
// freshBuffs is true only straight after waking, when the buff set has just been made; a rebind
// passes false and gets a new set.
void BindUnit(Soldier& unit, const WarriorData& data, Soldier::CampType campType, bool freshBuffs);
} // namespace

// Just woken, the unit's buff set is new: a second one would only be made and thrown away. Its buffs were
// built before the unit's camp, country and name are bound here, so no buff may read them as it is built.
Soldier& binding::Attach(const WarriorData& data, CampType camp, GameObject& obj)
{
    Soldier& unit = Add(obj);
    BindUnit(unit, data, camp, true);
    return unit;
}

void binding::BindData(Soldier& unit, const WarriorData& data, CampType campType)
{
    BindUnit(unit, data, campType, false);
}

namespace
{
void BindUnit(Soldier& unit, const WarriorData& data, Soldier::CampType campType, bool freshBuffs)
{
    using namespace binding;
    // Without a running battle field the mode is None, and the hit animation rule below then
    // depends on the camp alone.
    const BattleField* level = BattleField::Current();
    const Mode levelMode = level ? level->GameMode() : Mode::None;
    // Stored as a power of two, one bit for each country number: country 2 becomes 4.
    unit.country = static_cast<int32_t>(std::pow(2.0, data.country));
    unit.maxGrade = data.maxGrade;
    unit.camp = campType;
    // Must happen before BindAnis, since BindDefaults finds the sound and effect rows by the
    // object's name.
    unit.gameObject().name = data.warriorName.str();
    const Text name = data.warriorName;

    if (!freshBuffs)
        UnitLifeHooks::newBuffs(unit);
    // This is only the first answer; BindUnitBody later turns it off for bosses, whatever the mode
    // and camp.
    unit.canPlayNormalHitAniMode = levelMode != Mode::PVP && levelMode != Mode::PVE_LIEZHUAN &&
                                   levelMode != Mode::PVP_TONGTIAN && unit.camp == CampType::Black;

    unit._atkSpeedFactor = 1;
    unit.visionRange = data.visionRange;
    unit.atkRange = data.atkRange;
    unit.SetBodyRadius(data.bodyRadius);
    unit.mass = data.mass;
    unit.maxSpeed = unit._speed = data.speed;
    unit.isLongRange = data.rangeSpeed1 > 0;
    // Computed twice on purpose of having two separate objects: were they shared, a change to the
    // unit's current fight data would also change the original values. It comes before BindAnis,
    // which reads the attack interval from it.
    unit.SetFightData(FightData::Compute(*data.data));
    unit.oriFightData = FightData::Compute(*data.data);
    unit.flag = data.flag;
    unit.startOffsetZ = data.startOffsetZ;

    const Text girl = ResTableFullNameWrapper::GetItem(Text("actor"), name, Text("isgirl"));
    // An empty cell leaves isGirl as it was, while a filled cell that is not a number counts as 0
    // and clears it.
    if (!Empty(girl))
        unit.isGirl = ParseIntOr(girl, 0) > 0;
    unit.job = ResTableFullNameWrapper::GetItem(Text("actor"), name, Text("job")).str();
    BindAnis(unit, unit.job);

    ReadAttackFrames(unit, data);

    unit.gameObject().SetLayer(LayerManager::GetBodyLayer(static_cast<int32_t>(unit.camp)));
    unit.soldierId = Soldier::NextSoldierId();
    unit.midHeight = data.height * 0.5f;

    // Dimensions are set only on a controller added here; one already on the object keeps its own.
    // The centre sits at half the height, so for a height of 2 it is at 1 and the shape stands on
    // the object's origin.
    CharacterController* controller = unit.Controller();
    if (!controller)
    {
        controller = &unit.gameObject().AddComponent<CharacterController>();
        controller->center = {0, unit.midHeight, 0};
        controller->height = data.height;
        controller->radius = unit.bodyRadius;
        controller->isTrigger = false;
    }
    unit.cc = Handle<CharacterController>(*controller);
    // Needs the controller to exist and atkRange to be set, because some kinds shrink or disable
    // the controller and a boss may have its attack range scaled.
    BindUnitBody(unit, data, levelMode, *controller);
    BindUnitSkeleton(unit);

    // The slot and its name change only when the equipped component is a WeaponBinder. The
    // weapon's layer is derived from the unit's layer, so the body layer has to be set before this
    // runs.
    const auto equip = [&unit](const WeaponData& wd, bool rightHand, Handle<WeaponBinder>& slot, std::string& slotName)
    {
        Component* c = StageAssets::EquipWeapon(unit.gameObject(), wd, rightHand, static_cast<int32_t>(unit.camp),
                                                !unit.isLongRange);
        auto* binder = dynamic_cast<WeaponBinder*>(c);
        if (!binder)
            return;
        slot = Handle<WeaponBinder>(*binder);
        slotName = wd.weaponName.str();
        binder->gameObject().SetLayer(LayerManager::GetWeaponLayerBy(unit.gameObject().layer()));
    };
    if (data.hasLeftHandWeapon && data.leftHandWeapon)
        equip(*data.leftHandWeapon, false, unit.leftWeapon, unit.leftWeaponName);
    if (data.hasRightHandWeapon && data.rightHandWeapon)
        equip(*data.rightHandWeapon, true, unit.rightWeapon, unit.rightWeaponName);
    looks::PlayFxOfCharacter(unit);

    UnitLifeHooks::reloadSkills(unit, data);

    const auto channel = [&unit](int32_t priority)
    {
        AudioSource& source = unit.gameObject().AddComponent<AudioSource>();
        source.priority = priority;
        return Handle<AudioSource>(source);
    };
    unit.actChannel = channel(60);
    unit.hitChannel = channel(200);
    unit.dubChannel = channel(0);
    // The dub manager takes the channel handle, so the channel is made first. Subscribing comes
    // last because the silence handler changes the volume of these channels.
    unit.dubManager = std::make_unique<Soldier::DubManager>(data.warriorName.view(), unit.dubChannel);
    sounds::SubscribeSounding(unit);
}

// The kinds are tested in order and the first match wins, so a unit that is both door and boss
// gets the door's box. The two kinds that only alter the controller get neither a hit listener nor
// an in-range shape here.
void BindUnitBody(Soldier& unit, const WarriorData& data, LevelMode levelMode, CharacterController& controller)
{
    using namespace LocalUtils::AdditionalMath;
    if (unit.IsDoor())
    {
        const Vector3 center{0, 2.76f, 0};
        const Vector3 size{10.78f, 6, 3.55f};
        HitListener& listener = HitListener::DecorateWithBoxCollider(unit, unit.mass, center, size);
        unit.hitListener = Handle<HitListener>(listener);
        // Depth goes first and width second: the range box reaches 3.55 / 2 = 1.775 along the
        // unit's facing and 10.78 / 2 = 5.39 to each side.
        unit.inRangeBox = std::make_unique<AABB2D>(size.z, size.x);
        const Vector3 p = listener.transform().position();
        unit.MoveTo({center.x + p.x, center.z + p.z});
        return;
    }
    if (unit.IsBoss())
    {
        unit.hitListener = Handle<HitListener>(HitListener::DecorateWithCapsuleCollider(
            unit, unit.mass, data.height, unit.bodyRadius + Soldier::IN_RANGE_OFFSET));
        // withAtkRange decides whether the attack range grows with the body. It stays true for an
        // ordinary or main boss; the world boss modes and the 2.5 scale turn it off, so those
        // bosses grow without reaching further.
        Vector3 scale = Vector3::one();
        bool withAtkRange = true;
        const BattleField* level = BattleField::Current();
        if (levelMode == Mode::PVE_WORLDBOSS || levelMode == Mode::PVE_LIMIT_WORLDBOSS)
        {
            const List<Text> row = RowOf("deploy_world_boss", data.warriorName);
            // Cells 0 to 2 are the scale by axis, each 1 when empty; cell 3 is the camera focus
            // length, which keeps its present value when empty. With no row the boss stays at
            // scale 1.
            if (!row.IsNull())
            {
                scale = {ParseFloatOr(Cell(row, 0), 1), ParseFloatOr(Cell(row, 1), 1), ParseFloatOr(Cell(row, 2), 1)};
                if (BattleCamera* cam = BattleCamera::instance())
                    cam->WorldBossFocusLength = ParseFloatOr(Cell(row, 3), cam->WorldBossFocusLength);
            }
            withAtkRange = false;
        }
        else if (level && level->SpecId() == 1 && data.warriorName.str().find("boss") != std::string::npos)
        {
            scale = {2.5f, 2.5f, 2.5f};
            withAtkRange = false;
        }
        else if (unit.IsMainBoss() && !unit.IsObj())
            scale = {Soldier::MAIN_BOSS_SCALE, Soldier::MAIN_BOSS_SCALE, Soldier::MAIN_BOSS_SCALE};
        life::ReScale(unit, scale, withAtkRange);
        unit.canPlayNormalHitAniMode = false;
        unit.inRangeBox = std::make_unique<Circle2D>(unit.bodyRadius);
        return;
    }
    if (unit.IsWise())
    {
        controller.SetEnabled(false);
        return;
    }
    if (unit.IsTherion())
    {
        controller.height = 0;
        controller.radius = 0;
        controller.center = {};
        return;
    }
    unit.hitListener = Handle<HitListener>(HitListener::DecorateWithCapsuleCollider(
        unit, unit.mass, data.height, unit.bodyRadius + Soldier::IN_RANGE_OFFSET));
    // With a body radius of 0.5 and an offset of 0.2, a unit with flag 0 gets a circle of 0.7 and
    // one with other flags 0.5, while the capsule above uses 0.7 for both.
    unit.inRangeBox =
        std::make_unique<Circle2D>(data.flag == 0 ? unit.bodyRadius + Soldier::IN_RANGE_OFFSET : unit.bodyRadius);
}

void BindUnitSkeleton(Soldier& unit)
{
    int32_t bound = 0;
    bool wholeBody = false;
    // Walks the model depth first, parents before children. A lambda cannot name itself, so it is
    // passed in as self; a false result means enough is bound and ends the loops at every level.
    const auto walk = [&](auto&& self, Transform& node) -> bool
    {
        const std::string_view name = node.gameObject().name;
        const Handle<Transform> here(node);
        // Counts matches, not distinct slots: when two nodes match the same slot, the later one
        // stays and both are counted.
        const auto bind = [&](Handle<Transform>& slot)
        {
            slot = here;
            ++bound;
        };
        if (name == "PropL")
        {
            bind(unit.leftWeaponPivot);
            // The hand is found through its weapon pivot's parent, not by its own name, and is not
            // counted.
            if (node.parent())
                unit.leftHand = Handle<Transform>(*node.parent());
        }
        else if (name == "PropR")
        {
            bind(unit.rightWeaponPivot);
            if (node.parent())
                unit.rightHand = Handle<Transform>(*node.parent());
        }
        else if (EndsWith(name, "Spine1"))
            bind(unit.chest);
        else if (EndsWith(name, "_all"))
        {
            bind(unit.allMat);
            wholeBody = true;
        }
        else if (EndsWith(name, "_head"))
            bind(unit.headMat);
        else if (EndsWith(name, "_body"))
            bind(unit.bodyMat);
        else if (EndsWith(name, "Head"))
            bind(unit.top);
        else if (EndsWith(name, "Spine"))
            bind(unit.waist);
        else if (EndsWith(name, "L Forearm"))
            bind(unit.leftForearm);
        else if (EndsWith(name, "R Forearm"))
            bind(unit.rightForearm);
        else if (name == "ShoulderL")
            bind(unit.leftShoulder);
        else if (name == "ShoulderR")
            bind(unit.rightShoulder);
        // There are twelve slots. A model in parts has no "_all" node, so it is full at 11; a
        // whole-body model needs no separate head and body carriers, so it is full at 10. The test
        // runs after binding, so the last node found is kept.
        if (bound > (wholeBody ? 9 : 10))
            return false;
        for (int32_t i = 0; i < node.childCount(); ++i)
            if (!self(self, *node.GetChild(i)))
                return false;
        return true;
    };
    walk(walk, unit.transform());
    unit.isWholeBody = wholeBody;
}
} // namespace

void binding::BindAnis(Soldier& unit, const std::string& jobName)
{
    // These jobs have six clips named after the job itself: id 2 of "job60" is "job60_die1". This
    // path leaves sounds, effects and secPerAtk untouched, and "job200" below binds nothing at
    // all.
    if (jobName == "job60" || jobName == "job61")
    {
        const char* suffixes[] = {"_hit1", "_hit3", "_die1", "_hit1_a", "_hit2_a", "_hit3_a"};
        for (int32_t id = 0; id < 6; ++id)
            unit.BindAni(id, jobName + suffixes[id], 0.1f);
        return;
    }
    if (jobName == "job200")
        return;
    BindDefaults(unit, jobName);
}

void binding::BindDefaults(Soldier& unit, const std::string& jobName)
{
    const Text jobKey(jobName);
    const List<Text> actions = ResTableFullNameWrapper::GetResFullNamesFromStateTbl(jobKey, ResType::Action);
    if (actions.IsNull())
        return;
    const auto rows = static_cast<std::size_t>(actions.Count());
    // Assigning drops sounds of an earlier binding. This happens before the row count is checked,
    // so sounds are set even when the clips are then refused.
    unit.actSounds.assign(rows, nullptr);
    unit.actSoundsDelay.assign(rows, 0.0f);
    unit.hitSounds.assign(4, nullptr);
    unit.hitSoundsDelay.assign(4, 0.0f);
    const List<Text> soundRow = RowOf("sound_state", Text(unit.gameObject().name));
    if (!soundRow.IsNull())
    {
        // The row holds eight pairs of clip and delay, four for attacks and then four for hits: k
        // = 5 reads cells 10 and 11 and fills hitSounds[1]. An empty clip cell leaves its sound
        // null.
        for (std::size_t k = 0; k < 8; ++k)
        {
            const Text clipName = Cell(soundRow, 2 * k);
            if (Empty(clipName))
                continue;
            auto clip = StageAssets::SharedAudioClip(clipName.str());
            const float delay = ParseFloatOr(Cell(soundRow, 2 * k + 1), 0);
            if (k < 4)
            {
                const auto id = static_cast<std::size_t>(kAttackAniIds[k]);
                // A short action list may not reach the fourth attack's id; both lists grow
                // together so that one index fits both.
                if (id >= unit.actSounds.size())
                {
                    unit.actSounds.resize(id + 1);
                    unit.actSoundsDelay.resize(id + 1, 0.0f);
                }
                unit.actSounds[id] = std::move(clip);
                unit.actSoundsDelay[id] = delay;
            }
            else
            {
                unit.hitSounds[k - 4] = std::move(clip);
                unit.hitSoundsDelay[k - 4] = delay;
            }
        }
    }
    List<Text> effects = ResTableFullNameWrapper::GetResFullNamesFromStateTbl(jobKey, ResType::Fx);
    if (rows != kDefaultAniCount)
    {
        unit.LogError("Default Animation unmatched. " + std::to_string(rows));
        return;
    }
    std::string subFx[kDefaultAniCount];
    std::string fx[kDefaultAniCount];
    for (int32_t id = 0; id < kDefaultAniCount; ++id)
    {
        const Text cell = Cell(effects, static_cast<std::size_t>(id));
        fx[id] = cell.IsNull() ? std::string() : cell.str();
    }
    // Per-warrior overrides go into the arrays before anything is bound: cells 0 to 3 replace the
    // job's attack effects, cells 4 to 7 give the sub effects. Empty cells keep the job's value.
    const List<Text> resRow = RowOf("actor_res", Text(unit.gameObject().name));
    if (!resRow.IsNull())
        for (std::size_t k = 0; k < 4; ++k)
        {
            const Text over = Cell(resRow, k);
            if (!Empty(over))
                fx[kAttackAniIds[k]] = over.str();
            const Text sub = Cell(resRow, k + 4);
            if (!Empty(sub))
                subFx[kAttackAniIds[k]] = sub.str();
        }
    for (int32_t id = 0; id < kDefaultAniCount; ++id)
        unit.BindAniAndFx(id, ActionName(actions, id), 0.1f, fx[id], subFx[id]);

    float total = 0;
    int32_t count = 0;
    if (unit.isLongRange)
        CheckAtkTime(AniStateQuiet(unit, 0), total, count);
    else
        for (int32_t id : kAttackAniIds)
            CheckAtkTime(AniStateQuiet(unit, id), total, count);
    // An attack takes twice the average clip length or the interval, whichever is longer. Clips of
    // 0.6 and 0.8 give 2 * 1.4 / 2 = 1.4, so an interval of 1.5 wins. With no clip found the
    // interval stands alone, which also avoids dividing by zero.
    const float interval = unit.fightData ? unit.fightData->attackInterval : 0.0f;
    unit.secPerAtk = count > 0 ? std::max(2 * total / static_cast<float>(count), interval) : interval;
}

void binding::CheckAtkTime(const AnimationState* state, float& total, int32_t& count)
{
    if (!state)
        return;
    total += state->length();
    ++count;
}
} // namespace zev
