/*
 * Checks the legion messages in two ways. One table, LegionCatalogue, lists the wire members of
 * each message by tag, name and kind, and three tests hand it whole to shared helpers that cover
 * the field tables, the codec and Protobuf. The remaining tests build messages by hand to pin what
 * a table cannot express: the search in checkIsApplied, what the CopyFrom methods replace, refill
 * or leave alone, and the exact bytes of a negative default. The client-only members isApplied and
 * hasBattleCount have no row in the table, since they are not wire fields. The tests share nothing
 * but that constant table, so they can run in any order.
 */
#include "protocol/codec.h"
#include "protocol/messages/catalogue_testing.h"
#include "protocol/messages/legion.h"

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
const ExpectedMessage LegionCatalogue[] = {
    {"ZevLegion", {
        {1, "id", WireKind::Int32, false, false, false, false},
        {2, "name", WireKind::Text, false, false, false, false},
        {3, "level", WireKind::Int32, false, false, false, false},
        {4, "member", WireKind::Int32, false, false, false, false},
        {5, "maxMember", WireKind::Int32, false, false, false, false},
        {6, "cheifId", WireKind::Text, false, false, false, false},
        {7, "cheifName", WireKind::Text, false, false, false, false}}},
    {"ZevLegionInfo", {
        {1, "id", WireKind::Int32, false, false, false, false},
        {2, "name", WireKind::Text, false, false, false, false},
        {3, "flag", WireKind::Text, false, false, false, false},
        {4, "member", WireKind::Int32, false, false, false, false},
        {5, "maxMember", WireKind::Int32, false, false, false, false},
        {6, "needLevel", WireKind::Int32, false, false, false, false},
        {7, "level", WireKind::Int32, false, false, false, false},
        {8, "maxLevel", WireKind::Int32, false, false, false, false},
        {9, "currentExp", WireKind::Int32, false, false, false, false},
        {10, "nextExp", WireKind::Int32, false, false, false, false},
        {11, "declaration", WireKind::Text, false, false, false, false},
        {12, "hasApply", WireKind::Bool, false, false, false, false},
        {13, "donate1SilverCount", WireKind::Int32, false, false, false, false},
        {14, "donate1Val", WireKind::Int32, false, false, false, false},
        {15, "donate2SilverCount", WireKind::Int32, false, false, false, false},
        {16, "donate2Val", WireKind::Int32, false, false, false, false},
        {17, "donate3GoldCount", WireKind::Int32, false, false, false, false},
        {18, "donate3Val", WireKind::Int32, false, false, false, false},
        {19, "hasSendMail", WireKind::Bool, false, false, false, false},
        {20, "addLegionCond", WireKind::Int32, false, false, false, false},
        {21, "donate1Exp", WireKind::Int32, false, false, false, false},
        {22, "donate2Exp", WireKind::Int32, false, false, false, false},
        {23, "donate3Exp", WireKind::Int32, false, false, false, false},
        {24, "dailyLimitExp", WireKind::Int32, false, false, false, false}}},
    {"ZevLegionDetail", {
        {1, "legion", WireKind::Message, false, false, false, false},
        {2, "needLevel", WireKind::Int32, false, false, false, false},
        {3, "cond", WireKind::Int32, false, false, false, false},
        {4, "flag", WireKind::Text, false, false, false, false},
        {5, "declaration", WireKind::Text, false, false, false, false}}},
    {"ZevPacket", {
        {1, "id", WireKind::Int32, false, false, false, false}}},
    {"ZevLegionMember", {
        {1, "playerId", WireKind::Text, false, false, false, false},
        {2, "nickName", WireKind::Text, false, false, false, false},
        {3, "level", WireKind::Int32, false, false, false, false},
        {4, "memberType", WireKind::Text, false, false, false, false},
        {5, "loginTime", WireKind::Text, false, false, false, false},
        {6, "headTexture", WireKind::Text, false, false, false, false},
        {7, "packets", WireKind::Message, true, false, false, false},
        {8, "todayDonate", WireKind::Int32, false, false, false, false},
        {9, "weekDonate", WireKind::Int32, false, false, false, false}}},
    {"ZevSelfInfo", {
        {1, "enableBattle", WireKind::Bool, false, false, false, false},
        {2, "enableBoss", WireKind::Bool, false, false, false, false},
        {3, "enableStore", WireKind::Bool, false, false, false, false},
        {4, "enableDonate", WireKind::Bool, false, false, false, false},
        {5, "enableTech", WireKind::Bool, false, false, false, false},
        {6, "memberType", WireKind::Text, false, false, false, false},
        {7, "hasDonate", WireKind::Bool, false, false, false, false},
        {8, "todayDonate", WireKind::Int32, false, false, false, false},
        {9, "todayBattleCount", WireKind::Int32, false, false, false, false},
        {10, "maxBattleCount", WireKind::Int32, false, false, false, false}}},
    {"ZevAddLegionInfo", {
        {1, "maxApplyCount", WireKind::Int32, false, false, false, false},
        {2, "appliedIds", WireKind::Int32, true, false, false, false},
        {3, "legionId", WireKind::Int32, false, false, false, false},
        {4, "legionName", WireKind::Text, false, false, false, false},
        {5, "createMoney", WireKind::Int32, false, false, false, false}}},
    {"ZevApplyRecord", {
        {1, "playerId", WireKind::Text, false, false, false, false},
        {2, "nickName", WireKind::Text, false, false, false, false},
        {3, "level", WireKind::Int32, false, false, false, false},
        {4, "headTexture", WireKind::Text, false, false, false, false}}},
    {"IsInLegionResp", {
        {1, "isInLegion", WireKind::Bool, false, false, false, false},
        {2, "legionId", WireKind::Int32, false, false, false, false}}},
    {"ZevInitLegionInfo", {
        {1, "legionInfo", WireKind::Message, false, false, false, false},
        {2, "selfInfo", WireKind::Message, false, false, false, false},
        {3, "members", WireKind::Message, true, false, false, false},
        {4, "myInfo", WireKind::Message, false, false, false, false}}},
    {"ZevAddLegionResp", {
        {1, "legions", WireKind::Message, true, false, false, false},
        {2, "legionInfo", WireKind::Message, false, false, false, false},
        {3, "detail", WireKind::Message, false, false, false, false}}},
    {"ZevInitLegionResp", {
        {1, "isLegion", WireKind::Bool, false, false, false, false},
        {2, "addLegion", WireKind::Message, false, false, false, false},
        {3, "legionInfo", WireKind::Message, false, false, false, false},
        {4, "remainingTime", WireKind::Int64, false, false, false, false}}},
    {"ZevLegionDetailReq", {
        {1, "legionId", WireKind::Int32, false, false, false, false}}},
    {"ZevLegionDetailResp", {
        {1, "detail", WireKind::Message, false, false, false, false},
        {2, "info", WireKind::Message, false, false, false, false}}},
    {"LegionAddReq", {
        {1, "legionId", WireKind::Int32, false, false, false, false}}},
    {"ZevLegionAddResp", {
        {1, "info", WireKind::Message, false, false, false, false},
        {2, "status", WireKind::Int32, false, false, false, false},
        {3, "level", WireKind::Int32, false, false, false, false}}},
    {"ZevCreateLegionReq", {
        {1, "name", WireKind::Text, false, false, false, false},
        {2, "flag", WireKind::Text, false, false, false, false},
        {3, "decalaration", WireKind::Text, false, false, false, false}}},
    {"ZevCreateLegionResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "playerInfo", WireKind::Message, false, false, false, false},
        {3, "legionId", WireKind::Int32, false, false, false, false}}},
    {"ZevLegionApplyReq", {
        {1, "playerId", WireKind::Text, false, false, false, false},
        {2, "armyId", WireKind::Int32, false, false, false, false}}},
    {"ZevLegionApplyResp", {
        {1, "records", WireKind::Message, true, false, false, false},
        {2, "status", WireKind::Int32, false, false, false, false}}},
    {"ZevApprovalApplyReq", {
        {1, "cheifId", WireKind::Text, false, false, false, false},
        {2, "playerId", WireKind::Text, false, false, false, false},
        {3, "armyId", WireKind::Int32, false, false, false, false},
        {4, "accept", WireKind::Bool, false, false, false, false}}},
    {"ZevApprovalApplyResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "member", WireKind::Message, false, false, false, false}}},
    {"ZevAppointReq", {
        {1, "playerId", WireKind::Text, false, false, false, false},
        {2, "armyId", WireKind::Int32, false, false, false, false},
        {3, "memberId", WireKind::Text, false, false, false, false},
        {4, "duty", WireKind::Text, false, false, false, false}}},
    {"ZevAppointResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "member", WireKind::Message, false, false, false, false},
        {3, "memberType", WireKind::Text, false, false, false, false}}},
    {"ZevDemoteReq", {
        {1, "playerId", WireKind::Text, false, false, false, false},
        {2, "armyId", WireKind::Int32, false, false, false, false},
        {3, "memberId", WireKind::Text, false, false, false, false}}},
    {"ZevDemoteResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "member", WireKind::Message, false, false, false, false}}},
    {"ZevDimissReq", {
        {1, "playerId", WireKind::Text, false, false, false, false},
        {2, "armyId", WireKind::Int32, false, false, false, false},
        {3, "memberId", WireKind::Text, false, false, false, false}}},
    {"ZevDimissResp", {
        {1, "status", WireKind::Int32, false, false, false, false}}},
    {"ZevQuitReq", {
        {1, "playerId", WireKind::Text, false, false, false, false},
        {2, "armyId", WireKind::Int32, false, false, false, false}}},
    {"ZevQuitResp", {
        {1, "status", WireKind::Int32, false, false, false, false}}},
    {"LegionSetReq", {
        {1, "playerId", WireKind::Text, false, false, false, false},
        {2, "armyId", WireKind::Int32, false, false, false, false},
        {3, "flag", WireKind::Text, false, false, false, false},
        {4, "addCond", WireKind::Int32, false, false, false, false},
        {5, "needLevel", WireKind::Int32, false, false, false, false},
        {6, "declaration", WireKind::Text, false, false, false, false}}},
    {"LegionSetResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "legion", WireKind::Message, false, false, false, false}}},
    {"ZevChangeDecReq", {
        {1, "playerId", WireKind::Text, false, false, false, false},
        {2, "armyId", WireKind::Int32, false, false, false, false},
        {3, "decalaration", WireKind::Text, false, false, false, false}}},
    {"ZevChangeDecResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "legionInfo", WireKind::Message, false, false, false, false}}},
    {"ZevSendMailReq", {
        {1, "sender", WireKind::Text, false, false, false, false},
        {2, "title", WireKind::Text, false, false, false, false},
        {3, "abs", WireKind::Text, false, false, false, false},
        {4, "content", WireKind::Text, false, false, false, false},
        {5, "armyId", WireKind::Int32, false, false, false, false}}},
    {"ZevSendMailResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "hasSendMail", WireKind::Bool, false, false, false, false}}},
    {"ZevLegionLogReq", {
        {1, "playerId", WireKind::Text, false, false, false, false},
        {2, "armyId", WireKind::Int32, false, false, false, false}}},
    {"ZevLegionLogVal", {
        {1, "date", WireKind::Text, false, false, false, false},
        {2, "content", WireKind::Text, false, false, false, false}}},
    {"ZevLegionLogResp", {
        {1, "logs", WireKind::Message, true, false, false, false},
        {2, "success", WireKind::Bool, false, false, false, false}}},
    {"ZevDonateReq", {
        {1, "playerId", WireKind::Text, false, false, false, false},
        {2, "donateType", WireKind::Int32, false, false, false, false},
        {3, "armyId", WireKind::Int32, false, false, false, false}}},
    {"ZevDonateResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "legionInfo", WireKind::Message, false, false, false, false},
        {3, "selfInfo", WireKind::Message, false, false, false, false},
        {4, "member", WireKind::Message, false, false, false, false},
        {5, "playerInfo", WireKind::Message, false, false, false, false}}},
    {"ZevLegionPacketReq", {
        {1, "playerId", WireKind::Text, false, false, false, false},
        {2, "armyId", WireKind::Int32, false, false, false, false},
        {3, "memberId", WireKind::Text, false, false, false, false},
        {4, "packetId", WireKind::Int32, false, false, false, false}}},
    {"ZevLegionPacketLog", {
        {1, "playerId", WireKind::Text, false, false, false, false},
        {2, "nickName", WireKind::Text, false, false, false, false},
        {3, "gold", WireKind::Int32, false, false, false, false}}},
    {"ZevLegionPacketResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "member", WireKind::Message, false, false, false, false},
        {3, "gold", WireKind::Int32, false, false, false, false},
        {4, "pickedCount", WireKind::Int32, false, false, false, false},
        {5, "allCount", WireKind::Int32, false, false, false, false},
        {6, "logs", WireKind::Message, true, false, false, false},
        {7, "playerInfo", WireKind::Message, false, false, false, false},
        {8, "totalGold", WireKind::Int32, false, false, false, false}}},
    {"ZevLegionBattleReq", {
        {1, "oppId", WireKind::Text, false, false, false, false}}},
    {"ZevLegionBattleResp", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "selfInfo", WireKind::Message, false, false, false, false},
        {3, "playerInfo", WireKind::Message, false, false, false, false},
        {4, "levelInfo", WireKind::Message, false, false, false, false}}},
};
// clang-format on

TEST(LegionMessagesTest, FieldTablesMatchTheCatalogue)
{
    // The table is the expectation here, so a member added to, removed from or retagged in a
    // message needs the same edit in its row. Tags are part of the wire format: changing a row
    // just to make this pass hides a break with the other side.
    testing::CheckFieldTables(LegionCatalogue);
}

// Covers writing and reading together. A codec that made the same mistake in both directions would
// still agree with itself, which is why the Protobuf comparison below exists as a separate test.
TEST(LegionMessagesTest, EveryClassRoundTripsThroughTheCodec)
{
    testing::CheckRoundTrips(LegionCatalogue);
}

// Brings in an independent implementation of the format: the bytes have to be readable by Protobuf
// and come out the same when it writes them again, so field order and number encoding matter here
// as well as the values.
TEST(LegionMessagesTest, ProtobufReadsAndRewritesEveryClassIdentically)
{
    testing::CheckAgainstProtobuf(LegionCatalogue);
}

// Pins that the result depends on the legion's own id alone, and that the flag is written on every
// call, to false as well as to true.
TEST(LegionMessagesTest, CheckIsAppliedLooksForTheLegionsOwnId)
{
    // One row per list given to a fresh legion, whose id is still the default -1.
    struct Case
    {
        const char* what;
        // A nullable list handle, so a row can hold a list without entries or no list at all; the
        // two are different inputs that must give the same answer.
        List<int32_t> applied;
        bool want;
    };
    // The first two rows separate the default id from zero: {0} holds one entry, 0, which differs
    // from -1, while {-1} holds the id itself and so counts as applied. The last two must give
    // false without the null list being dereferenced.
    const Case cases[] = {
        {"a new legion's -1 is not 0", {0}, false},
        {"a new legion's -1 is found", {-1}, true},
        {"nothing applied", List<int32_t>::New(), false},
        {"no list at all", nullptr, false},
    };
    for (const auto& c : cases)
    {
        // Adds the row's text to any failure reported inside this pass of the loop, since the line
        // number alone would not tell which row failed.
        SCOPED_TRACE(c.what);
        ZevLegion legion;
        // Starts from the opposite of what three of the four rows expect. Without this the flag
        // would already be false by default, and a method that merely set it on a match, without
        // clearing it, would pass.
        legion.isApplied = true;
        legion.checkIsApplied(c.applied);
        EXPECT_EQ(legion.isApplied, c.want);
    }
    // Complements the loop: here the flag starts at its default false, so the method itself must
    // turn it on.
    ZevLegion seven;
    seven.id = 7;
    // The match sits in the middle, so comparing just the first or the last entry would miss it: 3
    // differs from 7, then 7 equals 7.
    seven.checkIsApplied({3, 7, 9});
    EXPECT_TRUE(seven.isApplied);
}

// CopyFrom treats the members in three ways: numbers are overwritten, the identifiers are replaced
// inside the receiver's existing list, and legionName and createMoney are left alone. Each group
// gets its own checks below.
TEST(LegionMessagesTest, AddLegionInfoCopyRefillsItsOwnListAndKeepsNameAndMoney)
{
    ZevAddLegionInfo receiver;
    // A stale entry that the copy has to remove; if CopyFrom appended without clearing, the list
    // would end as 99, 4, 5.
    receiver.appliedIds.Add(99);
    receiver.legionName = "mine";
    receiver.createMoney = 500;
    // Keeps a second handle to the receiver's list, not a copy of its entries, so that the
    // identity of the list can be compared after the call.
    const auto ownList = receiver.appliedIds;
    auto sou = MakeRef<ZevAddLegionInfo>();
    sou->maxApplyCount = 3;
    sou->legionId = 12;
    sou->appliedIds = List<int32_t>{4, 5};
    // Both this and the money below differ from the receiver's values, so an accidental copy of
    // either would be visible.
    sou->legionName = "theirs";
    sou->createMoney = 1;

    receiver.CopyFrom(sou);

    // Whoever already holds the receiver's list must see the new identifiers through it. Assigning
    // the source's handle would fail here, and would also let later changes to one message show up
    // in the other.
    EXPECT_TRUE(receiver.appliedIds.SameAs(ownList));
    // Compares contents and order with a plain vector: 99 is gone, and 4 and 5 stand in the order
    // of the source.
    EXPECT_EQ(*receiver.appliedIds, (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(receiver.maxApplyCount, 3);
    EXPECT_EQ(receiver.legionId, 12);
    EXPECT_EQ(receiver.legionName, "mine");
    EXPECT_EQ(receiver.createMoney, 500);
}

// Unlike the identifiers above, packets are messages themselves, so a copy has to go one level
// deeper: a separate list holding separate packet objects.
TEST(LegionMessagesTest, MemberCopyMakesNewPacketsAndKeepsTheDuelFlag)
{
    ZevLegionMember receiver;
    // Set to the opposite of the source's default false, so copying the flag along with the other
    // members would be noticed at the end.
    receiver.hasBattleCount = true;
    auto sou = MakeRef<ZevLegionMember>();
    sou->playerId = "p1";
    sou->weekDonate = 40;
    // Two different ids, so that a copy that repeats one packet or reverses their order does not
    // pass.
    for (int32_t id : {11, 12})
    {
        auto packet = MakeRef<ZevPacket>();
        packet->id = id;
        sou->packets.Add(packet);
    }

    receiver.CopyFrom(sou);

    // Sharing the list would make a packet added to or removed from one member appear in the
    // other.
    EXPECT_FALSE(receiver.packets.SameAs(sou->packets));
    // An ASSERT, because the loop below indexes two entries; with fewer, the test must stop here
    // instead of reading past the end.
    ASSERT_EQ(receiver.packets.Count(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
    {
        // Compares the references, not the contents: the id is a packet's sole member and the next
        // line requires it to be equal, so the two must be distinct objects.
        EXPECT_NE(receiver.packets[i], sou->packets[i]);
        EXPECT_EQ(receiver.packets[i]->id, sou->packets[i]->id);
    }
    EXPECT_EQ(receiver.playerId, "p1");
    EXPECT_EQ(receiver.weekDonate, 40);
    EXPECT_TRUE(receiver.hasBattleCount);
}

// Compares serialized bytes instead of listing each member again. That works for these two classes
// because all their members are wire fields; a client-only member would need a check of its own.
TEST(LegionMessagesTest, LegionInfoAndSelfInfoCopyEveryMember)
{
    // Every member differs from its default, so equal bytes mean every member was copied.
    auto info = MakeRef<ZevLegionInfo>();
    // The numbers run from 1 to 19 without repeating and the three texts differ too, so a copy
    // that mixes up two numbers or two texts also changes the bytes. A member added to the class
    // needs a distinct value other than its default here.
    info->id = 1;
    info->name = "n";
    info->flag = "f";
    info->member = 2;
    info->maxMember = 3;
    info->needLevel = 4;
    info->level = 5;
    info->maxLevel = 6;
    info->currentExp = 7;
    info->nextExp = 8;
    info->declaration = "d";
    info->hasApply = true;
    info->donate1SilverCount = 9;
    info->donate1Val = 10;
    info->donate2SilverCount = 11;
    info->donate2Val = 12;
    info->donate3GoldCount = 13;
    info->donate3Val = 14;
    info->hasSendMail = true;
    info->addLegionCond = 15;
    info->donate1Exp = 16;
    info->donate2Exp = 17;
    info->donate3Exp = 18;
    info->dailyLimitExp = 19;
    ZevLegionInfo copy;
    copy.CopyFrom(info);
    EXPECT_EQ(Serialize(copy), Serialize(*info));
    // Checks the flags on the copy directly, beside the byte comparison; both are false in a new
    // message, so true can only have come from the source.
    EXPECT_TRUE(copy.hasApply);
    EXPECT_TRUE(copy.hasSendMail);

    auto self = MakeRef<ZevSelfInfo>();
    // The chained assignment sets all five switches to true, away from their default false.
    self->enableBattle = self->enableBoss = self->enableStore = self->enableDonate = self->enableTech = true;
    self->memberType = ZevMemberType::DUTY_SUBCHIEF;
    self->hasDonate = true;
    self->todayDonate = 1;
    self->todayBattleCount = 2;
    self->maxBattleCount = 3;
    ZevSelfInfo selfCopy;
    selfCopy.CopyFrom(self);
    EXPECT_EQ(Serialize(selfCopy), Serialize(*self));
}

// The default id is negative, and Protobuf's int32 encoding extends a negative number to 64 bits
// before splitting it into groups of seven. It therefore takes ten bytes, not five.
TEST(LegionMessagesTest, ANewLegionWritesItsIdAsMinusOne)
{
    const auto bytes = Serialize(ZevLegion{});
    // One tag byte plus ten value bytes make 11, which keeps index 10 below in range. The bound is
    // a minimum, as further fields may follow the id.
    ASSERT_GE(bytes.size(), 11u);
    EXPECT_EQ(bytes[0], 0x08); // field 1, varint
    // The lowest seven bits of -1 are all ones, 0x7F, and the continuation bit 0x80 is added
    // because more bytes follow.
    EXPECT_EQ(bytes[1], 0xFF);
    // The nine bytes before it carry 9 x 7 = 63 bits, which leaves one bit of the 64. It is 1, and
    // the continuation bit is clear because the number ends here.
    EXPECT_EQ(bytes[10], 0x01); // ten bytes of two's complement
}
} // namespace
} // namespace zev
