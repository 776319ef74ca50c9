/*
 * Runs the hunt hub through a table of player levels and stages. Each row writes the unlock rules
 * first, opens the hub, clicks one of its two buttons, and then compares the window left current
 * and the first toast.
 */
#include "generals/recruit/hunt_window_testing.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
using testing::HuntWindowTest;

struct UnlockCase
{
    const char* name;
    int32_t level;
    int32_t stageShort; ///< how far the player's stage is below the unlock stage
    bool soul;
    std::string opened;
    std::string toast;
};

TEST_F(HuntWindowTest, TheHubOpensAHuntOnceItsLevelAndStageAreReachedAndToastsOnlyTheLevel)
{
    const std::vector<UnlockCase> cases = {
        {"horse unlocked", 20, 0, false, "ui_win_hunthorse", ""},
        {"horse below the level", 19, 0, false, "", "Horses at level 20"},
        {"horse below the stage", 30, 1, false, "", "Horses at level 20"},
        {"soul unlocked", 25, 0, true, "ui_win_huntsoul", ""},
        {"soul below the stage", 25, 3, true, "", "Souls at level 25"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetPlayer(c.level, 40);
        const int32_t stage = facade->CurrentLevelId();
        Rules().unlockHorseLevel = 20;
        // The stage gate is placed relative to the player's current stage, so stageShort 1 puts it
        // one stage ahead while the other hunt's gate is met. At level 30 with stageShort 1 the
        // level 20 check passes and the stage alone refuses.
        Rules().unlockHorseLevelId = stage + (c.soul ? 0 : c.stageShort);
        Rules().unlockFightSoulLevel = 25;
        Rules().unlockFightSoulLevelId = stage + (c.soul ? c.stageShort : 0);
        auto* hub = Open<huntZevUIManager>("ui_win_hunt");
        ASSERT_NE(hub, nullptr);
        toasts.clear();
        if (c.soul)
            hub->OnSoulBtnZevClick(Variant());
        else
            hub->OnHorseBtnZevClick(Variant());
        ASSERT_TRUE(Settle());
        const std::string current = controller->currentWindow.str();
        // When the hub itself is still current nothing was opened, which the table writes as an
        // empty string.
        EXPECT_EQ(current == "ui_win_hunt" ? "" : current, c.opened);
        EXPECT_EQ(toasts.empty() ? "" : toasts.front(), c.toast);
    }
}
} // namespace
} // namespace zev
