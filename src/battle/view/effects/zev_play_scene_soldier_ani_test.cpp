/*
 * Checks that ZevPlay finds the models its records name inside a scene and alternates their idle
 * and victory clips. The tests build a scene from a JSON template, start the player through
 * ZevPlay or through the scene's own component, advance the stage with Step and ask a model's
 * AnimationBehaviour which clip is playing. The step counts fit thirty steps to a second, so 150
 * of them make 5 s.
 */
#include "battle/units/animation_behaviour.h"
#include "battle/units/battle_testing.h"
#include "battle/view/effects/zev_play_scene_soldier_ani.h"
#include "core/core_delegate.h"
#include "core/scene_soldier_ani.h"
#include "core/type_binders.h"
#include "engine/anim/animation.h"
#include "engine/base/random.h"
#include "engine/template.h"
#include "engine/transform.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
using Player = ZevPlaySceneSoldierAni;

class ZevPlaySceneSoldierAniTest : public testing::BattleStageTest
{
protected:
    void SetUp() override
    {
        BattleStageTest::SetUp();
        // A fixed seed makes anything drawn from the global generator repeat from run to run.
        Random::Global().InitState(7);
        ASSERT_TRUE(TypeBinders::Bind("FXManager", *fx)); // as the start-up binds the effect player
    }

    /// A scene with two soldiers under "xiaobing" and a general under "jiangling" (deeper down); each model has
    /// an animation component.
    GameObject& MakeScene(bool withSoldiers = true)
    {
        // The comma after the soldiers' node belongs to this piece, so an empty string still
        // leaves valid JSON with props as the sole child.
        std::string soldiers = withSoldiers ? R"({"name":"xiaobing","children":[)"
                                              R"({"name":"s1","components":[{"type":"Animation"}]},)"
                                              R"({"name":"s2","components":[{"type":"Animation"}]}]},)"
                                            : "";
        const auto tpl = Template::FromJson(R"({"name":"scene","children":[)" + soldiers +
                                            R"({"name":"props","children":[{"name":"jiangling","children":[)"
                                            R"({"name":"g1","components":[{"type":"Animation"}]}]}]}]})");
        EXPECT_TRUE(tpl);
        return engine.world().Instantiate(*tpl.value());
    }

    static Ref<SceneSoldierAniRec> Rec(std::string model, std::string idle, std::string win, float min, float max)
    {
        auto rec = MakeRef<SceneSoldierAniRec>();
        rec->modName = std::move(model);
        rec->idleAniName = std::move(idle);
        rec->winAniName = std::move(win);
        rec->minIdleSec = min;
        rec->maxIdleSec = max;
        return rec;
    }

    // Null means either no node at the path or a node without an AnimationBehaviour. The templates
    // add just an Animation, so a non-null result shows that the player took the model up.
    static AnimationBehaviour* Model(GameObject& scene, const char* path)
    {
        Transform* node = scene.transform().Find(path);
        return node ? node->gameObject().GetComponent<AnimationBehaviour>() : nullptr;
    }
};

TEST_F(ZevPlaySceneSoldierAniTest, EqualBoundsGiveIdlePhasesOfJustOverFiveSeconds)
{
    GameObject& scene = MakeScene();
    auto list = List<Ref<SceneSoldierAniRec>>::New();
    list.Add(Rec("s1", "idle", "win", 5, 5));
    // No node has this name; the record must not disturb s1.
    list.Add(Rec("nobody", "idle", "win", 1, 1));
    Player::ZevPlay(Handle<GameObject>(scene), list);
    auto* player = scene.GetComponent<Player>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->groupTag.rfind("psa", 0), 0u);
    AnimationBehaviour* s1 = Model(scene, "xiaobing/s1");
    ASSERT_NE(s1, nullptr);
    // s2 is in the scene but in no record, so it gets no behaviour.
    EXPECT_EQ(Model(scene, "xiaobing/s2"), nullptr);
    EXPECT_TRUE(s1->IsPlaying(Player::IdleAniId));
    // 5 s is 150 steps: at 148 the model still idles, at 152 the victory clip has begun.
    Step(148);
    EXPECT_TRUE(s1->IsPlaying(Player::IdleAniId));
    Step(4);
    EXPECT_TRUE(s1->IsPlaying(Player::WinAniId));
    // The victory clip plays once (1 s at half speed), then the model idles for just over 5 s again.
    Step(62);
    EXPECT_TRUE(s1->IsPlaying(Player::IdleAniId));
    // The clip began between steps 149 and 152 and lasts about 60, so the second idle phase ends
    // roughly 210 steps after that start: step 360 is still idle, step 366 is not.
    Step(146);
    EXPECT_TRUE(s1->IsPlaying(Player::IdleAniId));
    Step(6);
    EXPECT_TRUE(s1->IsPlaying(Player::WinAniId));
}

TEST_F(ZevPlaySceneSoldierAniTest, TwoRecordsOfOneModelRunTwoRoutinesOnTheLaterClips)
{
    GameObject& scene = MakeScene();
    auto list = List<Ref<SceneSoldierAniRec>>::New();
    list.Add(Rec("g1", "idle", "win", 1, 2));
    list.Add(Rec("g1", "run", "skill", 1, 2));
    Player::ZevPlay(Handle<GameObject>(scene), list);
    AnimationBehaviour* g1 = Model(scene, "props/jiangling/g1");
    ASSERT_NE(g1, nullptr);
    // Both records start a routine, but the clips are stored per animation id, so the second
    // record's run and skill replace idle and win.
    EXPECT_EQ(g1->RunningRoutineCount(), 2);
    EXPECT_EQ(g1->GetAniInfo(Player::IdleAniId)->aniName, "run");
    EXPECT_EQ(g1->GetAniInfo(Player::WinAniId)->aniName, "skill");
}

TEST_F(ZevPlaySceneSoldierAniTest, ASceneWithoutSoldiersStillAnimatesItsGenerals)
{
    GameObject& scene = MakeScene(false);
    auto list = List<Ref<SceneSoldierAniRec>>::New();
    list.Add(Rec("g1", "idle", "win", 1, 1));
    Player::ZevPlay(Handle<GameObject>(scene), list);
    AnimationBehaviour* g1 = Model(scene, "props/jiangling/g1");
    ASSERT_NE(g1, nullptr);
    // 40 steps lie past the 30 of the 1 s idle phase and well inside the 60 of the victory clip.
    Step(40);
    EXPECT_TRUE(g1->IsPlaying(Player::WinAniId));
}

TEST_F(ZevPlaySceneSoldierAniTest, TheSceneComponentStartsItAndDestroyingModelOrSceneEndsIt)
{
    const auto tpl = Template::FromJson(
        R"({"name":"camp","components":[{"type":"SceneSoldierAni","ssList":[["s1","idle","win",1,1],["s2","idle","win",1,1],"bad"]}],
            "children":[{"name":"xiaobing","children":[{"name":"s1","components":[{"type":"Animation"}]},
                                                       {"name":"s2","components":[{"type":"Animation"}]}]}]})");
    ASSERT_TRUE(tpl);
    GameObject& scene = engine.world().Instantiate(*tpl.value());
    // The third entry, a plain string instead of a five-part list, is dropped when the component
    // is read.
    ASSERT_EQ(scene.GetComponent<SceneSoldierAni>()->ssList.Count(), 2u);
    Step(1); // switched on from the scene's own enable step, the models start once they are active
    AnimationBehaviour* s1 = Model(scene, "xiaobing/s1");
    AnimationBehaviour* s2 = Model(scene, "xiaobing/s2");
    ASSERT_TRUE(s1 && s2);
    // Copied now, because the component that holds the tag goes away with the scene.
    const std::string group = scene.GetComponent<Player>()->groupTag;
    engine.world().Destroy(s1->gameObject());
    Step(40);
    EXPECT_TRUE(s2->IsPlaying(Player::WinAniId));
    engine.world().Destroy(scene);
    Step(1);
    const auto& waiting = cache->WaitClearGroups();
    EXPECT_NE(std::find(waiting.begin(), waiting.end(), group), waiting.end());
}
} // namespace
} // namespace zev
