/*
 * Drives the rule window and the first-visit dialog from their static Show calls through building
 * to the close clicks. The fixture supplies a controller, a parent window, and a current player
 * and zone; the tests open a popup, step frames until its callback has run, and check the object
 * found under that window. Which window manager a test gives the controller decides the depth a
 * popup opens at and whether closing touches map dragging.
 */
#include "engine/type_registry.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "gamedata/prefs/local_player_data.h"
#include "resources/item_display_testing.h"
#include "ui/popups/zev_rule_dialog_view.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"
#include "ui/ui_event.h"
#include "ui/ui_manager.h"
#include "ui/window_hooks.h"

namespace zev
{
// Closing depends on the type of the current window manager, so this empty class matters only for
// the name it is registered under.
class ConquerStandIn final : public UIManager
{
};
ZEV_REGISTER_TYPE_AS(ConquerStandIn, "ConquerZevUIManager").Base<UIManager>();

namespace
{
class ZevRuleViewTest : public testing::ItemDisplayTest
{
protected:
    void SetUp() override
    {
        ItemDisplayTest::SetUp();
        UIDelegate::UseMarkChangedHelper();
        controller = &engine.CreateObject("root").AddComponent<UIController>();
        window = &engine.CreateObject("ui_win_home");
        // With this window current, depth 10 gives a base of 13. Layer 5 is there to show that a
        // popup takes over its parent's layer.
        window->AddComponent<ui::Panel>().depth = 10;
        window->SetLayer(5);
        // The dialog remembers visits per player and zone, so both need a value before one opens.
        LocalPlayerData::SetCurrentUser("alice");
        LocalPlayerData::SetCurrentZoneName(Text("s1"));
    }
    void TearDown() override
    {
        UIDelegate::Clear();
        LocalPlayerData::SetCurrentZoneName(Text(""));
        ItemDisplayTest::TearDown();
    }

    // Returns the object handed to the callback, or null when no callback came. Re-showing a kept
    // window never calls back, so that case steps through the whole frame bound; this is why the
    // result of RunUntil is dropped instead of asserted.
    GameObject* OpenRule(ZevERuleType type, GameObject* kept = nullptr)
    {
        GameObject* shown = nullptr;
        bool called = false;
        ZevRuleView::ShowRuleView(window, kept, type,
                                  [&](GameObject* object)
                                  {
                                      called = true;
                                      shown = object;
                                  });
        (void)engine.RunUntil([&] { return called; }, testing::DefaultFrameBound);
        return shown;
    }

    // Wrapper 0 is the background, 1 the close button. A failed assertion leaves only this helper,
    // not the test that called it.
    static void Click(GameObject& object, size_t wrapper)
    {
        auto* clicks = object.GetComponent<OnClickContainer>();
        ASSERT_NE(clicks, nullptr);
        clicks->onClickWrappers.at(wrapper)->OnClick();
    }

    UIController* controller = nullptr;
    GameObject* window = nullptr;
};

TEST_F(ZevRuleViewTest, TheRuleWindowShowsItsRowAboveTheCurrentWindow)
{
    controller->uiManager = Handle<UIManager>(window->AddComponent<UIManager>());
    GameObject* rule = OpenRule(ZevERuleType::TongTian);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->transform().parent(), &window->transform());
    // The template's own local position survives the move under the window.
    EXPECT_EQ(rule->transform().localPosition(), (Vector3{0, 10, 0}));
    EXPECT_EQ(rule->layer(), 5);
    auto* view = rule->GetComponent<ZevRuleView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->title->text(), "Tower rules");
    EXPECT_EQ(view->content->text(), "[e2c9b7]Climb one floor a day.[-]");
    ASSERT_TRUE(view->scrollView);
    EXPECT_EQ(view->panel->depth, 12); // base 13 - 1
    EXPECT_EQ(view->scrollView->gameObject().GetComponent<ui::Panel>()->depth, 13);
    auto* drag = view->content->gameObject().GetComponentInChildren<ui::BoxCollider>();
    const auto w = static_cast<float>(view->content->width());
    const auto h = static_cast<float>(view->content->height());
    // The drag area must cover the text exactly. The label's origin is its top left corner, so a
    // label of 400 by 100 needs its box centred at (200, -50).
    EXPECT_EQ(drag->size, (Vector3{w, h, 0}));
    EXPECT_EQ(drag->center, (Vector3{w / 2, -h / 2, 0}));

    Click(*rule, 1); // the close button
    EXPECT_FALSE(rule->activeSelf());
    EXPECT_EQ(OpenRule(ZevERuleType::WangZhe, rule), nullptr); // a kept window: no call back, old text
    EXPECT_TRUE(rule->activeSelf());
    EXPECT_EQ(view->title->text(), "Tower rules");
    Click(*rule, 0); // the background closes too
    EXPECT_FALSE(rule->activeSelf());
}

TEST_F(ZevRuleViewTest, AKindWithoutARowShowsEmptyTexts)
{
    GameObject* rule = OpenRule(ZevERuleType::Master);
    ASSERT_NE(rule, nullptr);
    auto* view = rule->GetComponent<ZevRuleView>();
    EXPECT_EQ(view->title->text(), "");
    EXPECT_EQ(view->content->text(), "[e2c9b7][-]");
    Click(*rule, 1);
    EXPECT_FALSE(rule->activeSelf());
}

TEST_F(ZevRuleViewTest, ClosingOverTheConquestMapResumesMapDragging)
{
    int32_t enabled = 0;
    // One sum records both kinds of call: 0 means no call, 1 a single resume, 100 a single pause,
    // 101 one of each.
    WindowHooks::setEnabelMapMove = [&](bool value) { enabled += value ? 1 : 100; };
    // The first close happens under an ordinary window manager and must leave the map hook alone.
    controller->uiManager = Handle<UIManager>(window->AddComponent<UIManager>());
    GameObject* rule = OpenRule(ZevERuleType::TongTian);
    ASSERT_NE(rule, nullptr);
    Click(*rule, 1);
    EXPECT_EQ(enabled, 0);

    GameObject& conquer = engine.CreateObject("ui_win_conquer");
    controller->uiManager = Handle<UIManager>(conquer.AddComponent<ConquerStandIn>());
    // The kept window is shown again without a build, so no callback is needed and there is
    // nothing to wait for.
    ZevRuleView::ShowRuleView(window, rule, ZevERuleType::TongTian, {});
    StepFrames(5); // past the wrapper's double-click guard
    Click(*rule, 1);
    EXPECT_EQ(enabled, 1);
}

TEST_F(ZevRuleViewTest, AFirstVisitDialogIsBuiltOncePerPlayerAndZone)
{
    // Records the order of the callbacks as well as their number. It is cleared before each
    // further visit, because the waits below end as soon as it is not empty.
    std::vector<std::string> calls;
    const auto show = [&]
    {
        ZevRuleDialogView::ShowRuleDialogView(
            window, ZevERuleDialogType::TongTian, [&] { calls.push_back("finished"); },
            [&] { calls.push_back("init"); });
    };
    show();
    ASSERT_TRUE(engine.RunUntil([&] { return !calls.empty(); }, testing::DefaultFrameBound));
    EXPECT_EQ(calls, std::vector<std::string>{"init"});
    // The default is true, so reading false proves that a value was stored and not merely that the
    // key is missing.
    EXPECT_FALSE(LocalPlayerData::GetBool("RuleDialog_6", true)); // stored when built
    GameObject* dialog = window->transform().Find("ui_win_ruledialog")
                             ? &window->transform().Find("ui_win_ruledialog")->gameObject()
                             : nullptr;
    ASSERT_NE(dialog, nullptr);
    auto* view = dialog->GetComponent<ZevRuleDialogView>();
    EXPECT_EQ(view->title->text(), "First climb");
    EXPECT_EQ(view->content->text(), "[e2c9b7]Good luck.[-]");
    EXPECT_EQ(view->panel->depth, 6); // no current window: base 3, + 3

    Click(*dialog, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"init", "finished"}));
    // The object outlives the click that closes it; the destruction shows after a frame.
    StepFrames(1);
    EXPECT_EQ(window->transform().Find("ui_win_ruledialog"), nullptr); // destroyed after its action

    calls.clear();
    // Nothing is built on a repeated visit, so there is no wait. The order is the reverse of a
    // first visit, where "init" comes with the build and "finished" with the close.
    show(); // seen: both at once, in order
    EXPECT_EQ(calls, (std::vector<std::string>{"finished", "init"}));

    calls.clear();
    // A new zone makes the same player a first visitor again.
    LocalPlayerData::SetCurrentZoneName(Text("s2"));
    show();
    ASSERT_TRUE(engine.RunUntil([&] { return !calls.empty(); }, testing::DefaultFrameBound));
    EXPECT_EQ(calls, std::vector<std::string>{"init"});
    calls.clear();
    LocalPlayerData::SetCurrentUser("bob");
    // Back to the zone where alice has already seen the dialog, so that only the player differs
    // from the first visit.
    LocalPlayerData::SetCurrentZoneName(Text("s1"));
    show();
    ASSERT_TRUE(engine.RunUntil([&] { return !calls.empty(); }, testing::DefaultFrameBound));
    EXPECT_EQ(calls, std::vector<std::string>{"init"});
}

TEST_F(ZevRuleViewTest, ADialogWithoutAnActionIsOnlyHidden)
{
    // The finish action is left empty here, so the init callback is the only sign that the dialog
    // has been built.
    bool built = false;
    ZevRuleDialogView::ShowRuleDialogView(window, ZevERuleDialogType::GGZJ, {}, [&] { built = true; });
    ASSERT_TRUE(engine.RunUntil([&] { return built; }, testing::DefaultFrameBound));
    Transform* dialog = window->transform().Find("ui_win_ruledialog");
    ASSERT_NE(dialog, nullptr);
    Click(dialog->gameObject(), 0);
    StepFrames(1);
    // Checked by a fresh search before the old pointer is used again: the dialog must still be a
    // child of the window.
    ASSERT_NE(window->transform().Find("ui_win_ruledialog"), nullptr);
    EXPECT_FALSE(dialog->gameObject().activeSelf());
}
} // namespace
} // namespace zev
