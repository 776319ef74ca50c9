/*
 * Checks the settings messages against a hand-written catalogue and pins what a fresh ZevSysInfo
 * holds before any data arrives. Three tests pass the whole catalogue to shared checkers for the
 * field tables, the codec round trip and agreement with protobuf. The other two look at ZevSysInfo
 * alone: one walks its field table and reads a default object through the member offsets, the
 * other sends chosen values through Serialize and Parse. The catalogue is separate from the Info()
 * tables, so a change of tag, kind or list flag has to be made in both places.
 */
#include "protocol/codec.h"
#include "protocol/messages/catalogue_testing.h"
#include "protocol/messages/sys_info.h"

#include <algorithm>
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
const ExpectedMessage SysInfoCatalogue[] = {
    {"ZevVIPLevelInfo", {
        {1, "vip", WireKind::Int32, false, false, false, false},
        {2, "payMoney", WireKind::Int32, false, false, false, false},
        {3, "pvpCount", WireKind::Int32, false, false, false, false},
        {4, "alwaysAttackCount", WireKind::Int32, false, false, false, false},
        {5, "tongTianCount", WireKind::Int32, false, false, false, false},
        {6, "vipFightSoulNum", WireKind::Int32, false, false, false, false},
        {7, "legionHuntCount", WireKind::Int32, false, false, false, false}}},
    {"HorseTalentLockInfo", {
        {1, "lockNum", WireKind::Int32, false, false, false, false},
        {2, "refreshCost", WireKind::Int32, false, false, false, false},
        {3, "lockCost", WireKind::Int32, false, false, false, false},
        {4, "VIPLimit", WireKind::Int32, false, false, false, false}}},
    {"BuySaodangCountCost", {
        {1, "hasbuyCount", WireKind::Int32, false, false, false, false},
        {2, "num", WireKind::Int32, false, false, false, false},
        {3, "needCostGold", WireKind::Int32, false, false, false, false}}},
    {"BuyConsumeGoodInfo", {
        {1, "itemId", WireKind::Text, false, false, false, false},
        {2, "itemPrice", WireKind::Int32, false, false, false, false},
        {3, "itemMaxBuyCount", WireKind::Int32, false, false, false, false}}},
    {"HorseTalentShowInfo", {
        {1, "talentId", WireKind::Int32, false, false, false, false},
        {2, "talentName", WireKind::Text, false, false, false, false},
        {3, "attribute", WireKind::Text, false, false, false, false},
        {4, "talentLevel", WireKind::Int32, false, false, false, false}}},
    {"BuyCountLimit", {
        {1, "type", WireKind::Int32, false, false, false, false},
        {2, "buyCount", WireKind::Int32, false, false, false, false},
        {3, "needGold", WireKind::Int32, false, false, false, false},
        {4, "needVipLevel", WireKind::Int32, false, false, false, false},
        {5, "needLevel", WireKind::Int32, false, false, false, false}}},
    {"ZevSysInfo", {
        {1, "maxVipLevel", WireKind::Int32, false, false, false, false},
        {2, "pveLevel", WireKind::Int32, false, false, false, false},
        {3, "equipupLevel", WireKind::Int32, false, false, false, false},
        {4, "weaponupLevel", WireKind::Int32, false, false, false, false},
        {5, "unlockLiezhuanLevel", WireKind::Int32, false, false, false, false},
        {6, "starupLevel", WireKind::Int32, false, false, false, false},
        {7, "unlockPvpLadderLevel", WireKind::Int32, false, false, false, false},
        {8, "unlockLilianLevel", WireKind::Int32, false, false, false, false},
        {9, "skillupLevel", WireKind::Int32, false, false, false, false},
        {10, "levelupLevel", WireKind::Int32, false, false, false, false},
        {11, "cashcowLevel", WireKind::Int32, false, false, false, false},
        {12, "lookForLevel", WireKind::Int32, false, false, false, false},
        {13, "wujiangDetailLevel", WireKind::Int32, false, false, false, false},
        {14, "huodongLevel", WireKind::Int32, false, false, false, false},
        {15, "zhaoxiangLevel", WireKind::Int32, false, false, false, false},
        {16, "dailyTaskLevel", WireKind::Int32, false, false, false, false},
        {17, "maxWuJiangLevel", WireKind::Int32, false, false, false, false},
        {18, "maxWuJiangStar", WireKind::Int32, false, false, false, false},
        {19, "maxEquipStar", WireKind::Int32, false, false, false, false},
        {20, "maxEquipLevel", WireKind::Int32, false, false, false, false},
        {21, "maxSkillBreakLevel", WireKind::Int32, false, false, false, false},
        {22, "otherLevel", WireKind::Int32, false, false, false, false},
        {23, "buyCountList", WireKind::Message, true, false, false, false},
        {24, "unlockFightSoulLevel", WireKind::Int32, false, false, false, false},
        {25, "fightSoul0Level", WireKind::Int32, false, false, false, false},
        {26, "fightSoul1Level", WireKind::Int32, false, false, false, false},
        {27, "fightSoul2Level", WireKind::Int32, false, false, false, false},
        {28, "fightSoul3Level", WireKind::Int32, false, false, false, false},
        {29, "fightSoul4Level", WireKind::Int32, false, false, false, false},
        {30, "fightSoulMaxLevel", WireKind::Int32, false, false, false, false},
        {31, "maxFightSoulNum", WireKind::Int32, false, false, false, false},
        {32, "unLockQunXiongLevel", WireKind::Int32, false, false, false, false},
        {33, "unlockMoWangLevel", WireKind::Int32, false, false, false, false},
        {34, "unLockHuBaoLevel", WireKind::Int32, false, false, false, false},
        {35, "unlockTongTianLevel", WireKind::Int32, false, false, false, false},
        {36, "unlockWangZheLevel", WireKind::Int32, false, false, false, false},
        {37, "daGuanRewards", WireKind::Message, true, false, false, false},
        {38, "vipLevelInfos", WireKind::Message, true, false, false, false},
        {39, "saodanglingPrice", WireKind::Int32, false, false, false, false},
        {40, "saodanglingMaxBuyCount", WireKind::Int32, false, false, false, false},
        {41, "unlockJiangliLevel", WireKind::Int32, false, false, false, false},
        {42, "unlockSkill0", WireKind::Int32, false, false, false, false},
        {43, "unlockSkill1", WireKind::Int32, false, false, false, false},
        {44, "unlockSkill2", WireKind::Int32, false, false, false, false},
        {45, "maxKillLevel", WireKind::Int32, false, false, false, false},
        {46, "unlockXianRenLevel", WireKind::Int32, false, false, false, false},
        {47, "unlockRankLevel", WireKind::Int32, false, false, false, false},
        {48, "unlockKillLevel", WireKind::Int32, false, false, false, false},
        {49, "pveLevelId", WireKind::Int32, false, false, false, false},
        {50, "equipupLevelId", WireKind::Int32, false, false, false, false},
        {51, "weaponupLevelId", WireKind::Int32, false, false, false, false},
        {52, "unlockLiezhuanLevelId", WireKind::Int32, false, false, false, false},
        {53, "starupLevelId", WireKind::Int32, false, false, false, false},
        {54, "unlockPvpLadderLevelId", WireKind::Int32, false, false, false, false},
        {55, "unlockLilianLevelId", WireKind::Int32, false, false, false, false},
        {56, "skillupLevelId", WireKind::Int32, false, false, false, false},
        {57, "levelupLevelId", WireKind::Int32, false, false, false, false},
        {58, "cashcowLevelId", WireKind::Int32, false, false, false, false},
        {59, "lookForLevelId", WireKind::Int32, false, false, false, false},
        {60, "wujiangDetailLevelId", WireKind::Int32, false, false, false, false},
        {61, "huodongLevelId", WireKind::Int32, false, false, false, false},
        {62, "zhaoxiangLevelId", WireKind::Int32, false, false, false, false},
        {63, "dailyTaskLevelId", WireKind::Int32, false, false, false, false},
        {64, "otherLevelId", WireKind::Int32, false, false, false, false},
        {65, "unlockFightSoulLevelId", WireKind::Int32, false, false, false, false},
        {66, "unLockQunXiongLevelId", WireKind::Int32, false, false, false, false},
        {67, "unlockMoWangLevelId", WireKind::Int32, false, false, false, false},
        {68, "unlockXianRenLevelId", WireKind::Int32, false, false, false, false},
        {69, "unlockRankLevelId", WireKind::Int32, false, false, false, false},
        {70, "unLockHuBaoLevelId", WireKind::Int32, false, false, false, false},
        {71, "unlockTongTianLevelId", WireKind::Int32, false, false, false, false},
        {72, "unlockWangZheLevelId", WireKind::Int32, false, false, false, false},
        {73, "unlockJiangliLevelId", WireKind::Int32, false, false, false, false},
        {74, "unlockKillLevelId", WireKind::Int32, false, false, false, false},
        {75, "saodangVIPLevel", WireKind::Int32, false, false, false, false},
        {76, "maxSkillLevel", WireKind::Int32, false, false, false, false},
        {77, "unlockExploreLevel", WireKind::Int32, false, false, false, false},
        {78, "unlockExploreLevelId", WireKind::Int32, false, false, false, false},
        {79, "mainHuoDongLevel", WireKind::Int32, false, false, false, false},
        {80, "unlockJTLevel", WireKind::Int32, false, false, false, false},
        {81, "unlockJTLevelId", WireKind::Int32, false, false, false, false},
        {82, "unlockChat", WireKind::Int32, false, false, false, false},
        {83, "passRewards", WireKind::Message, true, false, false, false},
        {84, "unlockGuoGuan", WireKind::Int32, false, false, false, false},
        {85, "unlockCrossPVP", WireKind::Int32, false, false, false, false},
        {86, "unlockHorseLevel", WireKind::Int32, false, false, false, false},
        {87, "unlockHorseLevelId", WireKind::Int32, false, false, false, false},
        {88, "unlockLegionBossLevel", WireKind::Int32, false, false, false, false},
        {89, "unlockBookTechLevel", WireKind::Int32, false, false, false, false},
        {90, "unlockExclusiveForgeLevel", WireKind::Int32, false, false, false, false},
        {91, "unlockMeleeLevel", WireKind::Int32, false, false, false, false},
        {92, "showWuJiangs", WireKind::Text, true, false, false, false},
        {93, "unlockWiseskillLevel", WireKind::Int32, false, false, false, false},
        {94, "unlockWiseskillLevelId", WireKind::Int32, false, false, false, false},
        {95, "destinyItems", WireKind::Message, true, false, false, false},
        {96, "unlockconquerLevel", WireKind::Int32, false, false, false, false},
        {97, "unlockconquerLevelId", WireKind::Int32, false, false, false, false},
        {98, "zlzyWuJiangMaxTitle", WireKind::Int32, false, false, false, false},
        {99, "zlzyCityMaxLevel", WireKind::Int32, false, false, false, false},
        {100, "unlockFriendLevel", WireKind::Int32, false, false, false, false},
        {101, "unlockSwornLevel", WireKind::Int32, false, false, false, false},
        {102, "unlockSwornLevelId", WireKind::Int32, false, false, false, false},
        {103, "unlockBaGuaLevel", WireKind::Int32, false, false, false, false},
        {104, "unlockBaGuaLevelId", WireKind::Int32, false, false, false, false},
        {105, "unlockTalentHorseLevel", WireKind::Int32, false, false, false, false},
        {106, "horseLockInfos", WireKind::Message, true, false, false, false},
        {107, "destinyMaxLevel", WireKind::Int32, false, false, false, false},
        {108, "saodangCost", WireKind::Message, true, false, false, false},
        {109, "unlockFastSaoDangLevel", WireKind::Int32, false, false, false, false},
        {110, "unlockFastSaoDangVIPLv", WireKind::Int32, false, false, false, false},
        {111, "rankNeedScoreList", WireKind::Message, true, false, false, false},
        {112, "unlockTalentPlayerLevel", WireKind::Int32, false, false, false, false},
        {113, "unlockSkipBtnLevel", WireKind::Int32, false, false, false, false},
        {114, "showLeiJiLogin", WireKind::Bool, false, false, false, false},
        {115, "inheritItemId", WireKind::Text, false, false, false, false},
        {116, "wuJiangInheritCostArr", WireKind::Int32, true, false, false, false},
        {117, "unlockWujiangInhertVIPLv", WireKind::Int32, false, false, false, false},
        {118, "unlockWujiangInhertLevel", WireKind::Int32, false, false, false, false},
        {119, "unlockWujiangInhertLevelId", WireKind::Int32, false, false, false, false},
        {120, "vipLimitShow", WireKind::Int32, true, false, false, false},
        {121, "unLockOptimize", WireKind::Int32, false, false, false, false},
        {122, "showRechargeBattleLose", WireKind::Int32, false, false, false, false},
        {123, "consumeGoodInfos", WireKind::Message, true, false, false, false},
        {124, "unLockFactionSkill", WireKind::Int32, false, false, false, false},
        {125, "unlockTherionBossLevel", WireKind::Int32, false, false, false, false},
        {126, "unlockWorldBossLevel", WireKind::Int32, false, false, false, false},
        {127, "searchFightLimit", WireKind::Float, false, false, false, false},
        {128, "hostingFightLimitLevel", WireKind::Int32, false, false, false, false},
        {129, "searchOppWaitTime", WireKind::Float, false, false, false, false},
        {130, "crossPvpSearchCount", WireKind::Int32, false, false, false, false},
        {131, "unLockMagicWeaponLevel", WireKind::Int32, false, false, false, false},
        {132, "unLockMagicWeaponLevelId", WireKind::Int32, false, false, false, false},
        {133, "unLockWeaponDisplayLevel", WireKind::Int32, false, false, false, false},
        {134, "horseTalentShowInfoList", WireKind::Message, true, false, false, false},
        {135, "buyCountLimit", WireKind::Message, true, false, false, false},
        {136, "unlockCountryWarLevel", WireKind::Int32, false, false, false, false}}},
};
// clang-format on

TEST(SysInfoTest, FieldTablesMatchTheCatalogue)
{
    // The array has no explicit size, so a class added to it reaches this check and the two
    // catalogue tests below without further edits. Tags in each entry run from 1 upwards without
    // gaps, up to 136 in ZevSysInfo.
    testing::CheckFieldTables(SysInfoCatalogue);
}

// Encoder and decoder are tested as a pair here. A mistake made the same way in both directions
// can still give back the starting values, so this test cannot show on its own that the bytes are
// right; the protobuf test below adds that.
TEST(SysInfoTest, EveryClassRoundTripsThroughTheCodec)
{
    testing::CheckRoundTrips(SysInfoCatalogue);
}

// An independent reader takes the place of the project's own decoder, so tags and wire types are
// held against the protobuf encoding. Identical rewriting asks for more than equal values: the
// order of the fields and the presence of those holding zero must agree as well.
TEST(SysInfoTest, ProtobufReadsAndRewritesEveryClassIdentically)
{
    testing::CheckAgainstProtobuf(SysInfoCatalogue);
}

// The difference between -1 and 0 matters because 0 is a value that can really arrive for a stage
// member, as the next test shows with pveLevelId. Walking the table instead of naming members
// means that a field added later is checked too: a new Int32 member is expected to start at 0
// unless its tag joins stageTags.
TEST(SysInfoTest, BeforeAnyDataEveryStageIsMinusOneAndEverythingElseEmpty)
{
    // The campaign stage members, which must stay below every stage number until the server sends them.
    const std::vector<uint32_t> stageTags = {49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63,
                                             64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 78, 81, 102};
    // The tag list above decides which value is expected, not the member's name. Tags 87, 94, 97,
    // 104, 119 and 132 also have names ending in LevelId but are not listed, so they must start at
    // 0, while 78, 81 and 102 are listed and must start at -1.
    const ZevSysInfo rules;
    // Field offsets count bytes from the start of the object, so its address is viewed as char,
    // where adding f.offset moves by exactly that many bytes. The compiler cannot check the casts
    // below; each must name the type the member really has, and f.isList and f.kind make that
    // choice.
    const auto* base = reinterpret_cast<const char*>(&rules);
    for (const auto& f : ZevSysInfo::Info().fields)
    {
        // All fields run through the same few assertions, so a bare failure would not tell which
        // member was wrong. The trace adds the tag, for example 81, to a failure reported during
        // this pass.
        SCOPED_TRACE(f.tag);
        // For tag 49 the search stops at the first entry and stage is true; for tag 75 it reaches
        // the end and stage is false.
        const bool stage = std::find(stageTags.begin(), stageTags.end(), f.tag) != stageTags.end();
        // Lists have to be told apart before the kind is looked at, because the kind of a list
        // describes its elements. Tag 116 is a list of Int32, and without this branch its list
        // object would be read as a plain int32_t.
        if (f.isList)
        {
            const auto& list = *reinterpret_cast<const List<int32_t>*>(base + f.offset); // same layout for any E
            // Null and empty are separate states of a list, so both are checked. The constructor
            // must have made the list, in line with the false "left absent" flag in the catalogue,
            // and must have put nothing in it.
            EXPECT_FALSE(list.IsNull());
            EXPECT_EQ(list.Count(), 0u);
        }
        else if (f.kind == WireKind::Int32)
            EXPECT_EQ(*reinterpret_cast<const int32_t*>(base + f.offset), stage ? -1 : 0);
        else if (f.kind == WireKind::Float)
            EXPECT_EQ(*reinterpret_cast<const float*>(base + f.offset), 0.0f);
        else if (f.kind == WireKind::Bool)
            EXPECT_FALSE(*reinterpret_cast<const bool*>(base + f.offset));
        else
            EXPECT_TRUE(reinterpret_cast<const Text*>(base + f.offset)->IsNull());
        // Catches a wrong entry in stageTags. If tag 114 were listed by mistake, the Bool branch
        // would still pass, since it does not use stage, and only this line would fail. The last
        // branch above takes whatever is not a list, Int32, Float or Bool; in ZevSysInfo that is
        // just the Text at tag 115, because its Message members are all lists. A single Message
        // member would need a branch of its own.
        EXPECT_FALSE(stage && f.kind != WireKind::Int32);
    }
}

// The starting -1 must give way to whatever is received, zero included, and must survive where
// nothing else was set. The expectations read the newly parsed object and not the one that was
// filled in, so each value has passed through the encoded bytes.
TEST(SysInfoTest, StageMembersReadFromTheDataReplaceTheirMinusOne)
{
    ZevSysInfo sent;
    // Zero is the telling value here: if the encoder dropped it, the parsed object would keep the
    // -1 from its constructor and the first expectation below would fail.
    sent.pveLevelId = 0; // required: written even as zero
    sent.unlockSwornLevelId = 1203;
    // 2.5 has an exact binary form, so the check below can use plain equality without a tolerance.
    sent.searchOppWaitTime = 2.5f;
    auto limit = MakeRef<BuyCountLimit>();
    limit->type = 3;
    limit->buyCount = 2;
    limit->needVipLevel = 5;
    // The element is added without creating the list first, which relies on the constructor having
    // made buyCountLimit as an empty list. In the element itself needGold and needLevel are left
    // unset.
    sent.buyCountLimit.Add(limit);
    auto read = Parse<ZevSysInfo>(Serialize(sent));
    // An ASSERT and not an EXPECT, because the lines below dereference the result and the test has
    // to stop if parsing gave none.
    ASSERT_TRUE(read);
    EXPECT_EQ((*read)->pveLevelId, 0);
    EXPECT_EQ((*read)->unlockSwornLevelId, 1203);
    // This member was not assigned in sent, so it holds -1 there too. The result is -1 whether the
    // value travelled in the bytes or came from the parsed object's constructor; what the line
    // rules out is a reset to 0.
    EXPECT_EQ((*read)->unlockJTLevelId, -1);
    EXPECT_EQ((*read)->searchOppWaitTime, 2.5f);
    // The count has to be settled before the next line indexes element 0, so this one also ends
    // the test on failure.
    ASSERT_EQ((*read)->buyCountLimit.Count(), 1u);
    // needVipLevel is tag 4 and comes after needGold, which was left unset. Finding 5 here shows
    // that the nested record keeps its members apart by tag even when one between them was not
    // filled in.
    EXPECT_EQ((*read)->buyCountLimit[0]->needVipLevel, 5);
}
} // namespace
} // namespace zev
