/*
 * Pins down how a skill's description is built from the skillupgrade table. Some tests hand single
 * cells straight to ZevSkillUpgradeValue::FromStr and format the result for a level; the others
 * load a whole table and ask ZevSkillUpgradeDesp::checkSkillDesp for the joined text. The table
 * tests go through UseRows, which has to run before the first question of a test, because the
 * table is read once and then kept.
 */
#include "engine/base/log.h"
#include "generals/cards/cards_testing.h"
#include "generals/cards/skill_desc_values.h"

#include <clocale>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
struct Row
{
    std::string id, skill, effect, initial, upgrade, additional, additionalUp;
};

class SkillDescTest : public testing::CardsTest
{
protected:
    // Turns rows into the column form UseTables takes. A row adds one cell to all seven columns,
    // so the columns stay equally long and a cell's index is its row number.
    void UseRows(const std::vector<Row>& rows)
    {
        Column ids{"id", {}}, skills{"wujiangskill", {}}, effects{"effect", {}}, initial{"initialValue", {}},
            upgrade{"initialUpgrade", {}}, additional{"additionalValue", {}}, additionalUp{"additionalUpgrade", {}};
        for (const Row& r : rows)
        {
            ids.cells.push_back(r.id);
            skills.cells.push_back(r.skill);
            effects.cells.push_back(r.effect);
            initial.cells.push_back(r.initial);
            upgrade.cells.push_back(r.upgrade);
            additional.cells.push_back(r.additional);
            additionalUp.cells.push_back(r.additionalUp);
        }
        UseTables({{"skillupgrade", {ids, skills, effects, initial, upgrade, additional, additionalUp}}});
    }
};

struct LineCase
{
    const char* initial;
    const char* upgrade;
    const char* additional;
    const char* additionalUp;
    int32_t level;
    const char* expected;
};

TEST(SkillUpgradeValueTest, FormsTheValueOfEachLevelRoundedAndWrittenShort)
{
    // A level's number is initial + upgrade * (level - 1), and the added number grows the same
    // way: 10% with step 1.5% at level 3 gives 10 + 1.5 * 2 = 13%, and 50 with step 10 gives 70.
    // An added number below 1 is left out together with its plus sign. Two decimals at most are
    // kept, so 0.1 + 0.333 * 3 = 1.099 is written 1.1.
    const LineCase cases[] = {
        {"10%", "1.5%", "", "", 1, "hurt 10%"},
        {"10%", "1.5%", "", "", 3, "hurt 13%"},
        {"10%", "1.5%", "50", "10", 1, "hurt 10%+50"},
        {"10%", "1.5%", "50", "10", 3, "hurt 13%+70"},
        {"0.1", "0.05", "", "", 4, "hurt 0.25"},
        {"0.1", "0.333", "", "", 4, "hurt 1.1"},
        {"12.5", "0", "", "", 1, "hurt 12.5"},
        {"0.35", "0", "0", "0", 1, "hurt 0.35"},
        {"5", "2", "3", "-1", 2, "hurt 7+2"},
        {"5", "2", "3", "-1", 5, "hurt 13"}, // the added number fell below 1
        {"10", "2", "", "", 0, "hurt 8"},    // levels below 1 grow backwards
        {"10", "2", "", "", -1, "hurt 6"},
        {"0.125", "0", "", "", 1, "hurt 0.12"}, // a half goes to the even neighbour
        {"0.375", "0", "", "", 1, "hurt 0.38"},
    };
    for (const LineCase& c : cases)
    {
        auto value = ZevSkillUpgradeValue::FromStr("s", "hurt {0}", c.initial, c.upgrade, c.additional, c.additionalUp);
        ASSERT_TRUE(value) << c.initial << " " << c.upgrade;
        EXPECT_EQ(value->formDesp(c.level), c.expected) << c.initial << " " << c.upgrade << " level " << c.level;
    }
}

TEST(SkillUpgradeValueTest, RefusesCellsThatAreNotNumbersOrAPercentStepWithoutItsSign)
{
    struct Bad
    {
        const char *initial, *upgrade, *additional, *additionalUp;
    };
    // A percent initial needs a percent step, so both 1.5 and an empty step are refused after 10%.
    // The initial may not be empty, while an empty added pair is fine.
    const Bad cases[] = {
        {"ten", "1", "", ""},  {"10", "x", "", ""},    {"10%", "1.5", "", ""}, {"10%", "", "", ""},
        {"10", "1", "5a", ""}, {"10", "1", "", "1.5"}, {"", "1", "", ""},
    };
    for (const Bad& c : cases)
        EXPECT_FALSE(ZevSkillUpgradeValue::FromStr("s", "{0}", c.initial, c.upgrade, c.additional, c.additionalUp))
            << c.initial << " " << c.upgrade << " " << c.additional << " " << c.additionalUp;
}

TEST(SkillUpgradeValueTest, FillsEveryPlaceholderAndKeepsDoubledBraces)
{
    // Level 2 gives 3 + 1 = 4, which has to appear at both places.
    auto value = ZevSkillUpgradeValue::FromStr("s", "{0} now, {{max}} {0}", "3", "1", "", "");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->formDesp(2), "4 now, {max} 4");
}

TEST_F(SkillDescTest, JoinsTheLinesOfASkillInTableOrderWithoutATrailingNewline)
{
    // skill_b sits between the two skill_a rows, so lines have to be picked by skill. At level 3
    // the heal line is 0.1 + 0.333 * 2 = 0.766, written 0.77.
    UseRows({{"1", "skill_a", "damage {0}", "10%", "1.5%", "", ""},
             {"2", "skill_b", "other {0}", "1", "1", "", ""},
             {"3", "skill_a", "heal {0}", "0.1", "0.333", "", ""}});
    EXPECT_EQ(ZevSkillUpgradeDesp::checkSkillDesp("skill_a", 3), "damage 13%\nheal 0.77");
    EXPECT_EQ(ZevSkillUpgradeDesp::checkSkillDesp("skill_b", 1), "other 1");
    EXPECT_EQ(ZevSkillUpgradeDesp::checkSkillDesp("skill_none", 1), "");
}

TEST_F(SkillDescTest, TrimsBlanksAroundTheWholeDescription)
{
    // The blanks stand at the two ends of the joined text: before the first line and after the
    // last.
    UseRows({{"1", "skill_a", "  first {0}", "1", "0", "", ""}, {"2", "skill_a", "second {0}  ", "2", "0", "", ""}});
    EXPECT_EQ(ZevSkillUpgradeDesp::checkSkillDesp("skill_a", 1), "first 1\nsecond 2");
}

TEST_F(SkillDescTest, LeavesOutARowThatDoesNotReadAndNamesItOnce)
{
    // Row r2 pairs a percent value with a step that has no sign, so it drops out while its
    // neighbours still answer.
    UseRows({{"r1", "skill_a", "good {0}", "1", "1", "", ""},
             {"r2", "skill_a", "bad {0}", "10%", "2", "", ""},
             {"r3", "skill_a", "also {0}", "2", "0", "", ""}});
    LogCapture log;
    EXPECT_EQ(ZevSkillUpgradeDesp::checkSkillDesp("skill_a", 2), "good 2\nalso 2");
    // The second question, at another level, shows that the bad row is not reported again.
    EXPECT_EQ(ZevSkillUpgradeDesp::checkSkillDesp("skill_a", 3), "good 3\nalso 2");
    int mentions = 0;
    for (const auto& [type, line] : log.entries)
        if (line.find("row r2") != std::string::npos)
            ++mentions;
    EXPECT_EQ(mentions, 1);
}

TEST_F(SkillDescTest, ReadsTheTableOnceAndKeepsItUntilTheEngineEnds)
{
    UseRows({{"1", "skill_a", "old {0}", "1", "0", "", ""}});
    EXPECT_EQ(ZevSkillUpgradeDesp::checkSkillDesp("skill_a", 1), "old 1");
    // These rows come too late to be seen. Other tests give skill_a different rows, so the kept
    // table must not outlive a test.
    UseRows({{"1", "skill_a", "new {0}", "1", "0", "", ""}});
    EXPECT_EQ(ZevSkillUpgradeDesp::checkSkillDesp("skill_a", 1), "old 1");
}

TEST_F(SkillDescTest, AnswersEmptyWithoutTheTable)
{
    UseTables({});
    LogCapture log;
    EXPECT_EQ(ZevSkillUpgradeDesp::checkSkillDesp("skill_a", 1), "");
}

TEST_F(SkillDescTest, ReadsAndWritesTheSameNumbersUnderAGermanLocale)
{
    // setlocale returns null and changes nothing when the locale is not installed. German uses a
    // decimal comma, so 14.5% would come out differently if reading or writing followed the
    // locale.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "no de_DE.UTF-8 locale";
    UseRows(
        {{"1", "skill_a", "damage {0}", "10%", "1.5%", "50", "10"}, {"2", "skill_a", "x {0}", "0.1", "0.05", "", ""}});
    const std::string text = ZevSkillUpgradeDesp::checkSkillDesp("skill_a", 4);
    // The locale belongs to the whole process, so it is put back before the check to leave later
    // tests in the C locale.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(text, "damage 14.5%+80\nx 0.25");
}
} // namespace
} // namespace zev
