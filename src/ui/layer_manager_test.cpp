/*
 * Pins down the numeric rules that window and battle code rely on: layer masks and collisions,
 * screen scales, panel depths and z extents. The layer tests call static functions with no engine,
 * so they depend only on the layer table. The others build a small engine with a few objects and
 * compare the results with figures worked out by hand.
 */
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_system.h"
#include "ui/layer_manager.h"
#include "ui/scale_manager.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"

#include <gtest/gtest.h>
#include <vector>

namespace zev
{
namespace
{
TEST(LayerManagerTest, MasksWrapTheLayerAndAnEmptyListIsEveryBit)
{
    EXPECT_EQ(LayerManager::GetAllLayerMask({}), -1);
    const std::vector<int32_t> layers{8, 40};
    // Layer numbers wrap at 32, so 40 becomes 40 - 32 = 8 and both entries set the same bit: 1 <<
    // 8 = 256.
    EXPECT_EQ(LayerManager::GetAllLayerMask(layers), 256);
    // Layer 31 is the sign bit, so a valid mask can be negative; callers must not test masks with
    // > 0.
    EXPECT_EQ(LayerManager::GetLayerMask(31), INT32_MIN);
    EXPECT_EQ(LayerManager::NameToLayer("NoSuchLayer"), -1);
}

TEST(LayerManagerTest, AWeaponHitsOnlyTheOtherCampsStruckBody)
{
    const int32_t weapons[] = {LayerManager::Weapon(), LayerManager::Weapon1()};
    const int32_t bodies[] = {LayerManager::Body(), LayerManager::Body1(), LayerManager::SBody(),
                              LayerManager::SBody1()};
    // Rows: weapon; columns: Body, Body1, SBody, SBody1.
    const bool hits[2][4] = {{false, false, false, true}, {false, false, true, false}};
    // Only the SBody layers can be struck, and only crosswise: Weapon hits SBody1 and Weapon1 hits
    // SBody. The plain Body layers are never hit.
    for (int w = 0; w < 2; ++w)
        for (int b = 0; b < 4; ++b)
        {
            SCOPED_TRACE(testing::Message() << "weapon " << w << " body " << b);
            EXPECT_EQ(LayerManager::WeaponHitBody(weapons[w], bodies[b]), hits[w][b]);
        }
}

TEST(LayerManagerTest, FriendsCollideOnlyOnTheSameBodyLayer)
{
    const int32_t layers[] = {LayerManager::Body(), LayerManager::Body1(), LayerManager::SBody()};
    // SBody does not collide even with itself, so equal layers alone are not enough.
    const bool collide[3][3] = {{true, false, false}, {false, true, false}, {false, false, false}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(LayerManager::FriendCollideFriend(layers[i], layers[j]), collide[i][j]) << i << "," << j;
}

TEST(LayerManagerTest, CampsChooseTheirLayers)
{
    EXPECT_EQ(LayerManager::GetBodyLayer(0), LayerManager::Body());
    EXPECT_EQ(LayerManager::GetBodyLayer(1), LayerManager::Body1());
    EXPECT_EQ(LayerManager::GetSBodyLayer(0), LayerManager::SBody());
    EXPECT_EQ(LayerManager::GetSBodyLayer(1), LayerManager::SBody1());
    EXPECT_EQ(LayerManager::GetWeaponLayer(0), LayerManager::Weapon());
    EXPECT_EQ(LayerManager::GetWeaponLayer(1), LayerManager::Weapon1());
    EXPECT_EQ(LayerManager::GetWeaponLayerBy(LayerManager::Body()), LayerManager::Weapon());
    // SBody leads to Weapon1, the weapon that strikes it in the table above, whereas Body leads to
    // Weapon. The result therefore depends on the kind of body layer passed, not just on the camp.
    EXPECT_EQ(LayerManager::GetWeaponLayerBy(LayerManager::SBody()), LayerManager::Weapon1());
    EXPECT_NE(LayerManager::After3DUILayer(), LayerManager::Before3DUILayer());
    EXPECT_NE(LayerManager::NoShow(), LayerManager::After3DUILayer());
}

TEST(ScaleManagerTest, ScalesTakeTheLongSideAsWidthInEitherOrientation)
{
    struct Case
    {
        int32_t w, h;
        float scale, xRate, fov, less;
    };
    // The figures match a base of 1280 by 720. For 2340 by 1080 the rates are 1.828125 and 1.5;
    // the scale is the smaller, and fov is 1.828125 / 1.5 = 1.21875. For 1024 by 768 the width
    // rate 0.8 is the smaller, and less is 0.8 / (768 / 720) = 0.75.
    const Case cases[] = {
        {2340, 1080, 1.5f, 1.828125f, 1.21875f, 1.0f},
        {1080, 2340, 1.5f, 1.828125f, 1.21875f, 1.0f},
        {1024, 768, 0.8f, 0.8f, 1.0f, 0.75f},
        {768, 1024, 0.8f, 0.8f, 1.0f, 0.75f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        Engine engine;
        // The size is set before Init, and each case has its own engine, so the scaler works from
        // this case's screen.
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
    // A panel at -5 would give a negative offset; the result stops at 3.
    EXPECT_EQ(MarkChangedHelper::CalcDepthOffset(Handle<GameObject>(window)), 3);

    GameObject& hidden = engine.CreateObject("hidden");
    hidden.transform().SetParent(&window.transform());
    hidden.SetActive(false);
    hidden.AddComponent<ui::Panel>().depth = 7;
    // The deepest panel counts even while inactive: 7 + 3 = 10.
    EXPECT_EQ(MarkChangedHelper::CalcDepthOffset(Handle<GameObject>(window)), 10);
    EXPECT_EQ(MarkChangedHelper::CalcDepthOffset(Handle<GameObject>()), 3);

    // Shifts each panel by 4 rather than setting it, which keeps their relative order: -5 becomes
    // -1 and 7 becomes 11.
    MarkChangedHelper::ResetPanelDepth(Handle<GameObject>(window), 4);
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
    // Own z plus the smallest child z: 2 + 30 = 32.
    EXPECT_FLOAT_EQ(UIController::CalcZOffset(top.transform()), 32);
    // Both children must move past 100, or the one left at 50 would be the nearest and the cap
    // would not apply. The child part is then cut from 130 to 100, giving 102.
    near.transform().SetLocalPosition({0, 0, 130});
    far.transform().SetLocalPosition({0, 0, 150});
    EXPECT_FLOAT_EQ(UIController::CalcZOffset(top.transform()), 102);
}
} // namespace
} // namespace zev
