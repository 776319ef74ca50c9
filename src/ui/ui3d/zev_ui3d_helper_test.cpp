/*
 * Drives the 3D UI helper inside a test engine and checks the object tree it leaves behind. A
 * shared fixture builds the root, scene cache and helper, and turns the loading hooks into a list
 * of frame-stamped entries. Loads may take several frames, so tests cache assets first or run
 * frames until a completion fires, then compare child names, positions, layers and shadow heights.
 * Scenes with lightmaps, generals with weapons and effects, lone weapons and cameras are covered.
 */
#include "core/layer_manager.h"
#include "core/util/utils.h"
#include "engine/render/camera.h"
#include "engine/render/lightmap_settings.h"
#include "engine/render/renderer.h"
#include "gamedata/prefs/local_prefs.h"
#include "protocol/loading_hooks.h"
#include "resources/model_testing.h"
#include "resources/quality_manager.h"
#include "ui/ui3d/ui3d_manager.h"
#include "ui/ui3d/zev_exclusive_weapon_rotate.h"
#include "ui/ui3d/zev_ui3d_camera.h"
#include "ui/ui3d/zev_ui3d_helper.h"

#include <algorithm>

namespace zev
{
namespace
{
using testing::StandInAnimation;
using testing::StandInShadow;
using testing::StandInWeaponBinder;
using Names = std::vector<std::string>;

// Fixture whose root, scene cache and helper are made anew for each test. Its name lists skip
// objects awaiting destruction, so a test can compare the tree straight after a removal without
// stepping a frame.
class UI3DTest : public testing::ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // Level 2 is one at which lightmap names are produced; the lightmap test gets two names
        // for a scene here and none at level 0.
        LocalPrefs::SetInt(QualityManager::QualityLevelKey, 2);
        root = &engine.CreateObject("UI3DRoot");
        root->AddComponent<UI3DManager>();
        sceneCache = &engine.CreateObject("ui3DSceneCache").AddComponent<UI3dSceneCache>();
        helper = &engine.CreateObject("UI3DHelper").AddComponent<ZevUI3DHelper>();
        // Each entry carries the frame number, so "show 10" followed by "hide 25" proves a wait of
        // 15 frames.
        LoadingHooks::showLoading = [this] { busy.push_back("show " + std::to_string(Time::frameCount())); };
        LoadingHooks::hideLoading = [this] { busy.push_back("hide " + std::to_string(Time::frameCount())); };
    }
    void TearDown() override
    {
        // The hooks hold a pointer to this fixture, so they are emptied before it goes away; a
        // later call would write into a dead list.
        LoadingHooks::Clear();
        ModelTest::TearDown();
    }

    Names RootChildren() const
    {
        Names names;
        for (Transform* child : root->transform().children())
            if (!child->gameObject().IsPendingDestroy())
                names.push_back(child->gameObject().name);
        return names;
    }

    static Names Below(GameObject& node)
    {
        Names names;
        for (Transform* child : node.transform().children())
            if (!child->gameObject().IsPendingDestroy())
                names.push_back(child->gameObject().name);
        return names;
    }

    static GameObject& NodeOf(GameObject& model, const char* name)
    {
        Transform* node = LocalUtils::Utils::Find(Handle<Transform>(model.transform()), name);
        EXPECT_NE(node, nullptr) << name;
        return node->gameObject();
    }

    /// Loads a general and steps until its completion ran.
    GameObject* LoadGeneral(int32_t handType, const char* weapon, const char* assist, bool delay = false)
    {
        // done is kept apart from loaded because the completion may deliver null, which would
        // otherwise look like a load still running.
        GameObject* loaded = nullptr;
        bool done = false;
        helper->DoLoad3DModel(
            Text("UI3DGroup"), Text("wujiang_guanyu"), handType, Text(weapon), Text(assist), {1, 0, 2}, {0, 90, 0},
            {1, 1, 1}, false, List<Text>{Text("stand")}, &ZevUI3DHelper::AniAsset,
            [&](GameObject* model)
            {
                loaded = model;
                done = true;
                // The position is noted inside the completion, since a delayed model is parked at
                // that moment and is moved a few frames later.
                if (model)
                    parkedAt = model->transform().position();
            },
            true, delay);
        EXPECT_TRUE(engine.RunUntil([&] { return done; }, testing::DefaultFrameBound));
        return loaded;
    }

    int32_t CountNamed(GameObject& model, std::string_view prefix)
    {
        int32_t count = 0;
        // A std::function is needed because the lambda calls itself. A node awaiting destruction
        // is not counted, yet its children are still visited.
        std::function<void(Transform&)> walk = [&](Transform& node)
        {
            if (!node.gameObject().IsPendingDestroy() && node.gameObject().name.starts_with(prefix))
                ++count;
            for (Transform* child : node.children())
                walk(*child);
        };
        walk(model.transform());
        return count;
    }

    GameObject* root = nullptr;
    UI3dSceneCache* sceneCache = nullptr;
    ZevUI3DHelper* helper = nullptr;
    Names busy;
    Vector3 parkedAt;
};

TEST_F(UI3DTest, ASceneShownTwiceIsOneObjectMovedWithTheTablesLightmaps)
{
    ASSERT_TRUE(Cache({"scene_X", "lm_day_scene_X"}));
    helper->ShowScene(Text("X"), {1, 2, 3}, {0, 0, 0});
    // Checked before any frame has passed: the list is bound within the call and emptied only in
    // the frames after it.
    ASSERT_EQ(LightmapSettings::lightmaps().size(), 1u);
    EXPECT_EQ(LightmapSettings::lightmaps()[0].lightmapColor, "lm_day_scene_X");
    StepFrames(2);
    EXPECT_TRUE(LightmapSettings::lightmaps().empty()); // lightmaps off at start-up: batched, list emptied
    helper->ShowScene(Text("X"), {4, 5, 6}, {0, 90, 0});
    StepFrames(2);
    EXPECT_EQ(RootChildren(), Names{"scene_X"});
    GameObject& scene = *sceneCache->scenes.at("scene_X").Get();
    EXPECT_EQ(scene.transform().position(), (Vector3{4, 5, 6}));
    EXPECT_TRUE(scene.activeInHierarchy());
    // The rock lies under "combine" and is batched; the ground, directly under the scene, is not.
    EXPECT_TRUE(scene.transform().Find("combine/rock")->gameObject().GetComponent<Renderer>()->isStaticBatched());
    EXPECT_FALSE(scene.transform().Find("ground")->gameObject().GetComponent<Renderer>()->isStaticBatched());
}

TEST_F(UI3DTest, ScenesKeepTheirPlaceUntilRecycleAllPoolsThem)
{
    ASSERT_TRUE(Cache({"scene_X", "mod_wep_sword"}));
    helper->ShowScene(Text("X"), {0, 0, 0}, {0, 0, 0}, LightmapTime::Day);
    StepFrames(1);
    helper->InitObj(cache->CreateObject("mod_wep_sword"), {0, 0, 0}, {0, 0, 0}, {1, 1, 1});
    EXPECT_EQ(RootChildren(), (Names{"scene_X", "mod_wep_sword"}));
    // Recycling models removes the sword but leaves the scene; the wider RecycleAll also takes the
    // scene out and empties the scene cache.
    helper->RecycleAll3DModel();
    EXPECT_EQ(RootChildren(), Names{"scene_X"});
    helper->RecycleAll();
    StepFrames(1);
    EXPECT_TRUE(RootChildren().empty());
    EXPECT_TRUE(sceneCache->scenes.empty());
    EXPECT_EQ(cache->PoolCount("scene_X"), 1);
    // The pool held one scene_X; showing the scene again takes that one, so the count goes from 1
    // to 0.
    helper->ShowScene(Text("X"), {0, 0, 0}, {0, 0, 0}, LightmapTime::Day);
    EXPECT_EQ(RootChildren(), Names{"scene_X"});
    EXPECT_EQ(cache->PoolCount("scene_X"), 0);
}

TEST_F(UI3DTest, NoneAndALevelWithoutLightmapsBindNothingButStillClear)
{
    ASSERT_TRUE(Cache({"scene_X", "lm_day_scene_X", "lm_a"}));
    // An old lightmap is planted first, so that an empty list afterwards proves clearing and not
    // just a list that was never filled.
    LightmapSettings::SetLightmaps({{"old", ""}});
    helper->ShowScene(Text("X"), {0, 0, 0}, {0, 0, 0}, LightmapTime::None);
    EXPECT_TRUE(LightmapSettings::lightmaps().empty());
    helper->ShowScene(Text("X"), {0, 0, 0}, {0, 0, 0}, List<Text>{Text("lm_a")});
    EXPECT_EQ(LightmapSettings::lightmaps().size(), 1u);
    QualityManager::ReloadQualityVars(0);
    helper->ShowScene(Text("X"), {0, 0, 0}, {0, 0, 0});
    EXPECT_TRUE(LightmapSettings::lightmaps().empty());
    // The same list goes through both calls: it is still empty after level 0, so the two names at
    // level 2 come from the second call.
    auto names = List<Text>::New();
    helper->checkLightMapNames(Text("scene_Y"), names);
    EXPECT_EQ(names.Count(), 0u);
    QualityManager::ReloadQualityVars(2);
    helper->checkLightMapNames(Text("scene_Y"), names);
    EXPECT_EQ(names.Count(), 2u);
    LogCapture log;
    helper->ShowScene(Text("missing"), {0, 0, 0}, {0, 0, 0}, 0);
    EXPECT_TRUE(sceneCache->scenes.empty() || !sceneCache->scenes.contains("scene_missing"));
}

TEST_F(UI3DTest, PositionsCarryThePlaneShadowAndDelayShowHoldsHalfASecond)
{
    GameObject& obj = engine.CreateObject("general");
    obj.AddComponent<StandInShadow>();
    // The shadow plane sits 0.03 above the given height: 1.0 gives 1.03, and 2.0 below gives 2.03.
    helper->SetPosition(&obj, {3, 1.0f, 4});
    EXPECT_FLOAT_EQ(obj.GetComponent<StandInShadow>()->height, 1.03f);
    // With the last argument true only the shadow plane follows; the object stays at (3, 1, 4).
    helper->SetPosition(&obj, {9, 2.0f, 9}, true);
    EXPECT_EQ(obj.transform().position(), (Vector3{3, 1, 4}));
    EXPECT_FLOAT_EQ(obj.GetComponent<StandInShadow>()->height, 2.03f);
    helper->SetPosition(nullptr, {0, 0, 0});
    helper->InitObj(nullptr, {0, 0, 0}, {0, 0, 0}, {1, 1, 1});

    const int32_t start = Time::frameCount();
    helper->StartRoutine(helper->DelayShow(Handle<GameObject>(obj)));
    // The indicator is still up after 14 frames; one more hides it, moves the object to the origin
    // and puts it under the root.
    StepFrames(14);
    EXPECT_EQ(busy, Names{"show " + std::to_string(start)});
    StepFrames(1);
    EXPECT_EQ(busy.back(), "hide " + std::to_string(start + 15));
    EXPECT_EQ(obj.transform().position(), (Vector3{0, 0, 0}));
    EXPECT_EQ(obj.transform().parent(), &root->transform());

    // The object dies during the wait, yet the hide must still come, or the indicator would stay
    // up. Two entries from before plus a show and a hide make 4.
    GameObject& gone = engine.CreateObject("gone");
    helper->StartRoutine(helper->DelayShow(Handle<GameObject>(gone)));
    gone.world().Destroy(gone);
    StepFrames(16);
    EXPECT_EQ(busy.size(), 4u);
    EXPECT_EQ(busy.back().substr(0, 4), "hide");
}

TEST_F(UI3DTest, HandTypesPutWeaponsInTheirHandsAndClearingTakesThemOut)
{
    // Hand type 2 puts the main weapon in PropR and the assist weapon in PropL; type 1, further
    // down, puts the main weapon in PropL.
    GameObject* model = LoadGeneral(2, "wep_sword", "wep_shield");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->transform().parent(), &root->transform());
    EXPECT_EQ(model->transform().position(), (Vector3{1, 0, 2}));
    EXPECT_FLOAT_EQ(model->GetComponent<StandInShadow>()->height, 0.03f);
    EXPECT_EQ(Below(NodeOf(*model, "PropR")), Names{"mod_wep_sword"});
    EXPECT_EQ(Below(NodeOf(*model, "PropL")), Names{"mod_wep_shield"});
    // The sword's effect comes one frame later; the shield has none.
    GameObject& sword = NodeOf(*model, "mod_wep_sword");
    EXPECT_TRUE(Below(sword).empty());
    ASSERT_TRUE(engine.RunUntil([&] { return !Below(sword).empty(); }, testing::DefaultFrameBound));
    EXPECT_EQ(Below(sword), Names{"fx_wep_glow"});
    EXPECT_TRUE(Below(NodeOf(*model, "mod_wep_shield")).empty());

    // Here 1 empties PropL and leaves PropR alone; 2 then empties PropR.
    ZevUI3DHelper::ClearWeapon(1, model);
    EXPECT_TRUE(Below(NodeOf(*model, "PropL")).empty());
    EXPECT_EQ(Below(NodeOf(*model, "PropR")), Names{"mod_wep_sword"});
    ZevUI3DHelper::ClearWeapon(2, model);
    EXPECT_TRUE(Below(NodeOf(*model, "PropR")).empty());

    GameObject* left = LoadGeneral(1, "wep_sword", "");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(Below(NodeOf(*left, "PropL")), Names{"mod_wep_sword"});
    EXPECT_TRUE(Below(NodeOf(*left, "PropR")).empty());
}

TEST_F(UI3DTest, AModelDestroyedBeforeItsEffectLoadsGetsNone)
{
    GameObject* model = LoadGeneral(0, "wep_sword", "");
    ASSERT_NE(model, nullptr);
    GameObject& sword = NodeOf(*model, "mod_wep_sword");
    // The handle is taken while the sword exists. After the destroy the plain reference may no
    // longer be used, but the handle can still be asked.
    Handle<GameObject> swordHandle(sword);
    model->world().Destroy(*model);
    StepFrames(10);
    EXPECT_FALSE(swordHandle);
    // All active transforms are searched, since an effect arriving late would have no sword to
    // hang under and could turn up elsewhere.
    for (Transform* t : LocalUtils::Utils::FindActive<Transform>())
        EXPECT_NE(t->gameObject().name, "fx_wep_glow");
}

TEST_F(UI3DTest, StarEffectsFollowTheBoneTableAndAreReplacedNotDoubled)
{
    GameObject* model = LoadGeneral(0, "", "");
    ASSERT_NE(model, nullptr);
    bool done = false;
    helper->LoadWuJiangFx(model, Text("wujiang_guanyu"), 5, Text(""), [&done] { done = true; });
    ASSERT_TRUE(engine.RunUntil([&] { return done; }, testing::DefaultFrameBound));
    EXPECT_EQ(Below(NodeOf(*model, "Rig Head")), Names{"fx_person_head"});
    // back() is used where the node may already have children of its own; the effect is added
    // after them, so it is the last child.
    EXPECT_EQ(Below(NodeOf(*model, "Rig Spine1")).back(), "fx_person_chest");
    EXPECT_EQ(Below(NodeOf(*model, "Rig Spine")).back(), "fx_person_waist");
    EXPECT_EQ(Below(NodeOf(*model, "ShoulderL")), Names{"fx_person_shoulder"});
    // The effect must go to "ShoulderL" and not to the node whose name merely ends in it.
    EXPECT_TRUE(Below(NodeOf(*model, "xShoulderL")).empty());
    EXPECT_EQ(Below(NodeOf(*model, "Rig L Forearm")).back(), "fx_person_arm");
    EXPECT_EQ(Below(NodeOf(*model, "Rig R Forearm")), Names{"PropR"}); // its cell is empty
    EXPECT_EQ(Below(*model).back(), "fx_person_foot");
    const int32_t shown = CountNamed(*model, "fx_person_");
    // Head, chest, waist, one shoulder, one forearm and foot make 6.
    EXPECT_EQ(shown, 6);
    // Showing the same row again must swap the effects; adding them would give 12.
    helper->ShowWuJiangFx(model, Text("wujiang_guanyu"), 5);
    EXPECT_EQ(CountNamed(*model, "fx_person_"), shown);
    ZevUI3DHelper::clearWuJiangFx(model);
    EXPECT_EQ(CountNamed(*model, "fx_person_"), 0);

    bool reported = false;
    helper->LoadWuJiangFx(model, Text("wujiang_guanyu"), 4, Text(""), [&reported] { reported = true; });
    EXPECT_TRUE(reported); // no row for 4 stars: nothing shown, still reported
    Names assets;
    ZevUI3DHelper::CheckWuJiangFxAssets(assets, Text("wujiang_guanyu"), 5);
    EXPECT_EQ(assets.size(), 6u);
}

TEST_F(UI3DTest, ADelayedGeneralWaitsParkedThenComesToTheOrigin)
{
    GameObject* model = LoadGeneral(0, "", "", true);
    ASSERT_NE(model, nullptr);
    // The requested place was (1, 0, 2), but a delayed model is first put far out at x 3000, and
    // later moved to the origin, not to the requested place.
    EXPECT_EQ(parkedAt, (Vector3{3000, 0, 0}));
    EXPECT_TRUE(model->activeInHierarchy());
    EXPECT_EQ(busy.size(), 1u);
    StepFrames(15);
    EXPECT_EQ(model->transform().position(), (Vector3{0, 0, 0}));
    EXPECT_EQ(model->transform().parent(), &root->transform());
    EXPECT_EQ(busy.size(), 2u);
}

TEST_F(UI3DTest, AnAnimatedGeneralStartsOffViewAndMovesOnceItPlays)
{
    Vector3 atPlay;
    UnitDelegate::play = [&atPlay](GameObject& obj, int32_t, bool, bool) { atPlay = obj.transform().position(); };
    GameObject* loaded = nullptr;
    helper->Load3DAniModel(Text("wujiang_guanyu"), 0, Text(""), Text(""), Text("stand"), {2, 0, 5}, {0, 0, 0},
                           {1, 1, 1}, [&loaded](GameObject* model) { loaded = model; });
    ASSERT_TRUE(engine.RunUntil([&] { return loaded != nullptr; }, testing::DefaultFrameBound));
    // Only x differs from the request while the model is off view; y and z are already right, so
    // the later move is along x alone.
    EXPECT_EQ(atPlay, (Vector3{-100, 0, 5}));
    EXPECT_EQ(loaded->transform().position(), (Vector3{2, 0, 5}));
    EXPECT_FLOAT_EQ(loaded->GetComponent<StandInShadow>()->height, 0.03f);
    EXPECT_EQ(loaded->GetComponent<StandInAnimation>()->calls, Names{"bind 1 act_job1_0 fx_job1_0 0.100000"});
}

TEST_F(UI3DTest, ALoneWeaponSpinsOnItsHolderOnTheWeaponLayer)
{
    GameObject& holder = engine.CreateObject("holder");
    helper->Load3DWeapon(&holder, Text("wep_sword"), {0, 0.5f, 0}, {0, 0, 0}, {2, 2, 2}, true);
    ASSERT_TRUE(engine.RunUntil([&] { return holder.transform().childCount() > 0; }, testing::DefaultFrameBound));
    GameObject& weapon = holder.transform().GetChild(0)->gameObject();
    EXPECT_EQ(weapon.name, "mod_wep_sword");
    EXPECT_EQ(weapon.transform().localPosition(), (Vector3{0, 0.5f, 0}));
    EXPECT_EQ(weapon.layer(), LayerManager::Weapon());
    EXPECT_EQ(holder.layer(), LayerManager::Weapon());
    EXPECT_EQ(weapon.GetComponent<Renderer>()->sharedMaterial(), cache->SharedMaterial("mat_sword"));
    // The load lifts the holder itself to y 1.16, while the requested offset of 0.5 is applied to
    // the weapon inside it.
    EXPECT_EQ(holder.transform().position(), (Vector3{0, 1.16f, 0}));
    auto* spinner = holder.GetComponent<ZevExclusiveWeaponRotate>();
    ASSERT_NE(spinner, nullptr);
    // The angle is compared across 30 frames: a turn of about 30 degrees, or one degree a frame,
    // with half a degree allowed.
    const float before = holder.transform().localEulerAngles().y;
    StepFrames(30);
    EXPECT_NEAR(holder.transform().localEulerAngles().y - before, 30.0f, 0.5f);

    GameObject* equip = nullptr;
    helper->StartRoutine(helper->DoLoad3DEquip(Text("wep_shield"), {1, 0, 0}, {0, 0, 0}, {1, 1, 1}, false,
                                               [&equip](GameObject* instance) { equip = instance; }));
    ASSERT_TRUE(engine.RunUntil([&] { return equip != nullptr; }, testing::DefaultFrameBound));
    EXPECT_EQ(equip->layer(), LayerManager::Weapon());
    EXPECT_EQ(equip->transform().parent(), &root->transform());
}

TEST_F(UI3DTest, CamerasOpenAndCloseTheirCameraFirst)
{
    GameObject& obj = engine.CreateObject("cam");
    auto& cam = obj.AddComponent<Camera>();
    auto& base = obj.AddComponent<ZevUI3DCamera>();
    // Closing comes first, because a camera that was already enabled would make a later check of
    // Open prove nothing.
    base.Close();
    EXPECT_FALSE(cam.enabled());
    EXPECT_FALSE(base.enabled());
    base.Open();
    EXPECT_TRUE(cam.enabled());
    EXPECT_TRUE(base.enabled());
    EXPECT_EQ(ZevUI3DCamera::instance(), &base);
}
} // namespace
} // namespace zev
