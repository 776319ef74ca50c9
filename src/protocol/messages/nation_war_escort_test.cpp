/*
 * Checks the escort messages against a separate listing of their members and pins down which
 * objects a copy shares, refills or leaves alone. Three tests feed one catalogue to common checks
 * for field tables, codec round trips and agreement with protobuf. The other two build journeys
 * with small helpers, run CopyFrom and compare object identity as well as values, since a copy
 * that replaced an object instead of refilling it would still pass on values.
 */
#include "protocol/codec.h"
#include "protocol/messages/catalogue_testing.h"
#include "protocol/messages/nation_war_escort.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
using testing::ExpectedMessage;

// The members of every class as listed: tag, name, kind, list, optional, list left absent by the
// constructor, record made by the constructor.
// clang-format off
const ExpectedMessage NationWarEscortCatalogue[] = {
    {"ZevHuBaoItem", {
        {1, "pos", WireKind::Int32, false, false, false, false},
        {2, "status", WireKind::Int32, false, false, false, false},
        {3, "type", WireKind::Int32, false, false, false, false},
        {4, "grade", WireKind::Int32, false, false, false, false},
        {5, "leaveTime", WireKind::Int64, false, false, false, false},
        {6, "gold", WireKind::Int32, false, false, false, false},
        {7, "val", WireKind::Int32, false, false, false, false},
        {8, "vipLevel", WireKind::Int32, false, false, false, false},
        {9, "formation", WireKind::Message, false, false, false, false}}},
    {"ZevHuBaoResp", {
        {1, "robPower", WireKind::Int32, false, false, false, false},
        {2, "maxRobPower", WireKind::Int32, false, false, false, false},
        {3, "searchMoney", WireKind::Int32, false, false, false, false},
        {4, "unlockLevel", WireKind::Int32, false, false, false, false},
        {5, "items", WireKind::Message, true, false, false, false},
        {6, "formation", WireKind::Message, false, false, false, true}}},
    {"ZevHuSongItem", {
        {1, "type", WireKind::Int32, false, false, false, false},
        {2, "grade", WireKind::Int32, false, false, false, false},
        {3, "hour", WireKind::Int32, false, false, false, false}}},
    {"ZevInitHuBaoResp", {
        {1, "resp", WireKind::Message, false, false, false, false},
        {2, "items", WireKind::Message, true, false, false, false}}},
    {"ZevHuBaoReq", {
        {1, "playerId", WireKind::Text, false, false, false, false}}},
    {"ZevStartHuSongReq", {
        {1, "wuJiangs", WireKind::Text, true, false, false, false},
        {2, "pos", WireKind::Int32, false, false, false, false},
        {3, "type", WireKind::Int32, false, false, false, false},
        {4, "grade", WireKind::Int32, false, false, false, false},
        {5, "wiseSkillIds", WireKind::Text, true, false, false, false},
        {6, "bossID", WireKind::Text, false, false, false, false}}},
    {"ZevEndHuSongResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "item", WireKind::Message, false, false, false, false}}},
    {"ZevHuBaoRewardReq", {
        {1, "pos", WireKind::Int32, false, false, false, false}}},
    {"ZevHuBaoRewardResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "rewardGold", WireKind::Int32, false, false, false, false},
        {3, "rewardVal", WireKind::Int32, false, false, false, false},
        {4, "item", WireKind::Message, false, false, false, false},
        {5, "playerInfo", WireKind::Message, false, false, false, false},
        {6, "packageItem", WireKind::Message, false, false, false, false}}},
    {"ZevHuBaoSearchReq", {
        {1, "playerId", WireKind::Text, false, false, false, false}}},
    {"ZevHuBaoSearchResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "searchMoney", WireKind::Int32, false, false, false, false},
        {3, "type", WireKind::Int32, false, false, false, false},
        {4, "canRobVal", WireKind::Int32, false, false, false, false},
        {5, "oppInfo", WireKind::Message, false, false, false, false},
        {6, "playerInfo", WireKind::Message, false, false, false, false}}},
    {"ZevHuBaoBattleEndReq", {
        {1, "playerId", WireKind::Text, false, false, false, false},
        {2, "isWin", WireKind::Bool, false, false, false, false}}},
    {"ZevHuBaoBattleEndResp", {
        {1, "isWin", WireKind::Bool, false, false, false, false},
        {2, "type", WireKind::Int32, false, false, false, false},
        {3, "val", WireKind::Int32, false, false, false, false},
        {4, "gold", WireKind::Int32, false, false, false, false},
        {5, "resp", WireKind::Message, false, false, false, false},
        {6, "playerInfo", WireKind::Message, false, false, false, false},
        {7, "items", WireKind::Message, true, false, false, false}}},
    {"ZevRobRecordReq", {
        {1, "count", WireKind::Int32, false, false, false, false}}},
    {"ZevRobRecord", {
        {1, "playerId", WireKind::Text, false, false, false, false},
        {2, "isWin", WireKind::Bool, false, false, false, false},
        {3, "time", WireKind::Text, false, false, false, false},
        {4, "nickName", WireKind::Text, false, false, false, false},
        {5, "level", WireKind::Int32, false, false, false, false},
        {6, "type", WireKind::Int32, false, false, false, false},
        {7, "grade", WireKind::Int32, false, false, false, false},
        {8, "val", WireKind::Int32, false, false, false, false},
        {9, "gold", WireKind::Int32, false, false, false, false},
        {10, "revenged", WireKind::Bool, false, false, false, false}}},
    {"ZevRobRecordResp", {
        {1, "robRecords", WireKind::Message, true, false, false, false}}},
};
// clang-format on

TEST(EscortMessagesTest, FieldTablesMatchTheCatalogue)
{
    // The catalogue is written out separately from the Info tables, so a tag or name altered on
    // one side only makes the two disagree here. A deliberate change has to be made in both
    // places.
    testing::CheckFieldTables(NationWarEscortCatalogue);
}

// This stays within the project's own codec, so an error made alike in writing and reading could
// cancel out; the protobuf test below brings in a second implementation.
TEST(EscortMessagesTest, EveryClassRoundTripsThroughTheCodec)
{
    testing::CheckRoundTrips(NationWarEscortCatalogue);
}

TEST(EscortMessagesTest, ProtobufReadsAndRewritesEveryClassIdentically)
{
    testing::CheckAgainstProtobuf(NationWarEscortCatalogue);
}

// The formation's name is derived from pos, so a test can tell whose formation it is looking at:
// Journey(3) has one named "guard3".
Ref<ZevHuBaoItem> Journey(int32_t pos)
{
    auto item = MakeRef<ZevHuBaoItem>();
    item->pos = pos;
    item->formation = MakeRef<ZevFormation>();
    item->formation->name = "guard" + std::to_string(pos);
    return item;
}

// Journeys are added in the order given, so index 0 holds the first position. An empty list of
// positions yields a state with no journeys, the case in which a copy takes over the source's
// list. The state's own formation comes from the struct's initialiser.
Ref<ZevHuBaoResp> Escort(std::initializer_list<int32_t> positions)
{
    auto resp = MakeRef<ZevHuBaoResp>();
    for (int32_t p : positions)
        resp->items.Add(Journey(p));
    return resp;
}

// Runs one source of two journeys against receivers with none, two and three, which covers the
// three branches of the journey copy. The counter and the formation are checked outside the switch
// because they must change whatever happens to the list.
TEST(EscortMessagesTest, CopyTakesJourneysByCountAndFillsItsOwnFormation)
{
    struct Case
    {
        const char* what;
        // An initializer_list only points at its elements. The arrays here are created while cases
        // is initialised and live as long as it does, so a Case shouldn't be kept beyond the test.
        std::initializer_list<int32_t> receiver;
        enum
        {
            Shared,
            InPlace,
            Untouched
        } want;
    };
    const Case cases[] = {
        {"no journeys yet: the source's list itself", {}, Case::Shared},
        {"two journeys: filled in place", {7, 8}, Case::InPlace},
        {"three journeys: left as they are", {7, 8, 9}, Case::Untouched},
    };
    for (const auto& c : cases)
    {
        // Adds the case's description to failures inside the loop, which otherwise report the same
        // lines for all three cases.
        SCOPED_TRACE(c.what);
        auto sou = Escort({1, 2});
        sou->robPower = 5;
        sou->formation->name = "main";
        auto receiver = Escort(c.receiver);
        // These are second handles to the receiver's objects, taken before the call to show
        // afterwards whether the objects were kept or swapped.
        const auto ownFormation = receiver->formation;
        const auto ownItems = receiver->items;
        // This copies the list's elements, which are handles, so it records which journey objects
        // were there and not their contents.
        const auto before = *ownItems;

        receiver->CopyFrom(sou);

        EXPECT_EQ(receiver->robPower, 5);
        EXPECT_EQ(receiver->formation, ownFormation);
        // Read through the earlier handle: the name "main" arriving here proves that the old
        // formation object was refilled.
        EXPECT_EQ(ownFormation->name, "main");
        switch (c.want)
        {
        case Case::Shared:
            EXPECT_TRUE(receiver->items.SameAs(sou->items));
            break;
        case Case::InPlace:
            EXPECT_TRUE(receiver->items.SameAs(ownItems));
            for (std::size_t i = 0; i < 2; ++i)
            {
                // The journey objects are the old ones, yet their pos now comes from the source: 7
                // and 8 have become 1 and 2.
                EXPECT_EQ(receiver->items[i], before[i]);
                EXPECT_EQ(receiver->items[i]->pos, sou->items[i]->pos);
                // Different formation objects with equal names: the content was copied and the
                // handle was not.
                EXPECT_NE(receiver->items[i]->formation, sou->items[i]->formation);
                EXPECT_EQ(receiver->items[i]->formation->name, sou->items[i]->formation->name);
            }
            break;
        case Case::Untouched:
            EXPECT_TRUE(receiver->items.SameAs(ownItems));
            EXPECT_EQ(*receiver->items, before);
            // The comparison above looks at handles and would also pass after a refill in place,
            // so the content is checked too: the first journey must still be 7, not 1.
            EXPECT_EQ(receiver->items[0]->pos, 7);
            break;
        }
    }
}

TEST(EscortMessagesTest, JourneyCopyFillsTheReceiversFormationAndMakesOneWhenMissing)
{
    auto sou = Journey(3);
    // 2 to the power 36 doesn't fit in 32 bits, so a copy that narrowed leaveTime would lose it.
    sou->leaveTime = int64_t{1} << 36;
    sou->vipLevel = 4;
    auto receiver = Journey(9);
    const auto own = receiver->formation;
    receiver->CopyFrom(sou);
    EXPECT_EQ(receiver->formation, own);
    EXPECT_EQ(own->name, "guard3");
    EXPECT_EQ(receiver->leaveTime, int64_t{1} << 36);
    EXPECT_EQ(receiver->vipLevel, 4);

    // A default slot has a null formation, which exercises the path where the copy has to make
    // one.
    ZevHuBaoItem bare;
    bare.CopyFrom(sou);
    // Stops the test here on a null formation, as the next lines read through it.
    ASSERT_TRUE(bare.formation);
    EXPECT_NE(bare.formation, sou->formation);
    EXPECT_EQ(bare.formation->name, "guard3");
}
} // namespace
} // namespace zev
