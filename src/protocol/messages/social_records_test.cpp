#include "engine/base/log.h"
#include "protocol/codec.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/catalogue_testing.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/social_records.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
constexpr testing::ExpectedTable SocialRecordsTables[] = {
    {"SearchingInfo", "1 bool, 2 i32*, 3 i32, 4 i64, 5 bool"},
    {"Descendant",
     "1 text, 2 i32, 3 text, 4 StageInfo, 5 i32, 6 i32, 7 Aptitude, 8 SearchingInfo, 9 Partner, 10 text, 11 text,"
     " 12 text, 13 bool"},
    {"DescendantDetail", "1 text, 2 i32"},
    {"GiftItem", "1 text, 2 i32, 3 text"},
    {"MarriageInfo", "1 i32, 2 i32, 3 i32"},
    {"MarriageGeneraldata", "1 i32, 2 PublishCost*, 3 MarriageInfo*"},
    {"PrestigeInfo", "1 i32, 2 i32, 3 i32"},
    {"TrainBook", "1 text, 2 i32, 3 ZevUseMaterial new, 4 i32, 5 i32"},
    {"TrainBookInfo", "1 i32, 2 i32, 3 i32, 4 TrainBook*, 5 i64"},
    {"Preference", "1 text, 2 bool"},
    {"PreferenceInfo", "1 Preference*, 2 Preference*, 3 Preference*"},
    {"AfterSwornInfo",
     "1 i32, 2 i32, 3 i32, 4 i32, 5 AddProperty*, 6 i32, 7 i32, 8 BiographyInfo*, 9 PreferenceInfo new"},
};

TEST(SocialRecordsTest, FieldTablesMatchTheCatalogue)
{
    testing::ExpectFieldTables(SocialRecordsTables);
}

TEST(SocialRecordsTest, ADescendantsMarriageOfferTravelsWhole)
{
    Descendant child;
    child.id = "c1";
    child.searchingInfo = MakeRef<SearchingInfo>();
    child.searchingInfo->isSearching = true;
    child.searchingInfo->searchQuality.Add(3);
    child.searchingInfo->searchQuality.Add(5);
    child.searchingInfo->postTimeType = 2;
    child.searchingInfo->leaveShowTime = 86400000LL * 40;
    child.searchingInfo->isShowID = true;
    child.isLeaveMaster = true;
    const auto read = Parse<Descendant>(Serialize(child));
    ASSERT_TRUE(read) << read.error().message;
    const auto& offer = (*read)->searchingInfo;
    ASSERT_TRUE(offer != nullptr);
    EXPECT_TRUE(offer->isSearching);
    EXPECT_EQ(offer->searchQuality.Count(), 2u);
    EXPECT_EQ(offer->searchQuality[1], 5);
    EXPECT_EQ(offer->postTimeType, 2);
    EXPECT_EQ(offer->leaveShowTime, 86400000LL * 40);
    EXPECT_TRUE(offer->isShowID);
    EXPECT_TRUE((*read)->isLeaveMaster);
}

TEST(SocialRecordsTest, ATrainingBookKeepsItsMaterial)
{
    TrainBook book;
    book.bookID = "book_3";
    book.unlockVipLevel = 4;
    book.useMat->name = "item_ink";
    book.useMat->needCount = 2;
    book.needSilver = 500;
    const auto read = Parse<TrainBook>(Serialize(book));
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ((*read)->bookID, "book_3");
    EXPECT_EQ((*read)->unlockVipLevel, 4);
    ASSERT_TRUE((*read)->useMat != nullptr);
    EXPECT_EQ((*read)->useMat->name, "item_ink");
    EXPECT_EQ((*read)->useMat->needCount, 2);
    EXPECT_EQ((*read)->needSilver, 500);
}

TEST(AfterSwornInfoTest, CopyFromClonesBothListsIntoItsOwn)
{
    auto source = MakeRef<AfterSwornInfo>();
    auto property = MakeRef<AddProperty>();
    property->type = 3;
    property->addValue = 0.125f;
    source->addProperties.Add(property);
    auto biography = MakeRef<BiographyInfo>();
    biography->id = 12;
    biography->status = 1;
    source->biographies.Add(biography);

    source->curSwornLevel = 7;
    source->nextSwornExp = 900;
    source->curDailyDrinkOrSleepCount = 2;
    auto liked = MakeRef<Preference>();
    liked->itemOrTypeID = "gift_wine";
    liked->status = true;
    source->prefer->likeItems.Add(liked);

    AfterSwornInfo receiver;
    const auto ownPrefer = receiver.prefer;
    const auto ownProperties = receiver.addProperties;
    const auto ownBiographies = receiver.biographies;
    receiver.CopyFrom(source);
    ASSERT_EQ(receiver.addProperties.Count(), 1u);
    ASSERT_EQ(receiver.biographies.Count(), 1u);
    EXPECT_TRUE(receiver.addProperties.SameAs(ownProperties));
    EXPECT_TRUE(receiver.biographies.SameAs(ownBiographies));
    EXPECT_NE(receiver.addProperties[0], property);
    EXPECT_EQ(receiver.addProperties[0]->type, 3);
    EXPECT_EQ(receiver.addProperties[0]->addValue, 0.125f);
    EXPECT_NE(receiver.biographies[0], biography);
    EXPECT_EQ(receiver.biographies[0]->id, 12);
    EXPECT_EQ(receiver.biographies[0]->status, 1);
    EXPECT_EQ(receiver.curSwornLevel, 7);
    EXPECT_EQ(receiver.nextSwornExp, 900);
    EXPECT_EQ(receiver.curDailyDrinkOrSleepCount, 2);
    EXPECT_EQ(receiver.prefer, ownPrefer);
    ASSERT_EQ(receiver.prefer->likeItems.Count(), 1u);
    EXPECT_NE(receiver.prefer->likeItems[0], liked);
    EXPECT_EQ(receiver.prefer->likeItems[0]->itemOrTypeID, "gift_wine");
    EXPECT_TRUE(receiver.prefer->likeItems[0]->status);
}

TEST(AfterSwornInfoTest, CopyFromAnAbsentSourceIsLoggedAndChangesNothing)
{
    AfterSwornInfo receiver;
    receiver.addProperties.Add(MakeRef<AddProperty>());
    LogCapture log;
    receiver.CopyFrom(nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "AfterSwornInfo::CopyFrom"));
    EXPECT_EQ(receiver.addProperties.Count(), 1u);
}
TEST(DescendantTest, TheFigureKeysAndTheMarriedAndOfferedTests)
{
    struct Case
    {
        bool partner, partnerId, stageRecord;
        int32_t stage;
        bool married;
    };
    const Case cases[] = {{true, true, true, 4, true},
                          {false, false, true, 4, false},
                          {true, false, true, 4, false},
                          {true, true, false, 4, false},
                          {true, true, true, 3, false}};
    for (const Case& c : cases)
    {
        Descendant d;
        if (c.stageRecord)
        {
            d.stageInfo = MakeRef<StageInfo>();
            d.stageInfo->stage = c.stage;
        }
        if (c.partner)
        {
            d.partner = MakeRef<Partner>();
            d.partner->id = c.partnerId ? Text("p1") : Text("");
        }
        EXPECT_EQ(d.IsMarried(), c.married) << c.partner << c.partnerId << c.stageRecord << c.stage;
    }

    Descendant child;
    child.sex = 1;
    child.stageInfo = MakeRef<StageInfo>();
    child.stageInfo->stage = 2;
    child.stageInfo->texture = 3;
    EXPECT_EQ(child.GetImageKey(), Text("2_1_3"));
    EXPECT_EQ(child.GetImagePartnerKey(), Text(""));
    child.partner = MakeRef<Partner>();
    child.partner->sex = 0;
    child.partner->stageInfo = MakeRef<StageInfo>();
    child.partner->stageInfo->stage = 4;
    child.partner->stageInfo->texture = 7;
    EXPECT_EQ(child.GetImagePartnerKey(), Text("4_0_7"));

    EXPECT_FALSE(child.IsPostInfo());
    child.searchingInfo = MakeRef<SearchingInfo>();
    EXPECT_FALSE(child.IsPostInfo());
    child.searchingInfo->isSearching = true;
    EXPECT_TRUE(child.IsPostInfo());
}

TEST(GiftAndPrestigeTest, CopyFromTakesEveryFieldAndAnAbsentSourceChangesNothing)
{
    auto gift = MakeRef<GiftItem>();
    gift->giftId = Text("gift_wine");
    gift->count = 4;
    gift->status = Text(PerferConst::GIFT_LIKE);
    GiftItem held;
    held.CopyFrom(gift);
    EXPECT_EQ(held.giftId, Text("gift_wine"));
    EXPECT_EQ(held.count, 4);
    EXPECT_EQ(held.status, Text("2"));

    auto prestige = MakeRef<PrestigeInfo>();
    prestige->prestige = 3;
    prestige->crit = 40;
    prestige->defCrit = 25;
    PrestigeInfo cached;
    cached.CopyFrom(prestige);
    cached.CopyFrom(nullptr);
    held.CopyFrom(nullptr);
    EXPECT_EQ(cached.prestige, 3);
    EXPECT_EQ(cached.crit, 40);
    EXPECT_EQ(cached.defCrit, 25);
    EXPECT_EQ(held.count, 4);
}
} // namespace
} // namespace zev
