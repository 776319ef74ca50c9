/*
 * Follows one engine hook through the hook listing: empty at first, then bound by plain
 * assignment, then bound through its setter, and empty again after its Engine has ended.
 */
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
        // The inner scope destroys the Engine before the last two checks, which read the hook
        // afterwards.
        Engine engine;
        ASSERT_TRUE(ScreenMetricsHook()) << "the engine's hook is in the census";
        EXPECT_TRUE(ScreenMetricsHook()->empty);
        ui::UISelfTween::screenMetrics = [] { return ui::UISelfTween::ScreenMetrics{}; };
        EXPECT_FALSE(ScreenMetricsHook()->empty);
        EXPECT_EQ(ScreenMetricsHook()->binder, "") << "a direct assignment keeps no binding line";
        ui::UISelfTween::SetScreenMetrics([] { return ui::UISelfTween::ScreenMetrics{}; });
        // A result of 0 from rfind means the text starts with this prefix; the line number after
        // it is left open.
        EXPECT_EQ(ScreenMetricsHook()->binder.rfind("src/core/engine_hooks_test.cpp:", 0), 0u)
            << ScreenMetricsHook()->binder;
    }
    EXPECT_TRUE(ScreenMetricsHook()->empty);
    EXPECT_EQ(ScreenMetricsHook()->binder, "");
}
} // namespace
} // namespace zev
