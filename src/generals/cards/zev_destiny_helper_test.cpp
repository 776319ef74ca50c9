/*
 * Checks the destiny helper against generals, destinies and technologies set up through the
 * CardsTest fixture, plus the grade lookup by fight percentage. The fight tests compare final
 * numbers, so they cover the rate sum, the arithmetic and the saturation together. The grouping
 * tests depend on when the map is first built: a lookup before a change proves whether the change
 * is seen through the existing map or only after a reset.
 */
#include "api/state_testing.h"
#include "generals/cards/cards_testing.h"
#include "generals/cards/zev_destiny_helper.h"
#include "generals/cards/zev_wu_jiang_grade_helper.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace zev
{
namespace
{
class ZevDestinyHelperTest : public testing::CardsTest
{
protected:
    // "wujiang_a" owns two collected destinies with fight levels 5 and 3.
    void TwoCollectedDestinies()
    {
        // All three generals must be owned, or the destinies below would not count. Together they
        // give 8 points, a factor of 1.08.
        AddGeneral("wujiang_a", true, 1000);
        AddGeneral("wujiang_b", true);
        AddGeneral("wujiang_c", true);
        AddDestiny(1, "wujiang_a", {"wujiang_a", "wujiang_b"}, 5);
        AddDestiny(2, "wujiang_a", {"wujiang_a", "wujiang_c"}, 3);
    }
};

TEST_F(ZevDestinyHelperTest, FightAddsCollectedDestiniesGuildTechsAndTheTeamFactorAndSaturates)
{
    TwoCollectedDestinies();
    struct Case
    {
        const char* what;
        int32_t base;
        float rate;
        float team;
        int64_t longFight;
        int32_t fight;
    };
    // The fixture's 8 points are in every row. A caller's rate of 2 makes 10, so 1000 becomes 1100
    // and 2,000,000,000 becomes 2,200,000,000, which only the long result can hold. In the team
    // row, 1000 x 1.12346 x 1.08 is 1213.3368, cut to 1213.
    const Case cases[] = {
        {"destinies 5 and 3", 1000, 0, 0, 1080, 1080},
        {"team factor rounded to 5 decimals", 1000, 0, 0.123456f, 1213, 1213},
        {"the caller's rate", 1000, 2, 0, 1100, 1100},
        {"beyond 32 bits", 2'000'000'000, 2, 0, 2'200'000'000LL, 2147483647},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        wrapper->SetZevTeamFightSum(c.team);
        EXPECT_EQ(ZevDestinyHelper::ZevgetLongFight(Text("wujiang_a"), c.base, c.rate), c.longFight);
        EXPECT_EQ(ZevDestinyHelper::ZevgetFight(Text("wujiang_a"), c.base, c.rate), c.fight);
    }
    // A general without destinies: the base unchanged at rate 0 and team 0.
    wrapper->SetZevTeamFightSum(0);
    // This general is a member of destiny 1 but does not own it, and fight points go by owner.
    EXPECT_EQ(ZevDestinyHelper::ZevgetFight(Text("wujiang_b"), 777, 0), 777);
}

TEST_F(ZevDestinyHelperTest, EveryGuildTechAddsItsLevelTimesItsFightPerLevel)
{
    // Columns are given side by side: the first row is frontlife at 2.5 per level, the second
    // backhit at 1.
    UseTables({{"legiontech", {{"type", {"frontlife", "backhit"}}, {"fightPerLevel", {"2.5", "1"}}}}});
    AddGeneral("wujiang_a", true, 1000);
    AddTech("frontlife", 4); // 10 points
    AddTech("backhit", 3);   // 3 points, whatever the general's row
    AddTech("unknown", 9);   // no row: nothing
    // 4 x 2.5 plus 3 x 1 is 13 points, and 1000 x 1.13 is 1130.
    EXPECT_EQ(ZevDestinyHelper::ZevgetFight(Text("wujiang_a"), 1000, 0), 1130);
}

TEST_F(ZevDestinyHelperTest, TheFightArithmeticSaturatesBothWidthsAndReadsNotANumberAsZero)
{
    // Half a point above the maximum is already capped, while the value on the next line is in
    // range and loses its fraction.
    EXPECT_EQ(ZevDestinyHelper::SaturateFight(2147483647.5), 2147483647);
    EXPECT_EQ(ZevDestinyHelper::SaturateFight(2147483646.9), 2147483646);
    EXPECT_EQ(ZevDestinyHelper::SaturateLongFight(1e300), std::numeric_limits<int64_t>::max());
    // Exactly 2^63, the smallest double above the int64_t range, so this pins the inclusive upper
    // check.
    EXPECT_EQ(ZevDestinyHelper::SaturateLongFight(9223372036854775808.0), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(ZevDestinyHelper::SaturateFight(std::nan("")), 0);
    // (rate + 100) in float, then base x (team + 1), then x (rate + 100), then / 100.
    EXPECT_DOUBLE_EQ(ZevDestinyHelper::FightValue(0.1f, 3, 0.5f),
                     static_cast<double>(0.1f + 100.0f) * (3.0 * 1.5) / 100.0);
}

TEST_F(ZevDestinyHelperTest, ADestinyWithAMemberKnownOnlyBySoulsIsListedButNotCollected)
{
    AddGeneral("wujiang_a", true, 1000);
    // Present in the cache but not as a real general, unlike wujiang_missing below, which has no
    // entry at all. Both must block collection.
    AddGeneral("wujiang_souls", false);
    auto soulOnly = AddDestiny(1, "wujiang_a", {"wujiang_a", "wujiang_souls"}, 50);
    auto absent = AddDestiny(2, "wujiang_a", {"wujiang_a", "wujiang_missing"}, 50);
    // Either destiny, if counted, would lift this to 1500.
    EXPECT_EQ(ZevDestinyHelper::ZevgetFight(Text("wujiang_a"), 1000, 0), 1000);
    EXPECT_EQ(ZevDestinyHelper::ZevGetDestinies(Text("wujiang_a"), true).Count(), 0u);
    const auto all = ZevDestinyHelper::ZevGetDestinies(Text("wujiang_a"), false);
    ASSERT_EQ(all.Count(), 2u);
    EXPECT_EQ(all[0], soulOnly);
    EXPECT_EQ(all[1], absent);
}

TEST_F(ZevDestinyHelperTest, TheStoredListIsHandedOutItselfAndHoldsTheRuleRecordsObjects)
{
    TwoCollectedDestinies();
    auto stored = ZevDestinyHelper::ZevGetDestinies(Text("wujiang_a"), false);
    ASSERT_EQ(stored.Count(), 2u);
    // The same object, not an equal copy; changes made in place in the rule record rely on this.
    EXPECT_EQ(stored[0], Rules().destinyItems[0]);
    std::reverse(stored->begin(), stored->end()); // the detail window sorts it in place
    // The reversal went through the returned list into the map, so a new lookup sees the new
    // order, and the filtered list follows it.
    EXPECT_EQ(ZevDestinyHelper::ZevGetDestinies(Text("wujiang_a"), false)[0], Rules().destinyItems[1]);
    EXPECT_EQ(ZevDestinyHelper::ZevGetDestinies(Text("wujiang_a"), true)[0], Rules().destinyItems[1]);
    auto unknown = ZevDestinyHelper::ZevGetDestinies(Text("wujiang_none"), false);
    EXPECT_TRUE(unknown.IsNullOrEmpty());
    // Adding to the list for an unknown name must not create an entry in the map.
    unknown.Add(stored[0]);
    EXPECT_TRUE(ZevDestinyHelper::ZevGetDestinies(Text("wujiang_none"), false).IsNullOrEmpty());
}

TEST_F(ZevDestinyHelperTest, ARaisedDestinyCopiedIntoTheRuleRecordCountsWithoutARebuild)
{
    TwoCollectedDestinies();
    // This call also builds the grouping, so the later result proves that the raised level is read
    // through the existing map.
    EXPECT_EQ(ZevDestinyHelper::ZevgetFight(Text("wujiang_a"), 1000, 0), 1080);
    auto reply = MakeRef<ZevDestiny>();
    reply->CopyFrom(Rules().destinyItems[0]);
    reply->currentdestinyLv = MakeRef<ZevDestinyLvItem>();
    reply->currentdestinyLv->fight = 15;
    // Copies into the existing object. Putting a new object in the rule record instead would leave
    // the grouping holding the old one.
    Rules().destinyItems[0]->CopyFrom(reply); // what the destiny level-up does with its reply
    // The first destiny now gives 15 and the second still 3, so 18 points make 1180.
    EXPECT_EQ(ZevDestinyHelper::ZevgetFight(Text("wujiang_a"), 1000, 0), 1180);
}

TEST_F(ZevDestinyHelperTest, TheFacadesResetDropsTheGroupingAndTheNextUseSeesTheNewRecords)
{
    TwoCollectedDestinies();
    // One key, since wujiang_a owns both destinies; the other generals are only members.
    EXPECT_EQ(ZevDestinyHelper::Dic().size(), 1u);
    AddDestiny(3, "wujiang_b", {"wujiang_b"}, 10);
    EXPECT_EQ(ZevDestinyHelper::Dic().size(), 1u); // built already
    // Empties the wrapper's state and, through the hook, the grouping, so the general and the
    // destiny have to be added again.
    wrapper->ZevClear();
    zev::testing::ReplaceRules(*wrapper);
    AddGeneral("wujiang_b", true);
    AddDestiny(3, "wujiang_b", {"wujiang_b"}, 10);
    EXPECT_EQ(ZevDestinyHelper::Dic().size(), 1u);
    // The size is 1 before and after the reset, so the key is what shows that the map was rebuilt.
    EXPECT_EQ(ZevDestinyHelper::Dic().count(Text("wujiang_b")), 1u);
}

TEST_F(ZevDestinyHelperTest, TheGeneralRecordsAndTheCacheSortTakeTheirFightFromHere)
{
    auto a = AddGeneral("wujiang_a", true, 1000);
    auto b = AddGeneral("wujiang_b", true, 1050);
    AddGeneral("wujiang_c", true, 10);
    // Ten points lift wujiang_a from 1000 to 1100, past the 1050 of wujiang_b. Sorting by the base
    // values would put wujiang_b first.
    AddDestiny(1, "wujiang_a", {"wujiang_a", "wujiang_c"}, 10);
    const auto& source = wrapper->WuJiangSource();
    EXPECT_EQ(a->Fight(source), 1100);
    EXPECT_EQ(a->GetFight(source), 1100);
    Cache().ZevSort(false);
    EXPECT_EQ(Cache().wuJiangs[0], a); // 1100 before 1050
    EXPECT_EQ(Cache().wuJiangs[1], b);
    a->fight = 2'000'000'000;
    // The two rates add up to 1, and with the destiny's 10 points the factor is 1.11:
    // 2,220,000,000 in full, capped in the 32-bit result.
    a->FactionSkillFightRate = 0.5f;
    a->countryFightRate = 0.5f;
    EXPECT_EQ(a->Fight(source), 2147483647);
    EXPECT_EQ(a->GetFight(source), 2'220'000'000LL);
}

TEST_F(ZevDestinyHelperTest, UnlockedDestiniesComeOnceByIdAndTheirBondOnceByMembers)
{
    AddGeneral("wujiang_a", true);
    AddGeneral("wujiang_b", true);
    AddGeneral("wujiang_c", false);
    auto ab = AddDestiny(1, "wujiang_a", {"wujiang_a", "wujiang_b"}, 1);
    // The same pair under another id, owner and member order: distinct by id, one bond by members.
    auto ba = AddDestiny(2, "wujiang_b", {"wujiang_b", "wujiang_a"}, 1);
    AddDestiny(3, "wujiang_a", {"wujiang_a", "wujiang_c"}, 1); // not collected
    const List<Text> names{Text("wujiang_a"), Text("wujiang_b")};
    // Both records name both generals, so the first name already finds the two and the second name
    // adds nothing.
    const auto unlocked = ZevDestinyHelper::ZevGetUnlockedDestinies(names);
    ASSERT_EQ(unlocked.Count(), 2u);
    EXPECT_EQ(unlocked[0], ab);
    EXPECT_EQ(unlocked[1], ba);
    const auto bonds = ZevDestinyHelper::UnlockedBonds(names);
    ASSERT_EQ(bonds.Count(), 1u);
    EXPECT_EQ(bonds[0], ab);
    EXPECT_TRUE(ZevDestinyHelper::UnlockedBonds(List<Text>::New()).IsNullOrEmpty());
    // The one destiny naming wujiang_c needs wujiang_c itself to be owned.
    EXPECT_TRUE(ZevDestinyHelper::UnlockedBonds(List<Text>{Text("wujiang_c")}).IsNullOrEmpty());
}

TEST(ZevWuJiangGradeHelperTest, TheFirstBandHoldingThePercentNamesTheGrade)
{
    const auto band = [](const char* grade, float start, float end)
    {
        auto b = MakeRef<GradeFightDicInfo>();
        b->grade = Text(grade);
        b->start = start;
        b->end = end;
        return b;
    };
    // Each band includes its start and excludes its end, so neighbours share a bound without
    // overlapping, and the last end of 1.01 keeps a full 1.0 inside A.
    const List<Ref<GradeFightDicInfo>> table{band("C", 0, 0.5f), band("B", 0.5f, 0.8f), band("A", 0.8f, 1.01f)};
    EXPECT_EQ(ZevWuJiangGradeHelper::ZevGetFightGrade(table, 0.2f), "C");
    EXPECT_EQ(ZevWuJiangGradeHelper::ZevGetFightGrade(table, 0.5f), "B"); // an end belongs to the next band
    // Past the last band nothing matches and the fallback grade is returned. NaN gets there too,
    // as it fails every comparison, and so does an empty table.
    EXPECT_EQ(ZevWuJiangGradeHelper::ZevGetFightGrade(table, 2.0f), "D-");
    EXPECT_EQ(ZevWuJiangGradeHelper::ZevGetFightGrade(table, std::nanf("")), "D-");
    EXPECT_EQ(ZevWuJiangGradeHelper::ZevGetFightGrade(List<Ref<GradeFightDicInfo>>::New(), 0.2f), "D-");
}
} // namespace
} // namespace zev
