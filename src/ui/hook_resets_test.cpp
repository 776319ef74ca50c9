/*
 * Fills the window and script hooks under one engine and checks that the next one starts with them
 * empty. The hooks are static and would otherwise outlive the engine that filled them.
 */
#include "engine/engine.h"
#include "ui/script_values.h"
#include "ui/script_view.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
TEST(WindowHookResetTest, ASecondEngineSeesNoneOfTheWindowHooksTheFirstFilled)
{
    {
        // The inner scope destroys this engine before the second is made.
        Engine first;
        UIDelegate::CalcDepthOffset = [](const Handle<GameObject>&) { return 7; };
        UIController::checkWindowHook = [](const Text& name) { return name; };
        ScriptViewHost::load = [](const std::string&, UIManager&) { return std::unique_ptr<ScriptView>(); };
        ScriptValueHooks::isFunction = [](const Variant&) { return true; };
        ScriptValueHooks::call = [](const Variant&, const VariantList&) {};
    }
    Engine second;
    EXPECT_FALSE(UIDelegate::CalcDepthOffset);
    EXPECT_FALSE(UIController::checkWindowHook);
    EXPECT_FALSE(ScriptViewHost::load);
    EXPECT_FALSE(ScriptValueHooks::isFunction);
    EXPECT_FALSE(ScriptValueHooks::call);
    // The wrapper must answer false with no hook bound.
    EXPECT_FALSE(ScriptValueHooks::IsFunction(Variant(1)));
}
} // namespace
} // namespace zev
