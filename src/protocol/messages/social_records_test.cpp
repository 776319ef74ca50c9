#include "engine/base/log.h"
#include "protocol/codec.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/field_table_expect.h"
#include "protocol/messages/social_records.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
constexpr ExpectedTable tables[] = {
    {"SearchingInfo", ""},
    {"Descendant",
     "1 text, 2 i32, 3 text, 4 StageInfo, 5 i32, 6 i32, 7 Aptitude, 8 SearchingInfo, 9 Partner, 10 text, 11 text,"
     " 12 text, 13 bool"},
    {"DescendantDetail", "1 text, 2 i32"},
    {"GiftItem", "1 text, 2 i32, 3 text"},
    {"MarriageInfo", ""},
    {"MarriageGeneraldata", "1 i32, 2 PublishCost*, 3 MarriageInfo*"},
    {"PrestigeInfo", "1 i32, 2 i32, 3 i32"},
    {"TrainBook", ""},
    {"TrainBookInfo", "1 i32, 2 i32, 3 i32, 4 TrainBook*, 5 i64"},
    {"AfterSwornInfo", ""},
};

TEST(SocialRecordsTest, FieldTablesMatchTheCatalogue)
{
    ExpectFieldTables(tables);
}

TEST(SocialRecordsTest, StandInsSkipWhateverTheServerPutsInThem)
{
    // A descendant whose search state and whose training book carry content the client does not read yet.
    Partner content;
    content.id = "p7";
    content.sex = 2;
    content.stageInfo = MakeRef<StageInfo>();
    content.stageInfo->leaveTime = 1234567890123;
    const auto hidden = Serialize(content);

    const auto searching = Parse<SearchingInfo>(hidden);
    ASSERT_TRUE(searching) << searching.error().message;
    const auto book = Parse<TrainBook>(hidden);
    ASSERT_TRUE(book) << book.error().message;

    Descendant child;
    child.id = "c1";
    child.searchingInfo = *searching;
    child.isLeaveMaster = true;
    const auto read = Parse<Descendant>(Serialize(child));
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ((*read)->id, "c1");
    EXPECT_TRUE((*read)->searchingInfo != nullptr);
    EXPECT_TRUE((*read)->isLeaveMaster);
    EXPECT_TRUE((*read)->partner == nullptr);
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

    AfterSwornInfo receiver;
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
} // namespace
} // namespace zev
