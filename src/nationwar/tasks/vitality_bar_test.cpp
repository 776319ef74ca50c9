/*
 * Checks the bar geometry by plain numbers, without a window: the fill for reached and unreached
 * chests, the fill with 32-bit values, and the chest positions. A local Boxes builds records with
 * just a threshold and a status, the two members BarFill reads.
 */
#include "nationwar/tasks/vitality_bar.h"
#include "protocol/messages/nation_war_task.h"
#include "protocol/messages/signin.h"

#include <cmath>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <utility>

namespace zev::tasks
{
namespace
{
template <class Box, class V> List<Ref<Box>> Boxes(std::initializer_list<std::pair<V, int32_t>> rows)
{
    auto boxes = List<Ref<Box>>::New();
    for (const auto& [vitality, status] : rows)
    {
        auto box = MakeRef<Box>();
        box->vitality = vitality;
        box->status = status;
        boxes.Add(box);
    }
    return boxes;
}

TEST(VitalityBarTest, FillFollowsTheLastReachedChestAndTheProgressToTheNext)
{
    using Rows = std::initializer_list<std::pair<int64_t, int32_t>>;
    struct Case
    {
        const char* name;
        Rows rows;
        int64_t value;
        float want;
    };
    // A status other than 2 marks a chest as reached, whatever the value: "all reached" is full
    // with a value of 10. In "equal thresholds" the step from 100 to 100 is zero, so the fill goes
    // to the next chest, 2/3.
    const Case cases[] = {
        {"none reached", {{100, 2}, {200, 2}, {300, 2}}, 50, 50.0f / 100.0f / 3.0f},
        {"two reached", {{100, 0}, {200, 1}, {300, 2}}, 250, 2.0f / 3.0f + 1.0f / 3.0f * 0.5f},
        {"all reached", {{100, 0}, {200, 0}, {300, 1}}, 10, 1.0f},
        {"no chests", {}, 40, 1.0f},
        {"first threshold zero", {{0, 2}, {200, 2}}, 10, 0.5f},
        {"equal thresholds", {{100, 0}, {100, 2}, {300, 2}}, 100, 2.0f / 3.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const float fill = BarFill<int64_t>(Boxes<ZevTaskVitalityBox, int64_t>(c.rows), c.value);
        // A zero step that reached the division would show up here as infinite or not a number.
        EXPECT_TRUE(std::isfinite(fill));
        EXPECT_NEAR(fill, c.want, 1e-4f);
    }
}

TEST(VitalityBarTest, DailyBarTakesThirtyTwoBitDifferences)
{
    const auto boxes = Boxes<ZevDailyTaskVitalityBox, int32_t>({{20, 1}, {50, 2}, {100, 2}});
    // The first chest stands at 1/3, and (35 - 20) / (50 - 20) is half of the next third: 1/3 +
    // 1/6 = 0.5.
    EXPECT_NEAR(BarFill<int32_t>(boxes, 35), 0.5f, 1e-4f);
}

TEST(VitalityBarTest, ChestsStandAtTheirFractionOfTheBarAndNoneAtItsLeftEnd)
{
    EXPECT_FLOAT_EQ(GetBoxPos(600, 3, 0), -100.0f);
    EXPECT_FLOAT_EQ(GetBoxPos(600, 3, 1), 100.0f);
    EXPECT_FLOAT_EQ(GetBoxPos(600, 3, 2), 300.0f);
    EXPECT_EQ(GetProgressVals(3), (std::vector<float>{0.0f, 1.0f / 3.0f, 2.0f / 3.0f, 1.0f}));
}
} // namespace
} // namespace zev::tasks
