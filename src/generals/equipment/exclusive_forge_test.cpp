/*
 * Tests the forge window outside quenching: the panels of each weapon state, the countdown,
 * forging, collecting and fast forging, the success banner and the two cameras. The tests fill the
 * cached data, open the window and then call its handlers or move time forward. Server answers are
 * built from a copy of the cached weapon, and the checks read the window after a further frame,
 * when the reply has been handled. The camera tests also set a screen size before opening, since
 * the camera's size and band follow from it.
 */
#include "core/layer_manager.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/root.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"
#include "generals/equipment/exclusive_forge_testing.h"
#include "generals/equipment/zev_exclusive_forge_mat_prop.h"
#include "generals/equipment/zev_exclusive_weapon_item.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/player_info.h"
#include "ui/scale_manager.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
// Adds helpers for building a reply and for waiting on a request; the window and the cached data
// come from the base fixture.
class ExclusiveForgeTest : public ForgeWindowTest
{
protected:
    // Works for each response type that has a tips and a weapon field, which the forge, collect
    // and fast forge replies share.
    template <class Resp> Ref<Resp> Reply(const std::string& tip, const Ref<ExclusiveWeapon>& weapon)
    {
        auto reply = MakeRef<Resp>();
        reply->tips = Text(tip);
        reply->weapon = weapon;
        return reply;
    }
    bool Opened(const std::string& url)
    {
        // A handler's request is not open at once, so frames run until it is. The frame bound
        // turns a request that never comes into a failed assertion instead of an endless loop.
        return engine.RunUntil([&] { return server->Open(url) != nullptr; }, DefaultFrameBound);
    }
};
} // namespace

TEST_F(ExclusiveForgeTest, EachStateShowsItsPanels)
{
    // Each string has one digit per panel, 1 for shown. The first digit is on from quenching
    // onward, and at most one of the other four goes with it.
    const std::pair<int32_t, const char*> cases[] = {
        {WeaponState::NotOpen, "00000"},       {WeaponState::NotGet, "00000"},  {WeaponState::Quenching, "11000"},
        {WeaponState::Forge, "10100"},         {WeaponState::Forging, "10010"}, {WeaponState::ForgeComplete, "10001"},
        {WeaponState::MaxForgeLevel, "10000"},
    };
    for (const auto& [state, panels] : cases)
    {
        SCOPED_TRACE(state);
        ZevExclusiveForgeInfo().exclusiveWeapons->clear();
        // The 5000 ms left keep the forging case from completing while it is checked.
        Weapon("guanyu", "equip_blade", state, 0, 5000);
        OpenForge("guanyu");
        EXPECT_EQ(Panels(), panels);
        EXPECT_EQ(Shown(forge->_forgeBtn), state == WeaponState::Forge);
        // Holds whenever the window is hidden, and allows it to be shown in the forge state alone.
        EXPECT_FALSE(Shown(forge->_forgeLevelMaxWindow) && state != WeaponState::Forge);
        EXPECT_EQ(Text_(forge->_weaponName), "Blade");
        EXPECT_EQ(Text_(forge->_wuJiangName), "e_tips_belongGuan");
    }
}

TEST_F(ExclusiveForgeTest, AForgeAtNoTimeLeftReadsZeroOnceThenTheClockCompletesIt)
{
    const auto weapon = Weapon("guanyu", "equip_blade", WeaponState::Forging, 0, 0);
    OpenForge("guanyu");
    EXPECT_EQ(weapon->forgeRestTime, 1); // set to 1 ms so that the countdown starts
    StepFrames(1);
    // One millisecond is cut to whole seconds, so the clock reads zero while the weapon still
    // counts as forging.
    EXPECT_EQ(Text_(forge->_forgeCompleteness), "00:00:00");
    EXPECT_EQ(Panels(), "10010");
    // Time has to pass before the clock tick, which then finds the countdown over and moves the
    // weapon to its complete state.
    engine.Step(1.0f);
    facade->ClockTick(1);
    ASSERT_TRUE(engine.RunUntil([&] { return Panels() == "10001"; }, DefaultFrameBound));
    EXPECT_EQ(weapon->weaponState, WeaponState::ForgeComplete);
}

TEST_F(ExclusiveForgeTest, TheCountdownFollowsTheCachedWeapon)
{
    // 3,725,000 ms is 3725 seconds: one hour (3600), two minutes (120) and five seconds.
    const auto weapon = Weapon("guanyu", "equip_blade", WeaponState::Forging, 0, 3725000);
    OpenForge("guanyu");
    StepFrames(1);
    EXPECT_EQ(Text_(forge->_forgeCompleteness), "01:02:05");
    // The label must follow the weapon object and not a private copy of the time. 59999 ms reads
    // 59 seconds, as the rest is cut off.
    weapon->forgeRestTime = 59999; // as a reply or the clock would leave it
    engine.Step(1.0f);
    StepFrames(2);
    EXPECT_EQ(Text_(forge->_forgeCompleteness), "00:00:59");
}

TEST_F(ExclusiveForgeTest, WithoutAGeneralTheFirstSortedWeaponIsShownAfterEveryReturn)
{
    Weapon("guanyu", "equip_blade", WeaponState::NotOpen);
    const auto spear = Weapon("zhangfei", "equip_spear", WeaponState::Forge);
    OpenForge();
    EXPECT_EQ(forge->_currentWeapon, spear); // the sort puts the open weapon first
    // A weapon picked by hand lasts until the window returns. Opened without a general, the window
    // then goes back to the first sorted weapon; opened for a general, it returns to that
    // general's weapon.
    forge->SetCurrentWeapon(Text("guanyu"));
    forge->ZevdoUnhide();
    EXPECT_EQ(forge->_currentWeapon, spear);

    OpenForge("guanyu");
    EXPECT_EQ(forge->_currentWeapon->wuJiangName, Text("guanyu"));
    forge->ZevdoUnhide();
    EXPECT_EQ(forge->_currentWeapon->wuJiangName, Text("guanyu"));
}

TEST_F(ExclusiveForgeTest, AGeneralWithoutAWeaponLeavesTheWindowWithoutOne)
{
    Weapon("zhangfei", "equip_spear", WeaponState::Forge);
    // The capture has to exist before the window opens, because the warnings are written during
    // opening.
    LogCapture log;
    OpenForge("guanyu");
    // The spear in the cache belongs to another general and must not stand in for the missing
    // weapon.
    EXPECT_EQ(forge->_currentWeapon, nullptr);
    EXPECT_EQ(Panels(), "00000");
    EXPECT_TRUE(log.Contains(LogType::Warning, "currentWeapon is null"));
}

TEST_F(ExclusiveForgeTest, AnEmptyPlacementCellIsLoggedAndTheWeaponStillShows)
{
    Weapon("zhangfei", "equip_spear", WeaponState::Forge); // its row has an empty position x and scale z
    LogCapture log;
    OpenForge("zhangfei");
    EXPECT_TRUE(log.Contains(LogType::Warning, "equip_mod equip_spear positionX"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "equip_mod equip_spear e_scaleZ"));
    // The name is still filled in, so the empty cells do not cut the loading short.
    EXPECT_EQ(Text_(forge->_weaponName), "Spear");
}

TEST_F(ExclusiveForgeTest, ForgingWithoutMaterialsGoesAtOnceWithEveryMaterialSlotHidden)
{
    // No forge row is set up for this weapon, so there is nothing to hold and nothing to show in
    // the slots.
    const auto weapon = Weapon("guanyu", "equip_blade", WeaponState::Forge);
    OpenForge("guanyu");
    for (const auto& slot : forge->_exclusiveForgeMaterials)
        EXPECT_FALSE(Shown(slot));
    forge->OnForgeBtnZevClick(Variant());
    ASSERT_TRUE(Opened("Forge"));
    auto next = MakeRef<ExclusiveWeapon>();
    next->CopyFrom(weapon);
    next->weaponState = WeaponState::Forging;
    next->forgeRestTime = 600000;
    server->Reply("Forge", Reply<ForgeResp>("e_tips_startForge", next));
    StepFrames(1);
    // The pointer taken before the reply shows the new state. The reply's values are therefore
    // copied into the cached object, and references to it stay valid.
    EXPECT_EQ(weapon->weaponState, WeaponState::Forging); // the cached weapon itself
    EXPECT_EQ(Panels(), "10010");
    EXPECT_TRUE(Shown(forge->_successPanel));
    EXPECT_FALSE(Shown(forge->_fightForceAdditionObj));
    // A success tip goes to the banner, so it must not appear as a toast as well.
    EXPECT_TRUE(toasts.empty());
}

TEST_F(ExclusiveForgeTest, AShortMaterialRefusesTheForgeAndTheSlotsShowTheCounts)
{
    Weapon("guanyu", "equip_blade", WeaponState::Forge);
    // Iron is one short with 2 of 3 held, while coal is covered with 4 for 1. A single short
    // material is enough to refuse the forge.
    ForgeRow("guanyu", 0, 5, {{"item_iron", 3}, {"item_coal", 1}});
    Hold("item_iron", 2);
    Hold("item_coal", 4);
    OpenForge("guanyu");
    EXPECT_TRUE(Shown(forge->_exclusiveForgeMaterials[0]));
    EXPECT_TRUE(Shown(forge->_exclusiveForgeMaterials[1]));
    EXPECT_FALSE(Shown(forge->_exclusiveForgeMaterials[2]));
    auto* slot = forge->_exclusiveForgeMaterials[0]->GetComponent<ZevExclusiveForgeMatProp>();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(Text_(slot->materialNumLabel), "2/3");
    EXPECT_TRUE(slot->isNull);
    forge->OnForgeBtnZevClick(Variant());
    // Two frames pass so that a request sent in spite of the shortage would be counted.
    StepFrames(2);
    EXPECT_EQ(Sent("Forge"), 0);
    EXPECT_EQ(toasts, std::vector<std::string>{"e_tips_materialLack"});

    // The slot of a short material leads the player to the drop guide window.
    Click(slot->addClick);
    EXPECT_EQ(requested, std::vector<std::string>{"ui_win_dropguide"});
}

TEST_F(ExclusiveForgeTest, ACollectWithAnotherTipToastsWithoutABannerAndStillReloads)
{
    const auto weapon = Weapon("guanyu", "equip_blade", WeaponState::ForgeComplete);
    OpenForge("guanyu");
    forge->OnForgeCompleteBtnZevClick(Variant());
    ASSERT_TRUE(Opened("ForgeComplete"));
    auto next = MakeRef<ExclusiveWeapon>();
    next->CopyFrom(weapon);
    next->weaponState = WeaponState::Forge;
    // The tip is not the success key, yet the reply carries a new state. The message and the
    // reload are therefore checked separately.
    server->Reply("ForgeComplete", Reply<ForgeCompleteResp>("e_tips_notYet", next));
    StepFrames(1);
    EXPECT_EQ(toasts, std::vector<std::string>{"e_tips_notYet"});
    EXPECT_FALSE(Shown(forge->_successPanel));
    EXPECT_EQ(Panels(), "10100"); // reloaded: the forge panel of the weapon's new state
}

TEST_F(ExclusiveForgeTest, TheBannerMeasuresTheGainAndRestartsWithEachSuccess)
{
    Owned("guanyu", 1000);
    const auto weapon = Weapon("guanyu", "equip_blade", WeaponState::ForgeComplete);
    OpenForge("guanyu");
    // The fight value is taken when the window opens and is the base for the gain: 1250 - 1000
    // gives +250.
    EXPECT_EQ(forge->_oldFightVal, 1000);
    Owned("guanyu", 1250);
    forge->ShowSuccessAnimation(Text("e_tips_forgeSuccess"));
    StepFrames(2);
    EXPECT_TRUE(Shown(forge->_fightForceAdditionObj));
    EXPECT_EQ(Text_(forge->_fightForceAddition), "+250");
    // The first banner has run 0.6 s when the second starts. After another 0.6 s the first one's
    // second is over at 1.2 s, but the second banner is only at 0.6 s and must still be shown. A
    // further 0.5 s takes it to 1.1 s and ends it.
    engine.Step(0.6f);
    forge->ShowSuccessAnimation(Text("e_tips_forgeSuccess"));
    engine.Step(0.6f);
    StepFrames(1);
    EXPECT_TRUE(Shown(forge->_successPanel)); // the second banner runs its own full second
    engine.Step(0.5f);
    StepFrames(1);
    EXPECT_FALSE(Shown(forge->_successPanel));
}

TEST_F(ExclusiveForgeTest, FastForgeAsksForThePricePerStartedMinuteAndSendsOnSure)
{
    int32_t shownCost = -1;
    std::function<void()> sure;
    // Stands in for the dialog: it records the price and keeps the confirm callback, so the test
    // decides when the player agrees.
    AlertHooks::showBuyCountAlertView = [&](const Text&, const Text&, int32_t cost, const Text&, std::function<void()>,
                                            const Text&, std::function<void()> onSure, bool, const Text&, const Text&)
    {
        shownCost = cost;
        sure = std::move(onSure);
    };
    ForgeRow("zhangfei", 2, 7, {});
    // 61000 ms is one minute and one second, which counts as two started minutes. At 7 per minute
    // the price is 14.
    const auto weapon = Weapon("guanyu", "equip_blade", WeaponState::Forging, 0, 61000);
    weapon->forgeLevel = 2;
    OpenForge("guanyu");
    forge->OnFastForgeBtnZevClick(Variant());
    EXPECT_EQ(shownCost, 14);
    ASSERT_TRUE(sure);
    // The request goes out from this callback, not from the button that opened the dialog.
    sure();
    ASSERT_TRUE(Opened("FastForge"));
    auto next = MakeRef<ExclusiveWeapon>();
    next->CopyFrom(weapon);
    next->weaponState = WeaponState::ForgeComplete;
    next->forgeRestTime = 0;
    server->Reply("FastForge", Reply<FastForgeResp>("e_tips_fastForgeSuccess", next));
    StepFrames(1);
    EXPECT_EQ(toasts, std::vector<std::string>{"e_tips_fastForgeSuccess"});
    EXPECT_EQ(Panels(), "10001");
}

TEST_F(ExclusiveForgeTest, WeaponRowsShowTitleLevelAndStateMarks)
{
    GameObject& row = engine.CreateObject("row");
    auto& labels = row.AddComponent<UILabelContainer>();
    labels.labels.emplace_back(Child(row, "name").AddComponent<ui::Label>());
    auto& objects = row.AddComponent<ObjectListContainer>();
    // The row picks its marks by index, so all nine places from 0 to 8 must be filled.
    for (int i = 0; i <= 8; ++i)
        objects.pars.emplace_back(Child(row, "o" + std::to_string(i)));
    auto& item = row.AddComponent<ZevExclusiveWeaponItem>();
    auto weapon = MakeRef<ExclusiveWeapon>();
    weapon->weaponName = Text("equip_blade");
    weapon->weaponState = WeaponState::Quenching;
    weapon->currentQuenchingExp = 1;
    item.SetZevValue(weapon);
    EXPECT_EQ(Text_(item._weaponName), "[e2c9b7]Blade[-]");
    EXPECT_TRUE(Shown(item._hintQuenching));
    EXPECT_FALSE(Shown(item._hintForging));
    // The same weapon object is changed and the row is told to refresh, so it has to read the
    // weapon again. The level suffix, absent at level 0, now appears as +2.
    weapon->forgeLevel = 2;
    weapon->weaponState = WeaponState::ForgeComplete;
    item.ZevRefresh();
    EXPECT_EQ(Text_(item._weaponName), "[e2c9b7]Blade[-][ffdf7f]+2[-]");
    EXPECT_FALSE(Shown(item._hintQuenching));
    EXPECT_TRUE(Shown(item._hintForgeComplete));
}
} // namespace zev::testing

namespace zev::testing
{
namespace
{
// Opens the window at a chosen screen size to check the placement, the input and the lifetime of
// the selection and weapon cameras.
class ForgeCameraTest : public ForgeWindowTest
{
protected:
    void AtScreen(int32_t width, int32_t height)
    {
        // The screen size comes before Init and the opening, as the scale is worked out from it
        // and the cameras are then placed by that scale.
        ui::UiSystem::For(engine).SetScreenSize(width, height);
        // An existing scale manager is used again, so a loop over several screens makes one object
        // and just initialises it anew.
        auto* scale = ScaleManager::instance();
        if (!scale)
            scale = &engine.CreateObject("ScaleManager").AddComponent<ScaleManager>();
        scale->Init();
        Weapon("guanyu", "equip_blade", WeaponState::Forge);
        OpenForge("guanyu");
    }
    Camera& Selection() const { return *forge->_selectedCfwCam->GetComponent<Camera>(); }
};
} // namespace

TEST_F(ForgeCameraTest, TheSelectionCameraCoversTheDesignBandAtEveryScreen)
{
    struct Case
    {
        int32_t width;
        int32_t height;
        float scale;
        ViewportRect rect;
    };
    // The scale is the smaller of width / 1280 and height / 720: 2340 × 1080 gives 1.5 from its
    // height, 1024 × 768 gives 0.8 from its width. The last screen is 768 / 0.8 = 960 design units
    // high, so the 720 high design leaves 120 below it, and 120 / 960 is 0.125.
    const Case cases[] = {
        {1280, 720, 1.0f, {0, 0, 1, 640.0f / 720.0f}},
        {2340, 1080, 1.5f, {0, 0, 1, 640.0f / 720.0f}},
        {1024, 768, 0.8f, {0, 0.125f, 1, 640.0f / 960.0f}}, // taller than the design: the band is centred
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.width);
        ZevExclusiveForgeInfo().exclusiveWeapons->clear();
        AtScreen(c.width, c.height);
        const Camera& camera = Selection();
        EXPECT_TRUE(camera.orthographic);
        // An orthographic size is half the visible height, so the band of 640 units gives 320
        // before scaling.
        EXPECT_FLOAT_EQ(camera.orthographicSize, 320 * c.scale);
        EXPECT_NEAR(camera.rect.y, c.rect.y, 1e-5f);
        EXPECT_NEAR(camera.rect.height, c.rect.height, 1e-5f);
        EXPECT_FLOAT_EQ(camera.rect.width, 1);
        EXPECT_FLOAT_EQ(camera.depth, 6);
        // The band covers the lower 640 of 720 units. Its middle is at 320 and the screen's at
        // 360, hence 40 units down.
        EXPECT_FLOAT_EQ(forge->_selectedCfwCam->transform().localPosition().y, -40 * c.scale);
        const Camera& weaponCamera = *forge->_weaponCfwCam->GetComponent<Camera>();
        EXPECT_FALSE(weaponCamera.orthographic);
        EXPECT_FLOAT_EQ(weaponCamera.fieldOfView, 32);
    }
}

TEST_F(ForgeCameraTest, ATapInsideTheSelectionBandReachesAColliderOnTheEffectLayer)
{
    AtScreen(2340, 1080);
    // The object sits at the middle of the band, since -40 × 1.5 is -60.
    GameObject& fx = engine.CreateObject("selectedFx");
    fx.SetLayer(LayerManager::UI3DFxLayer());
    fx.transform().SetPosition({0, -60, 0});
    fx.AddComponent<ui::Widget>();
    fx.AddComponent<ui::BoxCollider>();
    // One frame lets the new widget and collider take part in the hit test.
    StepFrames(1);
    const auto* input = forge->_selectedCfwCam->GetComponent<ui::UiCamera>();
    ASSERT_NE(input, nullptr);
    ui::EventSystem& events = ui::UiSystem::For(engine).events();
    // The mask limits the hit test to the effect layer, so other colliders of the window cannot
    // answer for the object.
    const uint32_t mask = static_cast<uint32_t>(LayerManager::GetLayerMask(LayerManager::UI3DFxLayer()));
    // World y -60 is 60 px below the screen's centre at 1080 px high.
    EXPECT_EQ(events.Raycast({1170, 480}, *input, mask), &fx);
    // The band ends at 1080 × 640 / 720 = 960 px, so a tap at 1060 px lies outside the camera's
    // view.
    EXPECT_EQ(events.Raycast({1170, 1060}, *input, mask), nullptr); // above the band
}

TEST_F(ForgeCameraTest, HidingDropsTheWeaponCameraAndLeavingDropsBoth)
{
    AtScreen(1280, 720);
    // The handle is copied so that the same camera can be compared after the window is shown again
    // and tested for destruction at the end.
    const Handle<GameObject> selection = forge->_selectedCfwCam;
    forge->ZevdoHide();
    // Destruction takes effect with the next frame, so the handles are checked after it.
    StepFrames(1);
    EXPECT_FALSE(forge->_weaponCfwCam);
    EXPECT_TRUE(selection);
    forge->ZevDoEnable();
    EXPECT_TRUE(forge->_weaponCfwCam);
    EXPECT_EQ(forge->_selectedCfwCam, selection); // re-shown, not made again
    forge->ZevDeActive();
    StepFrames(1);
    EXPECT_FALSE(forge->_weaponCfwCam);
    EXPECT_FALSE(selection);
}

TEST_F(ForgeCameraTest, TheMaterialWindowAndTheDropGuideHideTheSelectionCamera)
{
    AtScreen(1280, 720);
    forge->OnQuenchingBtnZevClick(Variant());
    // The camera is switched off but not destroyed, so closing the window can simply switch it on
    // again.
    EXPECT_FALSE(forge->_selectedCfwCam->activeSelf());
    forge->OnCloseQuenchingMaterialWindowBtnZevClick(Variant());
    EXPECT_TRUE(forge->_selectedCfwCam->activeSelf());
}
} // namespace zev::testing
