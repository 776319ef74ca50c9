/*
 * Holds the catalogue of the client's chat messages and tests the message classes against it.
 * Three tests pass the whole table to the shared catalogue helpers, which look at the field
 * tables, the codec's round trip and agreement with Protobuf. A fourth fills one start-up message
 * by hand and reads it back, to pin down which values travel and which stay local. When a field of
 * a chat message changes, its row here has to change with it, or the table tests no longer
 * describe the class.
 */
#include "protocol/codec.h"
#include "protocol/messages/catalogue_testing.h"
#include "protocol/messages/chat.h"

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
const ExpectedMessage ChatCatalogue[] = {
    {"ZevNewBlockPlayer", {
        {1, "playerID", WireKind::Text, false, false, false, false},
        {2, "serverId", WireKind::Text, false, false, false, false},
        {3, "nickName", WireKind::Text, false, false, false, false},
        {4, "head", WireKind::Text, false, false, false, false}}},
    {"ZevChatInitInfo", {
        {1, "isInLegion", WireKind::Bool, false, false, false, false},
        {2, "legionId", WireKind::Int32, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "blockPlayers", WireKind::Message, true, false, false, false},
        {5, "callOutGiftResp", WireKind::Message, false, false, false, false},
        {6, "friends", WireKind::Message, true, false, false, false},
        {7, "limitVipLevel", WireKind::Int32, false, false, false, false}}},
    {"ZevSysChatReq", {
        {1, "time", WireKind::Text, false, false, false, false},
        {2, "chatType", WireKind::Int32, false, false, false, false}}},
    {"ZevSysSingleChatReq", {
        {1, "time", WireKind::Int32, false, false, false, false},
        {2, "friendId", WireKind::Text, false, false, false, false}}},
    {"ZevDoChatReq", {
        {1, "time", WireKind::Text, false, false, false, false},
        {2, "content", WireKind::Text, false, false, false, false},
        {3, "chatType", WireKind::Int32, false, false, false, false}}},
    {"ZevSingleChatReq", {
        {1, "time", WireKind::Int32, false, false, false, false},
        {2, "friendId", WireKind::Text, false, false, false, false},
        {3, "content", WireKind::Text, false, false, false, false}}},
    {"ZevBlockPlayerResp", {
        {1, "blockPlayers", WireKind::Message, true, false, false, false}}},
    {"ZevMainChatReq", {
        {1, "requireOne", WireKind::Bool, false, false, false, false}}},
    {"ZevMainChatDetail", {
        {1, "sender", WireKind::Text, false, false, false, false},
        {2, "context", WireKind::Text, false, false, false, false},
        {3, "time", WireKind::Text, false, false, false, false}}},
    {"ZevMainChatInfo", {
        {1, "detailList", WireKind::Message, true, false, false, false}}},
    {"ZevChatDetail", {
        {1, "sender", WireKind::Text, false, false, false, false},
        {2, "context", WireKind::Text, false, false, false, false},
        {3, "vip", WireKind::Int32, false, false, false, false},
        {4, "time", WireKind::Text, false, false, false, false},
        {5, "isMy", WireKind::Bool, false, false, false, false},
        {6, "textureName", WireKind::Text, false, false, false, false},
        {7, "senderId", WireKind::Text, false, false, false, false},
        {8, "isFriend", WireKind::Bool, false, false, false, false}}},
    {"ZevChatInfo", {
        {1, "detailList", WireKind::Message, true, false, false, false},
        {2, "time", WireKind::Text, false, false, false, false},
        {3, "num_xiaolaba", WireKind::Int32, false, false, false, false},
        {4, "headTex", WireKind::Text, false, false, false, false},
        {5, "silenced", WireKind::Bool, false, false, false, false},
        {6, "silenceHour", WireKind::Int32, false, false, false, false},
        {7, "num_dalaba", WireKind::Int32, false, false, false, false},
        {8, "num_jinlaba", WireKind::Int32, false, false, false, false},
        {9, "success", WireKind::Bool, false, false, false, false},
        {10, "serverTime", WireKind::Int64, false, false, false, false},
        {11, "packageItems", WireKind::Message, true, false, false, false},
        {12, "playerInfo", WireKind::Message, false, false, false, false},
        {13, "wujiangsList", WireKind::Message, true, false, false, false},
        {14, "status", WireKind::Int32, false, false, false, false},
        {15, "rewardItems", WireKind::Message, true, false, true, false}}},
    {"ZevChatHeadsInfo", {
        {1, "wujiangIds", WireKind::Text, true, false, false, false}}},
};
// clang-format on

TEST(ChatMessagesTest, FieldTablesMatchTheCatalogue)
{
    // The four flags closing each row matter as much as the tag and kind. In this table just one
    // row sets the third of them, ZevChatInfo's rewardItems, whose list is absent after
    // construction; code that adds to that list has to create it first. No row sets the fourth, so
    // the single-record fields here, such as playerInfo, are not made by their constructors.
    testing::CheckFieldTables(ChatCatalogue);
}

TEST(ChatMessagesTest, EveryClassRoundTripsThroughTheCodec)
{
    // The helper gets the same table as the other two, so a class left out of the catalogue is
    // skipped by all three tests.
    testing::CheckRoundTrips(ChatCatalogue);
}

TEST(ChatMessagesTest, ProtobufReadsAndRewritesEveryClassIdentically)
{
    // Comparing with a second implementation catches mistakes that a round trip cannot: a codec
    // that writes and reads a field wrongly in the same way would still agree with itself.
    testing::CheckAgainstProtobuf(ChatCatalogue);
}

TEST(ChatMessagesTest, TheChatStartUpDataCarriesFriendsAndBlockedPlayers)
{
    // Neither playerInfo nor callOutGiftResp is filled in, so this also serializes a message whose
    // single-record fields were left as the constructor had them.
    ZevChatInitInfo info;
    info.isInLegion = true;
    info.legionId = 42;
    auto blocked = MakeRef<ZevNewBlockPlayer>();
    blocked->playerID = Text("b1");
    blocked->serverId = Text("s1");
    // blockPlayers takes the record directly, since the catalogue lists it as a list that the
    // constructor does not leave absent.
    info.blockPlayers.Add(blocked);
    auto mate = MakeRef<ZevFriendRecord>();
    mate->nickName = Text("Guan Yu");
    // Set to true on purpose: the final check expects it to be gone after parsing.
    mate->isSelected = true;
    info.friends.Add(mate);

    // Parsing creates a separate object, so the values checked below can only have come through
    // the bytes.
    auto read = Parse<ZevChatInitInfo>(Serialize(info));
    ASSERT_TRUE(read);
    // The first star opens the parse result and the second the reference inside it. The name stays
    // valid because read lives to the end of the test.
    const auto& got = **read;
    EXPECT_TRUE(got.isInLegion);
    EXPECT_EQ(got.legionId, 42);
    ASSERT_EQ(got.blockPlayers.Count(), 1u);
    EXPECT_EQ(got.blockPlayers[0]->serverId, "s1");
    ASSERT_EQ(got.friends.Count(), 1u);
    EXPECT_EQ(got.friends[0]->nickName, "Guan Yu");
    // The sender had true here, yet the reader gets false: the selection flag is local state and
    // is not carried on the wire. Giving it a tag would break this expectation.
    EXPECT_FALSE(got.friends[0]->isSelected);
}
} // namespace
} // namespace zev
