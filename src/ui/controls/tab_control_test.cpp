/*
 * Drives a three-tab control through engine steps, simulated clicks and direct calls, and checks
 * which panel is shown and which button can be pressed. SetUp fills the entries before any step,
 * because Start binds the click handlers and selects the first tab. The callback records each
 * pressed button in clicked, which separates presses from selections made by code.
 */
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui2/selectable.h"
#include "ui/controls/tab_control.h"

#include <gtest/gtest.h>
#include <vector>

namespace zev
{
namespace
{
/// A control with three entries, each a button and a panel.
class TabControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GameObject& screen = engine.CreateObject("screen");
        control = &screen.AddComponent<TabControl>();
        for (int i = 0; i < 3; ++i)
        {
            GameObject& tab = engine.CreateObject("tab");
            tab.transform().SetParent(&screen.transform());
            tabs.push_back(&tab.AddComponent<ui2::UiButton>());
            GameObject& panel = engine.CreateObject("panel");
            panel.transform().SetParent(&screen.transform());
            panels.push_back(&panel);
            control->AddEntry({tabs.back(), panel});
        }
        control->TabEntryClickCallback = [this](const TabControlEntry& e) { clicked.push_back(e.Tab()); };
    }

    // Checks both halves of the rule for each tab: one panel shown, and only its button not
    // pressable.
    void ExpectSelected(size_t selected)
    {
        for (size_t i = 0; i < 3; ++i)
        {
            EXPECT_EQ(panels[i]->activeSelf(), i == selected) << i;
            EXPECT_EQ(tabs[i]->interactable(), i != selected) << i;
        }
    }

    Engine engine;
    TabControl* control = nullptr;
    std::vector<ui2::UiButton*> tabs;
    std::vector<GameObject*> panels;
    std::vector<ui2::UiButton*> clicked;
};

TEST_F(TabControlTest, TheFirstTabIsSelectedAtStart)
{
    engine.Step(Engine::DefaultStep);
    ExpectSelected(0);
    // The selection made by Start does not go through the callback.
    EXPECT_TRUE(clicked.empty());
}

TEST_F(TabControlTest, PressingATabShowsOnlyItsPanelAndCallsBackOnce)
{
    engine.Step(Engine::DefaultStep);
    ui2::SendPointerClick(tabs[2]->gameObject(), {});
    ExpectSelected(2);
    EXPECT_EQ(clicked, std::vector<ui2::UiButton*>{tabs[2]});
    ui2::SendPointerClick(tabs[2]->gameObject(), {}); // no longer pressable
    EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(TabControlTest, AnIndexOutsideTheEntriesChangesNothing)
{
    engine.Step(Engine::DefaultStep);
    control->SelectTab(1);
    // 3 is the first index past the end and -1 lies below the range, so tab 1 stays selected.
    control->SelectTab(3);
    control->SelectTab(-1);
    ExpectSelected(1);
    EXPECT_TRUE(clicked.empty()); // a programmatic select does not call back
}

TEST_F(TabControlTest, AnEntryNotInTheListHidesEveryPanel)
{
    engine.Step(Engine::DefaultStep);
    // Both handles are empty and match no entry, as each one here has a live button and panel.
    control->SelectTab(TabControlEntry{});
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_FALSE(panels[i]->activeSelf());
        EXPECT_TRUE(tabs[i]->interactable());
    }
}

} // namespace
} // namespace zev
