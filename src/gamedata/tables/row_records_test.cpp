/*
 * Checks the row-record classes by calling their static getters against tables and comparing exact
 * results. One fixture switches to the sample root before each test, the other leaves each test to
 * supply small in-memory tables through UseTables, and the RowKeysTest cases need no fixture
 * because they only build strings. The tables given to UseTables list a column name followed by
 * its cells from the first row down, so cells at the same position form one row. Many rows
 * deliberately hold an empty cell or a stray x to pin down what a getter returns for unusable
 * input.
 */
#include "engine/base/log.h"
#include "engine/engine.h"
#include "gamedata/tables/general_tables.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/social_tables.h"
#include "gamedata/tables/table_testing.h"

#include <cmath>
#include <gtest/gtest.h>

namespace zev
{
namespace
{
// GoogleTest builds a new fixture object and runs SetUp before each test body, so these tests find
// the sample root in use without asking for it.
class SampleRowRecordsTest : public testing::TablesTest
{
protected:
    void SetUp() override { UseSampleRoot(); }
};

// The two classes give 0 and 2 opposite meanings: for 0 one returns the closed box and the other
// the open one, and for 2 the reverse. They agree on 1, and -1 stands for an unlisted status,
// where both return the open box.
TEST_F(SampleRowRecordsTest, TheTwoBoxRewardCodingsReadDifferentColumns)
{
    struct Case
    {
        int32_t status;
        const char* box;
        const char* vitality;
    };
    constexpr Case cases[] = {
        {0, "ui_box_gold_closed", "ui_box_gold_open"},
        {1, "ui_box_gold_shine", "ui_box_gold_shine"},
        {2, "ui_box_gold_open", "ui_box_gold_closed"},
        {-1, "ui_box_gold_open", "ui_box_gold_open"},
    };
    for (const auto& c : cases)
    {
        // Adds the status to a failure message, since all cases share the same two expectation
        // lines.
        SCOPED_TRACE(c.status);
        EXPECT_EQ(ZevBoxRewardTbl::ZevgetCanNotReceiveIcon(3, c.status), c.box);
        EXPECT_EQ(ZevVitalityBoxRewardTbl::getCanNotReceiveIcon(3, c.status), c.vitality);
    }
}

TEST_F(SampleRowRecordsTest, TheMaxBreakLevelIsTheHighestRowOpenAtThePlayerLevel)
{
    struct Case
    {
        int32_t playerLevel;
        int32_t want;
    };
    // The values sit on both sides of the thresholds: 9 gives 0 and 10 gives 1, 29 gives 2 and 30
    // gives 3, 59 gives 4 and 60 gives 5. 999 stays at the top row and INT32_MIN finds no open
    // row, so the result is 0.
    constexpr Case cases[] = {{1, 0}, {9, 0}, {10, 1}, {29, 2}, {30, 3}, {59, 4}, {60, 5}, {999, 5}, {INT32_MIN, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.playerLevel);
        EXPECT_EQ(ZevBreakUpUnlockLevelTbl::ZevgetCurrentMaxBreakLevel(c.playerLevel), c.want);
    }
}

TEST_F(SampleRowRecordsTest, AnExploreEventPutsTheComboGeneralIntoItsResult)
{
    Engine engine;
    Localization::SetLanguageSource(
        [](std::string_view)
        {
            // The source ignores its argument and returns this one line for whatever is requested,
            // so the expected (bonus) depends on no real language file.
            const std::string_view file = "explorejiangjun = (bonus)";
            return std::optional(std::vector<uint8_t>(file.begin(), file.end()));
        });
    Localization::instance()->SetCurrentLanguage("en");
    ZevExploreEventTbl::SetDropTitle([](const Text& wuJiang) { return Text("名将" + wuJiang.str()); });

    // With an empty general the {0} stays in the text as it is. With a name it becomes the titled
    // name inside the colour tags, followed by the localized bonus outside them.
    EXPECT_EQ(ZevExploreEventTbl::getEventAndResult(1, 2, ""), "遭遇山贼，{0}大显神威，获得银币1000。");
    EXPECT_EQ(ZevExploreEventTbl::getEventAndResult(1, 2, "赵云"),
              "遭遇山贼，[ff0000]名将赵云[-](bonus)大显神威，获得银币1000。");
    EXPECT_EQ(ZevExploreEventTbl::getEventAndResult(3, 1, ""), "偶遇隐士，获得兵书残卷。");

    // Both hooks are set through static functions and would otherwise outlive this test. EXPECT
    // checks do not stop the body, so the reset is reached after a mismatch too.
    ZevExploreEventTbl::SetDropTitle({});
    Localization::SetLanguageSource({});
}

class RowRecordsTest : public testing::TablesTest
{
};

TEST_F(RowRecordsTest, KillRanksGiveTitlesColoursAndCounts)
{
    // Row 2 carries the odd cells: x as its blue value and an empty needCount.
    UseTables({{"wujiangkill",
                {{"level", {"1", "2"}},
                 {"title", {"百人斩", "千人斩"}},
                 {"color", {"00ff00", "ff8000"}},
                 {"icon", {"kill_1", "kill_2"}},
                 {"r", {"0", "255"}},
                 {"g", {"255", "128"}},
                 {"b", {"0", "x"}},
                 {"needCount", {"100", ""}}}}});
    EXPECT_EQ(WuJiangKillTbl::getTitle(2, true), "[ff8000]千人斩[-]");
    EXPECT_EQ(WuJiangKillTbl::getTitle(2, false), "千人斩");
    EXPECT_EQ(WuJiangKillTbl::getIcon(1), "kill_1");
    EXPECT_EQ(WuJiangKillTbl::getNeedCount(1), 100);
    // An empty count reads as INT32_MIN and not 0, so a caller must not treat the result as a real
    // requirement without checking.
    EXPECT_EQ(WuJiangKillTbl::getNeedCount(2), INT32_MIN);
    const RgbaColor c = WuJiangKillTbl::GetColor(2);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    // Channels are stored as 0 to 255 and returned as 0 to 1, so 128 becomes 128/255. The
    // unreadable blue gives 0, and alpha is 1 without a column for it.
    EXPECT_FLOAT_EQ(c.g, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(c.b, 0.0f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
}

TEST_F(RowRecordsTest, StrategistSkillsReadEmptyCellsAsEmptyOrZeroAndLogThem)
{
    UseTables(
        {{"WiseSkill",
          {{"id", {"junshi_huoji"}}, {"name", {"火计"}}, {"rank", {""}}, {"frameColor", {"3"}}, {"icon", {""}}}}});
    EXPECT_EQ(ZevWiseSkillTbl::getName("junshi_huoji"), "火计");
    EXPECT_EQ(ZevWiseSkillTbl::getFrameColor("junshi_huoji"), 3);
    // Capturing starts after the two successful reads, so the messages checked below come from the
    // reads that follow.
    LogCapture log;
    EXPECT_EQ(ZevWiseSkillTbl::getRank("junshi_huoji"), 0);
    EXPECT_EQ(ZevWiseSkillTbl::getIcon("junshi_huoji"), "");
    EXPECT_EQ(ZevWiseSkillTbl::getAtlasName("junshi_none"), "");
    EXPECT_EQ(ZevWiseSkillTbl::getFrameColor("junshi_none"), 0);
    EXPECT_TRUE(log.Contains(LogType::Log, "wiseskill excel configuration error,getRank wiseskillId = junshi_huoji"));
    EXPECT_TRUE(log.Contains(LogType::Log, "wiseskill excel configuration error,getIcon wiseskillId = junshi_huoji"));
    EXPECT_TRUE(
        log.Contains(LogType::Log, "wiseskill excel configuration error,getAtlasName wiseskillId = junshi_none"));
    EXPECT_TRUE(log.Contains(LogType::Log, "wiseskill excel configuration error,getIcon wiseskillId = junshi_none"));
}

TEST_F(RowRecordsTest, BookTechniquesAndMagicWeaponsAreFoundByTheirTextKeys)
{
    UseTables({
        {"booktech",
         {{"type", {"szbf"}},
          {"techname", {"神助兵法"}},
          {"atlas", {"book"}},
          {"smallicon", {"szbf_s"}},
          {"frame", {"4"}}}},
        {"magicWeaponTable", {{"id", {"fabao_1"}}, {"weaponChName", {"宝剑"}}, {"logo", {"fb1"}}, {"color", {"5"}}}},
    });
    EXPECT_EQ(ZevBookTechTbl::GetTechName("szbf"), "神助兵法");
    EXPECT_EQ(ZevBookTechTbl::GetDropIconAtlas("szbf"), "book");
    EXPECT_EQ(ZevBookTechTbl::GetDropIconName("szbf"), "szbf_s");
    EXPECT_EQ(ZevBookTechTbl::GetFrame("szbf"), 4);
    // The table has no book_szbf cell: the name is book_ plus the key, which is why RowKeysTest
    // can check it without a table.
    EXPECT_EQ(ZevBookTechTbl::GetBookName("szbf"), "book_szbf");
    EXPECT_EQ(MagicWeaponTable::GetWeaponName("fabao_1"), "宝剑");
    EXPECT_EQ(MagicWeaponTable::GetLogoSpriteName("fabao_1"), "fb1");
    EXPECT_EQ(MagicWeaponTable::GetFrameColor("fabao_1"), 5);
    // A missing row yields a null Text, a stricter result than an empty one.
    EXPECT_TRUE(MagicWeaponTable::GetWeaponName("fabao_2").IsNull());
}

TEST_F(RowRecordsTest, LegionTechShowsPercentOnlyForOneAndScalesFightByLevel)
{
    UseTables({{"legiontech",
                {{"type", {"1", "2", "3"}}, {"showpercent", {"1", "2", ""}}, {"fightPerLevel", {"12.5", "3", "x"}}}}});
    EXPECT_TRUE(ZevLegionTechTbl::getShowPercent(1));
    EXPECT_FALSE(ZevLegionTechTbl::getShowPercent(2));
    EXPECT_FALSE(ZevLegionTechTbl::getShowPercent(3));
    // 12.5 per level times 4 levels is 50. Level 0 gives 0 whatever the cell holds, and the x of
    // type 3 reads as 0, so level 9 adds nothing.
    EXPECT_FLOAT_EQ(ZevLegionTechTbl::getAddFight(1, 4), 50.0f);
    EXPECT_FLOAT_EQ(ZevLegionTechTbl::getAddFight(2, 0), 0.0f);
    EXPECT_FLOAT_EQ(ZevLegionTechTbl::getAddFight(3, 9), 0.0f);
}

TEST_F(RowRecordsTest, SwornGiftDescriptionsTakeASecondLineOnlyWhenThereIsOne)
{
    UseTables({{"giftItem",
                {{"itemId", {"gift_wine", "gift_book"}}, {"desp", {"美酒", "兵书"}}, {"desp2", {"好感+10", ""}}}}});
    EXPECT_EQ(GiftTable::GetSwornGiftDesc("gift_wine"), "美酒\n好感+10");
    EXPECT_EQ(GiftTable::GetSwornGiftDesc("gift_book"), "兵书");
}

TEST_F(RowRecordsTest, LimitBossCellsBecomeVectorsAndAnExactLightmapTime)
{
    UseTables({{"limitboss",
                {{"boss", {"dongzhuo", "lvbu"}},
                 {"lightmap", {"day", "Day"}},
                 {"posX", {"1.5", ""}},
                 {"posY", {"-2", ""}},
                 {"posZ", {"3", ""}},
                 {"camRotX", {"0", ""}},
                 {"camRotY", {"90", ""}},
                 {"camRotZ", {"0", ""}},
                 {"size", {"1.2", ""}},
                 {"fov", {"35", ""}}}}});
    EXPECT_EQ(ZevLimitBossTbl::getLightMap("dongzhuo"), LightmapTime::Day);
    // The match is case-sensitive: Day with a capital is not recognised and falls back to None.
    EXPECT_EQ(ZevLimitBossTbl::getLightMap("lvbu"), LightmapTime::None);
    const Vector3 pos = ZevLimitBossTbl::getPos("dongzhuo");
    EXPECT_FLOAT_EQ(pos.x, 1.5f);
    EXPECT_FLOAT_EQ(pos.y, -2.0f);
    EXPECT_FLOAT_EQ(pos.z, 3.0f);
    EXPECT_FLOAT_EQ(ZevLimitBossTbl::getSize("dongzhuo").z, 1.2f);
    EXPECT_FLOAT_EQ(ZevLimitBossTbl::getFOV("dongzhuo"), 35.0f);
    const Quaternion q = ZevLimitBossTbl::getCamRotation("dongzhuo");
    // A turn of 90 degrees about y has sin 45 and cos 45 as its y and w parts, both the square
    // root of 0.5.
    EXPECT_NEAR(q.y, std::sqrt(0.5f), 1e-6);
    EXPECT_NEAR(q.w, std::sqrt(0.5f), 1e-6);
}

TEST_F(RowRecordsTest, CountryWarRankButtonsFollowTheRankIdColumn)
{
    UseTables({{"CountryWarRank",
                {{"rankId", {"1", "", "3"}},
                 {"rankType", {"10", "20", "x"}},
                 {"rankTitle", {"国战榜", "-", "斩将榜"}},
                 {"iconAtlas", {"a", "b", "c"}},
                 {"icon", {"i1", "i2", "i3"}}}}});
    const auto infos = CountryWarRankBtnTbl::AllBtnInfos();
    // The row with an empty rankId is skipped, so index 1 is the row with id 3, whose type x reads
    // as 0. ASSERT ends the test on a wrong count, before the indexing below could run past the
    // end.
    ASSERT_EQ(infos.Count(), 2u);
    EXPECT_EQ(infos[0]->rankType, 10);
    EXPECT_EQ(infos[0]->rankTitle, "国战榜");
    EXPECT_EQ(infos[1]->rankType, 0);
    EXPECT_EQ(infos[1]->iconSpriteName, "i3");
}

TEST(RowKeysTest, BuildTheRowKeysAndSpriteNames)
{
    EXPECT_EQ(ZevSkillUpMatTbl::GetKey("guanyu", 2, 3), "guanyu_SK2_3");
    EXPECT_EQ(ZevBreakUpMatTbl::GetKey("guanyu", 4), "guanyu_4");
    EXPECT_EQ(ZevFightSoulTbl::GetKey(1, 5, 2), "1_5_2");
    EXPECT_EQ(ZevQunXiongTbl::GetXiaoGuanKey(3, 7), "qunxiong_3_7");
    EXPECT_EQ(ZevQunXiongTbl::GetDaGuanKey(3), "qunxiong_3");
    EXPECT_EQ(ZevHengSaoTbl::GetXiaoGuanKey(1, 2), "hengsao_1_2");
    EXPECT_EQ(ZevHuBaoTbl::GetKey(2, 1), "2_1");
    EXPECT_EQ(ZevBookTechTbl::GetBookName("tpys"), "book_tpys");
    EXPECT_EQ(ZevHuBaoTbl::GetIcon(0), "ui_main_yinbi");
    EXPECT_EQ(ZevHuBaoTbl::GetIcon(1), "ui_com_jingyanyaoshui1");
    EXPECT_EQ(ZevHuBaoTbl::GetIcon(2), "ui_com_cailiao77");
    // Values other than 0 and 1 share one icon, negative ones included.
    EXPECT_EQ(ZevHuBaoTbl::GetIcon(-1), "ui_com_cailiao77");
}

// Each part is padded on its own to at least two digits: 105 and 2 give PVE_105_02, while 3 and 10
// give PVE_03_10.
TEST(RowKeysTest, CampaignKeysPadOnlyNumbersBelowTen)
{
    const struct
    {
        int32_t daguan, xiaoGuan;
        const char *daGuanKey, *xiaoGuanKey;
    } cases[] = {
        {7, 1, "PVE_07", "PVE_07_01"},     {9, 9, "PVE_09", "PVE_09_09"},      {10, 10, "PVE_10", "PVE_10_10"},
        {3, 10, "PVE_03", "PVE_03_10"},    {12, 3, "PVE_12", "PVE_12_03"},     {105, 2, "PVE_105", "PVE_105_02"},
        {101, 4, "PVE_101", "PVE_101_04"}, {201, 1, "PVE_201", "PVE_201_01"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ZevPVEHelper::GetDaGuanKey(c.daguan), c.daGuanKey);
        EXPECT_EQ(ZevPVEHelper::GetXiaoGuanKey(c.daguan, c.xiaoGuan), c.xiaoGuanKey);
    }
    EXPECT_EQ(ZevPVEHelper::GetLieZhuanKey(Text("abc"), 5), "L_abc_05");
    EXPECT_EQ(ZevPVEHelper::GetLieZhuanKey(Text("abc"), 12), "L_abc_12");
}
} // namespace
} // namespace zev
