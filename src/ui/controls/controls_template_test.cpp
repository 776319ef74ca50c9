/*
 * Builds controls from JSON templates and checks that the written values and "@" references arrive
 * in working components. The bar test lays out its candidates with sizes that differ from the
 * defaults. The tab test covers a locked tab and two tabs with one page index. Neither test steps
 * the engine, so whatever they check happens during instantiation or within the calls.
 */
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "testing/scoped_data_root.h"
#include "engine/template.h"
#include "engine/ui/box_collider.h"
#include "engine/world.h"
#include "gamedata/prefs/local_player_data.h"
#include "ui/controls/button_list.h"
#include "ui/controls/ui_page_table.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
// A left-to-right bar of five candidates (one "LuaBtn") and a shadow, as a window template has it.
constexpr const char* BarJson = R"({
  "name": "bar",
  "components": [{"type": "ButtonList", "style": 0, "btnWidth": 80, "btnHeight": 60, "btnInterval": 20,
                  "fadeInSec": 0.5, "stayFirst": false, "tweenType": 21, "shadow": "@shadow",
                  "candiButtons": ["@mail", "@bag", "@LuaBtn", "@rank", "@task"]}],
  "children": [
    {"name": "mail", "components": [{"type": "ui.BoxCollider"}]},
    {"name": "bag", "components": [{"type": "ui.BoxCollider"}]},
    {"name": "LuaBtn", "components": [{"type": "ui.BoxCollider"}]},
    {"name": "rank", "components": [{"type": "ui.BoxCollider"}]},
    {"name": "task", "components": [{"type": "ui.BoxCollider"}]},
    {"name": "shadow"}
  ]
})";

// Three tabs: the second locked, the third sharing the first's page index.
constexpr const char* TabsJson = R"({
  "name": "tabs",
  "components": [{"type": "UIPageTable"}, {"type": "UIPageTableContainer", "pageTables": ["@"]}],
  "children": [
    {"name": "t1", "components": [{"type": "UIPageItem", "pageIndex": 3, "activeFront": "@t1/on",
                                   "targetPage": "@p1"}], "children": [{"name": "on"}]},
    {"name": "t2", "components": [{"type": "UIPageItem", "pageIndex": 4, "canCheck": false,
                                   "activeFront": "@t2/on"}], "children": [{"name": "on"}]},
    {"name": "t3", "components": [{"type": "UIPageItem", "pageIndex": 3, "activeFront": "@t3/on"}],
     "children": [{"name": "on"}]},
    {"name": "p1"}
  ]
})";

TEST(ControlsTemplateTest, ABarTemplateLaysOutItsUnlockedCandidates)
{
    ScopedDataRoot data{"zev-bar-template"};
    // States are kept per process, and only a bar without records shows its buttons at once, as
    // this test expects.
    ButtonList::Clear();
    LocalPlayerData::SetCurrentUser("carol");
    Engine engine;
    auto tpl = Template::FromJson(BarJson);
    ASSERT_TRUE(tpl.ok()) << tpl.error().message;
    GameObject& barObject = engine.world().Instantiate(**tpl);
    ButtonList* bar = barObject.GetComponent<ButtonList>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->candiButtons.size(), 5u);
    // The template stores enums as numbers: style 0 is FromLeftToRight and tweenType 21 is Linear.
    EXPECT_EQ(bar->style, ButtonList::Style::FromLeftToRight);
    EXPECT_EQ(bar->tweenType, MyTween::TweenType::Linear);
    bar->ForeachEnable([](GameObject& b) { return b.name != "bag"; }, nullptr);
    std::vector<std::string> shown;
    for (const Handle<GameObject>& b : bar->buttons)
        shown.push_back(b->name);
    EXPECT_EQ(shown, (std::vector<std::string>{"mail", "LuaBtn", "rank", "task"}));
    // Candidate 3, rank, takes slot 2 because bag is left out. Slot 0 is centred at 80 / 2 = 40
    // and the step is 80 + 20 = 100, which gives x 240; y is 60 / 2 = 30.
    EXPECT_EQ(bar->candiButtons[3]->transform().localPosition(), (Vector3{40 + 2 * 100, 30, 0}));
    // Four of five candidates are shown, so the shadow's x scale is 4 / 5.
    EXPECT_FLOAT_EQ(bar->shadow->transform().localScale().x, 0.8f);
    EXPECT_FALSE(bar->candiButtons[1]->activeSelf());
}

TEST(ControlsTemplateTest, APageTableTemplateKeepsALockedTabAndLogsTheDuplicate)
{
    Engine engine;
    // The capture has to exist before Instantiate, since the duplicate index is reported while the
    // template is built.
    LogCapture log;
    auto tpl = Template::FromJson(TabsJson);
    ASSERT_TRUE(tpl.ok()) << tpl.error().message;
    GameObject& root = engine.world().Instantiate(**tpl);
    EXPECT_TRUE(log.Contains(LogType::Error, "page 0 and 2 have the same pageindex"));
    const auto* container = root.GetComponent<UIPageTableContainer>();
    ASSERT_NE(container, nullptr);
    ASSERT_EQ(container->pageTables.size(), 1u);
    UIPageTable& table = *container->pageTables[0];
    ASSERT_EQ(table.pages.size(), 3u);
    // Index 3 matches tabs 0 and 2. Tab 0 ends hidden, and its target page p1 is inactive with it.
    table.Check(3, false);
    EXPECT_FALSE(table.pages[0]->isShow);
    EXPECT_TRUE(table.pages[2]->isShow); // the last of the duplicates ends shown
    EXPECT_FALSE(table.pages[0]->targetPage->activeSelf());
    // Tab 1 has canCheck false, so the click neither selects it nor takes the selection from tab
    // 2.
    table.pages[1]->OnClick();
    EXPECT_FALSE(table.pages[1]->isShow);
    EXPECT_TRUE(table.pages[2]->isShow);
}
} // namespace
} // namespace zev
