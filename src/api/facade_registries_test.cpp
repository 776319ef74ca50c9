/*
 * Checks that hook registries, which are static and so outlive a test, follow the lifetime of an
 * Engine. Hooks filled while an Engine lives are gone when it ends, and hooks filled before it
 * come back. Without this a lambda could be called after the locals it captured had died.
 */
#include "api/destiny_hooks.h"
#include "api/facade_warning_hooks.h"
#include "api/pay_hooks.h"
#include "api/sdk_bridge_hooks.h"
#include "engine/engine.h"

#include <gtest/gtest.h>

namespace zev
{
TEST(FacadeRegistriesTest, ASecondEngineSeesNoneOfTheHooksFilledUnderTheFirst)
{
    // The lambdas in fill hold a reference to this local.
    int owner = 0; // stands for a test fixture a lambda would point at
    const auto fill = [&owner]
    {
        SdkBridgeHooks::Channel = [&owner] { return Text(std::to_string(owner)); };
        FacadeWarningHooks::ShowWarning = [&owner](const Text&, const Text&, const Text&, std::function<void()>)
        { ++owner; };
        PayHooks::CheckOrderUrl = [] { return Text("checkOrder"); };
        PayHooks::OnSubmit = [&owner](const PayOrder&) { ++owner; };
        DestinyHooks::Fight = [](const Text&, int32_t oldFight, float) { return oldFight; };
    };
    const auto noneFilled = []
    {
        return !SdkBridgeHooks::Channel && !FacadeWarningHooks::ShowWarning && !PayHooks::CheckOrderUrl &&
               !PayHooks::OnSubmit && !DestinyHooks::Fight;
    };
    // Start from empty registries, since an Engine restores at its end whatever it found.
    DestinyHooks::Clear();
    FacadeWarningHooks::Clear();
    PayHooks::Clear();
    SdkBridgeHooks::Clear();
    {
        Engine first;
        fill();
        EXPECT_EQ(SdkBridgeHooks::Channel(), "0");
    }
    EXPECT_TRUE(noneFilled());
    Engine second;
    EXPECT_TRUE(noneFilled());
}

TEST(FacadeRegistriesTest, AHookFilledBeforeAnEngineIsThereAgainWhenItEnds)
{
    SdkBridgeHooks::Plat = [] { return Text("desktop"); };
    {
        Engine engine;
        EXPECT_EQ(SdkBridgeHooks::Plat(), "desktop"); // an Engine begins with the hooks it finds
        SdkBridgeHooks::Plat = [] { return Text("replaced"); };
    }
    // An empty hook ends the test here, before the next line calls it.
    ASSERT_TRUE(SdkBridgeHooks::Plat);
    EXPECT_EQ(SdkBridgeHooks::Plat(), "desktop");
    DestinyHooks::Clear();
    FacadeWarningHooks::Clear();
    PayHooks::Clear();
    SdkBridgeHooks::Clear();
}
} // namespace zev
