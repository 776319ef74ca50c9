/*
 * Checks the battle records (fighters, their combat numbers, skills and formations) together with
 * their binary and JSON forms. Many tests run a table of small cases through one rule, so a new
 * edge case is usually one more row. Tests that compute combat shares start from a record filled
 * with the stock factors, since the computation reads its factors from the record it is given.
 * Clone and round-trip tests compare serialized bytes, which covers whole records without naming
 * each field. The formation tests pin down a compact list encoding of rows, empty slots and repeat
 * blocks.
 */
#include "engine/base/log.h"
#include "protocol/codec.h"
#include "protocol/message_json.h"
#include "protocol/messages/battle_units.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace zev
{
namespace
{
// Returns a fresh record by value with the INI_ constants in its factor and bound fields, so a
// test can change its copy without affecting another test. The tests here that call Compute build
// their records from this one.
FightData Factors()
{
    FightData d;
    d.DEF_FACTOR = FightData::INI_DEF_FACTOR;
    d.DODGE_FACTOR = FightData::INI_DODGE_FACTOR;
    d.CRIT_FACTOR = FightData::INI_CRIT_FACTOR;
    d.minDefPercent = FightData::INI_MIN_DEF_PERCENT;
    d.maxDefPercent = FightData::INI_MAX_DEF_PERCENT;
    d.maxCritPercent = FightData::INI_MAX_CRIT_PERCENT;
    d.minHitPercent = FightData::INI_MIN_HIT_PERCENT;
    d.minCountryFactor = FightData::INI_MIN_COUNTRY_FACTOR;
    d.maxCountryFactor = FightData::INI_MAX_COUNTRY_FACTOR;
    return d;
}

// The computed share is the part of a hit that gets through, and the values fit 1000 / (1000 +
// defense): 0 gives 1, 1000 gives 0.5. The stored field keeps the raw result, while the getters
// clamp it. So 100000 is stored as about 0.0099 but reads as 0.15, and a negative defense is
// stored as 0 and also reads as 0.15.
TEST(FightDataTest, DefenceReadsAsAShareWithinItsBounds)
{
    struct Case
    {
        int32_t defense;
        float computed;
        float reading;
    };
    const Case cases[] = {{0, 1.0f, 1.0f}, {1000, 0.5f, 0.5f}, {-5, 0.0f, 0.15f}, {100000, 1000.0f / 101000.0f, 0.15f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.defense);
        FightData d = Factors();
        d.normalDefense = c.defense;
        d.magicDefense = c.defense;
        auto computed = FightData::Compute(d);
        EXPECT_FLOAT_EQ(computed->_phyDefPercent, c.computed);
        EXPECT_FLOAT_EQ(computed->phyDefPercent(), c.reading);
        EXPECT_FLOAT_EQ(computed->magDefPercent(), c.reading);
    }
}

TEST(FightDataTest, ComputeFillsTheSharesFromTheRecordsOwnFactors)
{
    FightData d = Factors();
    d.hitRate = 20;
    d.dodgeRate = 400;
    d.critRate = 750;
    d.antiCritRate = 150;
    d.antiShu = 200;
    d.magicDamage = 300;
    // Compute returns a separate record. The country values are held in thousandths in the source
    // and become fractions in the result: antiShu 200 reads as 0.2, and the minimum factor 50
    // becomes 0.05.
    auto c = FightData::Compute(d);
    EXPECT_FLOAT_EQ(c->_hitPercent, 0.8f);
    EXPECT_FLOAT_EQ(c->hitPercent(), 0.8f);
    EXPECT_FLOAT_EQ(c->dodgePercent(), 0.5f);
    // 750 / 1500 is 0.5. The record's own antiCritRate of 150 takes nothing off here, because
    // anti-crit counts only when this fighter is the victim in GetCritPercentOf.
    EXPECT_FLOAT_EQ(c->_critPercent, 0.5f);
    EXPECT_FLOAT_EQ(c->antiShuPercent(), 0.2f);
    EXPECT_FLOAT_EQ(c->minCountryFactor, 0.05f);
    EXPECT_FLOAT_EQ(c->maxCountryFactor, 10.0f);
    // With magicDamage set and normalDamage left alone, the attack value is the magic one and the
    // fighter does not count as a physical attacker.
    EXPECT_EQ(c->atk(), 300.0f);
    EXPECT_FALSE(c->IsPhyAtk());
    EXPECT_EQ(d.minCountryFactor, 50.0f); // the source is not changed
    EXPECT_EQ(FightData::INI_CRIT_FACTOR, 1.0f / 1500.0f);
}

TEST(FightDataTest, EveryBuffOperationIsUndoneByItsInverse)
{
    FightData d = Factors();
    d.normalDefense = 300;
    d.magicDefense = 100;
    d.dodgeRate = 100;
    d.hitRate = 150;
    d.critRate = 300;
    d.normalDamage = 700;
    auto c = FightData::Compute(d);
    // A copy by value, not a second reference, so it keeps the starting numbers while the loop
    // below changes the computed record.
    const FightData before = *c;
    using Op = void (FightData::*)(float);
    const std::pair<Op, Op> pairs[] = {
        {&FightData::IncPhyDef, &FightData::UnIncPhyDef}, {&FightData::DecPhyDef, &FightData::UnDecPhyDef},
        {&FightData::IncMagDef, &FightData::UnIncMagDef}, {&FightData::DecMagDef, &FightData::UnDecMagDef},
        {&FightData::IncDodge, &FightData::UnIncDodge},   {&FightData::DecDodge, &FightData::UnDecDodge},
        {&FightData::IncCrit, &FightData::UnIncCrit},     {&FightData::DecCrit, &FightData::UnDecCrit},
        {&FightData::IncHit, &FightData::UnIncHit},       {&FightData::DecHit, &FightData::UnDecHit},
        {&FightData::IncAtk, &FightData::UnIncAtk},       {&FightData::DecAtk, &FightData::UnDecAtk},
    };
    // The pairs run one after another on the same record, so an undo that left a residue would
    // still show in the checks after the loop.
    for (const auto& [op, undo] : pairs)
    {
        ((*c).*op)(0.25f);
        ((*c).*undo)(0.25f);
    }
    EXPECT_NEAR(c->_phyDefPercent, before._phyDefPercent, 1e-6f);
    EXPECT_NEAR(c->_magDefPercent, before._magDefPercent, 1e-6f);
    EXPECT_NEAR(c->_dodgePercent, before._dodgePercent, 1e-6f);
    EXPECT_NEAR(c->_critPercent, before._critPercent, 1e-6f);
    EXPECT_NEAR(c->_hitPercent, before._hitPercent, 1e-6f);
    // The attack value is about 700, where neighbouring floats lie roughly 0.00006 apart, so the
    // 1e-6 used for the shares would allow no rounding at all.
    EXPECT_NEAR(c->_atk, before._atk, 1e-3f);
    c->IncPhyDef(0.25f);
    EXPECT_FLOAT_EQ(c->_phyDefPercent, before._phyDefPercent / 1.25f); // more defence lets less through
    // Attack scales by multiplication: 700 * (1 - 0.25) = 525. Defence shares are instead divided
    // by 1 + 0.25, as the check above shows.
    c->DecAtk(0.25f);
    EXPECT_FLOAT_EQ(c->_atk, 525.0f);
}

// The first argument is a bit mask. 5 is 1 + 4 and selects Wei and Wu, while 10 is 2 + 8 and
// selects Shu and Qun, so one call can change several countries and must leave the others at zero.
TEST(FightDataTest, CountryBuffsTouchTheCountriesOfTheirBits)
{
    auto c = FightData::Compute(Factors());
    c->IncAntiCountry(5, 0.1f);
    EXPECT_FLOAT_EQ(c->_antiWei, 0.1f);
    EXPECT_FLOAT_EQ(c->_antiWu, 0.1f);
    EXPECT_EQ(c->_antiShu, 0.0f);
    EXPECT_EQ(c->_antiQun, 0.0f);
    c->UnIncAntiCountry(5, 0.1f);
    EXPECT_EQ(c->_antiWei, 0.0f);
    c->IncDesCountry(10, 0.2f);
    EXPECT_FLOAT_EQ(c->_desShu, 0.2f);
    EXPECT_FLOAT_EQ(c->_desQun, 0.2f);
}

TEST(FightDataTest, MulFRoundsHalvesToEvenAndSaturatesRatings)
{
    struct Case
    {
        int64_t life;
        float f;
        int64_t want;
    };
    // Exact halves go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4 and -3.5 becomes -4. The
    // 10000000000 row does not fit in 32 bits, so it would expose any narrowing of life on the
    // way.
    const Case cases[] = {{5, 0.5f, 2}, {7, 0.5f, 4}, {10000000000, 0.5f, 5000000000}, {-7, 0.5f, -4}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.life);
        FightData d = Factors();
        d.life = c.life;
        d.totalLife = c.life;
        auto m = FightData::MulF(d, c.f);
        EXPECT_EQ(m->life, c.want);
        EXPECT_EQ(m->totalLife, c.want);
        // The source has its factors filled in, yet the scaled record comes back with DEF_FACTOR
        // at zero, so it cannot stand in for the source where that factor is needed.
        EXPECT_EQ(m->DEF_FACTOR, 0.0f);
    }
    FightData big;
    big.normalDamage = 2000000000;
    big.critRate = -2000000000;
    big.critMulti = 1.5f;
    big.star = 4;
    // Doubling gives 4000000000 and -4000000000, both outside the int32_t range. The ratings stop
    // at the limits instead of wrapping to the opposite sign. critMulti is scaled as a float, and
    // star is carried over unscaled.
    auto m = FightData::MulF(big, 2.0f);
    EXPECT_EQ(m->normalDamage, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(m->critRate, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(m->critMulti, 3.0f);
    EXPECT_EQ(m->star, 4);
}

TEST(FightDataTest, AddFSumsTheValuesAndKeepsTheFirstRecordsFactors)
{
    FightData a = Factors();
    a.life = 100;
    a.normalDamage = 10;
    a.attackInterval = 1.5f;
    FightData b;
    b.life = 50;
    b.normalDamage = 5;
    b.attackInterval = 3;
    b.DEF_FACTOR = 7;
    // Not every number is added: attackInterval stays at the first record's 1.5 instead of
    // becoming 4.5, and DEF_FACTOR ignores the 7 in the second record. Swapping the arguments
    // would therefore change the result.
    auto s = FightData::AddF(a, b);
    EXPECT_EQ(s->life, 150);
    EXPECT_EQ(s->normalDamage, 15);
    EXPECT_EQ(s->attackInterval, 1.5f);
    EXPECT_EQ(s->DEF_FACTOR, FightData::INI_DEF_FACTOR);
}

TEST(FightDataTest, CriticalChanceStaysWithinZeroAndTheAttackersBound)
{
    FightData attacker = Factors();
    FightData victim = Factors();
    struct Case
    {
        int32_t crit;
        int32_t antiCrit;
        float want;
    };
    // The victim's anti-crit share is subtracted from the attacker's crit share, then the result
    // is clamped. 750 against 1500 is 0.5 - 1.0, which is held at 0, and 3000 alone gives 2.0,
    // which is held at 0.85.
    const Case cases[] = {{750, 0, 0.5f}, {750, 1500, 0.0f}, {3000, 0, 0.85f}};
    for (const Case& c : cases)
    {
        attacker.critRate = c.crit;
        victim.antiCritRate = c.antiCrit;
        EXPECT_FLOAT_EQ(FightData::GetCritPercentOf(*FightData::Compute(attacker), *FightData::Compute(victim)),
                        c.want);
    }
}

TEST(FightDataTest, OriLifeIsTheTotalWhenThereIsOne)
{
    FightData d;
    d.life = 500;
    EXPECT_EQ(d.OriLife(), 500);
    d.totalLife = 800;
    EXPECT_EQ(d.OriLife(), 800);
}

TEST(WarriorDataTest, KindFlagsAnswerTheirTests)
{
    struct Case
    {
        int32_t flag;
        bool door, object, boss, wujiang, summon, moveAsPlayer, wise;
    };
    // Flags are bit sets: 129 is 128 + 1, so its row shows two bits answering together. The door
    // column is also the expected answer for IsDefTarget and MeshInScene, and 1048576 shows that
    // an object need not be a door.
    const Case cases[] = {
        {16, true, true, false, false, false, false, false},
        {1048576, false, true, false, false, false, false, true},
        {129, false, false, true, true, true, true, false},
        {64, false, false, true, false, false, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.flag);
        EXPECT_EQ(WarriorData::IsDoor(c.flag), c.door);
        EXPECT_EQ(WarriorData::IsDefTarget(c.flag), c.door);
        EXPECT_EQ(WarriorData::MeshInScene(c.flag), c.door);
        EXPECT_EQ(WarriorData::IsObject(c.flag), c.object);
        EXPECT_EQ(WarriorData::IsBoss(c.flag), c.boss);
        EXPECT_EQ(WarriorData::IsWujiang(c.flag), c.wujiang);
        EXPECT_EQ(WarriorData::IsSummon(c.flag), c.summon);
        EXPECT_EQ(WarriorData::IsMoveAsPlayer(c.flag), c.moveAsPlayer);
        EXPECT_EQ(WarriorData::IsWise(c.flag), c.wise);
    }
}

// Changes the clone at several depths (stats, skill lists, area parameters, weapon) and then reads
// the source, because a nested object shared by reference would show the change there.
TEST(WarriorDataTest, ADeepCloneSharesNothingButTexts)
{
    auto wd = WarriorData::CreateDefaultRange(Text("archer"), Text("volley"), Text("bow"));
    wd->flag = 129;
    auto copy = WarriorData::Create(*wd);
    copy->data->life = 1;
    copy->skill[0]->debuffs.Add(3);
    copy->skill[0]->paramBoxData->param.Add(9);
    copy->skill.Add(MakeRef<SkillData>());
    copy->rightHandWeapon->weaponName = Text("sword");
    EXPECT_EQ(wd->data->life, 100);
    EXPECT_EQ(wd->skill.Count(), 1u);
    EXPECT_EQ(wd->skill[0]->debuffs.Count(), 0u);
    EXPECT_EQ(wd->skill[0]->paramBoxData->param.Count(), 1u);
    EXPECT_EQ(wd->rightHandWeapon->weaponName.str(), "bow");
    EXPECT_EQ(copy->flag, 129);
    EXPECT_EQ(copy->ToString(), "archer");
    // Uses a new clone, since the first was altered above. Comparing bytes catches a serialized
    // field that cloning leaves out, even one no other check mentions.
    EXPECT_EQ(Serialize(*WarriorData::Create(*wd)), Serialize(*wd));
}

TEST(WarriorDataTest, StockFightersCarryTheirValues)
{
    auto melee = WarriorData::CreateDefaultMelee(Text("m"), Text("s"), Text("w"));
    auto range = WarriorData::CreateDefaultRange(Text("r"), Text("s"), Text("w"));
    EXPECT_EQ(melee->atkRange, 1.8f);
    EXPECT_EQ(melee->skill[0]->lockType, SkillData::LOCK_NONE);
    EXPECT_EQ(melee->skill[0]->paramBoxData->type, 2);
    EXPECT_EQ(melee->skill[0]->paramBoxData->param.Count(), 3u);
    EXPECT_EQ(range->rangeSpeed1, 8.0f);
    EXPECT_EQ(range->data->attackInterval, 1.5f);
    EXPECT_EQ(range->skill[0]->effectDist, 7.0f);
    EXPECT_EQ(range->skill[0]->scopeType, SkillData::SCOPE_PARAM_BOX_LOCAL);
    EXPECT_EQ(range->mass, 70.0f);
    EXPECT_EQ(range->mainSkillId, -1);
}

TEST(WarriorDataTest, TheDictionaryRoundTripsAndIndexesByName)
{
    WarriorDataDict dict;
    dict.wdData.Add(WarriorData::CreateDefaultMelee(Text("a"), Text("s"), Text("w")));
    dict.wdData.Add(WarriorData::CreateDefaultRange(Text("b"), Text("s"), Text("w")));
    auto read = Parse<WarriorDataDict>(Serialize(dict));
    // The fatal form is needed here and for the count below, because later lines dereference the
    // result and read the element at index 1.
    ASSERT_TRUE(read.ok());
    ASSERT_EQ((*read)->wdData.Count(), 2u);
    EXPECT_EQ((*read)->wdData[1]->skill[0]->paramBoxData->param[0], 3.0f);
    // Parsing does not build the name index, so a reader must call ReIndex before looking anything
    // up. It maps each name to its position in wdData, and the bytes stay the same afterwards
    // because the index is not serialized.
    EXPECT_TRUE((*read)->wdIndex.empty());
    (*read)->ReIndex();
    EXPECT_EQ((*read)->wdIndex.at("b"), 1);
    EXPECT_EQ(Serialize(**read), Serialize(dict));
}

TEST(SkillDataTest, DerivedTestsFollowTheDefinition)
{
    SkillData friendOnly;
    friendOnly.enbuffs.Add(1);
    EXPECT_FALSE(friendOnly.TargetEnemy());
    EXPECT_TRUE(friendOnly.TargetFriend());
    EXPECT_FALSE(friendOnly.WillDirectHitEnemy());

    SkillData box;
    box.scopeType = 3;
    EXPECT_TRUE(box.IsPhysicalScope());
    EXPECT_TRUE(box.IsMultiStage());
    EXPECT_FALSE(box.IsLogicalScope());

    SkillData fly;
    fly.flySpeed = 3;
    // The values come in pairs, and the average takes the second of each without weighting: (10 +
    // 14) / 2 = 12. With an empty list the answer falls back to flySpeed, which is 3.
    for (float v : {0.2f, 10.0f, 0.5f, 14.0f})
        fly.flyInfo.Add(v);
    EXPECT_TRUE(fly.IsFlySkill());
    EXPECT_TRUE(fly.IsMultiStage());
    EXPECT_FLOAT_EQ(fly.AvgFlySpeed(), 12.0f);
    fly.flyInfo = List<float>::New();
    EXPECT_EQ(fly.AvgFlySpeed(), 3.0f);

    for (int32_t lock : {1, 6, 7})
    {
        SkillData s;
        s.lockType = lock;
        EXPECT_FALSE(s.LockPerson());
        EXPECT_FALSE(s.LockPosition());
    }
    EXPECT_EQ(SkillData().prepareSec, 1.0f);
    EXPECT_TRUE(SkillData::BuffIds::WillBreakSkill(SkillData::BuffIds::breakHit));
    EXPECT_FALSE(SkillData::BuffIds::WillBreakSkill(SkillData::BuffIds::teleport));
    EXPECT_TRUE(SkillData::BuffIds::IsAbilityDebuff(19));
    EXPECT_TRUE(SkillData::BuffIds::NeedBoot(13));
}

TEST(SkillDataTest, ACloneWithoutAnAreaHasNoneAndOwnLists)
{
    SkillData s;
    s.debuffs.Add(34);
    auto copy = SkillData::Create(s);
    // A missing area stays null in the clone instead of becoming an empty one, so code that reads
    // paramBoxData on a skill must allow for null.
    EXPECT_EQ(copy->paramBoxData, nullptr);
    copy->debuffs.Add(35);
    EXPECT_EQ(s.debuffs.Count(), 1u);
    EXPECT_NE(s.Print().find("\"debuffs\":[34]"), std::string::npos);
}

TEST(WiseSkillInfoTest, PatchMakesTheCasterImmortalAndTheSkillsBoundless)
{
    WiseSkillInfo info;
    EXPECT_FALSE(info.HasSkill());
    info.skill.Add(MakeRef<SkillData>());
    // Patch writes into the skills already in the list, so they have to be added before it is
    // called.
    info.Patch();
    EXPECT_TRUE(info.HasSkill());
    EXPECT_EQ(info.data->life, 10000000000);
    EXPECT_EQ(info.data->totalLife, 10000000000);
    EXPECT_EQ(info.skill[0]->effectDist, -1.0f);
}

TEST(FlockDataTest, RepeatBlocksUnfoldAndRowsVisitTheirWarriors)
{
    struct Case
    {
        std::vector<int32_t> stored;
        std::vector<int32_t> unfolded;
        std::vector<int32_t> visited;
    };
    // A negative value opens a row, and its last digit is the number of slots that follow. -1 is
    // an empty slot that uses up a place but is not visited, whereas id 0 is a real one. 10002
    // repeats the values up to 10000 twice, so the first row visits 0, 1, 0, 1 and then 2.
    const Case cases[] = {
        {{10002, -12, 0, 1, 10000, -11, 2}, {-12, 0, 1, -12, 0, 1, -11, 2}, {0, 1, 0, 1, 2}},
        {{-13, 4, -1, 5}, {-13, 4, -1, 5}, {4, 5}},
        {{10002, -11, 3}, {-11, 3, -11, 3}, {3, 3}}, // a block without terminator runs to the end
        {{-14, 1, 2}, {-14, 1, 2}, {1, 2}},          // slots past the end are ignored
        {{10000, -11, 6}, {10000, -11, 6}, {6}},     // a lone 10000 is a plain value: a row of no slots
    };
    for (const Case& c : cases)
    {
        FlockData flock;
        for (int32_t v : c.stored)
            flock.warriorId.Add(v);
        const List<int32_t> unfolded = flock.UnfoldWarriorId();
        EXPECT_EQ(std::vector<int32_t>(unfolded.begin(), unfolded.end()), c.unfolded);
        std::vector<int32_t> visited;
        flock.ForeachWarrior([&visited](int32_t i) { visited.push_back(i); });
        EXPECT_EQ(visited, c.visited);
        EXPECT_EQ(flock.WarriorCnt(), static_cast<int32_t>(c.visited.size()));
    }
}

TEST(FlockDataTest, StoredRowCodesBecomeWorkingCodes)
{
    FlockData flock;
    for (int32_t v : {112, 100, 134, 10002, -11, 5})
        flock.warriorId.Add(v);
    flock.PreExcute();
    // A stored 112 drops its leading hundred and turns negative, giving -12. 100, the repeat
    // marker, existing negative rows and plain ids pass through unchanged.
    EXPECT_EQ(std::vector<int32_t>(flock.warriorId.begin(), flock.warriorId.end()),
              (std::vector<int32_t>{-12, 100, -34, 10002, -11, 5}));
    int32_t z = 0;
    int32_t n = 0;
    FlockData::DecodeRowInfo(-7, z, n);
    EXPECT_EQ(z, 0);
    EXPECT_EQ(n, 7);
    // The sign is dropped and the two digits are split: 34 gives 3 and 4, and a single digit such
    // as 7 gives 0 and 7.
    FlockData::DecodeRowInfo(-34, z, n);
    EXPECT_EQ(z, 3);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(flock.createCnt, 8);
    EXPECT_EQ(flock.supplementCnt, 6);
}

TEST(FlockDataTest, ALoopMarkerAtTheEndIsLoggedAndEndsTheList)
{
    FlockData flock;
    flock.warriorId.Add(5);
    flock.warriorId.Add(10003);
    // Must exist before the unfolding call, so that the error it logs is captured.
    LogCapture log;
    const List<int32_t> unfolded = flock.UnfoldWarriorId();
    EXPECT_EQ(std::vector<int32_t>(unfolded.begin(), unfolded.end()), std::vector<int32_t>{5});
    EXPECT_TRUE(log.Contains(LogType::Error, "wrong loop in flockData"));
}

TEST(MessageJsonTest, ARecordReadsBackFromItsJsonAndUnknownFieldsAreNamed)
{
    auto wd = WarriorData::CreateDefaultMelee(Text("guanyu"), Text("slash"), Text("blade"));
    auto back = MessageFromJsonText<WarriorData>(wd->ToJson(), "w");
    ASSERT_TRUE(back.ok()) << back.error().message;
    EXPECT_EQ(Serialize(**back), Serialize(*wd));

    struct Case
    {
        const char* json;
        const char* error;
    };
    // The second argument of the reader is the root name that starts each error path, so "w" leads
    // to "w.life". 3000000000 is a valid integer but exceeds the int32_t limit of 2147483647,
    // which is why it is reported as a range error and not a type error.
    const Case cases[] = {
        {R"({"lifee":1})", "w.lifee: no such field in FightData"},
        {R"({"life":"x"})", "w.life: not an integer"},
        {R"({"normalDamage":3000000000})", "w.normalDamage: out of range"},
        {R"({"attackInterval":true})", "w.attackInterval: not a number"},
        {R"([1])", "w: not an object"},
        {R"({)", "w: not valid JSON"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.json);
        auto read = MessageFromJsonText<FightData>(c.json, "w");
        ASSERT_FALSE(read.ok());
        // Looks for a substring, so the parser may add detail to a message without breaking the
        // case.
        EXPECT_NE(read.error().message.find(c.error), std::string::npos) << read.error().message;
    }
}
} // namespace
} // namespace zev
