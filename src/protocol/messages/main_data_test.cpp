/*
 * Checks the main data messages against a hand-written catalogue and against a few filled
 * examples. The first three tests hand the same table, MainDataCatalogue, to shared helpers, so
 * the expected tags, names and kinds are stated once. The other tests fill a ZevMainPBRespExt,
 * turn it into bytes with Serialize and, except for the tag order test, read it back with Parse to
 * compare members or raw bytes. TopLevelTags walks encoded bytes without using the codec, so the
 * order of tags is judged independently of Parse. The tests share nothing but the constant
 * catalogue, so they can run in any order.
 */
#include "protocol/codec.h"
#include "protocol/messages/catalogue_testing.h"
#include "protocol/messages/main_data.h"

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
const ExpectedMessage MainDataCatalogue[] = {
    {"ZevMainPBReq", {
        {1, "channel", WireKind::Text, false, false, false, false},
        {2, "sub_channel", WireKind::Text, false, false, false, false},
        {3, "plat", WireKind::Text, false, false, false, false},
        {4, "udid", WireKind::Text, false, false, false, false},
        {5, "languagekey", WireKind::Text, false, false, false, false},
        {6, "area", WireKind::Text, false, false, false, false}}},
    {"ZevMainPBResponse", {
        {1, "playerInfo", WireKind::Message, false, false, false, false},
        {2, "formation", WireKind::Message, false, false, false, false},
        {3, "backDownShowLimitLevel", WireKind::Int32, false, false, false, false}}},
    {"ZevLevelUpUnlock", {
        {1, "unlockId", WireKind::Text, false, false, false, false}}},
    {"ZevPlayerLevelUpInfo", {
        {1, "level", WireKind::Int32, false, false, false, false},
        {2, "yuanbaoReward", WireKind::Int32, false, false, false, false},
        {3, "powerReward", WireKind::Int32, false, false, false, false},
        {4, "yinbiReward", WireKind::Int32, false, false, false, false},
        {5, "unlocks", WireKind::Message, true, true, false, false}}},
    {"ZevPlayerLevelupInfoExt", {
        {1, "levelupInfo", WireKind::Message, false, false, false, false},
        {2, "playerInfo", WireKind::Message, false, false, false, false},
        {3, "infos", WireKind::Message, true, false, false, false},
        {4, "packageItems", WireKind::Message, true, false, false, false},
        {5, "hasNewDaGuanUnlock", WireKind::Bool, false, false, false, false},
        {6, "levelUpGuanQiaInfo", WireKind::Message, false, false, false, false}}},
    {"ZevPackageResp", {
        {1, "success", WireKind::Bool, false, false, false, false},
        {2, "items", WireKind::Message, true, false, false, false},
        {3, "infos", WireKind::Message, true, false, false, false},
        {4, "playerInfo", WireKind::Message, false, false, false, false},
        {5, "fightSoulItems", WireKind::Message, true, false, false, false},
        {6, "rewardItems", WireKind::Message, true, false, false, false},
        {7, "horseTalentCustom", WireKind::Message, false, false, false, false}}},
    {"ZevMainPBRespExt", {
        {1, "resp", WireKind::Message, false, false, false, false},
        {2, "wuJiangs", WireKind::Message, true, false, false, false},
        {3, "packageItems", WireKind::Message, true, false, false, false},
        {4, "wuJiangDetails", WireKind::Message, true, false, false, false},
        {5, "lieZhuans", WireKind::Message, true, false, false, false},
        {6, "pveDaGuanIndex", WireKind::Message, true, false, false, false},
        {7, "pveDaGuanDetails", WireKind::Message, true, false, false, false},
        {8, "storeRefreshItems", WireKind::Message, true, false, false, false},
        {9, "yaoShuis", WireKind::Message, true, false, false, false},
        {10, "currentDaGuanID", WireKind::Int32, false, false, false, false},
        {11, "currentXiaoGuanID", WireKind::Int32, false, false, false, false},
        {12, "gifts", WireKind::Message, true, false, false, false},
        {13, "payGiftResp", WireKind::Message, false, false, false, false},
        {14, "buySilver", WireKind::Message, false, false, false, false},
        {15, "buyPower", WireKind::Message, false, false, false, false},
        {16, "monthCard", WireKind::Message, false, false, false, false},
        {17, "firstPayGift", WireKind::Message, false, false, false, false},
        {18, "lookForInit", WireKind::Message, false, false, false, false},
        {19, "refreshTime", WireKind::Int32, false, false, false, false},
        {20, "mails", WireKind::Message, false, false, false, false},
        {21, "pvpInfo", WireKind::Message, false, false, false, false},
        {22, "rewards", WireKind::Message, true, false, false, false},
        {23, "alwaysAttackInfo", WireKind::Message, false, false, false, false},
        {24, "alwaysAttackDaGuans", WireKind::Message, true, false, false, false},
        {25, "alwaysAttackWuJiangs", WireKind::Message, true, false, false, false},
        {26, "signInitResp", WireKind::Message, false, false, false, false},
        {27, "vipGiftResp", WireKind::Message, false, false, false, false},
        {28, "freePowerResp", WireKind::Message, false, false, false, false},
        {29, "sysInfo", WireKind::Message, false, false, false, false},
        {30, "hengSaoInitPb", WireKind::Message, false, false, false, false},
        {31, "qunxiong", WireKind::Message, false, false, false, false},
        {32, "mowang", WireKind::Message, false, false, false, false},
        {33, "fightSouls", WireKind::Message, true, false, false, false},
        {34, "mowangRewards", WireKind::Message, true, false, false, false},
        {35, "initHuBaoResp", WireKind::Message, false, false, false, false},
        {36, "tongTianInitResp", WireKind::Message, false, false, false, false},
        {37, "wangZheInfo", WireKind::Message, false, false, false, false},
        {38, "vipLevelGiftResp", WireKind::Message, false, false, false, false},
        {40, "growthFundResps", WireKind::Message, true, false, false, false},
        {41, "xianren", WireKind::Message, false, false, false, false},
        {42, "xianrenRewards", WireKind::Message, true, false, false, false},
        {43, "levelGiftResp", WireKind::Message, false, false, false, false},
        {44, "loginGiftResp", WireKind::Message, false, false, false, false},
        {45, "showGoalTask", WireKind::Bool, false, false, false, false},
        {46, "showGiftCode", WireKind::Bool, false, false, false, false},
        {47, "initExploreResp", WireKind::Message, false, false, false, false},
        {48, "lookForGiftResp", WireKind::Message, false, false, false, false},
        {49, "payDayGiftResp", WireKind::Message, false, false, false, false},
        {50, "onlineGiftResp", WireKind::Message, false, false, false, false},
        {51, "caiShenResp", WireKind::Message, false, false, false, false},
        {52, "fightRewardResp", WireKind::Message, false, false, false, false},
        {53, "wuJiangKillItems", WireKind::Message, true, false, false, false},
        {54, "dailyPayGiftResp", WireKind::Message, false, false, false, false},
        {55, "weekActivities", WireKind::Bool, true, false, false, false},
        {56, "showMainHuoDong", WireKind::Bool, false, false, false, false},
        {57, "showMainWuJiang", WireKind::Bool, false, false, false, false},
        {58, "showMainWuJiangType", WireKind::Int32, false, false, false, false},
        {59, "showMainWuJiangName", WireKind::Text, false, false, false, false},
        {60, "spendGoldGiftResp", WireKind::Message, false, false, false, false},
        {61, "nextPassRewardLevelId", WireKind::Int32, true, false, false, false},
        {62, "newActivities", WireKind::Bool, true, false, false, false},
        {63, "huntSoulGiftResp", WireKind::Message, false, false, false, false},
        {64, "secretStoreStartTime", WireKind::Int64, false, false, false, false},
        {65, "secretStoreEndTime", WireKind::Int64, false, false, false, false},
        {66, "secretStoreMoneyId", WireKind::Text, false, false, false, false},
        {67, "secretStoreMoneyIcon", WireKind::Text, false, false, false, false},
        {68, "limitBossResp", WireKind::Message, false, false, false, false},
        {71, "isMSPay", WireKind::Bool, false, false, false, false},
        {73, "showBuyGift", WireKind::Bool, false, false, false, false},
        {74, "lifeTimeCardResp", WireKind::Message, false, false, false, false},
        {75, "isTest", WireKind::Bool, false, false, false, false},
        {76, "serverTime", WireKind::Int64, false, false, false, false},
        {77, "legionInfos", WireKind::Message, true, false, false, false},
        {78, "boxInfo", WireKind::Message, false, false, false, false},
        {79, "payType", WireKind::Int32, false, false, false, false},
        {80, "chatType", WireKind::Int32, false, false, false, false},
        {82, "callOutGiftResp", WireKind::Message, false, false, false, false},
        {84, "createRoleGiftResp", WireKind::Message, false, false, false, false},
        {85, "snowmanInitResp", WireKind::Message, false, false, false, false},
        {86, "activityPveTitle", WireKind::Text, false, false, false, false},
        {87, "fxsName", WireKind::Text, true, false, false, false},
        {88, "isBaZhenTuDailyFirst", WireKind::Bool, false, false, false, false},
        {89, "pvePassRewardResps", WireKind::Message, true, false, false, false},
        {90, "conditionGiftResps", WireKind::Message, true, false, false, false},
        {91, "gradeFightDicInfos", WireKind::Message, true, false, false, false},
        {92, "dayPayLittleResp", WireKind::Message, false, false, false, false},
        {93, "isGongGaoDailyFirst", WireKind::Bool, false, false, false, false},
        {94, "huntHorseInitResp", WireKind::Message, false, false, false, false},
        {95, "huntSoulInitResp", WireKind::Message, false, false, false, false},
        {96, "leiJiLoginGiftResp", WireKind::Message, false, false, false, false},
        {97, "caoChuanJieJianInitResp", WireKind::Message, false, false, false, false},
        {98, "daYanSanJunInitResp", WireKind::Message, false, false, false, false},
        {99, "regTime", WireKind::Text, false, false, false, false},
        {100, "luaPbInfo", WireKind::Text, false, false, false, false},
        {101, "goodIdMap", WireKind::Text, false, false, false, false},
        {102, "hasActivityJump", WireKind::Bool, false, false, false, false},
        {103, "therionBossHintInfo", WireKind::Message, false, false, false, false},
        {105, "isOpenPayment", WireKind::Bool, false, false, false, false},
        {107, "submitTypeInfos", WireKind::Message, true, false, false, false},
        {108, "isOpenDescendant", WireKind::Bool, false, false, false, false},
        {111, "microsoftPayMoneyLimit", WireKind::Int32, false, false, false, false}}},
};
// clang-format on

TEST(MainDataMessagesTest, FieldTablesMatchTheCatalogue)
{
    // The whole array is passed, here and in the next two tests, so a class added to
    // MainDataCatalogue reaches all three checks without an edit to them.
    testing::CheckFieldTables(MainDataCatalogue);
}

TEST(MainDataMessagesTest, EveryClassRoundTripsThroughTheCodec)
{
    // A message that returns unchanged shows that writing and reading agree with each other, which
    // is a different question from whether the tags are the expected ones.
    testing::CheckRoundTrips(MainDataCatalogue);
}

TEST(MainDataMessagesTest, ProtobufReadsAndRewritesEveryClassIdentically)
{
    // A mistake that the writer and the reader share would cancel out in a round trip. Comparing
    // with protobuf brings in a second implementation of the format.
    testing::CheckAgainstProtobuf(MainDataCatalogue);
}

// The tags of the members in the order the stream holds them, with the bytes of each.
std::vector<uint32_t> TopLevelTags(const std::vector<uint8_t>& bytes)
{
    // Holds one entry for each key met, in stream order. A tag that occurs twice is listed twice,
    // so callers can count occurrences as well as compare positions.
    std::vector<uint32_t> tags;
    // The single read position. The varint lambda captures it by reference, so reading a number
    // also moves the outer loop forward.
    std::size_t i = 0;
    // Reads one base-128 number, lowest seven bits first, and leaves i on the byte after it.
    auto varint = [&]
    {
        uint64_t v = 0;
        // The bound on i stops the read at the end of the data, in which case the bits gathered so
        // far are returned.
        for (int shift = 0; i < bytes.size(); shift += 7)
        {
            const uint8_t b = bytes[i++];
            // The seven payload bits are widened to 64 bits before the shift, since a shift of 35
            // or more would not fit a 32-bit value. For B8 02 the sum is 0x38 + (2 << 7) = 56 +
            // 256 = 312.
            v |= uint64_t{b & 0x7Fu} << shift;
            // A clear top bit marks the last byte of the number.
            if ((b & 0x80) == 0)
                break;
        }
        return v;
    };
    // One turn handles one key and its value, so i must stand on a key whenever the loop condition
    // is tested.
    while (i < bytes.size())
    {
        const uint64_t key = varint();
        // The low three bits of the key are the wire type and the rest is the tag: 312 gives tag
        // 39 and wire type 0. The tag is recorded before its value is skipped, so it is in the
        // result even if the wire type turns out to have no case below.
        tags.push_back(static_cast<uint32_t>(key >> 3));
        switch (key & 7)
        {
        case 0:
            // The value itself is not wanted; the call is made only to move i past it.
            varint();
            break;
        case 1:
            i += 8;
            break;
        // Texts and nested messages both arrive here. Their contents are jumped over whole, which
        // is why tags inside a nested message do not show up in the result.
        case 2:
            // Since C++17 the right side of a compound assignment is evaluated first, so varint()
            // has already moved i past the length bytes when the length is added.
            i += static_cast<std::size_t>(varint());
            break;
        case 5:
            i += 4;
            break;
        // Without a known size for the value there is no way to find the next key, so the walk
        // ends here. ADD_FAILURE marks the test as failed but does not leave the function, hence
        // the explicit return.
        default:
            ADD_FAILURE() << "wire type " << (key & 7);
            return tags;
        }
    }
    return tags;
}

TEST(MainDataMessagesTest, MembersAreWrittenInTagOrderWhateverTheirDeclaration)
{
    ZevMainPBRespExt ext;
    ext.isMSPay = true;
    ext.showBuyGift = true;
    // Nothing is set inside the record, yet tag 74 is expected below: being present is enough for
    // a record to be written.
    ext.lifeTimeCardResp = MakeRef<LifeTimeCardResp>();
    ext.isTest = true;
    const auto tags = TopLevelTags(Serialize(ext));
    // is_sorted accepts equal neighbours, so a tag that repeats for several list elements would
    // not break this check, while a smaller tag after a larger one does.
    EXPECT_TRUE(std::is_sorted(tags.begin(), tags.end()));
    // Gives the position of the first occurrence, or tags.size() when the tag is missing. A
    // missing tag on the left of EXPECT_LT therefore fails, as no position is greater than the
    // size.
    const auto at = [&](uint32_t tag) { return std::find(tags.begin(), tags.end(), tag) - tags.begin(); };
    EXPECT_LT(at(71), at(73));
    EXPECT_LT(at(73), at(74));
    EXPECT_LT(at(74), at(75));
    // These are the ten gaps in the catalogue's numbering of ZevMainPBRespExt between 1 and 111. A
    // member that takes one of these tags has to be removed from this list and added to the
    // catalogue.
    for (const uint32_t unused : {39u, 69u, 70u, 72u, 81u, 83u, 104u, 106u, 109u, 110u})
        EXPECT_EQ(std::count(tags.begin(), tags.end(), unused), 0) << unused;
}

TEST(MainDataMessagesTest, UnusedTagsAreSkippedOnReading)
{
    ZevMainPBRespExt ext;
    // Two real members, one number and one text, show that reading is still in step after the
    // stray fields.
    ext.currentDaGuanID = 7;
    ext.regTime = Text("2026-01-01");
    auto bytes = Serialize(ext);
    // One stray for each wire type that TopLevelTags can skip, all on tags the class does not use.
    // The keys are two-byte varints: AA 04 is 42 + 512 = 554 = 69 * 8 + 2, and F1 06 is 113 + 768
    // = 881 = 110 * 8 + 1.
    const std::vector<uint8_t> strays = {
        0xB8, 0x02, 0x05,                         // 39, varint
        0xAA, 0x04, 0x01, 0x00,                   // 69, length-delimited
        0xC5, 0x04, 1,    2,    3, 4,             // 72, fixed 32-bit
        0xF1, 0x06, 1,    2,    3, 4, 5, 6, 7, 8, // 110, fixed 64-bit
    };
    // Placed in front, the strays must be skipped with their exact lengths before a described
    // member is reached; one byte too many or too few would spoil the members that follow.
    bytes.insert(bytes.begin(), strays.begin(), strays.end());
    auto read = Parse<ZevMainPBRespExt>(bytes);
    // ASSERT leaves the test at once, so the dereferences below are not reached after a failed
    // read.
    ASSERT_TRUE(read);
    EXPECT_EQ((*read)->currentDaGuanID, 7);
    EXPECT_EQ((*read)->regTime, "2026-01-01");
    // Serialized afresh, because bytes now begins with the strays and can no longer serve as the
    // plain encoding of ext.
    auto kept = Serialize(ext); // the strays are kept and written back after the described fields
    kept.insert(kept.end(), strays.begin(), strays.end());
    // Compares every byte: the strays must come back unaltered and in their original order,
    // although they have moved from the front to the end.
    EXPECT_EQ(Serialize(**read), kept);
}

TEST(MainDataMessagesTest, WeekActivitiesMissingFromTheDataLeaveTheEmptyList)
{
    ZevMainPBRespExt none;
    // Nothing has been added to the list, so the reader meets no element for it and what remains
    // is the list the constructor made.
    auto read = Parse<ZevMainPBRespExt>(Serialize(none));
    ASSERT_TRUE(read);
    // An absent list and an empty one are different states, so both the null check and the count
    // are needed. The catalogue says the same with its false "left absent" flag on tag 55.
    EXPECT_FALSE((*read)->weekActivities.IsNull());
    EXPECT_EQ((*read)->weekActivities.Count(), 0u);

    ZevMainPBRespExt some;
    some.weekActivities.Add(true);
    // The false element matters: a codec that dropped default values inside lists would return
    // only {true}.
    some.weekActivities.Add(false);
    read = Parse<ZevMainPBRespExt>(Serialize(some));
    ASSERT_TRUE(read);
    // The extra parentheses keep the preprocessor from splitting the braced list at its comma into
    // two macro arguments. Comparing the whole vector checks length, order and values together.
    EXPECT_EQ(*(*read)->weekActivities, (std::vector<bool>{true, false}));
}

TEST(MainDataMessagesTest, TheReplyCarriesThePlayerHisGeneralsAndTheRules)
{
    ZevMainPBRespExt ext;
    ext.resp = MakeRef<ZevMainPBResponse>();
    ext.resp->playerInfo = MakeRef<ZevPlayerInfo>();
    ext.resp->playerInfo->nickName = Text("Cao Cao");
    ext.resp->playerInfo->Level = 31;
    // 5 * 2^32 = 21474836480 has all of its low 32 bits clear, so cutting it to 32 bits anywhere
    // on the way would give 0 and be noticed.
    ext.resp->playerInfo->silver = int64_t{5} << 32;
    auto general = MakeRef<WuJiangBase>();
    general->name = Text("wj_zhaoyun");
    general->level = 20;
    ext.wuJiangs.Add(general);
    ext.sysInfo = MakeRef<ZevSysInfo>();
    ext.sysInfo->maxVipLevel = 15;
    // The record is added empty and filled through the list afterwards, which works because the
    // list holds references to records.
    ext.submitTypeInfos.Add(MakeRef<SubmitTypeInfo>());
    ext.submitTypeInfos[0]->oldId = Text("a");
    ext.submitTypeInfos[0]->newId = Text("b");

    auto read = Parse<ZevMainPBRespExt>(Serialize(ext));
    ASSERT_TRUE(read);
    const auto& got = **read;
    // The left operand is tested first, so a missing resp fails the assertion before playerInfo is
    // looked up through it.
    ASSERT_TRUE(got.resp && got.resp->playerInfo);
    EXPECT_EQ(got.resp->playerInfo->nickName, "Cao Cao");
    EXPECT_EQ(got.resp->playerInfo->Level, 31);
    EXPECT_EQ(got.resp->playerInfo->silver, int64_t{5} << 32);
    // The member was not set before writing, so reading must leave it absent and not invent an
    // empty record.
    EXPECT_FALSE(got.resp->formation);
    // The count is asserted before the first element is used; an empty list ends the test here.
    ASSERT_EQ(got.wuJiangs.Count(), 1u);
    EXPECT_EQ(got.wuJiangs[0]->name, "wj_zhaoyun");
    ASSERT_TRUE(got.sysInfo);
    EXPECT_EQ(got.sysInfo->maxVipLevel, 15);
    // The test never assigns pveLevelId, so -1 is the member's initial value and has to survive
    // the trip without turning into 0.
    EXPECT_EQ(got.sysInfo->pveLevelId, -1);
    ASSERT_EQ(got.submitTypeInfos.Count(), 1u);
    EXPECT_EQ(got.submitTypeInfos[0]->newId, "b");
}
} // namespace
} // namespace zev
