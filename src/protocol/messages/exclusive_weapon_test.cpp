/*
 * Checks that an exclusive weapon record keeps its values through Serialize, Parse and CopyFrom.
 * Two builders supply the data: one makes a single attribute entry, the other a forging weapon
 * holding one such entry. The copy tests compare list identity and then write through the source,
 * which tells a kept list with shared items from a duplicated one. The remaining cases copy from
 * an empty record, which clears the list, and from null, which changes nothing.
 */
#include "protocol/codec.h"
#include "protocol/messages/equipment.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
Ref<ExclusiveAttributeItem> Attribute(const char* name, float former, float later)
{
    auto item = MakeRef<ExclusiveAttributeItem>();
    item->attributeName = Text(name);
    item->formerAttribute = former;
    item->laterAttribute = later;
    return item;
}

Ref<ExclusiveWeapon> Forging(int64_t restTime)
{
    auto weapon = MakeRef<ExclusiveWeapon>();
    weapon->weaponName = Text("equip_w1");
    weapon->wuJiangName = Text("guanyu");
    weapon->weaponState = WeaponState::Forging;
    // The numbers differ from one another, so a copy that mixed up two members would fail the
    // comparisons.
    weapon->currentQuenchingExp = 900;
    weapon->alreadyInputNum = 4;
    weapon->forgeRestTime = restTime;
    weapon->forgeLevel = 2;
    weapon->breakLevel = 3;
    weapon->exclusiveAttributes.Add(Attribute("life", 1200, 1500));
    return weapon;
}
} // namespace

TEST(ExclusiveWeaponTest, AForgeTimeBeyondThirtyTwoBitsSurvivesTheWireAndTheCopy)
{
    // 2^33 has only zeros in its low 32 bits, so narrowing it anywhere on the way would give 0.
    const int64_t longTime = int64_t{1} << 33;
    const auto weapon = Forging(longTime);
    const auto bytes = Serialize(*weapon);
    const auto parsed = Parse<ExclusiveWeapon>(bytes);
    // Fatal, because value() is dereferenced next.
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(parsed.value()->forgeRestTime, longTime);

    auto copy = MakeRef<ExclusiveWeapon>();
    copy->CopyFrom(parsed.value());
    EXPECT_EQ(copy->forgeRestTime, longTime);
    EXPECT_EQ(copy->weaponName, Text("equip_w1"));
    EXPECT_EQ(copy->wuJiangName, Text("guanyu"));
    EXPECT_EQ(copy->weaponState, WeaponState::Forging);
    EXPECT_EQ(copy->currentQuenchingExp, 900);
    EXPECT_EQ(copy->alreadyInputNum, 4);
    EXPECT_EQ(copy->forgeLevel, 2);
    EXPECT_EQ(copy->breakLevel, 3);
}

TEST(ExclusiveWeaponTest, ACopyKeepsItsOwnListAndSharesTheSourcesItems)
{
    auto cached = MakeRef<ExclusiveWeapon>();
    cached->exclusiveAttributes.Add(Attribute("hurt", 1, 2));
    // Taken before the copy, since equal contents could not show whether the list object itself
    // was kept.
    const auto ownList = cached->exclusiveAttributes;
    const auto source = Forging(5000);

    cached->CopyFrom(source);
    // One entry was there before and one comes in, so a count of 1 means replaced; appending would
    // give 2.
    ASSERT_EQ(cached->exclusiveAttributes.Count(), 1u);
    EXPECT_TRUE(cached->exclusiveAttributes.SameAs(ownList));
    EXPECT_FALSE(cached->exclusiveAttributes.SameAs(source->exclusiveAttributes));
    // The write reaches cached only if both lists point to the same item; a duplicated item would
    // still read 1200.
    source->exclusiveAttributes[0]->formerAttribute = 1300;
    EXPECT_EQ(cached->exclusiveAttributes[0]->formerAttribute, 1300);

    cached->CopyFrom(MakeRef<ExclusiveWeapon>());
    EXPECT_EQ(cached->exclusiveAttributes.Count(), 0u);
    EXPECT_TRUE(cached->exclusiveAttributes.SameAs(ownList));
}

TEST(ExclusiveWeaponTest, ACopyWithoutASourceLeavesTheWeaponAsItWas)
{
    auto weapon = Forging(7000);
    weapon->CopyFrom(nullptr);
    EXPECT_EQ(weapon->forgeRestTime, 7000);
    EXPECT_EQ(weapon->exclusiveAttributes.Count(), 1u);
}
} // namespace zev
