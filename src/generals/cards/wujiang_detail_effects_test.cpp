/*
 * Drives three timed displays of the general detail window frame by frame: the weapon-up effect on
 * the model's hands, the sworn result with its typed text, and the battle spirit show. The fixture
 * puts a general with a weapon into a freshly made window, and each test starts a window routine,
 * lets real time pass and looks at the scene between steps. The checks depend on elapsed time, so
 * the waits in a test add up and changing one shifts those after it. Cases within a test share one
 * window, so they clear or destroy what the previous case left before going on.
 */
#include "engine/anim/skeleton_player.h"
#include "engine/assets/asset.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/time.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_system.h"
#include "generals/cards/wujiang_detail_testing.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/generals_detail.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/ui3d/zev_ui3d_helper.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace zev::testing
{
namespace
{
class DetailEffectsTest : public DetailTest
{
protected:
    void SetUp() override
    {
        DetailTest::SetUp();
        // The test windows and the weapon-up effect.
        std::string mapping =
            "fx_weapon_tongyong_jinjie,Sources/Product/UI/WuJiangDetail/fx_weapon_tongyong_jinjie.prefab\r\n"
            "ui_background_jh,Sources/Product/UI/WuJiangDetail/ui_background_jh.png\r\n"
            "ui_background_tyjy,Sources/Product/UI/WuJiangDetail/ui_background_tyjy.png\r\n";
        // Expands to the rows ui_win_home, ui_win_a and ui_win_b, each pointing at the prefab of
        // the same name.
        for (const char* name : {"home", "a", "b"})
            mapping += std::string("ui_win_") + name + ",Sources/Product/UI/TestWindows/ui_win_" + name + ".prefab\r\n";
        manager->LoadAssetMapping(mapping);
        // The window code reaches this helper through ZevUI3DHelper::instance(), so one has to
        // exist in the scene before an effect can be played on a model.
        engine.CreateObject("UI3DHelper").AddComponent<ZevUI3DHelper>();
        general = General("wujiang_a", 10);
        // The weapon is in place before Load; the weapon test later changes only its extra field.
        general->weapon = MakeRef<ZevEquipment>();
        MakeWindow();
        Load(general);
    }

    /// A model with both hand points; a hand holds a weapon model of that mesh unless the mesh is empty.
    GameObject& Model(const std::string& leftMesh, const std::string& rightMesh)
    {
        GameObject& model = engine.CreateObject("wujiang_a");
        GameObject& arm = Child(model, "Rig L Forearm");
        // The two hands hang at different depths: PropL sits under the forearm, PropR directly
        // under the model. Hand() repeats these paths, so both must change together.
        for (const auto& [hand, mesh, parent] :
             {std::tuple{"PropL", leftMesh, &arm}, std::tuple{"PropR", rightMesh, &model}})
        {
            GameObject& point = Child(*parent, hand);
            if (mesh.empty())
                continue;
            GameObject& weapon = Child(point, "mod_" + mesh);
            // The mesh carries the name passed in, which lets a test tell by name whose shape an
            // effect has taken.
            weapon.AddComponent<Renderer>().mesh = std::make_shared<const Mesh>(Mesh{mesh});
        }
        // The window finds its model through obj, so this must point at the new model before a
        // routine starts.
        window->obj = Handle<GameObject>(model);
        return model;
    }
    // The letter at index 4 picks the side: 'L' in "PropL", and anything else counts as right. The
    // name therefore needs at least five characters.
    static Transform* Hand(GameObject& model, const char* name)
    {
        return name[4] == 'L' ? model.transform().Find("Rig L Forearm/PropL") : model.transform().Find("PropR");
    }
    // Gives null both for a missing hand and for a hand without the effect, so it can be polled
    // while the effect is still loading.
    static GameObject* Effect(Transform* hand)
    {
        Transform* fx = hand ? hand->Find("fx_weapon_tongyong_jinjie") : nullptr;
        return fx ? &fx->gameObject() : nullptr;
    }
    // Looks at direct children only and relies on the "mod_" prefix that Model() gives its
    // weapons. The hand must exist.
    static bool HoldsWeapon(Transform* hand)
    {
        for (const Transform* child : hand->children())
            if (child->gameObject().name.starts_with("mod_"))
                return true;
        return false;
    }
    // Runs frames until the real time clock has moved on by the given seconds, and passes on
    // RunUntil's result. The last frame may overshoot the target a little, so checks leave some
    // slack.
    bool StepSeconds(float seconds)
    {
        const float until = Time::realTime() + seconds;
        return engine.RunUntil([until] { return Time::realTime() >= until; }, DefaultFrameBound);
    }
    // The tests change this general's weapon and favorInfo in place after SetUp has loaded it,
    // without loading it again.
    Ref<ZevWuJiang> general;
};

TEST_F(DetailEffectsTest, TheWeaponUpPlaysOnTheHandsOfItsHandTypeAndEndsAfterAllOfThem)
{
    struct Case
    {
        // As the cases show, 0 plays on the right hand, 1 on the left and 2 on both. A chosen hand
        // that is empty plays nothing, and the other hand does not stand in for it: type 1 with
        // only "wep_r" held plays nowhere.
        int32_t handType;
        std::string left, right; ///< the meshes held ("" an empty hand point)
        bool playsLeft, playsRight;
    };
    const std::vector<Case> cases = {
        {0, "wep_l", "wep_r", false, true}, {1, "wep_l", "wep_r", true, false}, {2, "wep_l", "wep_r", true, true},
        {2, "", "wep_r", false, true},      {1, "", "wep_r", false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.handType);
        general->weapon->extra = c.handType;
        GameObject& model = Model(c.left, c.right);
        Transform* left = Hand(model, "PropL");
        Transform* right = Hand(model, "PropR");
        const RoutineHandle routine =
            window->StartRoutine(wujiangdetailZevUIManager::PlayWeaponUp(Handle<wujiangdetailZevUIManager>(*window)));
        if (!c.playsLeft && !c.playsRight)
        {
            // Nothing to play: the new weapons are attached at once.
            EXPECT_TRUE(engine.RunUntil([&] { return routine.IsDone(); }, 2));
            EXPECT_EQ(HoldsWeapon(right), !c.right.empty());
            // The model goes away before the next case builds another one under the same name.
            engine.world().DestroyImmediate(model);
            continue;
        }
        ASSERT_TRUE(engine.RunUntil([&] { return Effect(left) || Effect(right); }, DefaultFrameBound));
        StepFrames(1);

        // The effect takes the old weapon's shape while the old weapon is still there.
        for (const auto& [hand, plays, mesh] :
             {std::tuple{left, c.playsLeft, c.left}, std::tuple{right, c.playsRight, c.right}})
        {
            // Having an effect must match the expectation in both directions, so an effect on the
            // wrong hand fails as well as a missing one.
            GameObject* fx = Effect(hand);
            ASSERT_EQ(fx != nullptr, plays) << mesh;
            if (!fx)
                continue;
            EXPECT_TRUE(fx->activeSelf());
            const Renderer* shape = fx->transform().GetChild(0)->GetComponent<Renderer>();
            ASSERT_NE(shape->mesh, nullptr);
            EXPECT_EQ(shape->mesh->name, mesh);
            EXPECT_TRUE(HoldsWeapon(hand));
        }
        // By now the old weapon is gone from the hands that play, while a hand that does not play
        // keeps its own. With type 0 the right hand is empty and the left still holds "wep_l".
        StepSeconds(0.25f);
        EXPECT_EQ(HoldsWeapon(left), !c.left.empty() && !c.playsLeft);
        EXPECT_EQ(HoldsWeapon(right), !c.right.empty() && !c.playsRight);
        // The new weapons wait for every hand's effect to finish.
        EXPECT_FALSE(routine.IsDone());
        EXPECT_TRUE(engine.RunUntil([&] { return routine.IsDone(); }, 40));
        // The effect objects may outlive the routine, so their removal is checked only after a
        // further 0.6 s.
        EXPECT_TRUE(StepSeconds(0.6f));
        EXPECT_EQ(Effect(left), nullptr);
        EXPECT_EQ(Effect(right), nullptr);
        engine.world().DestroyImmediate(model);
    }
}

TEST_F(DetailEffectsTest, TheSwornResultTypesItsTextThenOpensTheSwornWindow)
{
    Player().nickName = Text("Liu");
    GameObject& texture = Child(*window->swornResult, "swornBackground");
    auto& background = texture.AddComponent<ui::TextureWidget>();
    auto& label = Child(*window->swornResult, "swornTitle").AddComponent<ui::Label>();
    window->anifx = Handle<UI3DFX>(Child(*window->swornResult, "anifx").AddComponent<UI3DFX>());
    std::vector<std::string> played;
    // The name is copied at the moment of the call, so the check on played also proves that fxName
    // was set before the effect started.
    CityHooks::fxPlay = [&](Component& fx) { played.push_back(static_cast<UI3DFX&>(fx).fxName); };
    // Starting hidden makes the later check show that ShowAni itself opens the result.
    window->swornResult->SetActive(false);
    struct Case
    {
        // A value other than 0 or 1 gives empty names and no text, yet the effect is still played
        // once and the sworn window is still asked for.
        int32_t sex;
        std::string texture, fx, text;
    };
    // The localization falls back to the key: its text has no place for the names.
    const std::vector<Case> cases = {
        {1, "ui_background_jh", "fx_ui_background_xjly", "Marry_Success"},
        {0, "ui_background_tyjy", "fx_ui_background_tyjy", "Sworn_Success"},
        {5, "", "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.sex);
        general->favorInfo->sex = c.sex;
        background.SetTextureName("");
        window->anifx->fxName.clear();
        played.clear();
        window->StartRoutine(wujiangdetailZevUIManager::ShowAni(Handle<wujiangdetailZevUIManager>(*window)));
        // No frame has run since StartRoutine, so the window, effect name and play call must all
        // happen before the routine first waits.
        EXPECT_TRUE(window->swornResult->activeSelf());
        EXPECT_EQ(window->anifx->fxName, c.fx);
        EXPECT_EQ(played, std::vector<std::string>{c.fx});
        // One character every 0.1 s: part of the text a little after the start, all of it later.
        if (!c.text.empty())
        {
            // Both texts have 13 characters, so at 0.35 s about three or four are expected, well
            // inside the bounds of more than 1 and fewer than 13.
            StepSeconds(0.35f);
            EXPECT_GT(label.text().size(), 1u);
            EXPECT_LT(label.text().size(), c.text.size());
        }
        StepSeconds(0.1f * static_cast<float>(c.text.size()));
        EXPECT_EQ(label.text(), c.text);
        // The picture comes by name from the window's bundle.
        EXPECT_EQ(background.textureName(), c.texture);
        // The sworn window (no template here) is asked for 3 s after the typing.
        LogCapture log;
        // With 13 characters, typing takes 1.3 s and the request follows at about 4.3 s. The waits
        // so far reach 0.35 + 1.3 + 2.5 = 4.15 s, just before it.
        StepSeconds(2.5f);
        EXPECT_FALSE(log.Contains("ui_win_Sworn"));
        EXPECT_TRUE(engine.RunUntil([&] { return log.Contains("ui_win_Sworn"); }, 60));
        EXPECT_FALSE(window->swornResult->activeSelf());
        // The window request must settle before the next case starts the routine again.
        ASSERT_TRUE(Settle());
    }
}

TEST_F(DetailEffectsTest, TheBattleSpiritShowGrowsItsTitleThenReplaysTheSkeletonOnce)
{
    ASSERT_TRUE(window->killAnimPanel && window->killSuccess && window->killSuccessFx);
    window->depth = 100;
    auto& outer = window->killPanel->AddComponent<ui::Panel>();
    auto& inner = window->killAnimPanel->AddComponent<ui::Panel>();
    auto& skeleton = window->killSuccessFx->AddComponent<SkeletonPlayer>();
    auto data = std::make_shared<SkeletonData>();
    data->animations = {{"win", 1.0f}};
    skeleton.skeletonData = data;
    skeleton.animationName = "win";
    // Looping is switched on here so that the later check proves the routine replays the animation
    // without a loop.
    skeleton.loop = true;
    skeleton.Initialize(true);
    window->killPanel->SetActive(false);

    window->StartRoutine(wujiangdetailZevUIManager::ShowKillLevelUp(Handle<wujiangdetailZevUIManager>(*window)));
    // The panels sit at fixed offsets from the window's depth of 100: 20 above it for the outer
    // one and 21 for the inner.
    EXPECT_EQ(outer.depth, 120);
    EXPECT_EQ(inner.depth, 121);
    EXPECT_TRUE(window->killPanel->activeSelf());
    EXPECT_FALSE(window->killSuccessFx->activeSelf());
    // Taken after the routine has started, so the later comparison counts only the reset made when
    // the skeleton appears.
    const int32_t resets = skeleton.setupPoseResets();
    StepSeconds(0.25f);
    const float growing = window->killSuccess->transform().localScale().x;
    EXPECT_GT(growing, 0.1f);
    // The skeleton stays hidden while the title is still growing; at 0.65 s in total the title has
    // reached full size and the skeleton is on.
    EXPECT_FALSE(window->killSuccessFx->activeSelf());
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(window->killSuccess->transform().localScale().x, 1);
    EXPECT_TRUE(window->killSuccessFx->activeSelf());
    EXPECT_EQ(skeleton.setupPoseResets(), resets + 1);
    ASSERT_NE(skeleton.Current(0), nullptr);
    EXPECT_EQ(skeleton.Current(0)->animationName, "win");
    EXPECT_FALSE(skeleton.Current(0)->loop);
    // The panel stays for the player to close.
    StepSeconds(2);
    EXPECT_TRUE(window->killPanel->activeSelf());
}
} // namespace
} // namespace zev::testing
