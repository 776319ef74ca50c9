/*
 * Holds one constant table of expected message layouts and runs three checks over it: the classes'
 * own field tables, a round trip through the codec, and a comparison with protobuf. The table is
 * plain data without C++ types, so the class name string in each entry is its only link to the
 * record class it describes. The tests share the array and none of them changes it, so each can
 * run alone or in any order. One new entry brings a class into all three checks, and a deliberate
 * change to a class's tags, names or kinds has to be made here too.
 */
#include "protocol/codec.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle_units.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/catalogue_testing.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/mail_records.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/signin.h"

#include <algorithm>
#include <cstring>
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
const ExpectedMessage NeighbourRecordsCatalogue[] = {
    {"FightSoulItem", {
        {1, "id", WireKind::Int32, false, false, false, false},
        {2, "type", WireKind::Int32, false, false, false, false},
        {3, "star", WireKind::Int32, false, false, false, false},
        {4, "level", WireKind::Int32, false, false, false, false},
        {5, "totalExp", WireKind::Int32, false, false, false, false},
        {6, "addVal", WireKind::Float, false, false, false, false},
        {7, "count", WireKind::Int32, false, false, false, false},
        {8, "subType", WireKind::Int32, false, false, false, false},
        {9, "addVal_1", WireKind::Float, false, false, false, false}}},
    {"MapInfo", {
        {1, "name", WireKind::Text, false, false, false, false},
        {2, "roadWidth", WireKind::Int32, false, false, false, false},
        {3, "roadLength", WireKind::Int32, false, false, false, false},
        {4, "originYOffset", WireKind::Float, false, false, false, false},
        {5, "camTheme", WireKind::Text, false, false, false, false}}},
    {"ZevPlayerMailDetail", {
        {1, "id", WireKind::Int64, false, false, false, false},
        {2, "mailType", WireKind::Int32, false, false, false, false},
        {3, "subType", WireKind::Int32, false, false, false, false},
        {4, "isPersonal", WireKind::Bool, false, false, false, false},
        {5, "status", WireKind::Int32, false, false, false, false},
        {6, "condType", WireKind::Int32, false, false, false, false},
        {7, "condValue", WireKind::Int32, false, false, false, false},
        {8, "title", WireKind::Text, false, false, false, false},
        {9, "abs", WireKind::Text, false, false, false, false},
        {10, "content", WireKind::Text, false, false, false, false},
        {11, "sender", WireKind::Text, false, false, false, false},
        {12, "attachements", WireKind::Message, true, false, false, false},
        {13, "sendTime", WireKind::Text, false, false, false, false}}},
    {"ZevUseMaterial", {
        {1, "name", WireKind::Text, false, false, false, false},
        {2, "needCount", WireKind::Int32, false, false, false, false}}},
    {"ExclusiveWeapon", {
        {1, "weaponName", WireKind::Text, false, false, false, false},
        {2, "wuJiangName", WireKind::Text, false, false, false, false},
        {3, "weaponState", WireKind::Int32, false, false, false, false},
        {4, "currentQuenchingExp", WireKind::Int32, false, false, false, false},
        {5, "alreadyInputNum", WireKind::Int32, false, false, false, false},
        {6, "forgeRestTime", WireKind::Int64, false, false, false, false},
        {7, "exclusiveAttributes", WireKind::Message, true, false, false, false},
        {8, "forgeLevel", WireKind::Int32, false, false, false, false},
        {9, "breakLevel", WireKind::Int32, false, false, false, false}}},
    {"ForgeMaterialItem", {
        {1, "itemsInfo", WireKind::Message, true, false, false, false},
        {2, "forgeLevel", WireKind::Int32, false, false, false, false},
        {3, "goldConsume", WireKind::Int32, false, false, false, false},
        {4, "wujiangName", WireKind::Text, false, false, false, false}}},
    {"ZevHorseTalentRefreshResult", {
        {1, "talentResultId", WireKind::Int32, false, false, false, false},
        {2, "talentInfos", WireKind::Message, true, false, false, false}}},
    {"ZevWangZheInfo", {
        {1, "leaveCount", WireKind::Int32, false, false, false, false},
        {2, "totalCount", WireKind::Int32, false, false, false, false},
        {3, "rank", WireKind::Int32, false, false, false, false},
        {4, "buyCount", WireKind::Int32, false, false, false, false},
        {5, "buyMoney", WireKind::Int32, false, false, false, false},
        {6, "nextFightTime", WireKind::Int64, false, false, false, false},
        {7, "resetCDMoney", WireKind::Int32, false, false, false, false}}},
    {"ZevWelfareItem", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "curCount", WireKind::Int32, false, false, false, false},
        {3, "needCount", WireKind::Int32, false, false, false, false},
        {4, "items", WireKind::Message, true, false, false, false},
        {5, "id", WireKind::Int32, false, false, false, false}}},
    {"DuiHuanHorse", {
        {1, "name", WireKind::Text, false, false, false, false},
        {2, "count", WireKind::Int32, false, false, false, false}}},
    {"DuiHuanGift", {
        {1, "id", WireKind::Int32, false, false, false, false},
        {2, "itemWord", WireKind::Text, false, false, false, false},
        {3, "status", WireKind::Bool, false, false, false, false},
        {4, "rewardItemList", WireKind::Message, true, false, false, false}}},
    {"LeftData", {
        {1, "leftsingledata", WireKind::Message, true, false, false, false}}},
    {"RightData", {
        {1, "firstactivitylist", WireKind::Message, true, false, false, false},
        {2, "secondactivitylist", WireKind::Message, true, false, false, false},
        {3, "thirdactivitylist", WireKind::Message, true, false, false, false},
        {4, "fourthactivitylist", WireKind::Message, true, false, false, false},
        {5, "horses", WireKind::Message, true, false, false, false},
        {6, "horsesFood", WireKind::Message, true, false, false, false},
        {7, "fifthSingleActivity", WireKind::Message, true, false, false, false},
        {8, "sixthActivity", WireKind::Message, true, false, false, false}}},
    {"CaoChuanJieJianDonateReward", {
        {1, "donateItem", WireKind::Text, false, false, false, false},
        {2, "rewardItems", WireKind::Message, true, false, false, false},
        {3, "donateScore", WireKind::Int32, false, false, false, false}}},
    {"CaoChuanJieJianRewardItem", {
        {1, "id", WireKind::Int32, false, false, false, false},
        {2, "status", WireKind::Int32, false, false, false, false},
        {3, "needCount", WireKind::Int32, false, false, false, false},
        {4, "rewardItems", WireKind::Message, true, false, false, false}}},
    {"ZevVIPLevelGiftItem", {
        {1, "vipLevel", WireKind::Int32, false, false, false, false},
        {2, "status", WireKind::Int32, false, false, false, false},
        {3, "rewardItems", WireKind::Message, true, false, false, false},
        {4, "oriPrice", WireKind::Int32, false, false, false, false},
        {5, "nowPrice", WireKind::Int32, false, false, false, false}}},
    {"TotalSignReward", {
        {1, "currentDay", WireKind::Int32, false, false, false, false},
        {2, "needDay", WireKind::Int32, false, false, false, false},
        {3, "status", WireKind::Int32, false, false, false, false},
        {4, "rewarItemList", WireKind::Message, true, false, false, false}}},
};
// clang-format on

TEST(NeighbourRecordsTest, FieldTablesMatchTheCatalogue)
{
    // Each row spells out tag, name and kind because none of them follows from the others. For
    // ZevWelfareItem, tag 4 is items, a list of messages, and tag 5 is id, the same pairs its
    // Info() table gives. A kind cannot be read off a name either: status is Int32 in
    // ZevWelfareItem but Bool in DuiHuanGift.
    testing::CheckFieldTables(NeighbourRecordsCatalogue);
}

// A round trip uses the same codec for both directions, so an encoding mistake made alike in
// writing and reading would cancel out here. The protobuf test below closes that gap by bringing
// in a second implementation.
TEST(NeighbourRecordsTest, EveryClassRoundTripsThroughTheCodec)
{
    // The table covers Int32, Int64, Float, Bool, Text and Message members. Its Message rows are
    // all lists and no other kind is, so neither lists of numbers nor single nested records are
    // exercised through these rows. The optional, absent and constructor-made flags are false
    // throughout.
    testing::CheckRoundTrips(NeighbourRecordsCatalogue);
}

// In the protobuf encoding a field key is the tag times 8 plus a wire type. FightSoulItem.level,
// an integer with tag 4, gets key 32; addVal, a 32-bit float with tag 6, gets 53;
// ZevWelfareItem.items, length-delimited with tag 4, gets 34. Changing a tag or a kind therefore
// changes the bytes, while a member's name never reaches them.
TEST(NeighbourRecordsTest, ProtobufReadsAndRewritesEveryClassIdentically)
{
    // Identical bytes are a stricter demand than equal values, because a protobuf reader accepts
    // fields in any order. Both sides must also agree on the order of fields and on whether
    // default values are written. The tags of each class in the table run upwards from 1 without
    // gaps.
    testing::CheckAgainstProtobuf(NeighbourRecordsCatalogue);
}

} // namespace
} // namespace zev
