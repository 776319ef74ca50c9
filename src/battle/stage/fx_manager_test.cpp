/*
 * Exercises the effect service on the battle stage fixture: the tests start effects through its
 * play calls or the local effect hook, advance frames with Step and compare finish counts, cache
 * entries, routine counts and destruction marks. Three effects recur: fx_hit has two emitters and
 * runs out after about a second, fx_aura loops, and fx_still has no emitters. The first check runs
 * inside the play call, so several tests look at results before any Step.
 */
#include "battle/stage/fx_manager.h"
#include "battle/units/battle_testing.h"
#include "core/list.h"
#include "engine/base/log.h"
#include "engine/render/particle_system.h"
#include "engine/transform.h"
#include "resources/effect_hooks.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace zev
{
namespace
{
class FXManagerTest : public testing::BattleStageTest
{
protected:
    GameObject& unit = engine.CreateObject("unit");
};

TEST_F(FXManagerTest, AnEffectPlaysUnderItsParentUntilItsParticlesAreGoneThenIsDestroyed)
{
    // Away from the origin, so that a zero local position below cannot be mistaken for a zero
    // world position.
    unit.transform().SetPosition({3, 0, 4});
    size_t systems = 0;
    // Noted inside the start action, because the instance is active by the time PlayLocal returns.
    bool startedInactive = false;
    int32_t finished = 0;
    auto onStart = [&](GameObject& instance, const std::vector<ParticleSystem*>& found)
    {
        systems = found.size();
        startedInactive = !instance.activeSelf();
    };
    GameObject* instance = fx->PlayLocal("fx_hit", &unit.transform(), onStart, nullptr, [&] { ++finished; });
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(systems, 2u);
    EXPECT_TRUE(startedInactive);
    EXPECT_TRUE(instance->activeInHierarchy());
    EXPECT_EQ(instance->transform().parent(), &unit.transform());
    EXPECT_EQ(instance->transform().localPosition(), Vector3::zero());
    Step(29); // alive while its time is below 1 s
    EXPECT_EQ(finished, 0);
    // The instance is watched through a handle, since the raw pointer must not be used once the
    // object is destroyed.
    const Handle<GameObject> kept(*instance);
    // Step 31 lies past the effect's one second, so the check finds no emitter alive and the run
    // finishes.
    Step(2);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(kept); // ended instances are destroyed, not pooled
    EXPECT_EQ(cache->PoolCount("fx_hit"), 0);
    EXPECT_EQ(fx->PlayingCount(), 0);
}

TEST_F(FXManagerTest, AHaltTestEndsTheEffectAtItsNextCheck)
{
    bool halt = false;
    int32_t finished = 0;
    fx->PlayLocal(
        "fx_aura", &unit.transform(), [&] { return halt; }, [&] { ++finished; });
    Step(40);
    EXPECT_EQ(finished, 0); // a loop plays on
    // The halt test captures the flag by reference and sees the change at the check of the next
    // step.
    halt = true;
    Step(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(FXManagerTest, AnEffectWithoutParticlesRunsUntilItIsHaltedDeactivatedDestroyedOrHaltAll)
{
    bool halt = false;
    // Each finish action adds its own power of ten, so the sum tells which ones ran.
    int32_t finished = 0;
    GameObject* halted = fx->PlayWorld(
        "fx_still", {1, 2, 3}, [&] { return halt; }, [&] { ++finished; });
    GameObject* hidden = fx->PlayLocal("fx_still", &unit.transform(), nullptr, [&] { finished += 10; });
    GameObject* destroyed = fx->PlayWorld("fx_still", {}, nullptr, [&] { finished += 100; });
    ASSERT_TRUE(halted && hidden && destroyed);
    Step(90);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(fx->PlayingCount(), 3);
    halt = true;
    unit.SetActive(false);
    engine.world().Destroy(*destroyed);
    Step(2);
    // 1 for the halted effect and 10 for the one whose parent was hidden.
    EXPECT_EQ(finished, 11); // the destroyed one ends without its finish action
    EXPECT_EQ(fx->PlayingCount(), 0);
    EXPECT_EQ(fx->RunningRoutineCount(), 0);

    GameObject* last = fx->PlayWorld("fx_still", {}, nullptr, [&] { finished += 1000; });
    Step(5);
    fx->HaltAll();
    EXPECT_TRUE(last->IsPendingDestroy());
    // A finish action run by HaltAll would have made this 1011.
    EXPECT_EQ(finished, 11);
}

TEST_F(FXManagerTest, AWorldEffectStandsAtItsPositionWithoutParent)
{
    GameObject* instance = fx->PlayWorld("fx_aura", {1, 2, 3}, nullptr, nullptr);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->transform().parent(), nullptr);
    EXPECT_EQ(instance->transform().position(), (Vector3{1, 2, 3}));
}

TEST_F(FXManagerTest, AnUnknownEffectIsLoggedAndGivesNone)
{
    LogCapture log;
    EXPECT_EQ(fx->PlayLocal("fx_none", &unit.transform(), nullptr, nullptr), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "no fx with name fx_none"));
    EXPECT_EQ(fx->PlayLocalNoPreempt("fx_none", &unit.transform(), nullptr, nullptr), nullptr);
    EXPECT_EQ(fx->RunningRoutineCount(), 0);
    fx->gameObject().SetActive(false); // no routine can run on an inactive player: nothing is left behind
    EXPECT_EQ(fx->PlayWorld("fx_aura", {}, nullptr, nullptr), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "FXManager is inactive: fx_aura does not play"));
    // The instance made before the inactive service was noticed is destroyed, not put back into
    // the pool.
    EXPECT_EQ(cache->PoolCount("fx_aura"), 0);
}

TEST_F(FXManagerTest, NoPreemptRefusesASecondInstanceOfTheNameAtOnce)
{
    int32_t finished = 0;
    GameObject* first = fx->PlayLocalNoPreempt("fx_aura", &unit.transform(), nullptr, [&] { ++finished; });
    GameObject* second = fx->PlayLocalNoPreempt("fx_aura", &unit.transform(), nullptr, [&] { finished += 10; });
    // The refused play returns its instance as well, which the next lines inspect before any step
    // deletes it.
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(second->activeSelf()); // refused inside the call
    EXPECT_TRUE(second->IsPendingDestroy());
    EXPECT_EQ(fx->cache(), (std::vector<Handle<GameObject>>{Handle<GameObject>(*first)}));
    Step(1);
    EXPECT_EQ(fx->PlayingCount(), 1);
    int32_t children = 0;
    for (Transform* child : unit.transform().children())
        children += child->gameObject().IsPendingDestroy() ? 0 : 1;
    EXPECT_EQ(children, 1);
    // Refusal skips the finish action, which would have added 10.
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(first->activeInHierarchy());
}

TEST_F(FXManagerTest, AHiddenParentEndsALocalEffectButNotANoPreemptOne)
{
    int32_t local = 0;
    int32_t kept = 0;
    fx->PlayLocal("fx_aura", &unit.transform(), nullptr, [&] { ++local; });
    // Bears another name than the fx_aura already under the unit; with the same name it would be
    // refused.
    GameObject* noPreempt = fx->PlayLocalNoPreempt("fx_still", &unit.transform(), nullptr, [&] { ++kept; });
    ASSERT_NE(noPreempt, nullptr);
    Step(3);
    unit.SetActive(false);
    Step(1);
    // The hidden unit makes the local effect inactive in the hierarchy, while the other run looks
    // only at its own flag, which is still set.
    EXPECT_EQ(local, 1);
    EXPECT_EQ(kept, 0);
    Step(30);
    EXPECT_EQ(kept, 0);
    EXPECT_EQ(fx->PlayingCount(), 1);
    unit.SetActive(true);
    noPreempt->SetActive(false); // its own flag ends it
    Step(1);
    EXPECT_EQ(kept, 1);
}

TEST_F(FXManagerTest, AHaltTestTrueAtOnceFinishesAndFreesInsideTheCall)
{
    int32_t finished = 0;
    // The first check already ends this run, yet the pointer is returned and stays readable until
    // the marked object is deleted.
    GameObject* instance = fx->PlayLocal(
        "fx_aura", &unit.transform(), [] { return true; }, [&] { ++finished; });
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(instance->IsPendingDestroy());
    EXPECT_TRUE(fx->cache().empty());
    EXPECT_EQ(fx->RunningRoutineCount(), 0);
}

TEST_F(FXManagerTest, ACallbackThatThrowsIsLoggedAndItsInstanceFreedWithoutFinishing)
{
    LogCapture log;
    int32_t finished = 0;
    int32_t asked = 0;
    auto throwing = [&]() -> bool
    {
        // The play call asks once and each step once more, so the third question falls in the
        // second of the three steps below.
        if (++asked == 3)
            throw DeadHandle("a dead unit");
        return false;
    };
    GameObject* halted = fx->PlayLocal("fx_aura", &unit.transform(), throwing, [&] { ++finished; });
    // Throws inside PlayWorld itself; Guarded catches it, so the call still returns the instance,
    // which is already marked.
    auto badStart = [](GameObject&, const FXManager::Emitters&) { throw std::runtime_error("bad start"); };
    GameObject* started = fx->PlayWorld("fx_aura", {}, badStart, nullptr, [&] { ++finished; });
    ASSERT_TRUE(halted && started);
    EXPECT_TRUE(started->IsPendingDestroy());
    const Handle<GameObject> kept(*halted);
    Step(3);
    EXPECT_FALSE(kept);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(fx->cache().empty());
    EXPECT_EQ(fx->RunningRoutineCount(), 0);
    EXPECT_TRUE(log.Contains(LogType::Error, "fx_aura ended on an error: a dead unit"));
    EXPECT_TRUE(log.Contains(LogType::Error, "fx_aura ended on an error: bad start"));
}

TEST_F(FXManagerTest, EffectsThatEndWithoutHaltAllLeaveNoEntries)
{
    // More effects than the 512 entries reserved for the list, which therefore has to grow.
    for (int32_t i = 0; i < 1000; ++i)
        fx->PlayWorld("fx_hit", {}, nullptr, nullptr);
    EXPECT_EQ(fx->cache().size(), 1000u);
    Step(40);
    EXPECT_TRUE(fx->cache().empty());
    EXPECT_EQ(fx->RunningRoutineCount(), 0);
}

TEST_F(FXManagerTest, ALocalEffectTakesItsLocalPoseAndMovesAndScalesWithItsParent)
{
    unit.transform().SetPosition({10, 0, 0});
    unit.transform().SetLocalScale({2, 2, 2});
    const Quaternion turn = Quaternion::Euler(0, 90, 0);
    GameObject* instance = fx->PlayLocal("fx_aura", &unit.transform(), {1, 2, 3}, turn, nullptr, nullptr, nullptr);
    ASSERT_NE(instance, nullptr);
    Transform& t = instance->transform();
    EXPECT_EQ(t.parent(), &unit.transform());
    EXPECT_EQ(t.localPosition(), (Vector3{1, 2, 3}));
    EXPECT_NEAR(Quaternion::Angle(t.localRotation(), turn), 0, 1e-3f);
    EXPECT_EQ(t.localScale(), Vector3::one());
    unit.transform().SetPosition({20, 0, 0});
    // Parent position plus local position times scale: 20 + 1 x 2, 0 + 2 x 2 and 0 + 3 x 2. The
    // effect's own turn does not move its origin.
    EXPECT_EQ(t.position(), (Vector3{22, 4, 6}));
}

TEST_F(FXManagerTest, EmittersAreCollectedDepthFirstAndAnInstancePlaysByItsOwnEmitterOrItsChildren)
{
    GameObject& root = engine.CreateObject("root");
    GameObject& a = engine.CreateObject("a");
    GameObject& a1 = engine.CreateObject("a1");
    GameObject& b = engine.CreateObject("b");
    a.transform().SetParent(&root.transform());
    a1.transform().SetParent(&a.transform());
    b.transform().SetParent(&root.transform());
    // Added in the order a1, b, a, so the expected a, a1, b can only come from walking the tree.
    auto& pa1 = a1.AddComponent<ParticleSystem>();
    auto& pb = b.AddComponent<ParticleSystem>();
    auto& pa = a.AddComponent<ParticleSystem>();
    FXManager::Emitters found;
    FXManager::CollectEmitters(&root, found);
    EXPECT_EQ(found, (FXManager::Emitters{&pa, &pa1, &pb}));
    FXManager::CollectEmitters(nullptr, found);
    EXPECT_EQ(found.size(), 3u);

    // Leaves all three short, without loop and stopped, so that only pa1 plays after the Play call
    // below.
    for (ParticleSystem* p : found)
    {
        p->loop = false;
        p->duration = 0.1f;
        p->startLifetime = 0.1f;
        p->Stop(false, true);
    }
    pa1.Play(false);
    EXPECT_FALSE(FXManager::IsPlaying(FXManager::Emitters{&pa}));
    EXPECT_TRUE(FXManager::IsPlaying(FXManager::Emitters{&pa1}));
    EXPECT_TRUE(FXManager::IsPlaying(&root)); // a's own emitter counts its children
    EXPECT_FALSE(FXManager::IsLoop(found));
    pb.loop = true;
    EXPECT_TRUE(FXManager::IsLoop(found));
    FXManager::Stop(found);
    // Lets the particles already emitted, which live 0.1 s, run out.
    Step(10);
    EXPECT_FALSE(FXManager::IsPlaying(&root));
    LogCapture log;
    EXPECT_FALSE(FXManager::IsPlaying(static_cast<GameObject*>(nullptr)));
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

TEST_F(FXManagerTest, TheLocalEffectHookPlaysUnderItsParent)
{
    // The hook is filled by the service's AfterAwake, so it must be set by now.
    ASSERT_TRUE(EffectHooks::playLocalFx);
    size_t systems = 0;
    int32_t finished = 0;
    // The hook hands over handles and a List, where the service itself passes a reference and a
    // vector of pointers.
    auto onStart = [&](Handle<GameObject>, const List<Handle<ParticleSystem>>& found) { systems = found.Count(); };
    const Handle<GameObject> instance = EffectHooks::playLocalFx(Text("fx_hit"), Handle<Transform>(unit.transform()),
                                                                 onStart, nullptr, [&] { ++finished; });
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->transform().parent(), &unit.transform());
    EXPECT_EQ(systems, 2u);
    Step(40);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(
        EffectHooks::playLocalFx(Text("fx_none"), Handle<Transform>(unit.transform()), nullptr, nullptr, nullptr));
}

TEST_F(FXManagerTest, HaltAllFreesEveryPlayingEffectWithoutFinishing)
{
    int32_t finished = 0;
    GameObject* a = fx->PlayLocal("fx_aura", &unit.transform(), nullptr, [&] { ++finished; });
    GameObject* b = fx->PlayWorld("fx_hit", {0, 0, 0}, nullptr, [&] { ++finished; });
    ASSERT_TRUE(a && b);
    fx->HaltAll();
    EXPECT_TRUE(a->IsPendingDestroy() && b->IsPendingDestroy());
    EXPECT_TRUE(fx->cache().empty());
    // Long enough for fx_hit to run out by itself; a routine still alive would have raised the
    // finish count.
    Step(40);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(fx->PlayingCount(), 0);
    EXPECT_EQ(fx->RunningRoutineCount(), 0);
}
} // namespace
} // namespace zev
