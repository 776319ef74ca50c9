/*
 * Checks the fight-soul rules as plain functions: bag filtering, the experience walk, the devour
 * warnings and the table lookups. The first tests build their input by hand and need no engine.
 * The table tests derive from the shared fixture, because those lookups read game data that
 * UseTables has to install before the call.
 */
#include "generals/recruit/fight_soul_rules.h"
#include "generals/recruit/fight_soul_testing.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
// Reduces souls to their ids in the given order, so a comparison checks membership and bag order
// at once. Each entry is dereferenced, so the list must hold no null.
std::vector<int32_t> SoulIds(const std::vector<Ref<FightSoulItem>>& souls)
{
    std::vector<int32_t> ids;
    for (const auto& soul : souls)
        ids.push_back(soul->id);
    return ids;
}

TEST(FightSoulRulesTest, FilterPagesSplitTheBagByStarAndKeepExperienceSoulsOnTheFirstAndLastOnly)
{
    std::vector<Ref<FightSoulItem>> bag;
    // Ids equal stars here, so an expected list such as {1, 2, 3} can be read as stars.
    for (int32_t star = 1; star <= 6; ++star)
        bag.push_back(SoulOf(star, 1, star));
    // By star alone these two would fall on pages 3 and 2; their type 6 has to send them to page 5
    // instead.
    bag.push_back(SoulOf(7, 6, 5)); // experience souls of high stars
    bag.push_back(SoulOf(8, 6, 6));
    struct Case
    {
        int32_t index;
        std::vector<int32_t> ids;
    };
    const Case cases[] = {
        {1, {1, 2, 3, 4, 5, 6, 7, 8}}, {2, {6}}, {3, {5}}, {4, {4}}, {5, {1, 2, 3, 7, 8}}, {0, {}}, {6, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SoulIds(FightSoulPageSouls(bag, c.index)), c.ids) << c.index;
}

TEST(FightSoulRulesTest, ThePreviewWalksTheNeedsUpToTheCap)
{
    const std::vector<int32_t> column{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    struct Case
    {
        const char* name;
        int32_t level, curExp, needExp, eatExp;
        FightSoulPreview expected;
    };
    // "two levels" starts with 5 + 100 = 105. The passed need of 40 leaves 65 at level 4, another
    // 40 leaves 25 at level 5, and the next need is 50. The first step uses the caller's need, not
    // the column.
    const Case cases[] = {
        {"nothing eaten", 3, 5, 40, 0, {3, 5, 40, false}},
        {"two levels", 3, 5, 40, 100, {5, 25, 50, false}},
        {"exactly one level", 3, 0, 40, 40, {4, 0, 40, false}},
        {"to the cap, rest dropped", 9, 90, 100, 500, {10, 0, 100, true}},
        {"already capped", 10, 0, 100, 50, {10, 0, 100, true}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const FightSoulPreview p = FightSoulPreviewLevel(column, c.level, c.curExp, c.needExp, c.eatExp, 10);
        EXPECT_EQ(p.level, c.expected.level);
        EXPECT_EQ(p.exp, c.expected.exp);
        EXPECT_EQ(p.need, c.expected.need);
        EXPECT_EQ(p.full, c.expected.full);
    }
}

TEST(FightSoulRulesTest, ThePreviewStopsWhereTheColumnEndsAndNeverLoopsOnAZeroNeed)
{
    // 1000 experience could pay for far more, but two steps of 20 use up the column, so the walk
    // ends at level 3, below the cap, and is not full.
    const FightSoulPreview shortColumn = FightSoulPreviewLevel({10, 20}, 1, 0, 20, 1000, 10);
    EXPECT_EQ(shortColumn.level, 3);
    EXPECT_FALSE(shortColumn.full);

    // With a need of 0 a step costs nothing, so the experience never runs out; only the cap or the
    // column's end can stop the walk.
    const FightSoulPreview zero = FightSoulPreviewLevel({0, 0, 0}, 0, 0, 0, 0, 10);
    EXPECT_LE(zero.level, 10);
}

TEST(FightSoulRulesTest, DevourAlertsPreferTheHighStarWarningAndAutoSelectStopsAtPurple)
{
    // Both warnings would fit here, as 5 is above 4 and also above the worn 2; the purple one
    // wins.
    EXPECT_EQ(FightSoulEatAlert({5, 3}, 2), Text("fightsoul_eatpurple"));
    EXPECT_EQ(FightSoulEatAlert({3}, 2), Text("fightsoul_eathigher"));
    // A star equal to the worn one asks nothing.
    EXPECT_EQ(FightSoulEatAlert({2, 1}, 2), Text(""));
    EXPECT_EQ(FightSoulAutoSelectLimit(5), 4);
    EXPECT_EQ(FightSoulAutoSelectLimit(2), 2);
    EXPECT_EQ(FightSoulStarColumn(6), Text("red"));
    EXPECT_EQ(FightSoulStarColumn(0), Text(""));
}

class FightSoulTablesTest : public FightSoulTest
{
};

TEST_F(FightSoulTablesTest, TheNeedColumnIsTheStarsNonEmptyCellsInRowOrder)
{
    // The empty middle cell of "white" is skipped, not read as 0, so later values move up: 30 ends
    // at index 1. Star 3 has no column here and yields an empty list.
    UseTables({{"zhanhun", {{"key", {"1", "2", "3"}}, {"white", {"10", "", "30"}}, {"red", {"100", "200", "300"}}}}});

    EXPECT_EQ(FightSoulNeedColumn(1), (std::vector<int32_t>{10, 30}));
    EXPECT_EQ(FightSoulNeedColumn(6), (std::vector<int32_t>{100, 200, 300}));
    EXPECT_TRUE(FightSoulNeedColumn(3).empty());
}
TEST_F(FightSoulTablesTest, AddValuesHoldOneOrTwoNumbersByTypeLevelAndSubType)
{
    UseTables(
        {{"zhanhunadd", {{"key", {"1_5_0", "7_5_2", "2_5_0"}}, {"blue", {"35", "", ""}}, {"red", {"", "120,8", ""}}}}});

    EXPECT_EQ(FightSoulAddValues(1, 5, 0, 3), (std::vector<Text>{Text("35")}));
    // The key is built as type, level, sub-type: 7, 5 and 2 give "7_5_2", whose "red" cell "120,8"
    // splits into two texts.
    EXPECT_EQ(FightSoulAddValues(7, 5, 2, 6), (std::vector<Text>{Text("120"), Text("8")}));
    EXPECT_TRUE(FightSoulAddValues(2, 5, 0, 3).empty()); // an empty cell
    EXPECT_TRUE(FightSoulAddValues(1, 6, 0, 3).empty()); // no row for that level
    EXPECT_TRUE(FightSoulAddValues(1, 5, 0, 0).empty()); // no column for that star
}
} // namespace
} // namespace zev::testing
