/*
 * Pins the page's rules with plain values: records are built in memory, passed to one rule, and
 * the result is compared with a figure worked out by hand. Two helpers build the box and reward
 * lists, keeping the order given, because the rules depend on position. No engine, window or table
 * is needed, and the tests share no state.
 */
#include "generals/recruit/limit_wujiang_rules.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/shared_records.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
using namespace limitwujiang;

// The two fields ProgressFill reads. Status 0 is a box not yet reached; 1 and 2 count as reached
// alike.
struct Box
{
    int32_t needCount;
    int32_t status;
};

// The position in the braces becomes the box's index and so picks its stop on the bar.
List<Ref<ZevBoxRewardItem>> Boxes(std::initializer_list<Box> boxes)
{
    List<Ref<ZevBoxRewardItem>> list = List<Ref<ZevBoxRewardItem>>::New();
    for (const Box& b : boxes)
    {
        auto item = MakeRef<ZevBoxRewardItem>();
        item->needCount = b.needCount;
        item->status = b.status;
        list.Add(item);
    }
    return list;
}

List<Ref<ZevRewardItem>> Rewards(std::initializer_list<const char*> names)
{
    List<Ref<ZevRewardItem>> list = List<Ref<ZevRewardItem>>::New();
    for (const char* name : names)
    {
        auto item = MakeRef<ZevRewardItem>();
        item->itemName = name;
        item->count = 1;
        list.Add(item);
    }
    return list;
}

TEST(LimitWuJiangProgressTest, FillsInProportionBetweenTheStopsOfTheBoxes)
{
    struct Case
    {
        const char* what;
        std::initializer_list<Box> boxes;
        int32_t points;
        float fill;
    };
    // At 50 of 100 points the bar is half way to the first stop, 0.09 / 2 = 0.045. With two boxes
    // and both reached there is no next threshold, so it rests on the second box's stop, 0.27;
    // with no boxes it rests on stop 0.
    const Case cases[] = {
        {"none reached", {{100, 0}, {300, 0}, {600, 0}, {900, 0}, {1200, 0}, {1500, 0}}, 50, 0.045f},
        {"second reached", {{100, 2}, {300, 1}, {600, 0}, {900, 0}, {1200, 0}, {1500, 0}}, 450, 0.355f},
        {"claimed box keeps its stop", {{100, 2}, {300, 2}, {600, 0}, {900, 0}, {1200, 0}, {1500, 0}}, 300, 0.27f},
        {"sixth reached", {{100, 2}, {300, 2}, {600, 2}, {900, 2}, {1200, 2}, {1500, 1}}, 1600, 1.f},
        {"equal thresholds rest on the lower stop",
         {{100, 1}, {100, 0}, {600, 0}, {900, 0}, {1200, 0}, {1500, 0}},
         100,
         0.09f},
        {"a first threshold of 0", {{0, 0}, {300, 0}, {600, 0}, {900, 0}, {1200, 0}, {1500, 0}}, 0, 0.f},
        {"fewer boxes, the last reached", {{100, 2}, {300, 1}}, 400, 0.27f},
        {"no boxes", {}, 10, 0.f},
    };
    for (const Case& c : cases)
    {
        const std::optional<float> fill = ProgressFill(Boxes(c.boxes), c.points);
        // Ends the test before an empty optional is dereferenced below.
        ASSERT_TRUE(fill.has_value()) << c.what;
        EXPECT_NEAR(*fill, c.fill, 1e-5f) << c.what;
    }
}

TEST(LimitWuJiangProgressTest, SkipsOnlyUnreachedBoxesWhenFindingTheLastReached)
{
    // A reached box after an unreached one still counts as the last reached.
    const std::optional<float> fill =
        ProgressFill(Boxes({{100, 0}, {300, 0}, {600, 1}, {900, 0}, {1200, 0}, {1500, 0}}), 750);
    ASSERT_TRUE(fill.has_value());
    // The third box is the last reached, at stop 0.44. 750 is half way from 600 to 900, so half of
    // the 0.16 up to 0.6 is added, which makes 0.52.
    EXPECT_NEAR(*fill, 0.44f + 0.16f * 0.5f, 1e-5f);
}

TEST(LimitWuJiangCountdownTest, ShowsTheWholeHoursOfTheSpan)
{
    // 25 hours and 61 seconds carry into the minutes as 25:01:01. The extra 999 ms are cut, not
    // rounded up, and a negative span shows as zero.
    const struct
    {
        int64_t ms;
        const char* text;
    } cases[] = {
        {((24 + 1) * 3600 + 61) * 1000LL, "25:01:01"},
        {(9 * 3600 + 5 * 60 + 7) * 1000LL + 999, "09:05:07"},
        {0, "00:00:00"},
        {-5000, "00:00:00"},
        {150LL * 3600 * 1000, "150:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountdownText(c.ms), c.text) << c.ms;
}

// One response is changed step by step, so the order of the blocks matters: the later checks rely
// on the flag and the countdown set before them.
TEST(LimitWuJiangDrawPlanTest, OnlyADrawThatGoldPaysChecksAndReports)
{
    ZevLimitWuJiangResp resp;
    resp.money = 280;
    resp.tenMoney = 2500;

    // The flag alone makes the draw free, even with time left on the countdown.
    resp.isFree = true;
    resp.nextFreeTime = 5000;
    const DrawPlan freeFlag = OneDrawPlan(resp);
    EXPECT_FALSE(freeFlag.checkGold);
    EXPECT_FALSE(freeFlag.report);

    resp.isFree = false;
    resp.nextFreeTime = 0;
    EXPECT_FALSE(OneDrawPlan(resp).checkGold) << "a countdown run out is the free draw";

    // One millisecond left is enough to make the draw a paid one.
    resp.nextFreeTime = 1;
    const DrawPlan paid = OneDrawPlan(resp);
    EXPECT_TRUE(paid.checkGold);
    EXPECT_TRUE(paid.report);
    EXPECT_EQ(paid.gold, 280);

    // The response is in its paid state here, so the token by itself lifts the gold check. One
    // token covers the whole ten-draw.
    const DrawPlan token = TenDrawPlan(resp, 1);
    EXPECT_FALSE(token.checkGold);
    EXPECT_FALSE(token.report);
    const DrawPlan gold = TenDrawPlan(resp, 0);
    EXPECT_TRUE(gold.checkGold);
    EXPECT_TRUE(gold.report);
    EXPECT_EQ(gold.gold, 2500);
}

TEST(LimitWuJiangAbilityTest, ReadsFiveBarsAndGivesZeroForWhatIsMissingOrUnreadable)
{
    const std::array<float, 5> full = AbilityValues("90,45.5,100,0,12");
    EXPECT_FLOAT_EQ(full[0], 0.9f);
    EXPECT_FLOAT_EQ(full[1], 0.455f);
    EXPECT_FLOAT_EQ(full[2], 1.f);
    EXPECT_FLOAT_EQ(full[4], 0.12f);

    // The unreadable second part keeps its place, so 30 still lands on the third bar and not the
    // second.
    const std::array<float, 5> short_ = AbilityValues("50,x7,30");
    EXPECT_FLOAT_EQ(short_[0], 0.5f);
    EXPECT_FLOAT_EQ(short_[1], 0.f);
    EXPECT_FLOAT_EQ(short_[2], 0.3f);
    EXPECT_FLOAT_EQ(short_[3], 0.f);
    EXPECT_FLOAT_EQ(short_[4], 0.f);
}

TEST(LimitWuJiangRevealTest, MarksANewGeneralNewOnlyTheFirstTimeAndKeepsRepeatsForDestinies)
{
    List<Text> owned = List<Text>::New();
    owned.Add(Text("wujiang_guanyu"));
    // Zhaoyun comes twice and is not owned, guanyu is owned, and the other two lack the "wujiang_"
    // prefix, so three of the five rewards are generals.
    const List<Ref<ZevRewardItem>> rewards =
        Rewards({"wujiang_zhaoyun", "gold", "wujiang_guanyu", "wujiang_zhaoyun", "soul_zhaoyun"});

    const std::vector<RevealEntry> list = RevealList(rewards, owned);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].itemName, "wujiang_zhaoyun");
    EXPECT_TRUE(list[0].isNew);
    EXPECT_EQ(list[1].itemName, "wujiang_guanyu");
    EXPECT_FALSE(list[1].isNew) << "owned before the draw";
    EXPECT_EQ(list[2].itemName, "wujiang_zhaoyun");
    EXPECT_FALSE(list[2].isNew) << "new only the first time";

    // The owned general drops out but the repeat stays, unlike the reveal list's flag, which is
    // set for the first zhaoyun alone.
    const List<Text> destinies = NewGeneralNames(rewards, owned);
    ASSERT_EQ(destinies.Count(), 2u);
    EXPECT_EQ(destinies[0], "wujiang_zhaoyun");
    EXPECT_EQ(destinies[1], "wujiang_zhaoyun");

    EXPECT_TRUE(RevealList(Rewards({"gold", "summon_limithero"}), owned).empty());
}
} // namespace
} // namespace zev
