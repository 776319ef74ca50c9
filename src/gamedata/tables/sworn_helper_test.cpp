/*
 * Checks the threshold walk, the favour bands and the localized titles at their edges. The first
 * two need only plain values; the title test also needs a data root, an Engine and an in-memory
 * language source.
 */
#include "engine/engine.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/sworn_helper.h"
#include "protocol/messages/generals_detail.h"
#include "testing/scoped_data_root.h"

#include <gtest/gtest.h>
#include <optional>

namespace zev
{
namespace
{
TEST(SwornHelperTest, TheRelationStepWalksTheThresholdsButNeverPastTheLast)
{
    // A level equal to a threshold has already passed it, so 10 gives 1; 40, 45 and 60 all end at
    // 4, the last index.
    const std::pair<int32_t, int32_t> cases[] = {{9, 0}, {10, 1}, {29, 2}, {40, 4}, {45, 4}, {60, 4}, {-5, 0}};
    for (const auto& [level, step] : cases)
        EXPECT_EQ(SwornHelper::GetRelateLevel(level, 0), step) << level;
}

TEST(SwornHelperTest, TheFavourStageIsTheFifthThatHoldsTheFavourAndFiveWhenFull)
{
    struct Case
    {
        int32_t cur, max, stage;
    };
    // Max 7 does not divide by five, which makes bands of unequal width: 4 alone is stage 3, while
    // 5 and 6 share stage 4. At 0/0 the full check wins.
    const Case cases[] = {{0, 100, 0},   {19, 100, 0}, {20, 100, 1}, {99, 100, 4}, {100, 100, 5},
                          {120, 100, 0}, {-1, 100, 0}, {0, 7, 0},    {1, 7, 1},    {3, 7, 2},
                          {4, 7, 3},     {6, 7, 4},    {7, 7, 5},    {0, 0, 5}};
    for (const Case& c : cases)
    {
        ZevFavorInfo favour;
        favour.curDegree = c.cur;
        favour.maxDegree = c.max;
        EXPECT_EQ(SwornHelper::GetBeforeSwornResultInfo(favour), c.stage) << c.cur << "/" << c.max;
    }
}

TEST(SwornHelperTest, TheRelationTitleFollowsTheSexAndIsEmptyForAnother)
{
    ScopedDataRoot data{"zev-sworn-helper"};
    Engine engine;
    // Set before LoadLanguage, which reads through it. Level 25 is step 2, hence the keys ending
    // in _2.
    Localization::SetLanguageSource(
        [](std::string_view) -> std::optional<std::vector<uint8_t>>
        {
            const std::string_view text = "MaleRelation_2 = Brother\nFemaleRelation_2 = Wife\n";
            return std::vector<uint8_t>(text.begin(), text.end());
        });
    Localization::instance()->LoadLanguage(Text("en"));
    EXPECT_EQ(SwornHelper::GetRelationTxt(25, 0), Text("Brother"));
    EXPECT_EQ(SwornHelper::GetRelationTxt(25, 1), Text("Wife"));
    EXPECT_EQ(SwornHelper::GetRelationTxt(25, 2), Text(""));
    // The source is set statically, so it is cleared for later tests.
    Localization::SetLanguageSource({});
}
} // namespace
} // namespace zev
