/*
 * Pins the wire form of the battle messages in two ways: a table of expected members feeds three
 * helper checks, and hand-written byte sequences cover details that the table cannot express. The
 * table gives each listed class its members in tag order, their kind, and the state in which the
 * constructor leaves them. The later tests build a message or raw bytes, pass them through
 * Serialize or Parse and inspect the result, except for one that looks at a text form. No test
 * changes shared state, so they can run in any order. A member that is added, or whose initialiser
 * changes from an absent list to an empty one, needs its row changed too.
 */
#include "protocol/codec.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/catalogue_testing.h"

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
const ExpectedMessage BattleCatalogue[] = {
    {"LevelInfo", {
        {1, "map", WireKind::Message, false, false, false, true},
        {2, "playerWarrior", WireKind::Message, true, false, false, false},
        {3, "enemyWarrior", WireKind::Message, true, false, false, false},
        {4, "playerFlockData", WireKind::Message, true, false, false, false},
        {5, "enemyFlockData", WireKind::Message, true, false, false, false},
        {6, "randomSeed", WireKind::Int32, false, false, false, false},
        {7, "mode", WireKind::Int32, false, false, false, false},
        {8, "specId", WireKind::Int32, false, false, false, false},
        {9, "playerWiseSkill", WireKind::Message, false, false, false, true},
        {10, "enemyWiseSkill", WireKind::Message, false, false, false, true},
        {11, "bgyyIds", WireKind::Message, true, false, false, false},
        {12, "oppBgyyIds", WireKind::Message, true, false, false, false}}},
    {"RandomAttribute", {
        {1, "id", WireKind::Int32, false, false, false, false},
        {2, "attribute", WireKind::Float, false, false, false, false}}},
    {"ZevStartPVEPB", {
        {1, "daguanID", WireKind::Int32, false, false, false, false},
        {2, "xiaoguanID", WireKind::Int32, false, false, false, false},
        {3, "wuJiangs", WireKind::Text, true, false, false, false},
        {4, "wiseSkillIds", WireKind::Text, true, false, false, false},
        {5, "bossID", WireKind::Text, false, false, false, false}}},
    {"ZevStartPVPReq", {
        {1, "oppId", WireKind::Text, false, false, false, false},
        {2, "oppName", WireKind::Text, false, false, false, false},
        {3, "wuJiangs", WireKind::Text, true, false, false, false},
        {4, "wiseskillIds", WireKind::Text, true, false, false, false},
        {5, "bossID", WireKind::Text, false, false, false, false}}},
    {"ZevStartHengSaoReq", {
        {1, "daGuanId", WireKind::Int32, false, false, false, false},
        {2, "xiaoGuanId", WireKind::Int32, false, false, false, false},
        {3, "wuJiangs", WireKind::Text, true, false, false, false},
        {4, "wiseSkillIds", WireKind::Text, true, false, false, false},
        {5, "bossID", WireKind::Text, false, false, false, false}}},
    {"ZevStartQunXiongReq", {
        {1, "daGuanId", WireKind::Int32, false, false, false, false},
        {2, "xiaoGuanId", WireKind::Int32, false, false, false, false},
        {3, "wuJiangs", WireKind::Text, true, false, false, false},
        {4, "wiseSkillIds", WireKind::Text, true, false, false, false},
        {5, "bossID", WireKind::Text, false, false, false, false}}},
    {"ZevStartLieZhuanReq", {
        {1, "wuJiangName", WireKind::Text, false, false, false, false},
        {2, "xiaoguanId", WireKind::Int32, false, false, false, false},
        {3, "wuJiangs", WireKind::Text, true, false, false, false},
        {4, "wiseskillIds", WireKind::Text, true, false, false, false},
        {5, "bossID", WireKind::Text, false, false, false, false}}},
    {"StartActivityPveReq", {
        {1, "wuJiangName", WireKind::Text, false, false, false, false},
        {2, "xiaoguanId", WireKind::Int32, false, false, false, false},
        {3, "wuJiangs", WireKind::Text, true, false, false, false},
        {4, "wiseskillIds", WireKind::Text, true, false, false, false},
        {5, "bossID", WireKind::Text, false, false, false, false}}},
    {"ZevStartLimitBossReq", {
        {1, "wuJiangs", WireKind::Text, true, false, false, false},
        {2, "wiseskillIds", WireKind::Text, true, false, false, false}}},
    {"ZevStartMoWangReq", {
        {1, "wuJiangs", WireKind::Text, true, false, false, false},
        {2, "wiseSkillIds", WireKind::Text, true, false, false, false},
        {3, "bossID", WireKind::Text, false, false, false, false}}},
    {"ZevStartLegionBossReq", {
        {1, "legionId", WireKind::Int32, false, false, false, false},
        {2, "bossId", WireKind::Text, false, false, false, false},
        {3, "level", WireKind::Int32, false, false, false, false},
        {4, "wuJiangs", WireKind::Text, true, false, false, false},
        {5, "wiseskillIds", WireKind::Text, true, false, false, false},
        {6, "bossID", WireKind::Text, false, false, false, false}}},
    {"ZevStartGlobalPVEPB", {
        {1, "levelID", WireKind::Int32, false, false, false, false},
        {2, "activityID", WireKind::Int32, false, false, false, false},
        {3, "wuJiangs", WireKind::Text, true, false, false, false},
        {4, "wiseSkillIds", WireKind::Text, true, false, false, false},
        {5, "bossID", WireKind::Text, false, false, false, false}}},
    {"StartXianRenReq", {
        {1, "levelId", WireKind::Int32, false, false, false, false},
        {2, "wuJiangs", WireKind::Text, true, false, false, false},
        {3, "wiseSkillIds", WireKind::Text, true, false, false, false},
        {4, "bossID", WireKind::Text, false, false, false, false}}},
    {"ZevTongTianBattleReq", {
        {1, "wuJiangs", WireKind::Text, true, false, false, false},
        {2, "wiseSkillIds", WireKind::Text, true, false, false, false},
        {3, "bossID", WireKind::Text, false, false, false, false}}},
    {"ZevAlwaysAttackBattleReq", {
        {1, "wuJiangs", WireKind::Text, true, false, false, false},
        {2, "wiseSkillIds", WireKind::Text, true, false, false, false},
        {3, "bossID", WireKind::Text, false, false, false, false}}},
    {"ZevBaZhenTuBattleReq", {
        {1, "wuJiangs", WireKind::Text, true, false, false, false},
        {2, "wiseSkillIds", WireKind::Text, true, false, false, false}}},
    {"ZveBaZhenTuFightReq", {
        {1, "curLayer", WireKind::Int32, false, false, false, false},
        {2, "guanQiaId", WireKind::Int32, false, false, false, false},
        {3, "wuJiangs", WireKind::Text, true, false, true, false},
        {4, "wiseSkillIds", WireKind::Text, true, false, true, false},
        {5, "bossID", WireKind::Text, false, false, false, false}}},
    {"ZevGuoGuanBattleReq", {
        {1, "playerId", WireKind::Text, false, false, false, false},
        {2, "wuJiangs", WireKind::Text, true, false, false, false},
        {3, "wiseSkillIds", WireKind::Text, true, false, false, false},
        {4, "current", WireKind::Int32, false, false, false, false},
        {5, "bossID", WireKind::Text, false, false, false, false}}},
    {"ZevMeleeStartBattleReq", {
        {1, "wuJiangs", WireKind::Text, true, false, false, false},
        {2, "wiseSkillIds", WireKind::Text, true, false, false, false},
        {3, "bossID", WireKind::Text, false, false, false, false}}},
    {"ZevHuBaoBattleReq", {
        {1, "playerId", WireKind::Text, false, false, false, false},
        {2, "wuJiangs", WireKind::Text, true, false, false, false},
        {3, "wiseSkillIds", WireKind::Text, true, false, false, false}}},
    {"TiaozhanGuajiData", {
        {1, "playerId", WireKind::Text, false, false, false, false}}},
    {"TiaozhanShouchengData", {
        {1, "playerId", WireKind::Text, false, false, false, false}}},
    {"PVPReq", {
        {1, "wujiangs", WireKind::Text, true, false, true, false},
        {2, "oppwujiangs", WireKind::Text, true, false, true, false},
        {3, "wiseskillids", WireKind::Text, true, false, true, false},
        {4, "oppwiseskillids", WireKind::Text, true, false, true, false}}},
    {"PVEReq", {
        {1, "wujiangs", WireKind::Text, true, false, true, false},
        {2, "oppwujiangs", WireKind::Text, true, false, true, false},
        {3, "wiseskillids", WireKind::Text, true, false, true, false},
        {4, "pveInfo", WireKind::Message, false, false, false, false}}},
    {"ZevBattleResp", {
        {1, "myFormationId", WireKind::Int32, false, false, false, false},
        {2, "oppFormationId", WireKind::Int32, false, false, false, false},
        {3, "status", WireKind::Int32, false, false, false, false},
        {4, "levelInfo", WireKind::Message, false, false, false, false},
        {5, "msg", WireKind::Text, false, false, false, false}}},
    {"KillWuJiangItem", {
        {1, "wuJiang", WireKind::Text, false, false, false, false},
        {2, "killCount", WireKind::Int32, false, false, false, false}}},
    {"BattleDropItem", {
        {1, "name", WireKind::Text, false, false, false, false},
        {2, "count", WireKind::Int32, false, false, false, false}}},
    {"ZevBattleEndResp", {
        {1, "playerExpAdd", WireKind::Int32, false, false, false, false},
        {2, "moneyAdd", WireKind::Int32, false, false, false, false},
        {3, "playerOldLevel", WireKind::Int32, false, false, false, false},
        {4, "playerNewLevel", WireKind::Int32, false, false, false, false},
        {5, "oldPlayerExpRate", WireKind::Float, false, false, false, false},
        {6, "newPlayerExpRate", WireKind::Float, false, false, false, false},
        {7, "isWin", WireKind::Bool, false, false, false, false},
        {8, "wuJiangs", WireKind::Message, true, false, false, false},
        {9, "items", WireKind::Message, true, false, false, false},
        {10, "count", WireKind::Int32, false, false, false, false},
        {11, "needPower", WireKind::Int32, false, false, false, false},
        {12, "leaveCount", WireKind::Int32, false, false, false, false},
        {13, "star", WireKind::Int32, false, false, false, false}}},
    {"ZevBattleEndWuJiang", {
        {1, "name", WireKind::Text, false, false, false, false},
        {2, "oldLevel", WireKind::Int32, false, false, false, false},
        {3, "newLevel", WireKind::Int32, false, false, false, false},
        {4, "expAdd", WireKind::Int32, false, false, false, false},
        {5, "oldExpRate", WireKind::Float, false, false, false, false},
        {6, "newExpRate", WireKind::Float, false, false, false, false},
        {7, "star", WireKind::Int32, false, false, false, false},
        {8, "breakLevel", WireKind::Int32, false, false, false, false},
        {9, "killNum", WireKind::Int32, false, false, false, false},
        {10, "addNum", WireKind::Int32, false, false, false, false},
        {11, "killLevel", WireKind::Int32, false, false, false, false},
        {12, "isAwake", WireKind::Bool, false, false, false, false}}},
    {"ZevBattleEndRespExt", {
        {1, "resp", WireKind::Message, false, false, false, false},
        {2, "playerInfo", WireKind::Message, false, false, false, false},
        {3, "formation", WireKind::Message, false, false, false, false},
        {4, "wuJiangDetails", WireKind::Message, true, true, false, false},
        {5, "infos", WireKind::Message, true, true, false, false},
        {6, "packageItems", WireKind::Message, true, true, false, false}}},
    {"ZevBattleEndRespForLua", {
        {1, "resp", WireKind::Text, false, false, false, false},
        {2, "playerInfo", WireKind::Message, false, false, false, false},
        {3, "formation", WireKind::Message, false, false, false, false},
        {4, "wuJiangDetails", WireKind::Message, true, true, false, false},
        {5, "infos", WireKind::Message, true, true, false, false},
        {6, "packageItems", WireKind::Message, true, true, false, false},
        {7, "wuJiangs", WireKind::Message, true, false, true, false}}},
    {"ZevBattleEndPBForLua", {
        {1, "info", WireKind::Bytes, false, false, false, false},
        {2, "killItems", WireKind::Message, true, false, false, false},
        {3, "duration", WireKind::Int32, false, false, false, false}}},
    {"ZevGetBattleRewardResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "playerInfo", WireKind::Message, false, false, false, false},
        {3, "infos", WireKind::Message, true, false, false, false},
        {4, "packageItems", WireKind::Message, true, false, false, false},
        {5, "rewardStatus", WireKind::Int32, false, false, false, false}}},
    {"FightRateResp", {
        {1, "fightRate", WireKind::Float, false, false, false, false}}},
    {"ZevHurtRecord", {
        {1, "myHurts", WireKind::Message, true, false, false, false},
        {2, "enemyHurts", WireKind::Message, true, false, false, false}}},
    {"ZevHurtRecordItem", {
        {1, "wuJiangName", WireKind::Text, false, false, false, false},
        {2, "hurt", WireKind::Int64, false, false, false, false},
        {3, "breakLevel", WireKind::Int32, false, false, false, false},
        {4, "star", WireKind::Int32, false, false, false, false},
        {5, "level", WireKind::Int32, false, false, false, false},
        {6, "skillTotalDams", WireKind::Int64, true, false, true, false},
        {7, "normalDam", WireKind::Int64, false, false, false, false},
        {8, "totalTreatmen", WireKind::Int64, false, false, false, false}}},
    {"ZevValidationPB", {
        {1, "battledID", WireKind::Text, false, false, false, false},
        {2, "passID", WireKind::Text, false, false, false, false},
        {3, "difficulty", WireKind::Text, false, false, false, false},
        {4, "bytes", WireKind::Bytes, false, false, false, false}}},
    {"ZevLegionWarBattleWuJiang", {
        {1, "name", WireKind::Text, false, false, false, false},
        {2, "bloodLoss", WireKind::Int32, false, false, false, false},
        {3, "isDead", WireKind::Bool, false, false, false, false},
        {4, "anger", WireKind::Float, false, false, false, false}}},
    {"CountryWarPersonEventEndReq", {
        {1, "isWin", WireKind::Bool, false, false, false, false},
        {2, "formationName", WireKind::Text, false, false, false, false}}},
    {"ZevEquipHorseReq", {
        {1, "wuJiang", WireKind::Text, false, false, false, false},
        {2, "horseId", WireKind::Int32, false, false, false, false}}},
    {"ZevUnloadHorseReq", {
        {1, "wuJiang", WireKind::Text, false, false, false, false}}},
    {"ZevEquipFightSoulReq", {
        {1, "wuJiang", WireKind::Text, false, false, false, false},
        {2, "pos", WireKind::Int32, false, false, false, false},
        {3, "soulId", WireKind::Int32, false, false, false, false}}},
    {"ZevEquipFightSoulOneReq", {
        {1, "wuJiang", WireKind::Text, false, false, false, false}}},
    {"ZevUnloadFightSoulReq", {
        {1, "wuJiang", WireKind::Text, false, false, false, false},
        {2, "pos", WireKind::Int32, false, false, false, false}}},
    {"ZevUnloadFightSoulOneReq", {
        {1, "wuJiang", WireKind::Text, false, false, false, false}}},
    {"WuJiangcoefficient", {
        {1, "lifeCoeff", WireKind::Float, false, false, false, false},
        {2, "hurtCoeff", WireKind::Float, false, false, false, false},
        {3, "defenseCoeff", WireKind::Float, false, false, false, false},
        {4, "wuJiangStar", WireKind::Int32, false, false, false, false},
        {5, "antiWei", WireKind::Int32, false, false, false, false},
        {6, "antiShu", WireKind::Int32, false, false, false, false},
        {7, "antiWu", WireKind::Int32, false, false, false, false},
        {8, "antiQun", WireKind::Int32, false, false, false, false},
        {9, "desWei", WireKind::Int32, false, false, false, false},
        {10, "desShu", WireKind::Int32, false, false, false, false},
        {11, "desWu", WireKind::Int32, false, false, false, false},
        {12, "desQun", WireKind::Int32, false, false, false, false},
        {13, "antiCritRate", WireKind::Int32, false, false, false, false},
        {14, "skillLevel", WireKind::Int32, false, false, false, false}}},
};
// clang-format on

TEST(BattleMessagesTest, FieldTablesMatchTheCatalogue)
{
    // Rows follow the tags, which need not match the order of declaration. ZevStartPVEPB inherits
    // wuJiangs, wiseSkillIds and bossID, yet they carry tags 3 to 5 behind its own two ids, and
    // ZevGuoGuanBattleReq has its own current at tag 4 between the inherited wiseSkillIds (3) and
    // bossID (5). One base struct therefore has different tags in different requests, so a tag
    // belongs to the final class and not to FormationPick.
    testing::CheckFieldTables(BattleCatalogue);
}

// Here the writer and the reader are tested against each other, so a mistake they share, such as
// the same wrong tag on both sides, would still come back equal. That is why the comparison with
// the expected table is needed beside it.
TEST(BattleMessagesTest, EveryClassRoundTripsThroughTheCodec)
{
    testing::CheckRoundTrips(BattleCatalogue);
}

// An identical rewrite asks for more than equal values: a Protobuf reader accepts fields in any
// order, whereas equal bytes also fix the order of the fields and whether zero numbers are
// present.
TEST(BattleMessagesTest, ProtobufReadsAndRewritesEveryClassIdentically)
{
    testing::CheckAgainstProtobuf(BattleCatalogue);
}

// The map and the two wise skills exist from construction, so they are written even though nothing
// was set, and the three numbers are written although they are zero. Empty lists leave no bytes at
// all, which is why no key for tags 2 to 5, 11 or 12 appears in the expected sequence.
TEST(BattleMessagesTest, NewLevelInfoWritesItsThreeRecordsAndZeroNumbersOnly)
{
    LevelInfo level;
    // The list gets one entry because a null or empty list would leave no bytes anyway; only with
    // content can the comparison at the end show that this member stays off the wire.
    level.oriSkill = List<Ref<SkillData>>{MakeRef<SkillData>()}; // client-side: never written
    // A key byte is the tag times 8 plus the wire type. 0x0A is tag 1 with type 2
    // (length-delimited), and its length 9 covers two varint fields of 2 bytes each and one 4-byte
    // float with its key, 2 + 2 + 5. 0x30, 0x38 and 0x40 are tags 6, 7 and 8 as varints.
    std::vector<uint8_t> want = {0x0A, 0x09, 0x10, 0x00, 0x18, 0x00,
                                 0x25, 0x00, 0x00, 0x00, 0x00,        // map: roadWidth, roadLength, originYOffset
                                 0x30, 0x00, 0x38, 0x00, 0x40, 0x00}; // randomSeed, mode, specId
    // playerWiseSkill and enemyWiseSkill, each holding the attribute record its constructor makes.
    const std::vector<uint8_t> wise = Serialize(WiseSkillInfo());
    // LevelInfo creates its wise skills with MakeRef, while the expected bytes come from a plain
    // temporary. Both must serialise alike, or the bytes inserted below would not describe the
    // members of the level.
    ASSERT_EQ(wise, Serialize(*MakeRef<WiseSkillInfo>()));
    // The length is encoded by hand below in at most two varint bytes. Two bytes carry 14 bits, so
    // 16383 is the largest size they can hold; a larger record stops the test here instead of
    // producing a wrong expectation.
    ASSERT_LT(wise.size(), 16384u);
    // These are the keys of playerWiseSkill and enemyWiseSkill: 9 * 8 + 2 = 0x4A and 10 * 8 + 2 =
    // 0x52. Both records are untouched, so the same bytes serve for each, and the keys must stay
    // in this order because the fields are written by rising tag.
    for (const uint8_t key : {uint8_t{0x4A}, uint8_t{0x52}})
    {
        want.push_back(key);
        // A varint puts the low 7 bits first and sets the top bit when another byte follows. A
        // size of 300 would give 0x80 | 44 = 0xAC here and 300 >> 7 = 2 in the next push; a size
        // of 100 skips this step and is pushed as the single byte 100.
        if (wise.size() >= 128)
            want.push_back(static_cast<uint8_t>(0x80 | (wise.size() & 0x7F)));
        want.push_back(static_cast<uint8_t>(wise.size() >= 128 ? wise.size() >> 7 : wise.size()));
        want.insert(want.end(), wise.begin(), wise.end());
    }
    // The whole buffer is compared, so an extra field, a dropped zero or a changed order fails the
    // test, as does a new default in the map record. A change to the defaults of WiseSkillInfo
    // alone does not, since its bytes are taken from the codec itself.
    EXPECT_EQ(Serialize(level), want);
}

// Input that lacks a field leaves the member as the constructor made it, so code that walks the
// bonus lists after a read gets an empty list and not a null one.
TEST(BattleMessagesTest, LevelInfoReadWithoutBonusesKeepsEmptyBonusLists)
{
    // 0x30 is tag 6 as a varint, so the input sets randomSeed to 5 and nothing else.
    auto level = Parse<LevelInfo>(std::vector<uint8_t>{0x30, 0x05});
    // The fatal form is needed because the lines below dereference the result; after a failed
    // parse they would have nothing to read.
    ASSERT_TRUE(level);
    EXPECT_EQ((*level)->randomSeed, 5);
    EXPECT_FALSE((*level)->bgyyIds.IsNull());
    EXPECT_EQ((*level)->bgyyIds.Count(), 0u);
    // oriSkill has no initialiser that creates a list and no tag that could fill it, so it is null
    // after any read until client code assigns it.
    EXPECT_TRUE((*level)->oriSkill.IsNull());
}

// These requests declare their lists without List::New(), the opposite of the bonus lists above.
// Null here means that no entry arrived, so a reader has to test IsNull() before it relies on the
// list.
TEST(BattleMessagesTest, StartRequestsReadWithoutGeneralsKeepAbsentLists)
{
    // The bytes set curLayer (tag 1) to 2 and guanQiaId (tag 2) to 7. Checking the 7 below shows
    // that the fields really were read, so the null lists are not just the sign of a message left
    // untouched.
    auto gate = Parse<ZveBaZhenTuFightReq>(std::vector<uint8_t>{0x08, 0x02, 0x10, 0x07});
    ASSERT_TRUE(gate);
    EXPECT_TRUE((*gate)->wuJiangs.IsNull());
    EXPECT_TRUE((*gate)->wiseSkillIds.IsNull());
    EXPECT_EQ((*gate)->guanQiaId, 7);

    // Zero bytes are a valid message in which no field is present, so the parse succeeds and
    // leaves the lists null.
    auto pvp = Parse<PVPReq>(std::vector<uint8_t>{});
    ASSERT_TRUE(pvp);
    EXPECT_TRUE((*pvp)->wujiangs.IsNull());
    EXPECT_TRUE((*pvp)->oppwiseskillids.IsNull());

    // The first entry creates the list; an empty text keeps its place.
    auto one = Parse<PVPReq>(std::vector<uint8_t>{0x12, 0x00});
    // The input 0x12 0x00 is tag 2, oppwujiangs, with a text of length 0. One occurrence of the
    // key means one entry, whatever its length, so the count is 1 and the entry equals the empty
    // text. The neighbouring list at tag 1 stays null, because each list is created only by its
    // own first entry.
    ASSERT_TRUE(one);
    EXPECT_TRUE((*one)->wujiangs.IsNull());
    ASSERT_EQ((*one)->oppwujiangs.Count(), 1u);
    EXPECT_EQ((*one)->oppwujiangs[0], "");
}

// The text form puts isDead before bloodLoss, although the struct and the wire have them the other
// way round, and it leaves anger out. The flag appears as True or False with a capital letter.
TEST(BattleMessagesTest, LegionWarGeneralHasItsTextForm)
{
    ZevLegionWarBattleWuJiang w;
    w.name = "a";
    w.isDead = true;
    w.bloodLoss = 120;
    EXPECT_EQ(w.ToString(), "a--True--120");
    w.isDead = false;
    w.bloodLoss = -3;
    // The three dashes are the two of the separator followed by the minus sign of -3, so splitting
    // this text at each "--" needs care when the number is negative.
    EXPECT_EQ(w.ToString(), "a--False---3");
}

// Damage and treatment totals need the full 64 bits in the member, the writer and the reader; a
// 32-bit step in any of them would change the values chosen here.
TEST(BattleMessagesTest, HurtAbove2To31TravelsAsA64BitVarint)
{
    ZevHurtRecordItem item;
    // 2^33 + 5 is 8589934597, and its low 32 bits are just 5, so a narrowed value would come back
    // as 5 and fail the comparison.
    item.hurt = (int64_t{1} << 33) + 5;
    // The low 32 bits of -(2^40) are all zero, so narrowing would turn it into 0. The negative
    // sign also checks that the high bits survive the trip.
    item.totalTreatmen = -(int64_t{1} << 40);
    auto back = Parse<ZevHurtRecordItem>(Serialize(item));
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)->hurt, item.hurt);
    EXPECT_EQ((*back)->totalTreatmen, item.totalTreatmen);
    // The list was null when the item was written, so it left no bytes and is null again after the
    // read; a round trip does not turn an absent list into an empty one.
    EXPECT_TRUE((*back)->skillTotalDams.IsNull());
}

// A byte array and an embedded message share wire type 2, a key followed by a length and the
// content. A record serialised beforehand can therefore be stored in info as raw bytes, and a
// receiver that declares tag 1 as a message reads it as one.
TEST(BattleMessagesTest, BattleEndForScriptsCarriesTheResultRecordAsAnEmbeddedMessage)
{
    ZevBattleEndPBForLua end;
    // The two bytes form a small complete message of their own, a varint 1 under tag 1. They must
    // reach the output unchanged.
    end.info = ByteArray(std::vector<uint8_t>{0x08, 0x01});
    const auto bytes = Serialize(end);
    // This guards the iterator arithmetic in the next line: begin() + 4 is valid only if at least
    // four bytes exist, so the test has to stop here on a shorter result.
    ASSERT_GE(bytes.size(), 4u);
    // 0x0A is the key of info and 0x02 its length, followed by the content as given. Only this
    // prefix is compared, so the bytes that the other members add after it do not matter to the
    // test.
    EXPECT_EQ((std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4)), (std::vector<uint8_t>{0x0A, 0x02, 0x08, 0x01}));
}

} // namespace
} // namespace zev
