#include "engine/engine.h"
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
        Engine first;
        UIDelegate::CalcDepthOffset = [](const Handle<GameObject>&) { return 7; };
        UIController::checkWindowHook = [](const Text& name) { return name; };
        ScriptViewHost::load = [](const std::string&, UIManager&) { return std::unique_ptr<ScriptView>(); };
    }
    Engine second;
    EXPECT_FALSE(UIDelegate::CalcDepthOffset);
    EXPECT_FALSE(UIController::checkWindowHook);
    EXPECT_FALSE(ScriptViewHost::load);
}
} // namespace
} // namespace zev
