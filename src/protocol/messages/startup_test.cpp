/*
 * Checks the start-up message classes twice over: against a table of their expected members, and
 * with hand-built objects for the cases a table of members cannot express. StartupCatalogue is the
 * common input of the first three tests, which hand it to the shared checkers. The remaining tests
 * set a few members, send the object through Serialize and Parse and compare what comes back, so
 * writer and reader are exercised together. Each of these builds its own objects and needs nothing
 * from the test before it.
 */
#include "protocol/codec.h"
#include "protocol/messages/catalogue_testing.h"
#include "protocol/messages/startup.h"

#include <gtest/gtest.h>
#include <vector>

namespace zev
{
namespace
{
using testing::ExpectedMessage;

// The members of every class as the catalogue lists them: tag, name, kind, list, optional,
// list left absent by the constructor, record made by the constructor.
// clang-format off
const ExpectedMessage StartupCatalogue[] = {
    {"SavedFileInfo", {
        {1, "filePath", WireKind::Text, false, false, false, false},
        {2, "md5", WireKind::Text, false, false, false, false},
        {3, "size", WireKind::Int64, false, false, false, false}}},
    {"UrlInfo", {
        {1, "url", WireKind::Text, false, false, false, false},
        {2, "size", WireKind::Int64, false, false, false, false}}},
    {"CheckResourceReq", {
        {1, "version", WireKind::Text, false, false, false, false},
        {2, "udid", WireKind::Text, false, false, false, false},
        {3, "zoneTag", WireKind::Text, false, false, false, false},
        {4, "channel", WireKind::Text, false, false, false, false},
        {5, "platform", WireKind::Text, false, false, false, false},
        {6, "idfa", WireKind::Text, false, false, false, false},
        {7, "imei", WireKind::Text, false, false, false, false},
        {8, "androidid", WireKind::Text, false, false, false, false},
        {9, "hasBackUpdated", WireKind::Bool, false, false, false, false},
        {10, "installVersion", WireKind::Text, false, false, false, false},
        {11, "fileInfos", WireKind::Message, true, false, true, false}}},
    {"CheckResourceResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "updateFiles", WireKind::Message, true, false, false, false},
        {3, "backUpdateFiles", WireKind::Message, true, false, false, false},
        {4, "storeUrl", WireKind::Text, false, false, false, false},
        {5, "version", WireKind::Text, false, false, false, false},
        {6, "noHintSize", WireKind::Int64, false, false, false, false},
        {7, "bundleUrl", WireKind::Text, false, false, false, false},
        {9, "updateSavedFiles", WireKind::Message, true, false, false, false},
        {10, "backUpdateSavedFiles", WireKind::Message, true, false, false, false}}},
    {"CheckDownloadReq", {
        {1, "majorVersion", WireKind::Int32, false, false, false, false},
        {2, "subVersion", WireKind::Int32, false, false, false, false},
        {3, "macroVersion", WireKind::Int32, false, false, false, false},
        {4, "backMajorVersion", WireKind::Int32, false, false, false, false},
        {5, "backSubVersion", WireKind::Int32, false, false, false, false},
        {6, "backMacroVersion", WireKind::Int32, false, false, false, false}}},
    {"CheckDownloadResp", {
        {1, "updateType", WireKind::Int32, false, false, false, false},
        {2, "size", WireKind::Int32, false, false, false, false},
        {3, "mainVersion", WireKind::Int32, false, false, false, false},
        {4, "subVersion", WireKind::Int32, false, false, false, false},
        {5, "macroVersion", WireKind::Int32, false, false, false, false},
        {6, "url", WireKind::Text, false, false, false, false}}},
    {"CheckDownloadBackReq", {
        {1, "majorVersion", WireKind::Int32, false, false, false, false},
        {2, "subVersion", WireKind::Int32, false, false, false, false},
        {3, "macroVersion", WireKind::Int32, false, false, false, false}}},
    {"CheckDownloadBackResp", {
        {1, "update", WireKind::Bool, false, false, false, false},
        {2, "size", WireKind::Int32, false, false, false, false},
        {3, "majorVersion", WireKind::Int32, false, false, false, false},
        {4, "subVersion", WireKind::Int32, false, false, false, false},
        {5, "macroVersion", WireKind::Int32, false, false, false, false},
        {6, "url", WireKind::Text, false, false, false, false}}},
    {"ZevLoadTimeResp", {
        {1, "refreshTime", WireKind::Int64, false, false, false, false},
        {2, "nextFreeTime", WireKind::Int64, false, false, false, false},
        {3, "nextSilverFreeTime", WireKind::Int64, false, false, false, false},
        {4, "payGiftStartTime", WireKind::Int64, false, false, false, false},
        {5, "payGiftEndTime", WireKind::Int64, false, false, false, false},
        {6, "dayTime", WireKind::Int32, false, false, false, false},
        {7, "freePowerTimes", WireKind::Message, true, false, false, false},
        {8, "playerInfo", WireKind::Message, false, false, false, false},
        {9, "hasMail", WireKind::Bool, false, false, false, false},
        {10, "mails", WireKind::Message, false, false, false, false},
        {11, "lookForGiftStartTime", WireKind::Int64, false, false, false, false},
        {12, "lookForGiftEndTime", WireKind::Int64, false, false, false, false},
        {13, "payDayGiftStartTime", WireKind::Int64, false, false, false, false},
        {14, "payDayGiftEndTime", WireKind::Int64, false, false, false, false},
        {15, "dailyPayGiftStartTime", WireKind::Int64, false, false, false, false},
        {16, "dailyPayGiftEndTime", WireKind::Int64, false, false, false, false},
        {17, "spendGoldGiftStartTime", WireKind::Int64, false, false, false, false},
        {18, "spendGoldGiftEndTime", WireKind::Int64, false, false, false, false},
        {19, "huntSoulGiftStartTime", WireKind::Int64, false, false, false, false},
        {20, "huntSoulGiftEndTime", WireKind::Int64, false, false, false, false},
        {21, "secretStoreStartTime", WireKind::Int64, false, false, false, false},
        {22, "secretStoreEndTime", WireKind::Int64, false, false, false, false},
        {23, "serverTime", WireKind::Int64, false, false, false, false},
        {24, "monthCardPersonCount", WireKind::Int32, false, false, false, false}}},
    {"SubmitTypeInfo", {
        {1, "oldId", WireKind::Text, false, false, false, false},
        {2, "newId", WireKind::Text, false, false, false, false}}},
    {"ZevSysNotice", {
        {1, "noticeList", WireKind::Text, true, false, true, false},
        {2, "time", WireKind::Text, false, false, false, false}}},
    {"ZevSysNoticeEx", {
        {1, "notice", WireKind::Message, false, false, false, false},
        {2, "time", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "success", WireKind::Bool, false, false, false, false}}},
    {"ZevCenterNoticeItem", {
        {1, "content", WireKind::Text, false, false, false, false},
        {2, "seconds", WireKind::Int32, false, false, false, false}}},
    {"ZevCenterNotice", {
        {1, "noticeList", WireKind::Message, true, false, true, false}}},
    {"UpdateBugReq", {
        {1, "title", WireKind::Text, false, false, false, false},
        {2, "text", WireKind::Text, false, false, false, false},
        {3, "playerId", WireKind::Text, false, false, false, false},
        {4, "nickName", WireKind::Text, false, false, false, false}}},
    {"UpdateBugRes", {
        {1, "result", WireKind::Bool, false, false, false, false}}},
    {"UpdataCacheResp", {
        {1, "alwaysAttackInfo", WireKind::Message, false, false, false, false},
        {2, "tongTianInfo", WireKind::Message, false, false, false, false}}},
};
// clang-format on

TEST(StartUpMessagesTest, FieldTablesMatchTheCatalogue)
{
    // The rows are literals and are not taken from the classes' own Info() tables, so the two
    // sides can disagree and be compared. Tags may have gaps: CheckResourceResp goes from 7 to 9,
    // and 8 has to stay undescribed because a later test sends it as an unknown field.
    testing::CheckFieldTables(StartupCatalogue);
}

TEST(StartUpMessagesTest, EveryClassRoundTripsThroughTheCodec)
{
    // A round trip shows only that the writer and the reader agree with each other. If both made
    // the same mistake about a wire kind, the values would still come back right, which is why the
    // comparison with protobuf stands beside it.
    testing::CheckRoundTrips(StartupCatalogue);
}

TEST(StartUpMessagesTest, ProtobufReadsAndRewritesEveryClassIdentically)
{
    // Protobuf serves as the independent second implementation. Rewriting identically is stricter
    // than reading equal values, since field order and the encoding of each value then matter too.
    testing::CheckAgainstProtobuf(StartupCatalogue);
}

// A field the class does not describe must neither stop the parse nor disturb the fields after it,
// and it must not be lost when the object is written again.
TEST(StartUpMessagesTest, AResourceReplyWithAFieldEightReadsTheRest)
{
    CheckResourceResp resp;
    resp.status = CheckResourceStatus::update | CheckResourceStatus::updateFromStore;
    resp.version = Text("1.2.3");
    // Add works on the fresh object because the constructor already made this list; the noticeList
    // further down starts out null and needs New first.
    resp.updateSavedFiles.Add(MakeRef<SavedFileInfo>());
    auto bytes = Serialize(resp);
    // The key 0x42 is 66, that is (8 << 3) | 2, where 2 is the length-delimited wire type; 0x02 is
    // the length and two bytes of text follow. At the front it has to be skipped by exactly four
    // bytes before status is reached, so a wrong skip would spoil everything behind it.
    bytes.insert(bytes.begin(), {0x42, 0x02, 'x', 'y'}); // field 8 as text: unknown here
    auto read = Parse<CheckResourceResp>(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ((*read)->version, "1.2.3");
    EXPECT_EQ((*read)->updateSavedFiles.Count(), 1u);
    auto kept = Serialize(resp); // field 8 is kept unread and written back after the described fields
    // The expected bytes come from the untouched resp with the four raw bytes at the end.
    // Comparing with the input would fail, because there the unknown field stands first.
    kept.insert(kept.end(), {0x42, 0x02, 'x', 'y'});
    EXPECT_EQ(Serialize(**read), kept);
}

// The status is a set of flags and not a plain enumeration: 5 is 101 in binary, so the bits 1 and
// 4 are set and the bit 2 is clear.
TEST(StartUpMessagesTest, StatusFiveIsAnUpdateFromTheStore)
{
    CheckResourceResp resp;
    resp.status = 5;
    auto read = Parse<CheckResourceResp>(Serialize(resp));
    ASSERT_TRUE(read);
    const int32_t status = (*read)->status;
    EXPECT_NE(status & CheckResourceStatus::update, 0);
    EXPECT_NE(status & CheckResourceStatus::updateFromStore, 0);
    // These two checks for zero keep the flags apart. A flag that overlapped the others, say one
    // with the value 3, would give 5 & 3 = 1 and fail here, although the checks above would still
    // pass.
    EXPECT_EQ(status & CheckResourceStatus::backUpdate, 0);
    EXPECT_EQ(status & CheckResourceStatus::updateDownload, 0);
}

// A null list and an empty list are different states, and reading must not turn the first into the
// second.
TEST(StartUpMessagesTest, NoticesAbsentFromTheDataStayAbsent)
{
    ZevSysNotice none;
    none.time = Text("12:00");
    auto read = Parse<ZevSysNotice>(Serialize(none));
    ASSERT_TRUE(read);
    // The message does carry another field, time, so this also shows that reading one member does
    // not create the list beside it.
    EXPECT_TRUE((*read)->noticeList.IsNull());
    EXPECT_EQ((*read)->time, "12:00");

    ZevSysNotice some;
    // The constructor leaves noticeList null, so the list has to be made before the first Add.
    some.noticeList = List<Text>::New();
    some.noticeList.Add(Text("maintenance at noon"));
    read = Parse<ZevSysNotice>(Serialize(some));
    // The result variable is reused, so it must be asserted again before it is dereferenced; a
    // failed assertion ends the test here.
    ASSERT_TRUE(read);
    ASSERT_EQ((*read)->noticeList.Count(), 1u);
    EXPECT_EQ((*read)->noticeList[0], "maintenance at noon");

    // No bytes at all is a valid message in the protobuf format, one in which no field is present.
    // Parse must therefore succeed and return an object, not report a failure.
    auto centre = Parse<ZevCenterNotice>(std::vector<uint8_t>{});
    ASSERT_TRUE(centre);
    EXPECT_TRUE((*centre)->noticeList.IsNull());
}

TEST(StartUpMessagesTest, TheSysInfoReplyNestsTheClockAndItsMailBox)
{
    ZevSysNoticeEx ex;
    ex.success = true;
    ex.time = MakeRef<ZevLoadTimeResp>();
    // This value needs 42 bits, and its low 32 bits are all zero, so a path that cut it to 32 bits
    // would return 0. The shift starts from an int64_t because shifting a 32-bit 1 by 41 is
    // undefined.
    ex.time->serverTime = int64_t{1} << 41;
    ex.time->freePowerTimes.Add(MakeRef<ZevFreePowerTime>());
    // The test sets no member of the mail record, so its presence alone has to survive the trip.
    ex.time->mails = MakeRef<ZevPlayerMailInfo>();
    auto read = Parse<ZevSysNoticeEx>(Serialize(ex));
    ASSERT_TRUE(read);
    // The lines below go through time, so a null here must end the test first.
    ASSERT_TRUE((*read)->time);
    EXPECT_EQ((*read)->time->serverTime, int64_t{1} << 41);
    EXPECT_EQ((*read)->time->freePowerTimes.Count(), 1u);
    EXPECT_TRUE((*read)->time->mails);
    // The notice was never set and must come back null, not as an empty record.
    EXPECT_FALSE((*read)->notice);
    EXPECT_TRUE((*read)->success);
}
} // namespace
} // namespace zev
