/*
 * Checks the chat bridge's messages against a hand-kept table, then sends a backlog answer through
 * the same steps as text transport. ChatBusCatalogue is the single source for the three
 * table-driven tests, so a message added there is handed to all of them at once. The last test
 * builds its own message instead, because it is about values and their order: it serializes,
 * encodes to Base64, decodes, parses and compares. Nothing is shared between tests but the
 * constant table, so they can run in any order.
 */
#include "core/crypto/base64.h"
#include "protocol/codec.h"
#include "protocol/messages/catalogue_testing.h"
#include "protocol/messages/chat_bus.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
using testing::ExpectedMessage;

// clang-format off
const ExpectedMessage ChatBusCatalogue[] = {
    {"ChatContent", {
        {1, "playerId", WireKind::Text, false, false, false, false},
        {2, "nickName", WireKind::Text, false, false, false, false},
        {3, "contentType", WireKind::Int32, false, false, false, false},
        {4, "content", WireKind::Text, false, false, false, false},
        {5, "time", WireKind::Int64, false, false, false, false},
        {6, "friendNickName", WireKind::Text, false, false, false, false},
        {7, "friendPlayerId", WireKind::Text, false, false, false, false},
        {8, "friendZone", WireKind::Text, false, false, false, false},
        {9, "zone", WireKind::Text, false, false, false, false},
        {10, "vipLevel", WireKind::Int32, false, false, false, false}}},
    {"ChatRecord", {
        {1, "chatType", WireKind::Int32, false, false, false, false},
        {2, "content", WireKind::Message, false, false, false, true}}},
    {"LoginChatReq", {
        {1, "channel", WireKind::Text, false, false, false, false},
        {2, "zone", WireKind::Text, false, false, false, false},
        {3, "playerId", WireKind::Text, false, false, false, false}}},
    {"LoginChatResp", {
        {1, "uid", WireKind::Text, false, false, false, false}}},
    {"CheckChatContentReq", {
        {1, "time", WireKind::Int64, false, false, false, false},
        {2, "legionId", WireKind::Text, false, false, false, false}}},
    {"CheckChatContentResp", {
        {1, "time", WireKind::Int64, false, false, false, false},
        {2, "contents", WireKind::Message, true, false, false, false}}},
    {"ChatZoneReq", {
        {1, "contentType", WireKind::Int32, false, false, false, false},
        {2, "nickName", WireKind::Text, false, false, false, false},
        {3, "content", WireKind::Text, false, false, false, false},
        {4, "vipLevel", WireKind::Int32, false, false, false, false}}},
    {"ChatAllReq", {
        {1, "nickName", WireKind::Text, false, false, false, false},
        {2, "contentType", WireKind::Int32, false, false, false, false},
        {3, "content", WireKind::Text, false, false, false, false},
        {4, "vipLevel", WireKind::Int32, false, false, false, false}}},
    {"ChatVipReq", {
        {1, "nickName", WireKind::Text, false, false, false, false},
        {2, "contentType", WireKind::Int32, false, false, false, false},
        {3, "content", WireKind::Text, false, false, false, false},
        {4, "vipLevel", WireKind::Int32, false, false, false, false}}},
    {"ChatLegionReq", {
        {1, "contentType", WireKind::Int32, false, false, false, false},
        {2, "nickName", WireKind::Text, false, false, false, false},
        {3, "legionId", WireKind::Text, false, false, false, false},
        {4, "content", WireKind::Text, false, false, false, false},
        {5, "vipLevel", WireKind::Int32, false, false, false, false}}},
    {"ChatPrivateReq", {
        {1, "nickName", WireKind::Text, false, false, false, false},
        {2, "friendZone", WireKind::Text, false, false, false, false},
        {3, "friendPlayerId", WireKind::Text, false, false, false, false},
        {4, "contentType", WireKind::Int32, false, false, false, false},
        {5, "content", WireKind::Text, false, false, false, false},
        {6, "friendNickName", WireKind::Text, false, false, false, false},
        {7, "vipLevel", WireKind::Int32, false, false, false, false}}},
    {"CheckChatReq", {
        {1, "time", WireKind::Int64, false, false, false, false},
        {2, "legionId", WireKind::Text, false, false, false, false}}},
    {"CheckChatResp", {
        {1, "time", WireKind::Int64, false, false, false, false},
        {2, "hasNewChat", WireKind::Bool, false, false, false, false}}},
};
// clang-format on

TEST(ChatBusMessagesTest, FieldTablesMatchTheCatalogue)
{
    // Tags and kinds form the wire contract, so a renumbered or retyped field has to be changed in
    // the table as well as in the message. The true at the end of ChatRecord's content row matches
    // the header, where that member starts out as a made ChatContent.
    testing::CheckFieldTables(ChatBusCatalogue);
}

TEST(ChatBusMessagesTest, EveryClassRoundTripsThroughTheCodec)
{
    testing::CheckRoundTrips(ChatBusCatalogue);
}

TEST(ChatBusMessagesTest, ProtobufReadsAndRewritesEveryClassIdentically)
{
    testing::CheckAgainstProtobuf(ChatBusCatalogue);
}

TEST(ChatBusMessagesTest, BacklogRecordsKeepTheirGroupsAndOrderThroughBase64)
{
    CheckChatContentResp resp;
    // The groups go in as 4, then 1. With the numbers descending, a reader that sorted the records
    // by group would fail the index checks below.
    for (int32_t group : {ChatGroup::ChatGroup_Private, ChatGroup::ChatGroup_Zone})
    {
        // A new record is needed on each pass, because the list holds references: adding one
        // record twice would leave both entries showing the last group's values.
        auto record = MakeRef<ChatRecord>();
        record->chatType = group;
        // The content can be written straight away, since a new ChatRecord already owns one.
        record->content->nickName = Text("n" + std::to_string(group));
        // The base is far beyond the 32-bit range, so a time cut to 32 bits would not compare
        // equal. Adding the group number gives each record its own time.
        record->content->time = 1700000000000LL + group;
        resp.contents.Add(record);
    }
    auto bytes = Serialize(resp);
    auto decoded = Base64Decode(Base64Encode(bytes));
    // This must stop the test on failure, as the next line dereferences the decoded bytes.
    ASSERT_TRUE(decoded);
    auto read = Parse<CheckChatContentResp>(*decoded);
    ASSERT_TRUE(read);
    // The count is asserted before any indexing, so a lost record ends the test here and not in an
    // access past the end.
    ASSERT_EQ((*read)->contents.Count(), 2u);
    EXPECT_EQ((*read)->contents[0]->chatType, ChatGroup::ChatGroup_Private);
    // Private is group 4 and was added first, hence "n4" at index 0.
    EXPECT_EQ((*read)->contents[0]->content->nickName, "n4");
    // Zone is group 1 and was added second: 1700000000000 + 1.
    EXPECT_EQ((*read)->contents[1]->content->time, 1700000000001LL);
}
} // namespace
} // namespace zev
