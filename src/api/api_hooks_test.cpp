/*
 * Checks that an engine's end puts the hooks back as they stood when it began, whether they were
 * then empty or filled.
 */
#include "api/api_hooks.h"
#include "engine/engine.h"

#include <gtest/gtest.h>

namespace zev
{
TEST(ApiHooksTest, ASecondEngineSeesNoneOfTheHooksFilledUnderTheFirst)
{
    int owner = 0; // stands for a test fixture a lambda would point at
    const auto fill = [&owner]
    {
        ApiHooks::Channel = [&owner] { return Text(std::to_string(owner)); };
        ApiHooks::ShowWarning = [&owner](const Text&, const Text&, const Text&, std::function<void()>) { ++owner; };
        ApiHooks::CheckOrderUrl = [] { return Text("checkOrder"); };
        ApiHooks::OnSubmit = [&owner](const PayOrder&) { ++owner; };
        ApiHooks::Fight = [](const Text&, int32_t oldFight, float) { return oldFight; };
    };
    const auto noneFilled = []
    {
        return !ApiHooks::Channel && !ApiHooks::ShowWarning && !ApiHooks::CheckOrderUrl && !ApiHooks::OnSubmit &&
               !ApiHooks::Fight;
    };
    // The hooks are static, so one left filled by an earlier test would be found by the first
    // engine and put back at its end, failing noneFilled.
    ApiHooks::Clear();
    {
        Engine first;
        fill();
        EXPECT_EQ(ApiHooks::Channel(), "0");
    }
    EXPECT_TRUE(noneFilled());
    Engine second;
    EXPECT_TRUE(noneFilled());
}

TEST(ApiHooksTest, AHookFilledBeforeAnEngineIsThereAgainWhenItEnds)
{
    ApiHooks::Plat = [] { return Text("desktop"); };
    {
        Engine engine;
        EXPECT_EQ(ApiHooks::Plat(), "desktop"); // an Engine begins with the hooks it finds
        // Lasts only as long as this engine: its end brings back "desktop", the hook it found at
        // its start.
        ApiHooks::Plat = [] { return Text("replaced"); };
    }
    ASSERT_TRUE(ApiHooks::Plat);
    EXPECT_EQ(ApiHooks::Plat(), "desktop");
    // The hook was set outside an engine, so no engine's end empties it for later tests.
    ApiHooks::Clear();
}
} // namespace zev
