/*
 * Checks that the conquest messages keep their tags, survive the codec and share lists when
 * copied. One constant catalogue of expected members goes whole to three helper checks, which set
 * it against the classes' field tables, a codec round trip and Protobuf. The tests after those
 * build single messages by hand and look at raw bytes or at copies, for things a table row can't
 * show: tag gaps, absent lists, two-byte keys and shared references. The catalogue is read-only
 * and the tests share no other state, so their order doesn't matter.
 */
#include "protocol/codec.h"
#include "protocol/messages/catalogue_testing.h"
#include "protocol/messages/nation_war_conquest.h"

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
const ExpectedMessage NationWarConquestCatalogue[] = {
    {"ZevZlzyFightLimit", {
        {1, "totalFightCount", WireKind::Int32, false, false, false, false},
        {2, "leaveFightCount", WireKind::Int32, false, false, false, false},
        {3, "isCanBuy", WireKind::Bool, false, false, false, false},
        {4, "costGold", WireKind::Int32, false, false, false, false}}},
    {"ZevZlzyAttribute", {
        {4, "teamPhyAtk", WireKind::Int32, false, false, false, false},
        {5, "teamMogAtk", WireKind::Int32, false, false, false, false},
        {6, "teamHp", WireKind::Int32, false, false, false, false},
        {7, "teamHit", WireKind::Int32, false, false, false, false},
        {8, "teamDodge", WireKind::Int32, false, false, false, false},
        {9, "teamCrit", WireKind::Int32, false, false, false, false},
        {10, "teamPhyAtkPercent", WireKind::Int32, false, false, false, false},
        {11, "teamMogAtkPercent", WireKind::Int32, false, false, false, false},
        {12, "teamHpPercent", WireKind::Int32, false, false, false, false},
        {13, "atkShu", WireKind::Int32, false, false, false, false},
        {14, "defShu", WireKind::Int32, false, false, false, false},
        {15, "atkWei", WireKind::Int32, false, false, false, false},
        {16, "defWei", WireKind::Int32, false, false, false, false},
        {17, "atkWu", WireKind::Int32, false, false, false, false},
        {18, "defWu", WireKind::Int32, false, false, false, false},
        {19, "atkQun", WireKind::Int32, false, false, false, false},
        {20, "defQun", WireKind::Int32, false, false, false, false},
        {21, "defBao", WireKind::Int32, false, false, false, false}}},
    {"ZevWujiangTeamInfo", {
        {1, "citySid", WireKind::Int32, false, false, false, false},
        {2, "countryId", WireKind::Int32, false, false, false, false},
        {3, "wuJiangTeamAttribute", WireKind::Message, false, false, false, false},
        {4, "currentJiangLing", WireKind::Int32, false, false, false, false},
        {5, "neddJiangLing", WireKind::Int32, false, false, false, false},
        {6, "nextWuJiangTeamAttribute", WireKind::Message, false, false, false, false}}},
    {"ZevState", {
        {1, "id", WireKind::Int32, false, false, false, false},
        {2, "name", WireKind::Text, false, false, false, false},
        {3, "begin", WireKind::Bool, false, false, false, false},
        {4, "headLevelSid", WireKind::Int32, false, false, false, false},
        {5, "nextSid", WireKind::Int32, false, false, false, false},
        {6, "banCountry", WireKind::Int32, false, false, false, false},
        {7, "vipLevel", WireKind::Int32, false, false, false, false}}},
    {"ZevCity", {
        {1, "id", WireKind::Int32, false, false, false, false},
        {2, "name", WireKind::Text, false, false, false, false},
        {3, "begin", WireKind::Bool, false, false, false, false},
        {4, "stateSid", WireKind::Int32, false, false, false, false},
        {5, "nextSid", WireKind::Int32, false, false, false, false}}},
    {"ZevConquerConfigInfo", {
        {1, "states", WireKind::Message, true, false, false, false},
        {2, "cities", WireKind::Message, true, false, false, false}}},
    {"ZevBarrierDso", {
        {1, "barrierSid", WireKind::Int32, false, false, false, false},
        {2, "isPass", WireKind::Bool, false, false, false, false},
        {3, "lastGetAwardTime", WireKind::Int32, false, false, false, false}}},
    {"ZevCityDso", {
        {1, "citySid", WireKind::Int32, false, false, false, false},
        {2, "isPass", WireKind::Bool, false, false, false, false},
        {3, "show", WireKind::Bool, false, false, false, false},
        {4, "wuJiangName", WireKind::Text, false, false, false, false},
        {5, "titleLevel", WireKind::Int32, false, false, false, false},
        {6, "barrierDso", WireKind::Message, true, false, false, false},
        {7, "difficultyCityAwards", WireKind::Int32, true, false, false, false}}},
    {"ZevStateDso", {
        {1, "stateSid", WireKind::Int32, false, false, false, false},
        {2, "currentLevel", WireKind::Int32, false, false, false, false},
        {3, "currentBoom", WireKind::Int32, false, false, false, false},
        {4, "currentAward", WireKind::Int32, false, false, false, false},
        {5, "isPass", WireKind::Bool, false, false, false, false},
        {6, "show", WireKind::Bool, false, false, false, false},
        {7, "cityInfos", WireKind::Message, true, false, false, false},
        {10, "stateArrtributeSid", WireKind::Int32, false, false, false, false},
        {11, "addBoomSpeed", WireKind::Int32, false, false, false, false},
        {12, "difficultyStateAwards", WireKind::Int32, true, false, false, false},
        {13, "difficulty", WireKind::Int32, false, false, false, false}}},
    {"ZevStateUp", {
        {1, "id", WireKind::Int32, false, false, false, false},
        {2, "name", WireKind::Text, false, false, false, false},
        {3, "needBoom", WireKind::Int32, false, false, false, false},
        {4, "outResource", WireKind::Int32, false, false, false, false},
        {5, "awardMax", WireKind::Int32, false, false, false, false}}},
    {"ZevStateAttribute", {
        {1, "id", WireKind::Int32, false, false, false, false},
        {2, "name", WireKind::Text, false, false, false, false},
        {3, "stateSid", WireKind::Int32, false, false, false, false},
        {4, "titleSid", WireKind::Int32, false, false, false, false},
        {5, "atkShu", WireKind::Int32, false, false, false, false},
        {6, "defShu", WireKind::Int32, false, false, false, false},
        {7, "atkWei", WireKind::Int32, false, false, false, false},
        {8, "defWei", WireKind::Int32, false, false, false, false},
        {9, "atkWu", WireKind::Int32, false, false, false, false},
        {10, "defWu", WireKind::Int32, false, false, false, false},
        {11, "atkQun", WireKind::Int32, false, false, false, false},
        {12, "defQun", WireKind::Int32, false, false, false, false},
        {13, "defBao", WireKind::Int32, false, false, false, false}}},
    {"ZevStateFull", {
        {1, "stateDeo", WireKind::Message, false, false, false, false},
        {2, "stateUp", WireKind::Message, false, false, false, false},
        {3, "stateAttribute", WireKind::Message, true, false, true, false}}},
    {"ZevConquerSummaryInfo", {
        {1, "states", WireKind::Message, true, false, false, false},
        {2, "capacity", WireKind::Int64, false, false, false, false},
        {3, "fightLimit", WireKind::Message, false, false, false, false},
        {4, "time", WireKind::Int64, false, false, false, false}}},
    {"ZevReqZlzyStateShow", {
        {1, "stateSid", WireKind::Int32, false, false, false, false},
        {2, "citySid", WireKind::Int32, false, false, false, false}}},
    {"ZevRespZlzyStateShow", {
        {1, "success", WireKind::Bool, false, false, false, false}}},
    {"ZevReqStateUpLevel", {
        {1, "stateSid", WireKind::Int32, false, false, false, false}}},
    {"ZevRespStateUpLevel", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "stateFull", WireKind::Message, false, false, false, false}}},
    {"ZevBarrierInfoReq", {
        {1, "StateID", WireKind::Int32, false, false, false, false},
        {2, "cityID", WireKind::Int32, false, false, false, false},
        {3, "difficulty", WireKind::Int32, false, false, false, false}}},
    {"ZevBarrier", {
        {1, "id", WireKind::Int32, false, false, false, false},
        {2, "name", WireKind::Text, false, false, false, false},
        {3, "begin", WireKind::Bool, false, false, false, false},
        {4, "citySid", WireKind::Int32, false, false, false, false},
        {5, "difficulty", WireKind::Int32, false, false, false, false},
        {6, "nextSid", WireKind::Int32, false, false, false, false}}},
    {"ZevBarrierItem", {
        {1, "barrierSid", WireKind::Int32, false, false, false, false},
        {2, "power", WireKind::Int32, false, false, false, false},
        {3, "dropItems", WireKind::Text, true, false, false, false}}},
    {"ZevBarrierInfoResp", {
        {1, "barriersStatus", WireKind::Message, true, false, false, false},
        {2, "barriers", WireKind::Message, true, false, false, false},
        {3, "barrierItems", WireKind::Message, true, false, false, false},
        {4, "fightLimit", WireKind::Message, false, false, false, true}}},
    {"ZevreqConquerBattleBegin", {
        {1, "stateId", WireKind::Int32, false, false, false, false},
        {2, "citySid", WireKind::Int32, false, false, false, false},
        {3, "barrierSid", WireKind::Int32, false, false, false, false},
        {4, "wuJiangs", WireKind::Text, true, false, false, false},
        {5, "wiseSkillIds", WireKind::Text, true, false, false, false},
        {6, "bossID", WireKind::Text, false, false, false, false}}},
    {"ZevReqConquerBattleEnd", {
        {1, "stateId", WireKind::Int32, false, false, false, false},
        {2, "citySid", WireKind::Int32, false, false, false, false},
        {3, "barrierSid", WireKind::Int32, false, false, false, false},
        {4, "isWin", WireKind::Bool, false, false, false, false},
        {5, "actionPlayerCount", WireKind::Int32, false, false, false, false},
        {6, "killWuJiangs", WireKind::Message, true, false, true, false},
        {7, "duration", WireKind::Int32, false, false, false, false}}},
    {"ZevRespConquerBattleEnd", {
        {1, "validation", WireKind::Bool, false, false, false, false},
        {2, "powEnough", WireKind::Bool, false, false, false, false},
        {3, "stateStatus", WireKind::Message, false, false, false, false},
        {4, "battleEndResp", WireKind::Message, false, false, false, false}}},
    {"ZevReqStateGetAward", {
        {1, "stateSid", WireKind::Int32, false, false, false, false},
        {2, "isAll", WireKind::Bool, false, false, false, false}}},
    {"ZevRespStateGetAward", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "getAwardCount", WireKind::Int32, false, false, false, false}}},
    {"ZevReqStatePassAwardInfo", {
        {1, "stateSid", WireKind::Int32, false, false, false, false}}},
    {"ZevStateAward", {
        {1, "id", WireKind::Int32, false, false, false, false},
        {2, "name", WireKind::Text, false, false, false, false},
        {3, "stateSid", WireKind::Int32, false, false, false, false},
        {4, "difficlty", WireKind::Int32, false, false, false, false},
        {5, "awardId", WireKind::Text, true, false, false, false},
        {6, "num", WireKind::Int32, true, false, false, false}}},
    {"ZevCityAward", {
        {1, "id", WireKind::Int32, false, false, false, false},
        {2, "name", WireKind::Text, false, false, false, false},
        {3, "citySid", WireKind::Int32, false, false, false, false},
        {4, "difficlty", WireKind::Int32, false, false, false, false},
        {5, "awardId", WireKind::Text, true, false, false, false},
        {6, "num", WireKind::Int32, true, false, false, false}}},
    {"ZevDifficultyStateAward", {
        {1, "difficulty", WireKind::Int32, false, false, false, false},
        {2, "stateAwardCanGet", WireKind::Int32, false, false, false, false},
        {3, "stateAward", WireKind::Message, false, false, false, false},
        {4, "cityAwards", WireKind::Message, true, false, false, false},
        {5, "cityAwardsCanGet", WireKind::Int32, true, false, false, false}}},
    {"ZevRespStatePassAwardInfo", {
        {1, "difficultyStateAwards", WireKind::Message, true, false, false, false}}},
    {"ZevReqGetStatePassAward", {
        {1, "stateSid", WireKind::Int32, false, false, false, false},
        {2, "difficulty", WireKind::Int32, false, false, false, false},
        {3, "citySid", WireKind::Int32, false, false, false, false}}},
    {"ZevRespGetStatePassAward", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "difficultyStateAwards", WireKind::Message, true, false, false, false},
        {3, "itemsInfo", WireKind::Message, true, false, false, false},
        {4, "wujiangs", WireKind::Message, true, false, false, false},
        {5, "playerInfo", WireKind::Message, false, false, false, false}}},
    {"ZevConquerRank", {
        {1, "playerId", WireKind::Text, false, false, false, false},
        {2, "playerName", WireKind::Text, false, false, false, false},
        {3, "zoneId", WireKind::Text, false, false, false, false},
        {4, "zoneName", WireKind::Text, false, false, false, false},
        {5, "headTexture", WireKind::Text, false, false, false, false},
        {6, "capacity", WireKind::Int64, false, false, false, false},
        {7, "rank", WireKind::Int32, false, false, false, false},
        {8, "level", WireKind::Int32, false, false, false, false},
        {9, "breakLevel", WireKind::Int32, false, false, false, false}}},
    {"ZevRespZlzyRankInfo", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "capacity", WireKind::Int64, false, false, false, false},
        {3, "rank", WireKind::Int32, false, false, false, false},
        {4, "playerRankInfos", WireKind::Message, true, false, false, false}}},
    {"ZevWujiangTeamInfoResp", {
        {1, "WujiangTeamInfos", WireKind::Message, true, false, false, false}}},
    {"ZevReqWujiangUpTitle", {
        {1, "wujiangName", WireKind::Text, false, false, false, false}}},
    {"ZevRespWujiangUpTitle", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "wujiangTeamInfo", WireKind::Message, false, false, false, false},
        {3, "wujiangs", WireKind::Message, true, false, false, false},
        {4, "wujiangdetial", WireKind::Message, true, false, false, false}}},
    {"ZevReqAppointedManager", {
        {1, "stateSid", WireKind::Int32, false, false, false, false},
        {2, "citySid", WireKind::Int32, false, false, false, false},
        {3, "wujiangName", WireKind::Text, false, false, false, false}}},
    {"ZevRespAppointedManager", {
        {1, "result", WireKind::Bool, false, false, false, false},
        {2, "stateDso", WireKind::Message, false, false, false, false}}},
    {"ZevQuickAppointReq", {
        {1, "isAppoint", WireKind::Bool, false, false, false, false},
        {2, "stateId", WireKind::Int32, false, false, false, false}}},
    {"ZevGoldLookFor", {
        {1, "leaveCount", WireKind::Int32, false, false, false, false},
        {2, "totalCount", WireKind::Int32, false, false, false, false},
        {3, "needGold", WireKind::Int32, false, false, false, false}}},
    {"ZevSpendMat", {
        {1, "name", WireKind::Text, false, false, false, false},
        {2, "needCount", WireKind::Int32, false, false, false, false},
        {3, "hours", WireKind::Int32, false, false, false, false}}},
    {"ZevSilverLookFor", {
        {1, "lookForStatus", WireKind::Int32, false, false, false, false},
        {2, "needSiliver", WireKind::Int32, false, false, false, false},
        {3, "nextRecoverTime", WireKind::Int64, false, false, false, false},
        {4, "visitStateID", WireKind::Int32, false, false, false, false},
        {5, "nextVisitStateID", WireKind::Int32, false, false, false, false},
        {6, "horesSpend", WireKind::Message, true, false, false, false},
        {7, "playerInfo", WireKind::Message, false, false, false, false}}},
    {"ZevInitConquerLookFor", {
        {1, "goldLookFor", WireKind::Message, false, false, false, false},
        {2, "silverLookFor", WireKind::Message, false, false, false, false}}},
    {"ZevrespTianziLookFor", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "goldLookFor", WireKind::Message, false, false, false, false},
        {3, "rewards", WireKind::Message, true, false, false, false},
        {4, "infos", WireKind::Message, true, false, false, false},
        {5, "packageItems", WireKind::Message, true, false, false, false},
        {6, "playerInfo", WireKind::Message, false, false, false, false}}},
    {"ZevReqUpToSilverLookFor", {
        {1, "hour", WireKind::Int32, false, false, false, false},
        {2, "spendMat", WireKind::Message, false, false, false, false}}},
    {"ZevRespUpToSilverLookFor", {
        {1, "silverLookFor", WireKind::Message, false, false, false, false},
        {2, "gold", WireKind::Int32, false, false, false, false},
        {3, "item", WireKind::Message, false, false, false, false}}},
    {"ZevRespLingDiLookForReward", {
        {1, "status", WireKind::Int32, false, false, false, false},
        {2, "silverLookFor", WireKind::Message, false, false, false, false},
        {3, "rewards", WireKind::Message, true, false, false, false},
        {4, "infos", WireKind::Message, true, false, false, false},
        {5, "packageItems", WireKind::Message, true, false, false, false},
        {6, "playerInfo", WireKind::Message, false, false, false, false}}},
    {"ZevRandomEventItem", {
        {1, "posID", WireKind::Int32, false, false, false, false},
        {2, "type", WireKind::Int32, false, false, false, false},
        {3, "questionID", WireKind::Int32, false, false, false, false},
        {4, "rewards", WireKind::Message, true, false, false, false}}},
    {"ZevRespRandomEventItem", {
        {1, "nextTime", WireKind::Int64, false, false, false, false},
        {2, "randomEventList", WireKind::Message, true, false, false, false}}},
    {"ZevReqRandomEventQuestion", {
        {1, "posID", WireKind::Int32, false, false, false, false},
        {2, "type", WireKind::Int32, false, false, false, false},
        {3, "questionID", WireKind::Int32, false, false, false, false},
        {4, "answerID", WireKind::Int32, false, false, false, false}}},
    {"ZevRespRandomEventQuestion", {
        {1, "isCorrect", WireKind::Bool, false, false, false, false},
        {2, "randomEventItem", WireKind::Message, false, false, false, false},
        {3, "rewards", WireKind::Message, true, false, false, false},
        {4, "infos", WireKind::Message, true, false, false, false},
        {5, "packageItems", WireKind::Message, true, false, false, false},
        {6, "playerInfo", WireKind::Message, false, false, false, false}}},
    {"ZevReqRandomEventReward", {
        {1, "posID", WireKind::Int32, false, false, false, false},
        {2, "type", WireKind::Int32, false, false, false, false}}},
    {"ZevRespRandomEventReward", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "randomEventItem", WireKind::Message, false, false, false, false},
        {3, "rewards", WireKind::Message, true, false, false, false},
        {4, "infos", WireKind::Message, true, false, false, false},
        {5, "packageItems", WireKind::Message, true, false, false, false},
        {6, "playerInfo", WireKind::Message, false, false, false, false}}},
};
// clang-format on

TEST(ConquestMessagesTest, FieldTablesMatchTheCatalogue)
{
    // Rows are positional, with four bare booleans after the kind, so a swapped pair still
    // compiles and has to be caught at run time. The killWuJiangs row, ending in true, false,
    // true, false, means a list, not optional, left absent by the constructor, with no record
    // made. By contrast fightLimit in ZevBarrierInfoResp ends in true because its constructor
    // makes the record, while fightLimit in ZevConquerSummaryInfo starts without one.
    testing::CheckFieldTables(NationWarConquestCatalogue);
}

TEST(ConquestMessagesTest, EveryClassRoundTripsThroughTheCodec)
{
    // A round trip shows only that writer and reader agree with each other: a tag or wire type
    // wrong in the same way on both sides would still come back intact. It therefore doesn't
    // replace the table comparison before it or the Protobuf comparison after it.
    testing::CheckRoundTrips(NationWarConquestCatalogue);
}

TEST(ConquestMessagesTest, ProtobufReadsAndRewritesEveryClassIdentically)
{
    // Protobuf is a separate implementation of the wire format, so it can expose a mistake that
    // the codec's own writer and reader share. Identical rewriting is stricter than equal values,
    // because field order and written-out zeros have to agree as bytes too.
    testing::CheckAgainstProtobuf(NationWarConquestCatalogue);
}

// Works in two stages: the bytes of a fresh message are scanned for tags 8 and 9, then those tags
// are added by hand and the message is parsed and written again. The class has tags 1 to 7 and 10
// to 13, so the reader meets 8 and 9 as unknown fields. Giving either number to a new member would
// change what the second stage tests.
TEST(ConquestMessagesTest, StateProgressSkipsFieldsEightAndNine)
{
    ZevStateDso dso;
    // Both values stay below 128 so that each fits in a single varint byte; 128 itself would take
    // two (0x80 0x01) and throw the two-byte stride below out of step.
    dso.stateSid = 1;
    dso.stateArrtributeSid = 2;
    auto bytes = Serialize(dso);
    // A key is (tag << 3) | wire type, so shifting right by three gives the tag:
    // stateArrtributeSid has key 0x50, which is 80, and 80 >> 3 = 10. Keys stay one byte long up
    // to tag 15, and the highest tag here is 13. The scan has to run before the insert below,
    // whose bytes carry the very tags it rejects.
    for (std::size_t i = 0; i < bytes.size(); i += 2) // every member here is a one-byte key and a one-byte value
        EXPECT_TRUE((bytes[i] >> 3) <= 7 || (bytes[i] >> 3) >= 10) << "field " << (bytes[i] >> 3);
    // 0x40 is 8 << 3 with wire type 0, and 0x05 is its value. 0x4A is 9 << 3 plus wire type 2,
    // followed by length 1 and one payload byte. The two are skipped differently: a varint ends at
    // the first byte whose high bit is clear, a length-delimited field after the counted bytes.
    bytes.insert(bytes.end(), {0x40, 0x05, 0x4A, 0x01, 0x00}); // field 8 varint, field 9 bytes
    ZevStateDso read;
    // Passing means that unknown tags are not a parse error. ASSERT ends the test on failure,
    // since rewriting a half-read message would tell nothing.
    ASSERT_TRUE(ParseInto(read, bytes));
    // The comparison is byte for byte, so position counts as well as content: the unknown fields
    // were appended at the very end and have to come out there again. Dropping them would leave
    // the output five bytes short.
    EXPECT_EQ(Serialize(read), bytes); // fields 8 and 9 are kept unread and written back
}

// A null list and an empty one differ in memory, but a repeated field without elements leaves no
// trace on the wire. What the reader hands back then rests on the constructor, which leaves
// stateAttribute null. Code that uses stateAttribute on a received message has to allow for null.
TEST(ConquestMessagesTest, SummaryStatesWithoutAttributesKeepThemAbsent)
{
    ZevConquerSummaryInfo summary;
    auto state = MakeRef<ZevStateFull>();
    // Only stateDeo is given a record. The constructor makes none for stateUp, and stateAttribute
    // stays as it was constructed, so the nested message has nothing to carry for tags 2 and 3.
    state->stateDeo = MakeRef<ZevStateDso>();
    summary.states.Add(state);
    auto read = Parse<ZevConquerSummaryInfo>(Serialize(summary));
    // This guard and the count check come before the accesses that depend on them: *read needs a
    // parse that worked, and states[0] needs an element. EXPECT would carry on into an invalid
    // access where ASSERT leaves the test.
    ASSERT_TRUE(read);
    ASSERT_EQ((*read)->states.Count(), 1u);
    EXPECT_TRUE((*read)->states[0]->stateAttribute.IsNull());
}

TEST(ConquestMessagesTest, BattleEndWithoutKillsWritesNoFieldSix)
{
    // Nothing is set, so killWuJiangs keeps the null its constructor leaves. The other members,
    // five Int32 and one Bool, are zero or false and are written all the same.
    ZevReqConquerBattleEnd req;
    // Serialize runs again for the bound and for each byte, which works because req doesn't change
    // and so gives the same output each time. Offsets 0 to 10 hold the keys 8, 16, 24, 32, 40 and
    // 56, meaning tags 1 to 5 and 7. A kill entry would start with key 50, that is 6 << 3 plus
    // wire type 2.
    for (std::size_t i = 0; i < Serialize(req).size(); i += 2)
        EXPECT_NE(Serialize(req)[i] >> 3, 6);
    // This also backs the loop above. If zero members were left out, the message would be empty,
    // the loop would never run, and only this line would fail.
    EXPECT_EQ(Serialize(req).size(), 12u); // six one-byte members of two bytes each
}

// CopyFrom is shallow for lists: afterwards both objects hold the same list, so an element added
// through one shows up through the other. Code that needs an independent copy has to build new
// lists itself.
TEST(ConquestMessagesTest, StateProgressCopySharesItsLists)
{
    auto sou = MakeRef<ZevStateDso>();
    sou->difficulty = 3;
    // One list gets an element while difficultyStateAwards stays empty, so sharing is checked for
    // a filled list of messages and for an empty list of numbers.
    sou->cityInfos.Add(MakeRef<ZevCityDso>());
    ZevStateDso receiver;
    receiver.CopyFrom(sou);
    EXPECT_TRUE(receiver.cityInfos.SameAs(sou->cityInfos));
    EXPECT_TRUE(receiver.difficultyStateAwards.SameAs(sou->difficultyStateAwards));
    // A plain number is copied by value, so later changes to sou->difficulty don't reach the
    // receiver. The 3 differs from the default zero, so a member that CopyFrom skipped would be
    // noticed.
    EXPECT_EQ(receiver.difficulty, 3);
}

// The tags of this class cross the point where keys grow: 15 << 3 is 120 and fits in seven bits,
// 16 << 3 is 128 and doesn't. The fixed two-byte stride of the other byte tests would go wrong
// from tag 16 on, so the keys are decoded here.
TEST(ConquestMessagesTest, ConquestAttributesUseFieldsFourToTwentyOne)
{
    const auto bytes = Serialize(ZevZlzyAttribute{});
    // That is 24 + 18 = 42 bytes for eighteen zero members with a one-byte value each. ASSERT
    // keeps the walk below from running over output whose length is already wrong.
    ASSERT_EQ(bytes.size(), 2u * 12 + 3u * 6); // fields 4..15 take one key byte, 16..21 two
    std::vector<uint32_t> tags;
    for (std::size_t i = 0; i < bytes.size();)
    {
        // A varint carries seven bits per byte, lowest group first, and its high bit says that
        // another byte follows. Tag 16 is written as 0x80 0x01: the first byte gives 0, the second
        // adds 1 << 7 = 128, and 128 >> 3 = 16.
        uint32_t key = bytes[i] & 0x7F;
        std::size_t n = 1;
        if (bytes[i] & 0x80)
        {
            // Two bytes hold fourteen bits, enough for tags up to 2047, so no third byte is looked
            // for and the second needs no mask. For tag 21 the sum is 0x28 | (1 << 7) = 168, and
            // 168 >> 3 = 21.
            key |= static_cast<uint32_t>(bytes[i + 1]) << 7;
            n = 2;
        }
        tags.push_back(key >> 3);
        // Steps over the key and its value. The + 1 holds only because the members are zero; a
        // value of 128 or more would take further bytes, and the next key would be read from the
        // wrong place.
        i += n + 1;
    }
    std::vector<uint32_t> want;
    for (uint32_t t = 4; t <= 21; ++t)
        want.push_back(t);
    // Comparing whole sequences checks more than membership: a missing tag, a repeated one or one
    // out of ascending order fails too.
    EXPECT_EQ(tags, want);
    // Three Int32 members and one Bool, with tags 1 to 4, take two bytes each. A writer that left
    // out default values would give 0 here.
    EXPECT_EQ(Serialize(ZevZlzyFightLimit{}).size(), 8u); // all four written even when zero
}

// Numbers are copied, while lists and nested records end up shared, so a change made inside the
// record behind silver->playerInfo after the copy is seen through the copy as well.
TEST(ConquestMessagesTest, VisitAndEventCopiesShareTheirListsAndRecords)
{
    auto silver = MakeRef<ZevSilverLookFor>();
    // Bit 40 lies outside 32 bits, so a copy that went through an int32 would lose it and come out
    // as 0. The int64_t{1} matters too, since shifting a 32-bit int by 40 is undefined.
    silver->nextRecoverTime = int64_t{1} << 40;
    // The constructor leaves playerInfo unset. Without this line both sides would be null, and the
    // comparison below would pass even if CopyFrom ignored the member.
    silver->playerInfo = MakeRef<ZevPlayerInfo>();
    ZevSilverLookFor copy;
    copy.CopyFrom(silver);
    EXPECT_EQ(copy.nextRecoverTime, int64_t{1} << 40);
    EXPECT_TRUE(copy.horesSpend.SameAs(silver->horesSpend));
    EXPECT_EQ(copy.playerInfo, silver->playerInfo);

    auto event = MakeRef<ZevRandomEventItem>();
    event->posID = 4;
    // Unlike the 4 in posID, so a copy that mixed up the two numbers would be noticed.
    event->questionID = 8;
    ZevRandomEventItem eventCopy;
    eventCopy.CopyFrom(event);
    EXPECT_EQ(eventCopy.questionID, 8);
    // The list has no elements, so what counts is the list object and not its contents: a reward
    // added later through event->rewards also appears in eventCopy.rewards.
    EXPECT_TRUE(eventCopy.rewards.SameAs(event->rewards));
}
} // namespace
} // namespace zev
