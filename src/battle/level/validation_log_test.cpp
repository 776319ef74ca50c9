/*
 * Checks the attack log byte by byte: the layout of an item, the rounding and capping of times,
 * the gaps between attacks and the start of the clock. Most tests fill a ZevValidationData through
 * Item and read it through Pack, which scans the data and so changes it. The last test runs the
 * component on an engine clock.
 */
#include "battle/level/validation_log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "protocol/messages/battle.h"

#include <gtest/gtest.h>
#include <vector>

namespace zev
{
namespace
{
// The time given is counted from the battle's start; packing through the data later turns it into
// a gap.
ZevValidationItem Item(CampType camp, ZevAttackType type, int32_t attack, int32_t red, int32_t black, float at)
{
    ZevValidationItem item;
    item.campType = camp;
    item.atkType = type;
    item.attackID = attack;
    item.redID = red;
    item.blackID = black;
    item.SetFromLastTime(at);
    return item;
}

std::vector<uint8_t> Pack(ZevValidationData& data)
{
    auto message = data.ToPB();
    return message->bytes.value_or(std::vector<uint8_t>{});
}

TEST(ZevValidationDataTest, AnAttackOnTwoTargetsPacksOneTimeAndAContinuation)
{
    ZevValidationData data;
    data.battledID = "b";
    data.AddValidationItem(Item(CampType::Red, ZevAttackType::Normal, 3, 2, 5, 12.34f));
    data.AddValidationItem(Item(CampType::Red, ZevAttackType::Normal, 3, 2, 7, 12.34f));
    // 0x02 is a normal attack of red 2, 0x7B is 123 tenths, then black 5. The second hit is 0x12,
    // the continuation bit with red 2, and black 7 without a time.
    EXPECT_EQ(Pack(data), (std::vector<uint8_t>{0x02, 0x7B, 0x05, 0x12, 0x07}));
    EXPECT_EQ(data.ToString(), "Red,Normal,False,12.34,2,5\nRed,Normal,True,2,7");
    // This packs a second time and marks the first item as a continuation too, so it has to follow
    // the checks on bytes and text.
    EXPECT_EQ(data.ToPB()->battledID.str(), "b");
}

TEST(ZevValidationDataTest, TimesAreCappedAt255AndCountFromTheSameKindOfAttack)
{
    ZevValidationData data;
    data.AddValidationItem(Item(CampType::Red, ZevAttackType::Normal, 1, 1, 0, 10.0f));
    data.AddValidationItem(Item(CampType::Red, ZevAttackType::Skill, 2, 1, 0, 20.0f));
    data.AddValidationItem(Item(CampType::Red, ZevAttackType::Normal, 3, 1, 0, 40.0f)); // 30 s after attack 1
    data.AddValidationItem(Item(CampType::Red, ZevAttackType::Skill, 4, 2, 0, 300.0f)); // kept at 255 s
    const std::vector<uint8_t> bytes = Pack(data);
    // Four items of three bytes each put the time bytes at 1, 4, 7 and 10.
    ASSERT_EQ(bytes.size(), 12u);
    EXPECT_EQ(bytes[1], 100); // 10 s in tenths
    EXPECT_EQ(bytes[3], 0x21);
    EXPECT_EQ(bytes[4], 20); // a skill in whole seconds
    // 30 s are 300 tenths, capped at 255; the skill at 20 s in between did not touch the normal
    // clock.
    EXPECT_EQ(bytes[7], 255);
    EXPECT_EQ(bytes[10], 255);
}

TEST(ZevValidationDataTest, TimeBytesRoundHalvesToEven)
{
    const struct
    {
        ZevAttackType type;
        float seconds;
        uint8_t expected;
    } cases[] = {
        {ZevAttackType::Skill, 2.5f, 2},   {ZevAttackType::Skill, 3.5f, 4},   {ZevAttackType::Skill, 3.4f, 3},
        {ZevAttackType::Normal, 0.25f, 2}, {ZevAttackType::Normal, 0.75f, 8}, {ZevAttackType::Skill, -1.0f, 0},
    };
    for (const auto& c : cases)
    {
        std::vector<uint8_t> bytes;
        // Packed without a scan, so the time goes in as given. 0.25 s and 0.75 s are 2.5 and 7.5
        // tenths, exact halves in binary.
        PackValidationItem(Item(CampType::Red, c.type, 0, 0, 0, c.seconds), bytes);
        ASSERT_EQ(bytes.size(), 3u);
        EXPECT_EQ(bytes[1], c.expected) << c.seconds;
    }
}

TEST(ZevValidationDataTest, ABlackUnitsFirstAttackIsTimedFromItsFirstAppearance)
{
    ZevValidationData data;
    data.AddEnemy(9, 5.0f);
    data.AddValidationItem(Item(CampType::Red, ZevAttackType::Normal, 1, 0, 9, 5.0f));
    data.AddEnemy(9, 8.0f); // seen already: changes nothing
    // The same attack id as the red unit's, but no continuation, because ids are compared per
    // attacker.
    data.AddValidationItem(Item(CampType::Black, ZevAttackType::Normal, 1, 0, 9, 8.0f));
    const std::vector<uint8_t> bytes = Pack(data);
    ASSERT_EQ(bytes.size(), 6u);
    EXPECT_EQ(bytes[3], 0x80);
    EXPECT_EQ(bytes[4], 30); // 3 s after it appeared, not 8 s after the start
}

TEST(ZevValidationDataTest, UnitIdsLoseTheirHighBits)
{
    std::vector<uint8_t> bytes;
    PackValidationItem(Item(CampType::Black, ZevAttackType::Skill, 0, 17, 300, 1.0f), bytes);
    // Red 17 keeps its low four bits, 1; black 300 keeps its low eight, 44.
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x80 | 0x20 | 0x01, 1, 300 - 256}));
}

TEST(ZevValidationDataTest, PackingTwiceMarksEveryItemAsAContinuation)
{
    ZevValidationData data;
    data.AddValidationItem(Item(CampType::Red, ZevAttackType::Normal, 1, 0, 1, 1.0f));
    data.AddValidationItem(Item(CampType::Black, ZevAttackType::Skill, 2, 0, 1, 2.0f));
    EXPECT_EQ(Pack(data).size(), 6u);
    // The first scan left each attacker's last attack id behind, so the second finds both equal.
    // 0xB0 is black, skill and continuation together.
    EXPECT_EQ(Pack(data), (std::vector<uint8_t>{0x10, 1, 0xB0, 1}));
}
TEST(ZevValidationTest, AttackTimesCountFromTheStartHoweverLateOnTheClockItComes)
{
    const auto timeOfAttack = [](float startAt)
    {
        // Each measurement has its own engine, so its clock starts from zero.
        Engine engine;
        if (startAt > 0)
            engine.Step(startAt);
        auto& log = engine.CreateObject("validation").AddComponent<ZevValidation>();
        log.Init("1", "3", "1");
        for (int i = 0; i < 37; ++i)
            engine.Step(Engine::DefaultStep);
        log.AddAttack(0, 0, 3, 2, 5);
        return log.data.Validations().at(0).fromLastTime();
    };
    const float early = timeOfAttack(0);
    EXPECT_NEAR(early, 37.0f / 30, 1e-5f);
    // Exact equality is the point: at 18000 s neighbouring floats lie about 0.002 s apart, so a
    // float clock would give another result.
    EXPECT_EQ(timeOfAttack(5 * 3600 + 0.123f), early);
}
} // namespace
} // namespace zev
