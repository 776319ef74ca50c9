#include "protocol/codec.h"
#include "protocol/messages/catalogue_testing.h"
#include "protocol/messages/social.h"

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
const ExpectedMessage SocialCatalogue[] = {
    {"ZevPlayerRecord", {
        {1, "playerId", WireKind::Text, false, false, false, false},
        {2, "nickName", WireKind::Text, false, false, false, false},
        {3, "headTexture", WireKind::Text, false, false, false, false},
        {4, "level", WireKind::Int32, false, false, false, false},
        {5, "vipLevel", WireKind::Int32, false, false, false, false},
        {6, "fight", WireKind::Int32, false, false, false, false},
        {7, "loginTime", WireKind::Text, false, false, false, false}}},
    {"ZevFriendRecord", {
        {1, "playerId", WireKind::Text, false, false, false, false},
        {2, "nickName", WireKind::Text, false, false, false, false},
        {3, "headTexture", WireKind::Text, false, false, false, false},
        {4, "level", WireKind::Int32, false, false, false, false},
        {5, "vipLevel", WireKind::Int32, false, false, false, false},
        {6, "fight", WireKind::Int32, false, false, false, false},
        {7, "hasPower", WireKind::Bool, false, false, false, false},
        {8, "canReward", WireKind::Bool, false, false, false, false},
        {9, "loginTime", WireKind::Text, false, false, false, false},
        {10, "hasChat", WireKind::Bool, false, false, false, false}}},
    {"ZevSingleReq", {
        {1, "playerId", WireKind::Text, false, false, false, false}}},
    {"ZevInitFriendResp", {
        {1, "friends", WireKind::Message, true, false, false, false},
        {2, "hasApply", WireKind::Bool, false, false, false, false},
        {3, "myInfo", WireKind::Message, false, false, false, false},
        {4, "maxCount", WireKind::Int32, false, false, false, false}}},
    {"ZevRefreshFriendResp", {
        {1, "players", WireKind::Message, true, false, false, false}}},
    {"ZevSearchResult", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "record", WireKind::Message, false, false, false, false}}},
    {"ZevSingleApplyResp", {
        {1, "status", WireKind::Int32, false, false, false, false}}},
    {"ZevMultApply", {
        {1, "targetIds", WireKind::Text, true, false, false, false}}},
    {"ZevMultApplyResp", {
        {1, "count", WireKind::Int32, false, false, false, false}}},
    {"ZevInitApplyResp", {
        {1, "applies", WireKind::Message, true, false, false, false},
        {2, "canInviteFriend", WireKind::Bool, false, false, false, false}}},
    {"ZevSingleAgreeResp", {
        {1, "friend", WireKind::Message, false, false, false, false}}},
    {"ZevAllAgreeResp", {
        {1, "friends", WireKind::Message, true, false, false, false}}},
    {"ZevDeleteFriendReq", {
        {1, "ids", WireKind::Text, true, false, false, false}}},
    {"ZevGainResp", {
        {1, "count", WireKind::Int32, false, false, false, false},
        {2, "playerInfo", WireKind::Message, false, false, false, false}}},
    {"ZevRewardResp", {
        {1, "count", WireKind::Int32, false, false, false, false}}},
    {"ZevInviteFriendReq", {
        {1, "count", WireKind::Int32, false, false, false, false}}},
    {"ZevInviteFriendResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "power", WireKind::Int32, false, false, false, false},
        {3, "canInviteFriend", WireKind::Bool, false, false, false, false},
        {4, "playerInfo", WireKind::Message, false, false, false, false}}},
};
// clang-format on

TEST(FriendMessagesTest, FieldTablesMatchTheCatalogue)
{
    testing::CheckFieldTables(SocialCatalogue);
}

TEST(FriendMessagesTest, EveryClassRoundTripsThroughTheCodec)
{
    testing::CheckRoundTrips(SocialCatalogue);
}

TEST(FriendMessagesTest, ProtobufReadsAndRewritesEveryClassIdentically)
{
    testing::CheckAgainstProtobuf(SocialCatalogue);
}

TEST(FriendMessagesTest, AnEmptyPlayerIdIsStillWritten)
{
    ZevSingleReq req;
    req.playerId = Text("");
    EXPECT_EQ(Serialize(req), (std::vector<uint8_t>{0x0A, 0x00}));
}

TEST(FriendMessagesTest, TheClientOnlyFlagsOfAFriendNeverTravel)
{
    ZevFriendRecord record;
    record.playerId = Text("p1");
    const auto plain = Serialize(record);
    record.isSelected = true;
    record.isDeleted = true;
    EXPECT_EQ(Serialize(record), plain);

    ZevFriendRecord sent;
    sent.playerId = Text("p2");
    sent.hasPower = true;
    auto bytes = Serialize(sent);
    bytes.insert(bytes.end(), {0x58, 0x01, 0x60, 0x01}); // tags 11 and 12 set, unknown to the record
    auto read = Parse<ZevFriendRecord>(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ((*read)->playerId, "p2");
    EXPECT_TRUE((*read)->hasPower);
    EXPECT_FALSE((*read)->isSelected);
    EXPECT_FALSE((*read)->isDeleted);
}
} // namespace
} // namespace zev
