#include "core/hook_listing_testing.h"
#include "core/hook_registry.h"
#include "engine/engine.h"
#include "engine/ui/ui_self_tween.h"

#include <gtest/gtest.h>
#include <optional>

namespace zev
{
namespace
{
std::optional<HookInfo> ScreenMetricsHook()
{
    return FindListedHook("UISelfTween", "screenMetrics");
}

TEST(EngineHooksTest, TheTweensScreenMetricsAreListedEmptyThenBoundAndEndWithTheirEngine)
{
    {
        Engine engine;
        ASSERT_TRUE(ScreenMetricsHook()) << "the engine's hook is in the census";
        EXPECT_TRUE(ScreenMetricsHook()->empty);
        ui::UISelfTween::screenMetrics = [] { return ui::UISelfTween::ScreenMetrics{}; };
        EXPECT_FALSE(ScreenMetricsHook()->empty);
        EXPECT_EQ(ScreenMetricsHook()->binder, "") << "a std::function keeps no binding line";
    }
    EXPECT_TRUE(ScreenMetricsHook()->empty);
}
} // namespace
} // namespace zev
