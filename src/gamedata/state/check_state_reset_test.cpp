/*
 * Checks that the static `ZevCheckStatusHelper::state`, set during one Engine's lifetime, is null
 * again once a second Engine has been constructed.
 */
#include "engine/engine.h"
#include "gamedata/state/player_state.h"
#include "gamedata/state/zev_check_status_helper.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
TEST(CheckStateResetTest, ASecondEngineSeesNotThePlayerStateTheFirstSet)
{
    static const PlayerState someState;
    {
        Engine first;
        ZevCheckStatusHelper::state = &someState;
    }
    Engine second;
    EXPECT_EQ(ZevCheckStatusHelper::state, nullptr);
}
} // namespace
} // namespace zev
