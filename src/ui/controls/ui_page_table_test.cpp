/*
 * Drives a real table with real tab objects through Check, Init, ShowTips and clicks, then
 * compares flags, object states, title colours and recorded announcements. The fixture builds a
 * tree with indexes 1, 2 and 5 and records sounds, pointer hides and doOnShow calls. Two further
 * tests build their own trees without the fixture, because they look at what is logged while the
 * components wake.
 */
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "ui/controls/ui_page_table.h"
#include "ui/dialogs_testing.h"
#include "ui/window_hooks.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace zev
{
namespace
{
const ui::Color Gold{1, 0.8f, 0, 1};
const ui::Color Grey{0.5f, 0.5f, 0.5f, 1};

/// A table with three tabs: indexes 1, 2 and 5, each with a highlight, a title and a page.
class UIPageTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dialogs.RecordSounds();
        // The hook is static and the lambda holds this, so TearDown has to clear it before the
        // fixture goes away.
        WindowHooks::HideGoToEffect = [this] { ++goToHides; };
        // Built inactive, then woken at once, as a template instance is.
        GameObject& root = engine.CreateObject("tabs");
        // The tabs are added before the table, so a tab woken at once would look for a table that
        // is not there yet.
        root.SetActive(false);
        for (int32_t index : {1, 2, 5})
            AddTab(root, index);
        table = &root.AddComponent<UIPageTable>();
        root.SetActive(true);
        table->doOnShow = [this](int32_t index, const Handle<GameObject>& page)
        { shows.emplace_back(index, page.Get()); };
    }
    void TearDown() override
    {
        dialogs.Stop();
        WindowHooks::HideGoToEffect = nullptr;
    }

    UIPageItem& AddTab(GameObject& root, int32_t index)
    {
        GameObject& tab = engine.CreateObject("tab" + std::to_string(index));
        tab.transform().SetParent(&root.transform());
        GameObject& front = engine.CreateObject("front");
        front.transform().SetParent(&tab.transform());
        GameObject& title = engine.CreateObject("title");
        title.transform().SetParent(&tab.transform());
        GameObject& page = engine.CreateObject("page" + std::to_string(index));
        page.transform().SetParent(&root.transform());
        UIPageItem& item = tab.AddComponent<UIPageItem>();
        item.pageIndex = index;
        item.activeFront = front;
        item.targetPage = page;
        item.pageTitle = &title.AddComponent<ui::Label>();
        item.activeColor = Gold;
        item.deactiveColor = Grey;
        items.push_back(&item);
        return item;
    }

    // Asks for the flag and both objects together, because Init can change the flag alone. A false
    // result therefore says only that one of the three is off.
    [[nodiscard]] bool Shown(size_t i) const
    {
        return items[i]->isShow && items[i]->activeFront->activeSelf() && items[i]->targetPage->activeSelf();
    }

    // Declared first, so it is destroyed last, after the members that point at its objects.
    Engine engine;
    UIPageTable* table = nullptr;
    std::vector<UIPageItem*> items;
    std::vector<std::pair<int32_t, GameObject*>> shows;
    testing::DialogsPart dialogs;
    // Bound to a member of dialogs, which is constructed before it by declaration order.
    std::vector<std::string>& sounds = dialogs.sounds;
    int32_t goToHides = 0;
};

TEST_F(UIPageTableTest, CheckShowsExactlyOneTabAndAnnouncesItsPage)
{
    table->Check(2, false);
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(2));
    // Checked on its own, since Shown(0) would be false with the flag alone cleared.
    EXPECT_FALSE(items[0]->targetPage->activeSelf());
    EXPECT_EQ(items[1]->pageTitle->color, Gold);
    // Tab 0 was never shown; its grey comes from the OnChecked(false) that HideOthers sends to the
    // other tabs.
    EXPECT_EQ(items[0]->pageTitle->color, Grey);
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0], std::make_pair(2, items[1]->targetPage.Get()));
}

TEST_F(UIPageTableTest, ClickingAnotherTabSwitchesWithSoundAndHidesThePointer)
{
    table->Check(1, false);
    items[2]->OnClick();
    EXPECT_TRUE(Shown(2));
    EXPECT_FALSE(Shown(0));
    EXPECT_EQ(sounds, std::vector<std::string>{"sound_b_1"});
    EXPECT_EQ(goToHides, 1);
    // The last entry is the click's; the first one belongs to Check(1).
    EXPECT_EQ(shows.back().first, 5);
}

TEST_F(UIPageTableTest, AToolkitClickOnTheTabObjectReachesTheTab)
{
    table->Check(1, false);
    // Sends the click through the event system rather than calling OnClick, so the EventReceiver
    // route is covered too.
    ui::UiSystem::For(engine).events().SimulateClick(items[1]->gameObject());
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(0));
}

TEST_F(UIPageTableTest, ClickingTheShownTabChangesNothing)
{
    table->Check(1, false);
    // Drops the entry made by Check(1); one found later could only come from the click.
    shows.clear();
    items[0]->OnClick();
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(shows.empty());
}

TEST_F(UIPageTableTest, ALockedTabCallsItsHintAndKeepsTheShownTab)
{
    table->Check(1, false);
    std::vector<int32_t> hints;
    table->ShowTips(5, false, [&hints](int32_t index) { hints.push_back(index); });
    // With canCheck false the click takes the tips branch and never reaches OnChecked, so tab 0 is
    // not unchecked.
    items[2]->OnClick();
    EXPECT_EQ(hints, std::vector<int32_t>{5});
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(2));
    EXPECT_FALSE(items[2]->CanCheck());
}

TEST_F(UIPageTableTest, ALockedTabWithoutHintOnlyPlaysTheSound)
{
    table->Check(1, false);
    // A null action gives an empty std::function, which OnClick tests before calling.
    table->ShowTips(2, false, nullptr);
    WindowHooks::HideGoToEffect = nullptr; // an unfilled hook is not called
    items[1]->OnClick();
    EXPECT_TRUE(Shown(0));
    EXPECT_EQ(sounds.size(), 1u);
    // This one entry is from Check(1); the locked click adds none.
    EXPECT_EQ(shows.size(), 1u);
}

TEST_F(UIPageTableTest, CheckOfAnUnknownIndexChangesNothing)
{
    table->Check(1, false);
    shows.clear();
    // No tab has index 3, so no OnChecked runs, and tab 0 is not hidden either.
    table->Check(3, false);
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(shows.empty());
}

TEST_F(UIPageTableTest, AForcedCheckReannouncesWithoutRecolouring)
{
    table->Check(1, false);
    items[0]->pageTitle->color = Grey; // a recolour would show
    // On a shown tab force leads straight to OnShow and returns before the colour is set.
    table->Check(1, true);
    EXPECT_EQ(shows.size(), 2u);
    EXPECT_EQ(items[0]->pageTitle->color, Grey);
    EXPECT_TRUE(Shown(0));
}

TEST_F(UIPageTableTest, InitResetsFlagsSoTheNextCheckRedraws)
{
    table->Check(1, false);
    table->Init();
    EXPECT_FALSE(items[0]->isShow);
    EXPECT_TRUE(items[0]->activeFront->activeSelf()); // objects are left as they are
    table->Check(1, false);
    // Without the reset the second Check would return early and leave one entry.
    EXPECT_EQ(shows.size(), 2u);
}

TEST(UIPageTableLogTest, DuplicateIndexesAreLoggedAndKeptTheLastEndsShown)
{
    Engine engine;
    LogCapture log;
    GameObject& root = engine.CreateObject("tabs");
    root.SetActive(false);
    std::vector<UIPageItem*> tabs;
    // Index 1 stands at positions 0 and 2, and the log line names these positions, not the page
    // indexes.
    for (int32_t index : {1, 2, 1})
    {
        GameObject& tab = engine.CreateObject("tab");
        tab.transform().SetParent(&root.transform());
        tabs.push_back(&tab.AddComponent<UIPageItem>());
        tabs.back()->pageIndex = index;
    }
    UIPageTable& table = root.AddComponent<UIPageTable>();
    root.SetActive(true);
    EXPECT_FALSE(log.Contains("null page table"));
    EXPECT_TRUE(log.Contains(LogType::Error, "page 0 and 2 have the same pageindex"));
    // Checks tabs[0] first, then tabs[2], whose OnShow unchecks tabs[0]. These tabs have no
    // highlight, page or title, so the null handles are simply passed over.
    table.Check(1, false);
    EXPECT_FALSE(tabs[0]->isShow);
    EXPECT_TRUE(tabs[2]->isShow);
}

TEST(UIPageTableLogTest, ATableWithoutTabsAndATabWithoutTableAreLogged)
{
    Engine engine;
    LogCapture log;
    // The object is active, so Awake runs during AddComponent and the message is there at once.
    engine.CreateObject("empty").AddComponent<UIPageTable>();
    EXPECT_TRUE(log.Contains(LogType::Error, "0 pages"));
    // No parent is set, so DoInit has nowhere to search for a table.
    engine.CreateObject("loose").AddComponent<UIPageItem>();
    EXPECT_TRUE(log.Contains(LogType::Error, "null page table"));
}
} // namespace
} // namespace zev
