/*
 * Pins down how protocol records copy: which parts of a target are overwritten, which objects it
 * keeps, and which it ends up sharing with the source. The rules differ from type to type, so
 * several tests check object identity (SameAs on lists, equality on Refs) separately from
 * contents. The remaining checks fix the limits of ZevFormation and the 64-bit fight sum.
 */
#include "engine/base/log.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/ranking.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/zone.h"

#include <gtest/gtest.h>
#include <limits>

namespace zev
{
namespace
{
// Every call makes new reward objects, so two tasks from here never share one even when ids and
// counts match. With n = 2 the rewards are item_0 with count 10 and item_1 with count 11.
Ref<ZevTaskContent> TaskWithRewards(int n)
{
    auto task = MakeRef<ZevTaskContent>();
    for (int i = 0; i < n; ++i)
    {
        auto r = MakeRef<ZevTaskContent::ZevReward>();
        r->id = "item_" + std::to_string(i);
        r->count = 10 + i;
        task->rewards.Add(r);
    }
    return task;
}

TEST(ZevFormationTest, CopyFromKeepsBossAndListsButSharesTheSkillRecords)
{
    auto source = MakeRef<ZevFormation>();
    source->name = "attack";
    source->wuJiangs = List<Text>{Text("guanyu"), Text("")};
    source->wiseSkillIds = List<Text>{Text("skill_1")};
    source->wiseSkillDatas.Add(MakeRef<ZevWiseSkillData>());
    source->bossID = "boss_source";

    ZevFormation receiver;
    receiver.bossID = "boss_mine";
    // Copies of the list handles, taken before the copy so that SameAs can later tell a refilled
    // list from a replaced one.
    const auto ownWuJiangs = receiver.wuJiangs;
    const auto ownSkillDatas = receiver.wiseSkillDatas;
    receiver.CopyFrom(source);

    EXPECT_EQ(receiver.name, "attack");
    EXPECT_EQ(receiver.bossID, "boss_mine");
    EXPECT_TRUE(receiver.wuJiangs.SameAs(ownWuJiangs));
    EXPECT_TRUE(receiver.wiseSkillDatas.SameAs(ownSkillDatas));
    EXPECT_EQ(*receiver.wuJiangs, *source->wuJiangs);
    EXPECT_EQ(*receiver.wiseSkillIds, *source->wiseSkillIds);
    ASSERT_EQ(receiver.wiseSkillDatas.Count(), 1u);
    // Refs compare by identity, so this proves that both formations point at one skill record; a
    // change made through either is seen by both.
    EXPECT_EQ(receiver.wiseSkillDatas[0], source->wiseSkillDatas[0]);
}

TEST(ZevFormationTest, AddWuJiangCapsAtFiveAndSkipsDuplicates)
{
    ZevFormation f;
    for (const char* name : {"a", "b", "c", "d"})
        f.addWuJiang(name);
    // Sent while a fifth place is still free, so the count of 4 can come only from the duplicate
    // check and not from the cap.
    f.addWuJiang("b");
    EXPECT_EQ(f.wuJiangs.Count(), 4u);
    f.addWuJiang("e");
    f.addWuJiang("f");
    EXPECT_EQ(*f.wuJiangs, (std::vector<Text>{"a", "b", "c", "d", "e"}));
    EXPECT_TRUE(f.IsBattled("e"));
    EXPECT_FALSE(f.IsBattled("f"));
    // An empty text marks an empty place, so asking for "" must give false although the list
    // contains it.
    f.wuJiangs = List<Text>{Text("")};
    EXPECT_FALSE(f.IsBattled(""));
}

TEST(ZevTaskContentTest, CopyFromMatchesRewardsOfEqualCountAndClonesOtherwise)
{
    auto source = TaskWithRewards(2);
    source->taskId = "t1";
    source->activityPower = 7;

    // Three rewards against two: the counts differ, so the target's old objects are dropped for
    // clones that belong to neither side's earlier list.
    auto three = TaskWithRewards(3);
    const auto oldFirst = three->rewards[0];
    three->CopyFrom(source);
    ASSERT_EQ(three->rewards.Count(), 2u);
    EXPECT_NE(three->rewards[0], oldFirst);
    EXPECT_NE(three->rewards[0], source->rewards[0]);
    EXPECT_EQ(three->rewards[1]->id, "item_1");
    EXPECT_EQ(three->taskId, "t1");
    EXPECT_EQ(three->activityPower, 7);

    auto two = TaskWithRewards(2);
    const auto keptFirst = two->rewards[0];
    // Both tasks start with the same ids, so one is changed to make the in-place overwrite
    // visible.
    two->rewards[0]->id = "other";
    two->CopyFrom(source);
    EXPECT_EQ(two->rewards[0], keptFirst);
    EXPECT_EQ(two->rewards[0]->id, "item_0");
    EXPECT_NE(two->rewards[0], source->rewards[0]);
}

TEST(ZevPlayerBaseInfoTest, GetFightSumsInSixtyFourBits)
{
    ZevPlayerBaseInfo info;
    EXPECT_EQ(info.GetFight(), 0);
    for (int i = 0; i < 3; ++i)
    {
        auto w = MakeRef<ZevPlayerWuJiangInfo>();
        w->fight = std::numeric_limits<int32_t>::max();
        info.wuJiangs.Add(w);
    }
    // The sum is 6442450941, beyond 32 bits. The int64_t operand keeps the expected value from
    // overflowing as well.
    EXPECT_EQ(info.GetFight(), 3 * int64_t{std::numeric_limits<int32_t>::max()});
}

TEST(ZevPlayerBaseInfoTest, CopyFromAndUpdatePlayerInfoShareTheSourceObjects)
{
    auto source = MakeRef<ZevPlayerBaseInfo>();
    source->playerName = "p";
    source->bossID = "b";
    ZevPlayerBaseInfo receiver;
    receiver.CopyFrom(source);
    EXPECT_TRUE(receiver.wuJiangs.SameAs(source->wuJiangs));
    EXPECT_EQ(receiver.bossID, "b");

    auto detail = MakeRef<ZevRankPlayerDetailResp>();
    detail->armyName = "legion";
    receiver.UpdatePlayerInfo(detail);
    EXPECT_TRUE(receiver.wuJiangs.SameAs(detail->wuJiangs));
    EXPECT_TRUE(receiver.wiseskillDatas.SameAs(detail->wiseskillDatas));
    EXPECT_EQ(receiver.armyName, "legion");
    EXPECT_EQ(receiver.playerName, "p");
}

TEST(CopyFromTest, AMissingSourceIsLoggedAndChangesNothing)
{
    ZevRewardItem item;
    item.count = 3;
    // Must exist before the call, or the logged error would not be captured.
    LogCapture capture;
    item.CopyFrom(nullptr);
    EXPECT_EQ(item.count, 3);
    EXPECT_TRUE(capture.Contains(LogType::Error, "ZevRewardItem::CopyFrom"));
}

TEST(CreateRoleRewardRespTest, CopyFromSharesTheRewardList)
{
    auto source = MakeRef<CreateRoleRewardResp>();
    // 2 to the power 40 has no bits in its low 32, so narrowing on the way would show up as 0.
    source->nextTime = int64_t{1} << 40;
    CreateRoleRewardResp receiver;
    receiver.CopyFrom(source);
    EXPECT_TRUE(receiver.rewarItemList.SameAs(source->rewarItemList));
    EXPECT_EQ(receiver.nextTime, int64_t{1} << 40);
}

TEST(ZevPlayerInfoTest, CopyFromTakesEveryMemberAndIgnoresAMissingSource)
{
    auto source = MakeRef<ZevPlayerInfo>();
    source->silver = (int64_t{1} << 31) + 5;
    source->headTexture = "head";
    source->sjbs = 9;
    source->guoGuanRewarded = true;

    ZevPlayerInfo cached;
    cached.gold = 4;
    cached.CopyFrom(nullptr);
    EXPECT_EQ(cached.gold, 4);
    cached.CopyFrom(source);
    EXPECT_EQ(cached.silver, (int64_t{1} << 31) + 5);
    EXPECT_EQ(cached.headTexture, "head");
    EXPECT_EQ(cached.sjbs, 9);
    // The source never set gold, so its default 0 replaces the 4: defaults are copied too, not
    // skipped.
    EXPECT_EQ(cached.gold, 0);
    EXPECT_TRUE(cached.guoGuanRewarded);
}
} // namespace
} // namespace zev
