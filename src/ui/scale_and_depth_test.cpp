/*
 * Checks the arithmetic that places windows: screen scales against the design size, panel depth
 * offsets, and the z extent of a transform with its children. The tests build small scenes in an
 * Engine of their own and compare with values worked out by hand, so a changed constant or
 * rounding shows up here.
 */
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_system.h"
#include "ui/scale_manager.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"

#include <gtest/gtest.h>
#include <vector>

namespace zev
{
namespace
{
TEST(ScaleManagerTest, ScalesTakeTheLongSideAsWidthInEitherOrientation)
{
    struct Case
    {
        int32_t w, h;
        float scale, xRate, fov, less;
    };
    // For 2340 x 1080 the rates are 2340 / 1280 = 1.828125 and 1080 / 720 = 1.5, and the smaller
    // is the scale. The aspect 2.1667 over the design's 1.7778 gives 1.21875. For 1024 x 768 it is
    // 1.3333 / 1.7778 = 0.75.
    const Case cases[] = {
        {2340, 1080, 1.5f, 1.828125f, 1.21875f, 1.0f},
        {1080, 2340, 1.5f, 1.828125f, 1.21875f, 1.0f},
        {1024, 768, 0.8f, 0.8f, 1.0f, 0.75f},
        {768, 1024, 0.8f, 0.8f, 1.0f, 0.75f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
        // XOffset is cached for the life of an Engine, so each case needs a new one.
        Engine engine;
        ui::UiSystem::For(engine).SetScreenSize(c.w, c.h);
        auto& scaler = engine.CreateObject("ScaleManager").AddComponent<ScaleManager>();
        scaler.Init();
        EXPECT_EQ(ScaleManager::width(), std::max(c.w, c.h));
        EXPECT_EQ(ScaleManager::height(), std::min(c.w, c.h));
        EXPECT_FLOAT_EQ(scaler.Scale(), c.scale);
        EXPECT_FLOAT_EQ(scaler.XRate(), c.xRate);
        EXPECT_FLOAT_EQ(scaler.CamFieldOfViewScall(), c.fov);
        EXPECT_FLOAT_EQ(scaler.CaculateLessScaleOfDesignFieldOfView(), c.less);
        EXPECT_FLOAT_EQ(scaler.XOffset(), c.xRate);
    }
}

TEST(MarkChangedHelperTest, DepthOffsetCountsInactivePanelsAndNeverGoesBelowThree)
{
    Engine engine;
    GameObject& window = engine.CreateObject("ui_win_x");
    window.AddComponent<ui::Panel>().depth = -5;
    // -5 + 3 would be -2, so the floor of 3 applies.
    EXPECT_EQ(MarkChangedHelper::CalcDepthOffset(Handle<GameObject>(window)), 3);

    GameObject& hidden = engine.CreateObject("hidden");
    hidden.transform().SetParent(&window.transform());
    hidden.SetActive(false);
    hidden.AddComponent<ui::Panel>().depth = 7;
    // The deepest panel counts, though its object is inactive: 7 + 3 = 10.
    EXPECT_EQ(MarkChangedHelper::CalcDepthOffset(Handle<GameObject>(window)), 10);
    EXPECT_EQ(MarkChangedHelper::CalcDepthOffset(Handle<GameObject>()), 3);

    MarkChangedHelper::ResetPanelDepth(Handle<GameObject>(window), 4);
    // The reset shifts depths by the given amount instead of setting them: -5 + 4 = -1 and 7 + 4 =
    // 11.
    EXPECT_EQ(window.GetComponent<ui::Panel>()->depth, -1);
    EXPECT_EQ(hidden.GetComponent<ui::Panel>()->depth, 11);
}

TEST(UIControllerZTest, ZExtentAddsTheNearestChildCappedAtOneHundred)
{
    Engine engine;
    GameObject& top = engine.CreateObject("top");
    top.transform().SetLocalPosition({0, 0, 2});
    EXPECT_FLOAT_EQ(UIController::CalcZOffset(top.transform()), 2);
    GameObject& near = engine.CreateObject("near");
    near.transform().SetParent(&top.transform(), false);
    near.transform().SetLocalPosition({0, 0, 30});
    GameObject& far = engine.CreateObject("far");
    far.transform().SetParent(&top.transform(), false);
    far.transform().SetLocalPosition({0, 0, 50});
    // Own z plus the smaller child z: 2 + 30 = 32.
    EXPECT_FLOAT_EQ(UIController::CalcZOffset(top.transform()), 32);
    near.transform().SetLocalPosition({0, 0, 130});
    far.transform().SetLocalPosition({0, 0, 150});
    // Both children now lie beyond the cap, so the nearest one's 130 counts as 100: 2 + 100.
    EXPECT_FLOAT_EQ(UIController::CalcZOffset(top.transform()), 102);
}
} // namespace
} // namespace zev
