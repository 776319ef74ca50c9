/*
 * Checks the recruiting messages in two ways: field tables compared against expected text, and
 * behaviour tests for the copy and wire rules that a table cannot show. The copy tests build a
 * source, keep handles to the receiver's own lists or entries, call the copy, and then tell by
 * identity whether an object was shared, filled in place or replaced. The wire tests parse or
 * compare short hand-written byte sequences to pin down what a message holds when fields are
 * missing. Each test builds its own objects, so they can run in any order.
 */
#include "protocol/codec.h"
#include "protocol/messages/catalogue_testing.h"
#include "protocol/messages/recruit.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
// Each row pairs a message name with its fields as tag and type. A `*` marks a list, `new` a
// nested message that the constructor already creates, and `null` a list that starts absent
// instead of empty. So "3 ZevPackageItemInfo* null" matches the `items` member declared without
// `New()`. Inherited fields belong in the row too: both hunt states declare no fields of their
// own, yet list the five of `HuntState`. A change to a tag, a type or a starting value has to be
// made here as well.
constexpr testing::ExpectedTable RecruitTables[] = {
    {"FightSoulItem", "1 i32, 2 i32, 3 i32, 4 i32, 5 i32, 6 f32, 7 i32, 8 i32, 9 f32"},
    {"TavernItem", "1 i32, 2 i32, 3 i32, 4 i32, 5 ZevRewardItem, 6 bool, 7 ZevWuJiang, 8 text, 9 i32"},
    {"ZevWiseSkill", "1 text, 2 i32, 3 text, 4 i32, 5 text, 6 i32, 7 i32"},
    {"WiseSkillPassiveAdd", "1 i32, 2 i32, 3 i32, 4 i32, 5 i32, 6 i32, 7 i32, 8 i32, 9 i32"},
    {"WiseSkillPassiveItem", "1 i32, 2 i32"},
    {"WiseSkillPassiveInfo", "1 text, 2 i32, 3 WiseSkillPassiveItem*, 4 WiseSkillPassiveItem*"},
    {"ZevLookForInitResp",
     "1 bool, 2 i64, 3 i32, 4 i32, 5 bool, 6 bool, 7 bool, 8 i64, 9 i32, 10 i32, 11 bool, 12 bool, 13 i32,"
     " 14 i32"},
    {"ZevLookForReq", "1 i32, 2 bool"},
    {"ZevLookForResp", "1 i32, 2 ZevLookForRespItem*"},
    {"ZevLookForRespItem", "1 text, 2 i32, 3 text, 4 text, 5 i32, 6 i32"},
    {"ZevLookForRespExt",
     "1 ZevLookForResp, 2 ZevLookForInitResp, 3 WuJiangBase*, 4 ZevPackageItemInfo*, 5 ZevPlayerInfo,"
     " 6 i32"},
    {"ZevSummonReq", "1 text"},
    {"ZevSummonResp", "1 bool, 2 WuJiangBase"},
    {"ZevLimitWuJiangResp",
     "1 bool, 2 i64, 3 text, 4 text, 5 bool, 6 i64, 7 i32, 8 i32, 9 i32, 10 text, 11 ZevBoxRewardItem*,"
     " 12 ZevSingleRankResp, 13 i32"},
    {"ZevStartLimitWuJiangReq", "1 bool"},
    {"ZevStartLimitWuJiangResp",
     "1 bool, 2 ZevLimitWuJiangResp, 3 ZevPlayerInfo, 4 WuJiangBase*, 5 ZevPackageItemInfo*,"
     " 6 ZevRewardItem*"},
    {"ZevRewardLimitWuJiangReq", "1 i32"},
    {"ZevRewardLimitWuJiangResp", "1 bool, 2 ZevBoxRewardItem, 3 ZevPlayerInfo, 4 WuJiangBase*, 5 ZevPackageItemInfo*"},
    {"ZevStartRouletteReq", "1 bool"},
    {"ZevTavernInviteResp", "1 i32, 2 i32, 3 i32, 4 i32, 5 i32, 6 i32, 7 i32, 8 TavernItem*, 9 i32, 10 i32"},
    {"TavernReq", "1 text"},
    {"TavernRefreshReq", "1 text"},
    {"TavernRefreshResp", "1 bool, 2 ZevPlayerInfo, 3 ZevTavernInviteResp, 4 bool, 5 i64"},
    {"ZevBuyTavernCountResp", "1 bool, 2 i32, 3 i32, 4 ZevPlayerInfo"},
    {"ZevRewardTavernResp", "1 bool, 2 ZevPackageItemInfo*, 3 ZevPlayerInfo, 4 WuJiangBase, 5 ZevTavernInviteResp"},
    {"ZevHuntHorseInitResp", "1 i32, 2 i32, 3 bool, 4 i32, 5 i64"},
    {"ZevHuntHorseReq", "1 i32"},
    {"ZevHuntHorseResp", "1 i32, 2 ZevHuntHorseRespItem*, 3 ZevPlayerInfo, 4 ZevHuntHorseInitResp, 5 i32"},
    {"ZevHuntHorseRespItem", "1 text, 2 i32"},
    {"ZevHuntSoulInitResp", "1 i32, 2 i32, 3 bool, 4 i32, 5 i64"},
    {"ZevHuntSoulReq", "1 i32"},
    {"ZevHuntSoulResp",
     "1 i32, 2 ZevHuntSoulRespItem*, 3 FightSoulItem*, 4 ZevPlayerInfo, 5 ZevHuntSoulInitResp, 6 i32"},
    {"ZevHuntSoulRespItem", "1 text, 2 i32"},
    {"ZevEatFightSoulReq", "1 text, 2 i32, 3 i32*"},
    {"ZevEatFightSoulResp", "1 ZevWuJiang, 2 bool, 3 bool, 4 i32*"},
    {"ZevEatFightSoulExpReq", "1 text, 2 i32, 3 i32"},
    {"ZevEatFightSoulExpResp", "1 ZevWuJiang, 2 bool, 3 bool, 4 FightSoulItem"},
    {"ZevAutoEatFightSoulExpReq", "1 text, 2 i32"},
    {"ZevAutoEatFightSoulExpResp", "1 ZevWuJiang, 2 bool, 3 bool, 4 FightSoulItem*"},
    {"ZevEquipFightSoulResp", "1 bool, 2 ZevWuJiang, 3 FightSoulItem*"},
    {"ZevEquipFightSoulOneResp", "1 bool, 2 ZevWuJiang, 3 i32*, 4 FightSoulItem*"},
    {"ZevUnloadFightSoulOneResp", "1 bool, 2 ZevWuJiang, 3 FightSoulItem*"},
    {"TestFightSoulResp", "1 FightSoulItem*"},
    {"ZevInitWiseSkillResp",
     "1 ZevWiseSkill*, 2 ZevIntensify*, 3 ZevIntensifyItem*, 4 ZevAdvanceConsume*,"
     " 5 ZevSkillConstantData new, 6 ZevWiseSkillData*, 7 i32*, 8 i32, 9 WiseSkillPassiveInfo*"},
    {"ZevSkillConstantData", "1 i32, 2 i32"},
    {"ZevIntensify", "1 i32, 2 i32"},
    {"ZevIntensifyItem", "1 text, 2 i32"},
    {"ZevAdvanceConsume", "1 text, 2 i32, 3 text, 4 i32, 5 text, 6 i32"},
    {"ZevActivateWiseSkillReq", "1 text"},
    {"ZevActivateWiseSkillResp", "1 i32, 2 ZevWiseSkillData new, 3 ZevPackageItemInfo* null, 4 WiseSkillPassiveInfo"},
    {"ZevIntensifyWiseSkillReq", "1 text, 2 i32, 3 ZevPackageItemInfo new"},
    {"ZevIntensifyWiseSkillResp",
     "1 i32, 2 ZevWiseSkillData new, 3 ZevPackageItemInfo*, 4 i64, 5 WiseSkillPassiveInfo"},
    {"ZevAdvanceWiseSkillReq", "1 text"},
    {"ZevAdvanceWiseSkillResp", "1 i32, 2 ZevWiseSkillData new, 3 ZevPackageItemInfo*"},
};

TEST(RecruitMessagesTest, FieldTablesMatchTheCatalogue)
{
    testing::ExpectFieldTables(RecruitTables);
}

// Entry i is named box_i and has count i, so Boxes(3) holds the counts 0, 1 and 2. Boxes(0) gives
// a list that is present but empty, which is different from a default-constructed, absent list.
List<Ref<ZevRewardItem>> Boxes(int n)
{
    auto list = List<Ref<ZevRewardItem>>::New();
    for (int i = 0; i < n; ++i)
    {
        auto box = MakeRef<ZevRewardItem>();
        box->itemName = "box_" + std::to_string(i);
        box->count = i;
        list.Add(box);
    }
    return list;
}

// The rule runs on any box record with a CopyFrom; the reward item stands in for it here.
TEST(CopyLimitRewardsTest, TakesTheSourceWhenEmptyFillsEqualCountsAndOtherwiseKeepsItsOwn)
{
    const auto three = Boxes(3);
    // Differs from the count of 1 that `Boxes` gives to index 1 of every other list, so a copied
    // entry can be told from an untouched one.
    three[1]->count = 50;

    auto empty = Boxes(0);
    CopyLimitRewards(empty, three);
    EXPECT_TRUE(empty.SameAs(three));

    // The absent list reports a count of 0 just like the empty one, so both take the same early
    // branch and end up sharing the source's list object.
    List<Ref<ZevRewardItem>> absent;
    CopyLimitRewards(absent, three);
    EXPECT_TRUE(absent.SameAs(three));

    auto same = Boxes(3);
    // Holds the entry itself, not its values. After the copy the slot must still refer to this
    // object, with its count changed from 1 to 50, which proves the fill happened in place.
    const auto middle = same[1];
    CopyLimitRewards(same, three);
    EXPECT_FALSE(same.SameAs(three));
    EXPECT_EQ(same[1], middle);
    EXPECT_EQ(middle->count, 50);

    auto mine = Boxes(3);
    // Copies the contents of the list rather than another handle to it, so a later change to
    // `mine` cannot change the expected value as well. Sources with two entries and with no list
    // at all must both leave the three entries alone.
    const auto before = *mine;
    CopyLimitRewards(mine, Boxes(2));
    EXPECT_EQ(*mine, before);
    EXPECT_EQ(mine[1]->count, 1);
    CopyLimitRewards(mine, List<Ref<ZevRewardItem>>());
    EXPECT_EQ(mine[1]->count, 1);
}

// The same source is copied into two receivers to reach both outcomes of the reward rule: `fresh`
// has no boxes and takes the list object, `cached` has as many as the source and keeps its own.
TEST(ZevLimitWuJiangRespTest, CopyFromTakesTheBoxesByTheLimitRuleAndSharesTheRank)
{
    auto source = MakeRef<ZevLimitWuJiangResp>();
    source->myRank = 7;
    source->singleRankResp = MakeRef<ZevSingleRankResp>();
    for (int i = 0; i < 2; ++i)
    {
        auto box = MakeRef<ZevBoxRewardItem>();
        // Gives the boxes 10 and 20, so the final check on the second box also shows that entries
        // are matched by index.
        box->needCount = 10 * (i + 1);
        source->rewards.Add(box);
    }

    ZevLimitWuJiangResp fresh;
    fresh.CopyFrom(source);
    EXPECT_TRUE(fresh.rewards.SameAs(source->rewards));
    EXPECT_EQ(fresh.singleRankResp, source->singleRankResp);
    EXPECT_EQ(fresh.myRank, 7);

    ZevLimitWuJiangResp cached;
    // Two boxes are needed to equal the source's count; with one, the rule would keep the
    // receiver's boxes unchanged.
    cached.rewards.Add(MakeRef<ZevBoxRewardItem>());
    cached.rewards.Add(MakeRef<ZevBoxRewardItem>());
    const auto second = cached.rewards[1];
    cached.CopyFrom(source);
    EXPECT_FALSE(cached.rewards.SameAs(source->rewards));
    EXPECT_EQ(cached.rewards[1], second);
    EXPECT_EQ(second->needCount, 20);
}

// The copy is one level deep: the tavern items are new objects, but the reward and the general
// inside them are the source's own, so a change made within those is seen through both messages.
TEST(ZevTavernInviteRespTest, CopyFromReplacesTheItemsWithNewEqualObjects)
{
    auto source = MakeRef<ZevTavernInviteResp>();
    source->buyPrice = 30;
    auto item = MakeRef<TavernItem>();
    item->id = 4;
    item->uuId = "v-1";
    item->rewardItem = MakeRef<ZevRewardItem>();
    item->detail = MakeRef<ZevWuJiang>();
    source->items.Add(item);

    ZevTavernInviteResp receiver;
    // This earlier entry must be gone afterwards. If the copy only appended, the count would be 2
    // instead of 1.
    receiver.items.Add(MakeRef<TavernItem>());
    const auto own = receiver.items;
    receiver.CopyFrom(source);
    EXPECT_EQ(receiver.buyPrice, 30);
    EXPECT_TRUE(receiver.items.SameAs(own));
    ASSERT_EQ(receiver.items.Count(), 1u);
    const auto copy = receiver.items[0];
    EXPECT_NE(copy, item);
    EXPECT_EQ(copy->id, 4);
    EXPECT_EQ(copy->uuId, "v-1");
    EXPECT_EQ(copy->rewardItem, item->rewardItem);
    EXPECT_EQ(copy->detail, item->detail);

    // Changing the source after the copy shows that the receiver's item does not follow it.
    item->id = 5;
    EXPECT_EQ(copy->id, 4);
}

TEST(ZevActivateWiseSkillRespTest, AReplyWithoutEntriesKeepsItemsNullAndItsConstructedSkill)
{
    // The first byte is the key for tag 1 as a varint (1 << 3 | 0 = 0x08), and the second sets
    // `code` to 1. Tags 2 and 3 do not occur, so those members show their starting state: a
    // constructed skill and an absent list.
    const auto read = Parse<ZevActivateWiseSkillResp>(std::vector<uint8_t>{0x08, 0x01});
    ASSERT_TRUE(read);
    EXPECT_EQ((*read)->code, 1);
    EXPECT_TRUE((*read)->items.IsNull());
    ASSERT_NE((*read)->wiseSkillData, nullptr);
    EXPECT_TRUE((*read)->wiseSkillData->skillId.IsNull());
}

// A missing field leaves the member's initial value in place. That matters for `type`, which
// starts at -1 and not 0, and for the texts, which start empty and not null.
TEST(ZevWiseSkillTest, StartsWithEmptyTextsAndNoTypeAndReadsMissingFieldsSo)
{
    const ZevWiseSkill fresh;
    for (const Text* text : {&fresh.skillId, &fresh.activateItemId, &fresh.fragmentItemId})
    {
        EXPECT_FALSE(text->IsNull());
        EXPECT_EQ(*text, "");
    }
    EXPECT_EQ(fresh.type, -1);
    const auto read = Parse<ZevWiseSkill>(std::vector<uint8_t>{0x10, 0x05}); // expCoefficient only
    ASSERT_TRUE(read);
    EXPECT_EQ((*read)->expCoefficient, 5);
    EXPECT_EQ((*read)->type, -1);
    EXPECT_EQ((*read)->skillId, "");
}

// A zero integer is still written, while the unset `skillId` adds no bytes, so the output begins
// at tag 2. The constructed item is written even though nobody filled it.
TEST(ZevIntensifyWiseSkillReqTest, WritesItsConstructedItemUnderTag3)
{
    const ZevIntensifyWiseSkillReq req;
    const auto bytes = Serialize(req);
    // Taken from the serializer so that the expectation follows the item's own defaults. Its size
    // goes into a single length byte after the key 0x1A (3 << 3 | 2), which holds only while the
    // item stays under 128 bytes.
    const auto item = Serialize(ZevPackageItemInfo{});
    // levelUpType (tag 2) as 0, then tag 3 with the item's starting values
    std::vector<uint8_t> want{0x10, 0x00, 0x1A, static_cast<uint8_t>(item.size())};
    want.insert(want.end(), item.begin(), item.end());
    EXPECT_EQ(bytes, want);
}

TEST(WiseSkillPassiveInfoTest, CopyFromKeepsItsListsAndFillsThemWithCopies)
{
    auto source = MakeRef<WiseSkillPassiveInfo>();
    source->skillId = "s";
    auto now = MakeRef<WiseSkillPassiveItem>();
    now->attributeId = 3;
    now->addVal = 40;
    source->passsiveItems.Add(now);
    WiseSkillPassiveInfo receiver;
    // The source has no next items, so this entry must be cleared: an empty source list empties
    // the receiver's list but does not replace the list object.
    receiver.nextPasssiveItems.Add(MakeRef<WiseSkillPassiveItem>());
    const auto ownNow = receiver.passsiveItems;
    const auto ownNext = receiver.nextPasssiveItems;
    receiver.CopyFrom(source);
    EXPECT_TRUE(receiver.passsiveItems.SameAs(ownNow));
    EXPECT_TRUE(receiver.nextPasssiveItems.SameAs(ownNext));
    ASSERT_EQ(receiver.passsiveItems.Count(), 1u);
    EXPECT_NE(receiver.passsiveItems[0], now);
    EXPECT_EQ(receiver.passsiveItems[0]->addVal, 40);
    EXPECT_EQ(receiver.nextPasssiveItems.Count(), 0u);
}

} // namespace
} // namespace zev
