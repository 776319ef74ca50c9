/*
 * Fills two hooks under one Engine, ends it by leaving the scope, and checks under a second Engine
 * that both are empty.
 */
#include "core/unit_delegate.h"
#include "engine/engine.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
TEST(UnitDelegateTest, HooksFilledUnderAnEngineEndWithIt)
{
    {
        Engine engine;
        UnitDelegate::addSpecialFxNames = [](List<Text>& names) { names.Add(Text("fx")); };
        UnitDelegate::setShadowHeight = [](GameObject&, float) { return true; };
        // Proves the hook was filled, so that finding it empty below can only come from the reset.
        EXPECT_TRUE(UnitDelegate::addSpecialFxNames);
    }
    Engine next;
    EXPECT_FALSE(UnitDelegate::addSpecialFxNames);
    EXPECT_FALSE(UnitDelegate::setShadowHeight);
}
} // namespace
} // namespace zev
