/*
 * Checks the campaign records in three ways: their field tables against written rows, their
 * lookups over small hand-made lists, and what their CopyFrom methods keep, share or make anew.
 * The builders Chapter, Biography and Exploring make records whose values show which object a
 * result came from. The copy tests take hold of a receiver's own lists and entries before copying,
 * because afterwards only identity tells a refill from a replacement. A last test writes a record
 * out and reads it back to show that one member does not travel.
 */
#include "protocol/codec.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/catalogue_testing.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
// Each row pairs a record's name with its fields, given as tag number and type. A star marks a
// list: tag 1 of ZevInitPVEResp is "ZevDaGuanIndex*", the daguans list that the lookup test below
// fills. Adding, renumbering or retyping a member of a record means changing its row too.
constexpr testing::ExpectedTable CampaignTables[] = {
    {"ZevXiaoGuan", "1 i32, 2 i32, 3 bool, 4 bool, 5 i32, 6 i32, 7 i32, 8 i32, 9 i32, 10 i32, 11 i32, 12 i32, 13 text*,"
                    " 14 i32, 15 i32, 16 bool"},
    {"ZevPassReward", "1 i32, 2 bool, 3 ZevRewardItem*"},
    {"ZevInitPVEResp", "1 ZevDaGuanIndex*, 2 ZevDaGuanDetail new, 3 i32, 4 i32"},
    {"ZevDaGuanIndex", "1 i32, 2 bool, 3 bool, 4 i32, 5 i32*, 6 i32, 7 i32"},
    {"ZevDaGuanDetailReq", "1 i32"},
    {"ZevDaGuanDetail", "1 ZevDaGuanInfo, 2 ZevXiaoGuan*"},
    {"ZevDaGuanInfo", "1 i32, 2 bool, 3 bool, 4 i32, 5 i32, 6 i32*, 7 i32, 8 i32"},
    {"ZevDaGuanReward", "1 i32, 2 ZevRewardItem* null, 3 i32"},
    {"LevelUpGuanQiaInfo", "1 ZevDaGuanDetail*, 2 i32, 3 i32"},
    {"ZevPVEBattleEndReq", "1 i32, 2 i32, 3 bool, 4 i32, 5 KillWuJiangItem*, 6 i32"},
    {"ZevPVEBattleResp", "1 ZevBattleEndRespExt, 2 ZevDaGuanInfo, 3 ZevXiaoGuan, 4 ZevXiaoGuan, 5 i32, 6 i32,"
                         " 7 ZevDaGuanDetail, 8 ZevDaGuanDetail, 9 ZevDaGuanDetail, 10 ZevPveChapterRewardResp* null"},
    {"ZevPVESaoDangReq", "1 i32, 2 i32, 3 i32"},
    {"ZevBuyPVECountReq", "1 i32, 2 i32"},
    {"ZevBuyPVECountResp", "1 i32, 2 i32, 3 bool, 4 ZevXiaoGuan, 5 ZevPlayerInfo"},
    {"ZevBuySaodanglingReq", "1 i32"},
    {"ZevBuySaodanglingResp", "1 bool, 2 ZevPlayerInfo, 3 ZevPackageItemInfo"},
    {"ZevPveChapterRewardReq", "1 i32, 2 i32"},
    {"ZevPveChapterRewardResp",
     "1 text, 2 text, 3 text, 4 text, 5 text, 6 ZevRewardItem*, 7 i32, 8 i32, 9 text, 10 text, 11 text"},
    {"ZevGetPassChapterRewardResp", "1 bool, 2 ZevPlayerInfo, 3 ZevPackageItemInfo*, 4 WuJiangBase*, 5 ZevRewardItem*"},
    {"ZevGetDaguanRewardReq", "1 i32, 2 i32"},
    {"ZevGetDaguanRewardResp", "1 bool, 2 ZevDaGuanInfo, 3 ZevPlayerInfo, 4 ZevPackageItemInfo*, 5 WuJiangBase*"},
    {"ZevGetPassRewardReq", "1 i32"},
    {"ZevGetPassRewardResp", "1 bool, 2 i32*, 3 ZevPlayerInfo, 4 ZevPackageItemInfo*, 5 WuJiangBase*"},
    {"ZevLieZhuanReq", "1 text"},
    {"ZevLieZhuanXiaoGuan",
     "1 text, 2 i32, 3 bool, 4 i32, 5 i32, 6 i32, 7 i32, 8 i32, 9 i32, 10 text*, 11 i32, 12 i32, 13 i32,"
     " 14 i32"},
    {"ZevLieZhuanItem", "1 text, 2 ZevLieZhuanXiaoGuan*"},
    {"ZevLieZhuanInitResp", "1 WuJiangBase*, 2 ZevLieZhuanItem"},
    {"ZevLieZhuanEndReq", "1 text, 2 i32, 3 bool, 4 i32, 5 KillWuJiangItem*, 6 i32"},
    {"ZevLieZhuanBattleResp", "1 ZevBattleEndRespExt, 2 ZevLieZhuanItem"},
    {"ZevLieZhuanSaoDangReq", "1 text, 2 i32, 3 i32"},
    {"ZevBuyLieZhuanCountReq", "1 text, 2 i32"},
    {"ZevBuyLieZhuanCountResp", "1 i32, 2 bool, 3 ZevLieZhuanXiaoGuan, 4 ZevPlayerInfo"},
    {"BiographyReq", "1 text, 2 i32"},
    {"ActivtySummon", "1 text, 2 text"},
    {"ActivityXiaoGuan", "1 i32, 2 text, 3 i32, 4 i32, 5 bool, 6 i32, 7 text*, 8 i32, 9 i32, 10 text"},
    {"ActivityItem", "1 text, 2 ActivityXiaoGuan*, 3 text*"},
    {"ActivityPveInitResp", "1 ActivtySummon*, 2 ActivityItem, 3 i32, 4 i32, 5 text, 6 i64, 7 text"},
    {"ActivityPveBattleResp", "1 ZevBattleEndRespExt, 2 ActivityPveInitResp"},
    {"ActivityPveSaoDangReq", "1 text, 2 i32, 3 i32"},
    {"ZevGlobalPVEInfoReq", "1 i32"},
    {"ZevGlobalPVEInfoResp", "1 i32, 2 i32, 3 text, 4 text*"},
    {"ZevGlobalPVEEndReq", "1 i32, 2 i32, 3 bool, 4 i32, 5 KillWuJiangItem*, 6 i32"},
    {"ZevInitExploreResp", "1 ZevExploreResp, 2 text, 3 text*, 4 i32, 5 i32, 6 i32"},
    {"ZevExploreResp", "1 i32, 2 i32, 3 i64, 4 ZevExploreItem*, 5 i64"},
    {"ZevExploreItem", "1 text, 2 ZevEventResult*"},
    {"ZevEventResult", "1 i32, 2 i32, 3 text, 4 text, 5 i32, 6 i32, 7 text"},
    {"ZevExploreRewardResp",
     "1 bool, 2 ZevRewardItem*, 3 ZevExploreResp, 4 ZevPlayerInfo, 5 WuJiangBase*, 6 ZevPackageItemInfo*,"
     " 7 ZevWuJiang* opt"},
    {"ZevExploreVisitResp",
     "1 bool, 2 ZevRewardItem*, 3 ZevPlayerInfo, 4 WuJiangBase*, 5 ZevPackageItemInfo*, 6 ZevExploreResp"},
    {"ZevChangeExploreLevelIdReq", "1 i32"},
    {"ZevChangeExploreLevelIdResp", "1 i32, 2 text, 3 text*"},
    {"GuajiPlayerInfo", "1 text*, 2 text"},
    {"GuajiPlayersInfo", "1 i32, 2 text, 3 i32, 4 text"},
    {"GuajiwujiangInfo", "1 text, 2 i32, 3 i32, 4 i32, 5 i32, 6 i32, 7 i32"},
    {"LevelData", "1 i32, 2 text"},
    {"Updata", "1 i32, 2 i32, 3 text"},
    {"PlayerData", "1 GuajiwujiangInfo*, 2 i32, 3 i32, 4 text"},
    {"GuajiReq", "1 GuajiPlayerInfo"},
    {"GuajiResp", "1 GuajiPlayersInfo*, 2 PlayerData"},
    {"GuajiBossBattleEndReq", "1 i64, 2 bool"},
    {"GuajiBossBattleEndResp", "1 i64, 2 i32"},
    {"ZevDropGuideReq", "1 text"},
    {"ZevDropGuideResp", "1 text, 2 i32, 3 ZevDropSourceItem*"},
    {"ZevDropSourceItem", "1 ZevDropTableItem, 2 text*"},
    {"ZevDropTableItem", "1 text, 2 i32, 3 text, 4 text, 5 i32"},
};

TEST(CampaignMessagesTest, FieldTablesMatchTheCatalogue)
{
    testing::ExpectFieldTables(CampaignTables);
}

// The difficulty serves as a marker here: it lets a test tell apart two chapters that carry the
// same id.
Ref<ZevDaGuanIndex> Chapter(int32_t id, int32_t difficulty)
{
    auto d = MakeRef<ZevDaGuanIndex>();
    d->id = id;
    d->difficulty = difficulty;
    return d;
}

TEST(ZevInitPVERespTest, FindDaGuanIndexGivesTheFirstChapterOfThatId)
{
    ZevInitPVEResp pve;
    // A lookup in a list that has had nothing added gives null.
    EXPECT_EQ(pve.FindDaGuanIndex(1), nullptr);
    pve.daguans.Add(Chapter(2, 0));
    pve.daguans.Add(Chapter(1, 7));
    // Id 1 is now in the list twice, with difficulties 7 and 8. Expecting 7 below pins down that
    // the earlier entry wins.
    pve.daguans.Add(Chapter(1, 8));
    // ASSERT rather than EXPECT, since the next line dereferences the result.
    ASSERT_NE(pve.FindDaGuanIndex(1), nullptr);
    EXPECT_EQ(pve.FindDaGuanIndex(1)->difficulty, 7);
    EXPECT_EQ(pve.FindDaGuanIndex(3), nullptr);
}

TEST(ZevDropGuideRespTest, FindUnlockedItemSkipsPlacesThatCannotBeEntered)
{
    // One list of places, given by their statuses in order, and the place that the lookup should
    // pick from it.
    struct Case
    {
        std::vector<int32_t> statuses;
        int found; // index of the expected entry, -1 for none
    };
    // Together the rows fix which statuses count as open: 2, 3 and 4 are picked, while -1, 0, 1
    // and 5 are passed over. In the first row 3 at index 3 wins over the later 2, so order decides
    // and not the value. In the last row 5 and 0 are skipped and index 2 is found.
    const Case cases[] = {
        {{-1, 0, 1, 3, 2}, 3}, {{-1, 0, 1}, -1}, {{2}, 0}, {{1, 4}, 1}, {{}, -1}, {{5, 0, 2}, 2},
    };
    for (const auto& c : cases)
    {
        ZevDropGuideResp guide;
        for (int32_t status : c.statuses)
        {
            auto item = MakeRef<ZevDropSourceItem>();
            // The status sits on the nested place and not on the item, so the place has to be made
            // first.
            item->dropSource = MakeRef<ZevDropTableItem>();
            item->dropSource->status = status;
            guide.dropSourceItems.Add(item);
        }
        SCOPED_TRACE(c.found);
        const auto found = guide.FindUnlockedItem();
        // An expected index of -1 cannot be used on the list, so the rows without a match are
        // compared with null instead.
        if (c.found < 0)
            EXPECT_EQ(found, nullptr);
        else
            EXPECT_EQ(found, guide.dropSourceItems[c.found]);
    }
}

TEST(ZevDropGuideRespTest, FindUnlockedItemSkipsAnEntryWithoutItsPlace)
{
    ZevDropGuideResp guide;
    // The item's dropSource is never assigned, so the lookup has no status to read and must pass
    // over the entry without failing.
    guide.dropSourceItems.Add(MakeRef<ZevDropSourceItem>());
    EXPECT_EQ(guide.FindUnlockedItem(), nullptr);
}

// Stage i gets id 100 + i and fight fightBase + i, so Biography(3, 900) has ids 100 to 102 and
// fights 900 to 902. Different bases let a test see whose fight a stage holds after a copy.
Ref<ZevLieZhuanItem> Biography(int stages, int32_t fightBase)
{
    auto item = MakeRef<ZevLieZhuanItem>();
    item->wuJiang = "zhangfei";
    for (int i = 0; i < stages; ++i)
    {
        auto x = MakeRef<ZevLieZhuanXiaoGuan>();
        x->xiaoguanId = 100 + i;
        x->fight = fightBase + i;
        x->star = 3;
        // Each stage gets a list of its own, which is what makes the later identity checks on
        // dropItems meaningful.
        x->dropItems = List<Text>{Text("item_" + std::to_string(i))};
        item->xiaoGuans.Add(x);
    }
    return item;
}

TEST(ZevLieZhuanItemTest, CopyFromFillsStagesOfTheSameCountInPlaceAndKeepsTheirFight)
{
    const auto source = Biography(3, 900);
    auto receiver = Biography(3, 10);
    const auto first = receiver->xiaoGuans[0];
    // Copying a List gives a second handle on the same list, so SameAs can later tell whether the
    // stage still uses it.
    const auto ownDrops = first->dropItems;
    // Biography gives both sides the same name, so the receiver's is changed to make the copy of
    // it visible.
    receiver->wuJiang = "other";
    receiver->CopyFrom(source);
    EXPECT_EQ(receiver->wuJiang, "zhangfei");
    ASSERT_EQ(receiver->xiaoGuans.Count(), 3u);
    // The same reference as before the copy: the stage was filled in place, and holders of it see
    // the new values.
    EXPECT_EQ(receiver->xiaoGuans[0], first);
    EXPECT_TRUE(first->dropItems.SameAs(ownDrops));
    for (std::size_t i = 0; i < 3; ++i)
    {
        // The fights stay 10, 11 and 12 and do not become the source's 900, 901 and 902.
        EXPECT_EQ(receiver->xiaoGuans[i]->fight, 10 + int32_t(i));
        EXPECT_EQ(receiver->xiaoGuans[i]->xiaoguanId, 100 + int32_t(i));
    }
}

TEST(ZevLieZhuanItemTest, CopyFromOfAnotherCountMakesNewStagesWithoutFight)
{
    const auto source = Biography(3, 900);
    // Two stages against the source's three, so the stages cannot be paired off and the list is
    // built anew.
    auto receiver = Biography(2, 10);
    receiver->CopyFrom(source);
    ASSERT_EQ(receiver->xiaoGuans.Count(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
    {
        // The new stages are separate objects, not the source's own. Their fight is 0, neither the
        // receiver's 10 nor the source's 900, while star and drops do come across.
        EXPECT_NE(receiver->xiaoGuans[i], source->xiaoGuans[i]);
        EXPECT_EQ(receiver->xiaoGuans[i]->fight, 0);
        EXPECT_EQ(receiver->xiaoGuans[i]->star, 3);
        // Dereferencing both sides compares the contents of the lists, not whether they are the
        // same list.
        EXPECT_EQ(*receiver->xiaoGuans[i]->dropItems, *source->xiaoGuans[i]->dropItems);
    }
    ASSERT_NE(receiver->FindXiaoGuan(102), nullptr);
    EXPECT_EQ(receiver->FindXiaoGuan(102), receiver->xiaoGuans[2]);
    EXPECT_EQ(receiver->FindXiaoGuan(99), nullptr);
}

// Names the items w0, w1 and so on; the other members are left for the caller to set.
Ref<ZevExploreResp> Exploring(int items)
{
    auto resp = MakeRef<ZevExploreResp>();
    for (int i = 0; i < items; ++i)
    {
        auto item = MakeRef<ZevExploreItem>();
        item->wuJiang = "w" + std::to_string(i);
        resp->items.Add(item);
    }
    return resp;
}

TEST(ZevExploreRespTest, CopyFromKeepsItemsOfTheSameCountAndOtherwiseTakesTheSourceList)
{
    auto source = Exploring(2);
    source->status = 1;
    source->grade = 2;
    // Both times are above the largest 32-bit value, so a copy that went through an int32_t would
    // show.
    source->leaveTime = 5000000000;
    source->nextFreeTime = 6000000000;
    // The three receivers cover an equal count, an empty list and a longer list than the source's
    // two items.
    for (int own : {2, 0, 3})
    {
        SCOPED_TRACE(own);
        auto receiver = Exploring(own);
        // Taken before the copy, since CopyFrom may put another list in its place.
        const auto ownItems = receiver->items;
        receiver->CopyFrom(source);
        EXPECT_EQ(receiver->status, 1);
        EXPECT_EQ(receiver->grade, 2);
        EXPECT_EQ(receiver->leaveTime, 5000000000);
        EXPECT_EQ(receiver->nextFreeTime, 6000000000);
        // With two items the receiver keeps its own list; with none or three it ends up sharing
        // the source's list itself, not a duplicate.
        EXPECT_TRUE(receiver->items.SameAs(own == 2 ? ownItems : source->items));
    }
}

TEST(ZevDaGuanDetailTest, CopyFromFillsItsOwnInfoCreatingItWhenMissingAndMatchesTheStages)
{
    auto source = MakeRef<ZevDaGuanDetail>();
    source->info = MakeRef<ZevDaGuanInfo>();
    source->info->id = 6;
    source->info->boxStatusList = List<int32_t>{0, 1};
    source->xiaoGuans.Add(MakeRef<ZevXiaoGuan>());
    source->xiaoGuans[0]->id = 61;

    ZevDaGuanDetail fresh;
    ASSERT_EQ(fresh.info, nullptr);
    fresh.CopyFrom(source);
    ASSERT_NE(fresh.info, nullptr);
    // The info is a separate object, but the next check but one shows that the box status list
    // inside it is shared with the source.
    EXPECT_NE(fresh.info, source->info);
    EXPECT_EQ(fresh.info->id, 6);
    EXPECT_TRUE(fresh.info->boxStatusList.SameAs(source->info->boxStatusList));
    ASSERT_EQ(fresh.xiaoGuans.Count(), 1u);
    EXPECT_NE(fresh.xiaoGuans[0], source->xiaoGuans[0]);

    // The second half copies again into a filled receiver. These references show that info and
    // stage are now reused: the ids move from 6 to 7 and from 61 to 62 on the same objects.
    const auto ownInfo = fresh.info;
    const auto ownStage = fresh.xiaoGuans[0];
    source->info->id = 7;
    source->xiaoGuans[0]->id = 62;
    fresh.CopyFrom(source);
    EXPECT_EQ(fresh.info, ownInfo);
    EXPECT_EQ(fresh.info->id, 7);
    EXPECT_EQ(fresh.xiaoGuans[0], ownStage);
    EXPECT_EQ(ownStage->id, 62);
}

TEST(ZevXiaoGuanTest, CopyFromRefillsItsOwnDropList)
{
    auto source = MakeRef<ZevXiaoGuan>();
    source->dropItems = List<Text>{Text("a"), Text("b")};
    source->canSweep = true;
    ZevXiaoGuan receiver;
    // A new record already has a drop list, and the copy must refill that one instead of taking
    // over the source's.
    const auto own = receiver.dropItems;
    receiver.CopyFrom(source);
    EXPECT_TRUE(receiver.dropItems.SameAs(own));
    EXPECT_EQ(*receiver.dropItems, *source->dropItems);
    EXPECT_TRUE(receiver.canSweep);
}

TEST(ActivityItemTest, FindsStagesByIdAndByTheIdThatFollowsThem)
{
    ActivityItem item;
    for (int32_t id : {1, 2, 3})
    {
        auto x = MakeRef<ActivityXiaoGuan>();
        x->guanqiaId = id;
        // The stages form a chain 1 to 2, 2 to 3, 3 to 4. Looking for next id 2 therefore gives
        // stage 1, and next id 1 gives null because no stage leads to it.
        x->nextGuanQiaId = id + 1;
        item.xiaoGuans.Add(x);
    }
    EXPECT_EQ(item.FindXiaoGuan(2), item.xiaoGuans[1]);
    EXPECT_EQ(item.FindXiaoGuanFromNextID(2), item.xiaoGuans[0]);
    EXPECT_EQ(item.FindXiaoGuan(9), nullptr);
    EXPECT_EQ(item.FindXiaoGuanFromNextID(1), nullptr);
}

TEST(ZevEventResultTest, TheClientSideGeneralIsNeverSent)
{
    ZevEventResult result;
    result.eventId = 3;
    result.wuJiang = "guanyu";
    // The general is set before writing, so its absence after the round trip comes from the field
    // table, while eventId shows that the record itself was read.
    auto read = Parse<ZevEventResult>(Serialize(result));
    ASSERT_TRUE(read);
    EXPECT_EQ((*read)->eventId, 3);
    EXPECT_TRUE((*read)->wuJiang.IsNull());
}
} // namespace
} // namespace zev
