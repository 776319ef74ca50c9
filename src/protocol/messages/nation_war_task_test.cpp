/*
 * Checks the country-task messages in two ways. The catalogue spells out the expected fields of
 * each class, and shared helpers compare it with the field tables, the codec and Protobuf. The
 * remaining tests build records by hand to pin down what a table can't show: which box supplies a
 * target, which parts of a copy are cloned, filled in place or shared, and when a list stays null
 * rather than empty.
 */
#include "protocol/codec.h"
#include "protocol/messages/catalogue_testing.h"
#include "protocol/messages/nation_war_task.h"

#include <gtest/gtest.h>
#include <vector>

namespace zev
{
namespace
{
using testing::ExpectedMessage;

// The members of every class as listed: tag, name, kind, list, optional, list left absent by the
// constructor, record made by the constructor.
// clang-format off
const ExpectedMessage NationWarTaskCatalogue[] = {
    {"ZevTaskVitalityBox", {
        {1, "boxId", WireKind::Text, false, false, false, false},
        {2, "status", WireKind::Int32, false, false, false, false},
        {3, "items", WireKind::Message, true, false, false, false},
        {4, "vitality", WireKind::Int64, false, false, false, false}}},
    {"ZevCountryTaskVitalityBox", {
        {1, "taskID", WireKind::Text, false, false, false, false},
        {2, "aimCountry", WireKind::Int32, false, false, false, false},
        {3, "leaveTime", WireKind::Int64, false, false, false, false},
        {4, "countryVitality", WireKind::Int64, false, false, false, false},
        {5, "countryTaskVitalityBoxes", WireKind::Message, true, false, false, false}}},
    {"ZevSingleTaskVitalityBox", {
        {1, "singleVitality", WireKind::Int64, false, false, false, false},
        {2, "singleTaskVitalityBoxes", WireKind::Message, true, false, false, false}}},
    {"ZevInitCountryTaskVitalityBox", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "countryTaskVitalityBox", WireKind::Message, false, false, false, false},
        {3, "singleTaskVitalityBox", WireKind::Message, false, false, false, false}}},
    {"ZevInitCountryDailyTask", {
        {1, "myBoxInfo", WireKind::Message, false, false, false, false},
        {2, "tasks", WireKind::Message, true, true, false, false}}},
    {"CountryDailyTaskResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "items", WireKind::Message, true, false, true, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "infos", WireKind::Message, true, false, false, false},
        {5, "packageItems", WireKind::Message, true, false, false, false},
        {6, "dailyTaskInfo", WireKind::Message, false, false, false, false}}},
    {"ZevCountryDailyTaskVitalityRewardResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "items", WireKind::Message, true, false, false, false},
        {3, "infos", WireKind::Message, true, false, false, false},
        {4, "packageItems", WireKind::Message, true, false, false, false},
        {5, "playerInfo", WireKind::Message, false, false, false, false},
        {6, "boxInfo", WireKind::Message, false, false, false, false}}},
    {"ZevCountryTaskRewardResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "items", WireKind::Message, true, false, false, false},
        {3, "infos", WireKind::Message, true, false, false, false},
        {4, "packageItems", WireKind::Message, true, false, false, false},
        {5, "playerInfo", WireKind::Message, false, false, false, false},
        {6, "countryTaskInfo", WireKind::Message, false, false, false, false}}},
    {"ZevSingleTaskRewardResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "items", WireKind::Message, true, false, false, false},
        {3, "infos", WireKind::Message, true, false, false, false},
        {4, "packageItems", WireKind::Message, true, false, false, false},
        {5, "playerInfo", WireKind::Message, false, false, false, false},
        {6, "singleTaskInfo", WireKind::Message, false, false, false, false}}},
};
// clang-format on

TEST(CountryTaskMessagesTest, FieldTablesMatchTheCatalogue)
{
    // The catalogue is written out by hand rather than derived from Info(), so an accidental
    // change of a tag, kind or flag shows up as a mismatch.
    testing::CheckFieldTables(NationWarTaskCatalogue);
}

TEST(CountryTaskMessagesTest, EveryClassRoundTripsThroughTheCodec)
{
    // Exercises the codec alone, so an error made the same way in writing and reading could cancel
    // out; the Protobuf test below covers that side.
    testing::CheckRoundTrips(NationWarTaskCatalogue);
}

TEST(CountryTaskMessagesTest, ProtobufReadsAndRewritesEveryClassIdentically)
{
    // Uses Protobuf as an independent reader and writer, which ties the encoding to the standard
    // format and not just to the codec's own idea of it.
    testing::CheckAgainstProtobuf(NationWarTaskCatalogue);
}

// Makes a box with one reward item, so that copy tests can tell a cloned item from a shared one.
// The boxId stays at its default, as no test here looks at it.
Ref<ZevTaskVitalityBox> Box(int32_t status, int64_t vitality)
{
    auto box = MakeRef<ZevTaskVitalityBox>();
    box->status = status;
    box->vitality = vitality;
    box->items.Add(MakeRef<ZevRewardItem>());
    return box;
}

TEST(CountryTaskMessagesTest, TargetsComeFromTheBoxes)
{
    // A new country record has an empty box list, which covers the zero results before any box is
    // added.
    ZevCountryTaskVitalityBox country;
    EXPECT_EQ(country.MaxTargetNum(), 0);
    EXPECT_EQ(country.NearTargetNum(), 0);
    country.countryTaskVitalityBoxes.Add(Box(1, 100));
    country.countryTaskVitalityBoxes.Add(Box(2, 200));
    // 2^40 doesn't fit in 32 bits; its low 32 bits are all zero, so a narrowing anywhere on the
    // way would give 0. The int64_t operand is needed because shifting a plain 32-bit int by 40 is
    // undefined.
    country.countryTaskVitalityBoxes.Add(Box(2, int64_t{1} << 40));
    EXPECT_EQ(country.MaxTargetNum(), int64_t{1} << 40);
    // Box one has status 1 and is passed over; boxes two and three both have status 2, and the
    // earlier one wins with 200.
    EXPECT_EQ(country.NearTargetNum(), 200);
}

TEST(CountryTaskMessagesTest, InitCopyFillsTheReceiversOwnBoxRecordsWithNewEntries)
{
    auto sou = MakeRef<ZevInitCountryTaskVitalityBox>();
    sou->status = 1;
    sou->countryTaskVitalityBox = MakeRef<ZevCountryTaskVitalityBox>();
    sou->countryTaskVitalityBox->taskID = "task_1";
    sou->countryTaskVitalityBox->countryTaskVitalityBoxes.Add(Box(2, 50));
    sou->singleTaskVitalityBox = MakeRef<ZevSingleTaskVitalityBox>();
    sou->singleTaskVitalityBox->singleVitality = 9;
    sou->singleTaskVitalityBox->singleTaskVitalityBoxes.Add(Box(0, 10));

    // A receiver as read from a reply: it has both records.
    auto receiver = MakeRef<ZevInitCountryTaskVitalityBox>();
    // Going through the codec gives the receiver records that are separate from the source's but
    // hold the same values.
    ASSERT_TRUE(ParseInto(*receiver, Serialize(ZevInitCountryTaskVitalityBox{*sou})));
    // These references are taken before the copy, so the checks below can tell a record filled in
    // place from one that was swapped for another.
    const auto country = receiver->countryTaskVitalityBox;
    const auto single = receiver->singleTaskVitalityBox;
    ASSERT_TRUE(country && single);

    receiver->CopyFrom(sou);

    // Equality here means the same object, not equal contents: the receiver must still hold the
    // records it had before the copy.
    EXPECT_EQ(receiver->countryTaskVitalityBox, country);
    EXPECT_EQ(receiver->singleTaskVitalityBox, single);
    EXPECT_EQ(country->taskID, "task_1");
    // The receiver already had one box from the parse, so a count of 1 shows that the copy
    // replaces the list's entries; appending would give 2.
    ASSERT_EQ(country->countryTaskVitalityBoxes.Count(), 1u);
    const auto& box = country->countryTaskVitalityBoxes[0];
    // The box must be a different object from the source's, and the check on its items further
    // down asks the same one level deeper.
    EXPECT_NE(box, sou->countryTaskVitalityBox->countryTaskVitalityBoxes[0]);
    EXPECT_EQ(box->vitality, 50);
    EXPECT_NE(box->items[0], sou->countryTaskVitalityBox->countryTaskVitalityBoxes[0]->items[0]);
    EXPECT_EQ(single->singleVitality, 9);
    EXPECT_NE(single->singleTaskVitalityBoxes[0], sou->singleTaskVitalityBox->singleTaskVitalityBoxes[0]);

    // A fresh receiver gets records of its own; a source without them leaves the receiver's.
    ZevInitCountryTaskVitalityBox fresh;
    // With no records to fill, the copy has to create them, and they must not be the source's own.
    fresh.CopyFrom(sou);
    ASSERT_TRUE(fresh.countryTaskVitalityBox && fresh.singleTaskVitalityBox);
    EXPECT_NE(fresh.countryTaskVitalityBox, sou->countryTaskVitalityBox);
    // This source has status 0 and neither record. The status drops from 1 to 0 while the country
    // record stays the same object, so a missing record means "leave alone", not "clear".
    receiver->CopyFrom(MakeRef<ZevInitCountryTaskVitalityBox>());
    EXPECT_EQ(receiver->countryTaskVitalityBox, country);
    EXPECT_EQ(receiver->status, 0);
}

TEST(CountryTaskMessagesTest, DailyTaskCopyFillsItsBoxInfoAndSharesTheTasks)
{
    auto sou = MakeRef<ZevInitCountryDailyTask>();
    sou->myBoxInfo = MakeRef<ZevInitTaskVitalityBox>();
    sou->myBoxInfo->curVitality = 30;
    sou->tasks.Add(MakeRef<ZevTaskContent>());
    ZevInitCountryDailyTask receiver;
    // The receiver gets its own box info first, so that filling in place can be told apart from
    // taking over the source's record.
    receiver.myBoxInfo = MakeRef<ZevInitTaskVitalityBox>();
    const auto own = receiver.myBoxInfo;
    receiver.CopyFrom(sou);
    EXPECT_EQ(receiver.myBoxInfo, own);
    EXPECT_EQ(own->curVitality, 30);
    // SameAs asks whether both handles refer to one list, which is stricter than equal entries.
    // Changing CopyFrom to clone the tasks would fail here.
    EXPECT_TRUE(receiver.tasks.SameAs(sou->tasks));
}

TEST(CountryTaskMessagesTest, DailyTaskRewardLeavesItsItemsAbsentWithoutEntries)
{
    CountryDailyTaskResp resp;
    resp.status = 1;
    // Only status is set, so the serialized reply carries no items entry and the read has nothing
    // to create the list from.
    auto read = Parse<CountryDailyTaskResp>(Serialize(resp));
    ASSERT_TRUE(read);
    // Null is distinct from empty here: code that receives this reply has to allow for a missing
    // list before it walks the items.
    EXPECT_TRUE((*read)->items.IsNull());
}
} // namespace
} // namespace zev
