/*
 * Checks the page's rules as plain functions, with no page, server or tables. The cases sit on the
 * edges: rounding ties, money one short of the price, a batch that fails partway, and a bar that
 * passes a level.
 */
#include "generals/equipment/book_tech_rules.h"
#include "protocol/messages/equipment.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
TEST(BookTechRulesTest, BonusTextsRoundTiesToEvenAndDropTrailingZeros)
{
    struct Case
    {
        double value;
        const char* format;
        bool whole;
        const char* text;
    };
    // 0.125 as a percentage is 12.5, which as a whole number ties down to the even 12, while 3.5
    // ties up to 4. For 0.25 the tie is at 2.5 tenths, giving 0.2.
    const Case cases[] = {
        {0.125, "%", false, "12.5%"}, {0.12, "%", false, "12%"}, {0.125, "%", true, "12%"}, {2.5, "pt", true, "2pt"},
        {2.5, "pt", false, "2.5pt"},  {3.5, "pt", true, "4pt"},  {0.25, "", false, "0.2"},  {7, "", false, "7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BookBonusText(c.value, Text(c.format), c.whole), c.text) << c.value << c.format;
}

TEST(BookTechRulesTest, ATypedCountThatDoesNotParseIsZero)
{
    // A number too large for 32 bits is rejected, not clamped, and spaces around a number are
    // accepted.
    const std::pair<const char*, int32_t> cases[] = {{"12", 12}, {"12a", 0}, {"", 0}, {"99999999999", 0}, {" 3 ", 3}};
    for (const auto& [typed, count] : cases)
        EXPECT_EQ(ParseResearchCount(Text(typed)), count) << typed;
}

TEST(BookTechRulesTest, ResearchRefusalsComeInOrder)
{
    ZevBookTech tech;
    tech.isActive = true;
    tech.level = 3;
    tech.maxLevel = 10;
    tech.researchSilver = 100;
    tech.researchGold = 20;
    EXPECT_EQ(BookResearchRefusal(tech, 0, 1, 100, 0), 0);
    EXPECT_EQ(BookResearchRefusal(tech, 1, 1, 0, 19), 6);
    EXPECT_EQ(BookResearchRefusal(tech, 0, 1, 99, 50), 6);
    // From here on the money is short too, and each step breaks one more rule that is tested
    // earlier. The expected number therefore proves the order of the checks, not just their
    // presence.
    EXPECT_EQ(BookResearchRefusal(tech, 0, 0, 0, 0), 5);
    tech.level = 10;
    EXPECT_EQ(BookResearchRefusal(tech, 0, 0, 0, 0), 4);
    tech.isActive = false;
    EXPECT_EQ(BookResearchRefusal(tech, 0, 0, 0, 0), 3);
}

TEST(BookTechRulesTest, ABatchFailingAtTheSeventhShowsSixAndReportsTheirCosts)
{
    auto results = List<Ref<ZevBookTechResearchResult>>::New();
    for (int32_t i = 0; i < 10; ++i)
    {
        auto r = MakeRef<ZevBookTechResearchResult>();
        // Index 2 crosses a level and index 6 fails. The six results before it cost 10 to 15, 75
        // together; the failing one's 16 must not be counted.
        r->status = i == 6 ? 6 : (i == 2 ? 1 : 0);
        r->cost = 10 + i;
        results.Add(r);
    }
    const BookResearchScan scan = ScanResearchResults(results);
    EXPECT_EQ(scan.shown, 6);
    EXPECT_TRUE(scan.levelUp);
    EXPECT_EQ(scan.failStatus, 6);
    EXPECT_EQ(scan.spent, 10 + 11 + 12 + 13 + 14 + 15);

    const BookResearchScan empty = ScanResearchResults(List<Ref<ZevBookTechResearchResult>>::New());
    EXPECT_EQ(empty.shown, 0);
    EXPECT_EQ(empty.spent, 0);
    EXPECT_EQ(BookFloatCell(7), 0);
    EXPECT_EQ(BookFloatCell(6), 6);
}

TEST(BookTechRulesTest, TheExperienceBarCrossesTheLevelsGained)
{
    EXPECT_FLOAT_EQ(BookExpGain(3, 0.5f, 3, 0.75f), 0.25f);
    // One level gained, less the 0.5 already filled, plus the new 0.25, makes 0.75.
    EXPECT_FLOAT_EQ(BookExpGain(3, 0.5f, 4, 0.25f), 0.75f);
    EXPECT_FLOAT_EQ(BookExpGain(3, 0.5f, 5, 0.f), 1.5f);
}
} // namespace
} // namespace zev
