/*
 * Checks the busy indicator and the modal shade on a small engine, without real windows. The
 * indicator tests call the raise and lower methods directly, then step the engine so that the late
 * update can apply the result. The shade test builds its own template by hand and clicks through
 * the wrapper.
 */
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/panel.h"
#include "ui/loading_testing.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"
#include "ui/zev_loading.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
class BusyIndicatorTest : public ::testing::Test
{
protected:
    void SetUp() override { loading = &testing::MakeLoadingIndicator(engine); }
    // inAudit is static and outlives the fixture, so it is reset here to keep review mode out of
    // later tests.
    void TearDown() override { ZevLoading::inAudit = false; }

    bool ShadeUp() const { return loading->shadow->activeSelf(); }

    Engine engine;
    ZevLoading* loading = nullptr;
};

TEST_F(BusyIndicatorTest, TwoRaisesNeedTwoLowersAndTheShadeGoesAtLateUpdate)
{
    loading->ShowLoading();
    loading->ShowLoading();
    EXPECT_TRUE(ShadeUp());
    // A base of 3 plus the shade's offset of 50.
    EXPECT_EQ(loading->shadowPanel->depth, 53);
    loading->HideLoading();
    // One raise is still open, so this late update must leave the shade up.
    engine.Step(Engine::DefaultStep);
    EXPECT_TRUE(ShadeUp());
    loading->HideLoading();
    EXPECT_TRUE(ShadeUp()); // until the end of this frame's late update
    EXPECT_TRUE(loading->isLoading());
    engine.Step(Engine::DefaultStep);
    EXPECT_FALSE(ShadeUp());
    // One lower too many must leave count at 0, not -1.
    loading->HideLoading();
    EXPECT_EQ(loading->count, 0);
}

TEST_F(BusyIndicatorTest, ALowerAndARaiseInOneFrameKeepTheShadeAndHideAllDropsEverything)
{
    loading->ShowLoading();
    loading->HideLoading();
    loading->ShowLoading();
    engine.Step(Engine::DefaultStep);
    EXPECT_TRUE(ShadeUp());
    loading->ShowLoading();
    loading->ShowLoading();
    // Count stands at 3 here, and a single call clears it.
    loading->HideAll();
    engine.Step(Engine::DefaultStep);
    EXPECT_FALSE(ShadeUp());
    EXPECT_FALSE(loading->isLoading());
}

TEST_F(BusyIndicatorTest, TheBlockerIsNotCountedButItsRaisesAre)
{
    loading->ShowCollider();
    loading->ShowCollider();
    // The second call finds the collider up and returns before counting.
    EXPECT_EQ(loading->colliderRaises(), 1);
    EXPECT_EQ(loading->colliderPanel->depth, 33);
    EXPECT_TRUE(loading->isLoading());
    loading->HideCollider();
    EXPECT_FALSE(loading->collider->activeSelf());
    loading->ShowCollider();
    EXPECT_EQ(loading->colliderRaises(), 2);
}

TEST_F(BusyIndicatorTest, TheReviewSpinnerIsNotCounted)
{
    ZevLoading::inAudit = true;
    loading->ShowLoading();
    loading->ShowLoading();
    EXPECT_EQ(loading->count, 0);
    EXPECT_TRUE(loading->isLoading());
    engine.Step(Engine::DefaultStep);
    // One lower is enough after two raises, since the spinner keeps a flag instead of a count.
    loading->HideLoading();
    engine.Step(Engine::DefaultStep);
    EXPECT_FALSE(loading->xunhuan->activeSelf());
    EXPECT_FALSE(loading->isLoading());
}

TEST(ModalShadeTest, ShowForgetsTheBoundActionAndAClickWithoutOneDoesNothing)
{
    Engine engine;
    GameObject& root = engine.CreateObject("shadow");
    // Kept inactive until the containers are filled, because AfterAwake reads the panel and
    // wrapper from them.
    root.SetActive(false);
    GameObject& panelObject = engine.CreateObject("panel");
    panelObject.transform().SetParent(&root.transform());
    auto& panel = panelObject.AddComponent<ui::Panel>();
    auto& wrapper = panelObject.AddComponent<OnClickWrapper>();
    root.AddComponent<UIPanelContainer>().panels = {Handle<ui::Panel>(panel)};
    root.AddComponent<OnClickContainer>().onClickWrappers = {Handle<OnClickWrapper>(wrapper)};
    auto& shade = root.AddComponent<ZevShadow>();
    root.SetActive(true);

    int32_t clicks = 0;
    shade.Show(true, 10);
    EXPECT_EQ(panel.depth, 8);
    shade.BindBackgroundClickAction([&](Handle<GameObject>) { ++clicks; });
    wrapper.OnClick();
    EXPECT_EQ(clicks, 1);
    // Clears the first action, so the click below must leave clicks at 1.
    shade.Show(false, 20); // a new window binds its own
    engine.Step(0.2f);
    wrapper.OnClick();
    EXPECT_EQ(clicks, 1);
    shade.Hide();
    EXPECT_FALSE(panelObject.activeSelf());
}
} // namespace
} // namespace zev
