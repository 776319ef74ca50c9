// A runtime skill's resources: its presentation row, its special parameter entries and its warmed-up effects.
#include "battle/skills/soldier_skill.h"
#include "battle/stage/stage_assets.h"
#include "battle/units/battle_field.h"
#include "core/util/utils.h"
#include "engine/game_object.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/battle_units.h"

namespace zev
{
namespace
{
using B = SkillData::BuffIds;

// A column past the end of the row reads as a default Text, so a short row is never indexed out of
// range and the readers below treat the gap like a blank cell.
Text Cell(const List<Text>& row, size_t i)
{
    return i < row.Count() ? row[i] : Text();
}

std::string Named(const List<Text>& row, size_t i)
{
    const Text t = Cell(row, i);
    return t.IsNullOrEmpty() ? std::string() : t.str();
}

// The blank test runs on the adjusted name, not on the raw cell, so whatever the adjustment leaves
// empty also ends up as an empty string.
std::string Action(const List<Text>& row, size_t i)
{
    const Text t = ResTableFullNameWrapper::AjustActionFullName(Cell(row, i));
    return t.IsNullOrEmpty() ? std::string() : t.str();
}

// The default serves twice: for a blank or missing cell, and as the fallback handed to TryParse.
float Float(const List<Text>& row, size_t i, float def)
{
    const Text t = Cell(row, i);
    return t.IsNullOrEmpty() ? def : LocalUtils::Utils::TryParse(t, def);
}

} // namespace

// Calls shared_from_this, so the skill must already be held by a shared_ptr; calling this from a
// constructor would throw. Without an ISkillCollider on the created object, skillCollider and
// isSCGlobal keep their former values.
void SoldierSkill::CreateSkillCollider(const std::string& fullName)
{
    GameObject* obj = StageAssets::Create(fullName, false);
    auto* collider = obj ? obj->GetComponent<ISkillCollider>() : nullptr;
    if (!collider)
        return;
    collider->SetSkill(shared_from_this());
    // The asset's name decides how the collider moves: "box_world_a" contains the marker and stays
    // unparented, while "box_a" is made a child of the owner's object.
    isSCGlobal = fullName.find("_world_") != std::string::npos;
    if (!isSCGlobal)
        LocalUtils::Utils::MakeParent(Handle<GameObject>(*obj), Handle<GameObject>(owner->gameObject()), true);
    skillCollider = Handle<ISkillCollider>(*collider);
}
void SoldierSkill::SetResource(const std::string& skillName, const std::string& jobName)
{
    // The special entries and the boot time come from the skill's own data, so they are read
    // before the table lookups that may return early. A skill with no presentation row still gets
    // its parameters.
    ReadSpecialEntries();
    bootTime = sData->bootTime;
    const Ref<IResTable> table = ResTableContainer::GetTable(Text(ResTableNames::skill_res));
    if (!table)
        return;
    const Text key = ResTableFullNameWrapper::GetSkillFullName(Text(jobName), Text(skillName));
    List<Text> row = List<Text>::New();
    List<Text> names = List<Text>::New();
    if (!table->GetRowAll(key, row, names))
        return;
    // The row must be read before the warm-up, which works from the effect names stored here.
    ReadRow(row);
    WarmupResource();
}

// Column positions are fixed by the table's layout, so inserting a column shifts every index after
// it. Columns 1, 16, 17 and 27 are not read.
void SoldierSkill::ReadRow(const List<Text>& row)
{
    const bool timed = sData->triggerType == SkillData::TRIGGER_TIME;
    // A time-triggered skill also reads the cooldown column at index 44, so its row has to be one
    // cell longer.
    const size_t needed = timed ? ResColumns + 1 : ResColumns;
    // The flag keeps the error from being repeated on later reads, and reading goes on with the
    // cells there are.
    if (row.Count() < needed && !shortRowLogged)
    {
        // The row's missing columns keep their defaults; the table wants mending.
        shortRowLogged = true;
        LogError("skill_res row has " + std::to_string(row.Count()) + " of " + std::to_string(needed) + " columns");
    }
    prepareActionFullName = Action(row, 0);
    prepareFxFullName = Named(row, 2);
    prepareLeftHandFxFullName = Named(row, 3);
    prepareRightHandFxFullName = Named(row, 4);
    prepareChestFxFullName = Named(row, 5);
    prepareSoundFullName = Named(row, 6);
    prepareSoundDelaySec = Float(row, 7, 0);
    actionFullName = Action(row, 8);
    shootFxFullName = Named(row, 9);
    shootLeftHandFxFullName = Named(row, 10);
    shootRightHandFxFullName = Named(row, 11);
    shootChestFxFullName = Named(row, 12);
    shootSoundFullName = Named(row, 13);
    shootSoundDelaySec = Float(row, 14, 0);
    flyFxFullName = Named(row, 15);
    targetFxFullName = Named(row, 18);
    targetSoundFullName = Named(row, 19);
    targetSoundDelaySec = Float(row, 20, 0);
    hitFxFullName = Named(row, 21);
    hitChestFxFullName = Named(row, 22);
    hitHeadFxFullName = Named(row, 23);
    hitSoundFullName = Named(row, 24);
    hitSoundDelaySec = Float(row, 25, 0);
    dieType = Cell(row, 26).IsNullOrEmpty() ? 0 : LocalUtils::Utils::TryParse(Cell(row, 26), 0);
    hitShakeTime = Float(row, 28, 0);
    // The strength is only read for a positive shake time; otherwise the field keeps the value it
    // had.
    if (hitShakeTime > 0)
        hitShakeStrength = Float(row, 29, 0);
    // The collider box is made once the skill is shared (Create).
    if (sData->scopeType == SkillData::SCOPE_STATIC_COLLIDER_BOX)
        colliderFullName = Named(row, 30);
    buffHitFxFullName = Named(row, 31);
    buffHitChestFxFullName = Named(row, 32);
    buffHitHeadFxFullName = Named(row, 33);
    // The push defaults are not zero: a blank cell gives a distance of 3 and a time of 0.3, so a
    // row that wants no push has to write 0.
    pushDieDist = Float(row, 34, 3);
    pushDieTime = Float(row, 35, 0.3f);
    shootHaloFxFullName = Named(row, 36);
    // Fills the four attack effects from columns 37 to 40, which is why the next single column is
    // 41.
    for (size_t i = 0; i < 4; ++i)
        shootAtkFxFullName[i] = Named(row, 37 + i);
    hitFxWorldFullName = Named(row, 41);
    flySpeedY = Float(row, 42, 0);
    flyLifeSec = Float(row, 43, 2.5f);
    if (timed)
    {
        cooldownRandSec = Float(row, 44, 0);
        // The random part is assigned first so that it is in place when NextCooldown picks the
        // first wait.
        cooldownSec = NextCooldown();
    }
}

void SoldierSkill::ReadSpecialEntries()
{
    ReadEnbuffEntries();
    ReadDebuffEntries();
}

// Walks a flat list of numbers in groups of four, or five for a multi-stage skill: id at offset 1,
// value at 2, time at 3, and the stage at 4. Offset 0 is not used here.
void SoldierSkill::ReadEnbuffEntries()
{
    const bool staged = sData->IsMultiStage();
    const List<int32_t>& en = sData->enbuffs;
    const size_t enStep = staged ? 5 : 4;
    const bool passive = sData->releaseType == SkillData::RELEASE_TYPE_PASSIVE;
    // Only whole groups are read. With nine numbers and a step of 4, groups start at 0 and 4; at 8
    // the test 12 <= 9 fails and the leftover number is ignored.
    for (size_t i = 0; i + enStep <= en.Count(); i += enStep)
    {
        const int32_t id = en[i + 1];
        const int32_t value = en[i + 2];
        const int32_t ms = en[i + 3];
        // A stage of -1 marks a parameter from a skill without stages.
        const int32_t stage = staged ? en[i + 4] : -1;
        switch (id)
        {
        case B::summon:
            // Scaled here by a thousandth instead of through DecodeSkillValue: 1500 and 10000 are
            // passed as 1.5 and 10.
            specParams.SetSummonParam(static_cast<float>(value) * 0.001f, static_cast<float>(ms) * 0.001f, stage);
            break;
        case B::saf:
            // Written to the owner, not to this skill, so the unit's skills share it and the last
            // one loaded with such an entry wins. DoSummonAt reads it later. The revive time below
            // is shared the same way.
            owner->summonFactor = DecodeSkillValue(value);
            break;
        case B::toughP:
            specParams.SetToughParam(DecodeSkillValue(value), stage);
            break;
        case B::gradeUp:
            if (!passive)
            {
                gradeType = GradeType::Up;
                gradeUpP = DecodeSkillValue(value);
                // A decoded 0 counts as 1, so leaving the value out does not switch the grade
                // change off.
                if (gradeUpP == 0)
                    gradeUpP = 1;
            }
            break;
        case B::gradeClear:
            if (!passive)
            {
                // There is one gradeType per skill: if both grade entries are present, the later
                // one in the list decides it.
                gradeType = GradeType::Clear;
                gradeClearP = DecodeSkillValue(value);
                if (gradeClearP == 0)
                    gradeClearP = 1;
            }
            break;
        case B::toughA:
            specParams.SetToughAdditionalParam(static_cast<int32_t>(DecodeSkillValue(value)), stage);
            break;
        case B::reviveOnDead:
            owner->autoReviveSec = DecodeSkillValue(value);
            break;
        case B::triggerParam:
            // The table holds these two with the opposite sign, so -200 and -5 are stored as 200
            // and 5, without decoding.
            specParams.SetBuffTriggerParam(-value, -ms);
            break;
        default:
            break;
        }
    }
}

// Groups here are three numbers, or four with stages, and the id comes first, unlike in the enbuff
// list where it sits at offset 1.
void SoldierSkill::ReadDebuffEntries()
{
    const bool staged = sData->IsMultiStage();
    const List<int32_t>& de = sData->debuffs;
    const size_t deStep = staged ? 4 : 3;
    for (size_t i = 0; i + deStep <= de.Count(); i += deStep)
    {
        const int32_t id = de[i];
        const int32_t value = de[i + 1];
        const int32_t third = de[i + 2];
        const int32_t stage = staged ? de[i + 3] : -1;
        switch (id)
        {
        case B::push:
            // This entry leaves the hit type alone; the type and the distance of a push come from
            // the pushParam entry.
            specParams.SetHitReactionP(DecodeSkillValue(value), stage);
            specParams.SetPushTime(DecodeSkillValue(third), stage);
            break;
        case B::pushParam:
            specParams.SetPushDist(DecodeSkillValue(value), stage);
            specParams.SetHitType(third != 0 ? buffs::HitReactionType::CirclePush : buffs::HitReactionType::Push,
                                  stage);
            break;
        case B::bounce:
            specParams.SetHitType(buffs::HitReactionType::Bounce, stage);
            specParams.SetHitReactionP(DecodeSkillValue(value), stage);
            break;
        case B::breakHit:
            specParams.SetHitType(buffs::HitReactionType::BreakHit, stage);
            specParams.SetHitReactionP(DecodeSkillValue(value), stage);
            break;
        case B::skillDamAmp:
            specParams.SetDamAmpFactor(DecodeSkillValue(value), stage);
            // The mask is passed on raw, because scaling it like a value would destroy its bits.
            specParams.SetDamAmpMask(third, stage);
            break;
        case B::skillDamAmpParam:
            specParams.SetDamAmpParam1(DecodeSkillValue(value), stage);
            specParams.SetDamAmpParam2(DecodeSkillValue(third), stage);
            break;
        case B::summon:
            specParams.SetSummonParam(DecodeSkillValue(value), DecodeSkillValue(third), stage);
            break;
        case B::floatUp:
            specParams.SetFloatUpParam(DecodeSkillValue(value), DecodeSkillValue(third), stage);
            break;
        case B::floatUpParam:
            specParams.SetFloatUpAdditionalParam(DecodeSkillValue(value), DecodeSkillValue(third), stage);
            break;
        default:
            break;
        }
        // Checked for every id, including those the switch ignores. The flags are only ever raised
        // here, so one matching entry is enough, and an id that breaks skills is not considered
        // for the halo.
        if (B::WillBreakSkill(id))
            canInterruptEnemy = true;
        else if (B::IsAbilityDebuff(id) && sData->triggerType == SkillData::TRIGGER_BEGIN)
            hasDebuffHalo = true;
    }
}

// Sizes the warm-up by how many copies may show at once: one for each casting effect, the enemy
// camp's estimate for hits, and the owner's camp for buff hits. Without an asset cache it does
// nothing.
void SoldierSkill::WarmupResource()
{
    if (!StageAssets::HasCache())
        return;
    int32_t hitCount = 5;
    int32_t buffCount = 5;
    // The estimates need both the stage's hit effects and a current battle; otherwise both counts
    // stay at 5.
    if (StageAssets::HitFx())
        if (const BattleField* level = BattleField::Current())
        {
            hitCount = level->EstimateCnt(BattleField::GetEnemyCamp(owner->camp));
            buffCount = level->EstimateCnt(owner->camp);
        }
    auto warm = [](const std::string& fx, int32_t count)
    {
        if (!fx.empty())
            StageAssets::Warmup(fx, count);
    };
    for (const std::string* fx :
         {&prepareFxFullName, &prepareLeftHandFxFullName, &prepareRightHandFxFullName, &prepareChestFxFullName,
          &shootFxFullName, &shootHaloFxFullName, &shootLeftHandFxFullName, &shootRightHandFxFullName,
          &shootChestFxFullName, &flyFxFullName, &targetFxFullName})
        warm(*fx, 1);
    for (const std::string& fx : shootAtkFxFullName)
        warm(fx, 1);
    for (const std::string* fx : {&hitFxFullName, &hitFxWorldFullName, &hitChestFxFullName, &hitHeadFxFullName})
        warm(*fx, hitCount);
    for (const std::string* fx : {&buffHitFxFullName, &buffHitChestFxFullName, &buffHitHeadFxFullName})
        warm(*fx, buffCount);
}

} // namespace zev
