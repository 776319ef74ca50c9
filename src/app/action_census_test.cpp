#include "app/session_script.h"
#include "app/shipped_sessions_testing.h"
#include "engine/base/ascii.h"
#include "engine/type_registry.h"
#include "ui/ui_controller.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace zev
{
namespace
{
/// One click handler of a window class: the window's template name and the handler's registered name.
struct Action
{
    std::string window;
    std::string handler;

    auto operator<=>(const Action&) const = default;
};

/// The window and the handler a tap at `path` raises: the widget's event is "On" + its name + "ZevClick", taken by the
/// nearest window named on the path ("ui_win_…"); nothing when the path names no window.
std::optional<Action> ActionOf(std::string_view path)
{
    std::string window;
    std::string widget;
    for (std::size_t start = 0; start <= path.size();)
    {
        const std::size_t end = std::min(path.find('/', start), path.size());
        std::string segment(path.substr(start, end - start));
        segment = segment.substr(0, segment.find('['));
        if (segment.starts_with("ui_win_"))
            window = segment;
        widget = segment;
        start = end + 1;
    }
    if (window.empty() || widget.empty() || widget == window)
        return std::nullopt;
    return Action{window, "On" + widget + "ZevClick"};
}

/// The registered class of a window, found as the window manager finds it: by the short window name and
/// "ZevUIManager", without regard to case.
const TypeInfo* WindowClass(std::string_view window)
{
    const std::string className = UIController::ShortWindowName(window) + "ZevUIManager";
    for (const TypeInfo* type : TypeRegistry::AllTypes())
        if (AsciiEqualsIgnoreCase(type->name, className))
            return type;
    return nullptr;
}

/// Whether a step checks what the tap before it did: a window or a page that must open.
bool Checks(const SessionStep& step)
{
    return step.kind == SessionStep::Kind::Expect || step.kind == SessionStep::Kind::Page;
}

/// Whether a step only lets time pass, so that the step after it still checks the tap before it.
bool OnlyWaits(const SessionStep& step)
{
    return step.kind == SessionStep::Kind::WaitFrames || step.kind == SessionStep::Kind::WaitSeconds ||
           step.kind == SessionStep::Kind::Focus;
}

/// Every window action a shipped session's tap presses, with whether some press of it is followed, past any waits,
/// by a step that checks its effect. Only handlers the window's class answers count.
std::map<Action, bool> PressedActions()
{
    std::map<Action, bool> pressed;
    for (const auto& session : testing::ShippedSessions())
    {
        const auto script = ReadSessionScript(session);
        EXPECT_TRUE(script) << script.error().message;
        if (!script)
            continue;
        const std::vector<SessionStep>& steps = script->steps;
        for (std::size_t i = 0; i < steps.size(); ++i)
        {
            if (steps[i].kind != SessionStep::Kind::Tap)
                continue;
            const std::optional<Action> action = ActionOf(steps[i].target);
            const TypeInfo* type = action ? WindowClass(action->window) : nullptr;
            if (!type || !type->FindHandler(action->handler, Case::Insensitive))
                continue;
            std::size_t next = i + 1;
            while (next < steps.size() && OnlyWaits(steps[next]))
                ++next;
            bool& checked = pressed[*action];
            checked = checked || (next < steps.size() && Checks(steps[next]));
        }
    }
    return pressed;
}

TEST(ActionCensusTest, ATapRaisesTheHandlerOfItsWidgetOnTheNearestWindowOfItsPath)
{
    struct Case
    {
        const char* path;
        const char* window;
        const char* handler;
    };
    const Case cases[] = {
        {"ui_win_legion/Window/buttons/LegionTec", "ui_win_legion", "OnLegionTecZevClick"},
        {"ui_win_legion/Window/pages/page0/members/view/grid/ui_item_legionmember[=GuanYu]/Battle", "ui_win_legion",
         "OnBattleZevClick"},
        {"ui_win_xianren/ui_win_ruledialog/frame/sureBtn", "ui_win_ruledialog", "OnsureBtnZevClick"},
        {"ui_win_wujiangdetail/windows/ui_win_DestinyUp/upgradePanel/close", "ui_win_DestinyUp", "OncloseZevClick"},
        {"topwindow/window/top/value/power", "", ""},
        {"ui_win_main", "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        const std::optional<Action> action = ActionOf(c.path);
        EXPECT_EQ(action.has_value(), *c.window != '\0');
        if (action)
        {
            EXPECT_EQ(action->window, c.window);
            EXPECT_EQ(action->handler, c.handler);
        }
    }
}

// The actions whose presses the shipped sessions must keep, each with the step after it checking what it did: the
// sweeps, buys, declarations and the reward windows' openers that once passed unpressed.
const Action CheckedActions[] = {
    {"ui_win_pvexiaoguandetail", "OnSaoDangZevClick"},   // a passed stage's sweep
    {"ui_win_meleepvp", "OnFightDecZevClick"},           // the melee's declaration
    {"ui_win_buygift", "OnPayBtnZevClick"},              // the day's gift bought
    {"ui_win_wujiangdetail", "OnStarupZevClick"},        // a general's star-up page
    {"ui_win_legion", "OnLegionTecZevClick"},            // the legion research's window
    {"ui_win_huntsoul", "OngoldhuntsoulZevClick"},       // a hunt for gold
    {"ui_win_hunthorse", "OngoldhunthorsetenZevClick"},  // ten horse hunts for gold
    {"ui_win_bigMillionaire", "OnthrowBtnZevClick"},     // a throw of the dice
    {"ui_win_rewardwujiang", "OnRewardBtnZevClick"},     // the reward general's day of soul stones
    {"ui_win_onlinegift", "OnLingquBtnZevClick"},        // an online gift claimed before its time
};

TEST(ActionCensusTest, EveryListedActionIsAHandlerOfItsWindowPressedByAShippedSessionAndChecked)
{
    // The tests run from the repository's root.
    const std::map<Action, bool> pressed = PressedActions();
    ASSERT_FALSE(pressed.empty());
    std::set<Action> listed;
    for (const Action& action : CheckedActions)
    {
        SCOPED_TRACE(action.window + " " + action.handler);
        EXPECT_TRUE(listed.insert(action).second) << "listed twice";
        const TypeInfo* type = WindowClass(action.window);
        ASSERT_NE(type, nullptr) << "no window class answers to the window";
        EXPECT_TRUE(type->FindHandler(action.handler, Case::Insensitive)) << "the window's class has no such handler";
        const auto found = pressed.find(action);
        ASSERT_NE(found, pressed.end()) << "no shipped session presses it";
        EXPECT_TRUE(found->second) << "no press of it is followed by a step that checks its effect";
    }
}
} // namespace
} // namespace zev
