/*
 * Exercises both singleton bases against real engines: component services that register as they
 * wake, and a data object made on first access. Each test builds its own Engine on the stack, and
 * the static instances end with that Engine, so a test starts with nothing registered. The small
 * service classes record what they see during their wake steps, which lets the tests check the
 * order of registration and set-up.
 */
#include "core/singleton.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/type_registry.h"
#include "engine/world.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
class SingletonService final : public SingletonBehaviour<SingletonService>
{
public:
    void AfterAwake() override
    {
        // Recorded during the call, because a look at instance() after the wake could not tell
        // whether registration came before or after this step.
        registeredAtAfterAwake = instance() == this;
        ++afterAwakeRuns;
    }
    bool registeredAtAfterAwake = false;
    int afterAwakeRuns = 0;
};
ZEV_REGISTER_TYPE(SingletonService);

// Overrides the wake step and calls the base first, as subclasses must.
class OwnWakeService final : public SingletonBehaviour<OwnWakeService>
{
public:
    void Awake() override
    {
        // The qualified call bypasses virtual dispatch and runs the base step, which registers and
        // then calls AfterAwake; the entry pushed below therefore comes second.
        SingletonBehaviour::Awake();
        steps.push_back(instance() == this ? "own set-up, registered" : "own set-up, not registered");
    }
    void AfterAwake() override { steps.push_back("AfterAwake"); }
    std::vector<std::string> steps;
};

namespace LocalUtils
{
// Has no entry in the type registry, so its logged name has to come from the demangled C++ name.
class UnregisteredService final : public SingletonBehaviour<UnregisteredService>
{
};
} // namespace LocalUtils

class PathTable final : public SingletonScriptable<PathTable>
{
public:
    void AfterCreate() override { ++created; }
    void OnDestroy() override { ++destroyed; }
    // No Engine resets these counts, so a test that compares one sets it to zero first.
    inline static int created = 0;
    inline static int destroyed = 0;
};

TEST(SingletonBehaviourTest, InstanceIsNullBeforeAnyComponentWokeAndCreatesNothing)
{
    Engine engine;
    EXPECT_EQ(SingletonService::instance(), nullptr);
    EXPECT_EQ(engine.world().ObjectCount(), 0);
}

TEST(SingletonBehaviourTest, RegistersBeforeAfterAwakeAndKeepsItsObjectAcrossScenes)
{
    Engine engine;
    GameObject& object = engine.CreateObject("audio");
    auto& service = object.AddComponent<SingletonService>();

    EXPECT_EQ(SingletonService::instance(), &service);
    EXPECT_TRUE(service.registeredAtAfterAwake);
    EXPECT_TRUE(object.keepAcrossScenes());
}

TEST(SingletonBehaviourTest, AnOverriddenWakeStepRunsTheRegistrationAndAfterAwakeFirst)
{
    Engine engine;
    auto& service = engine.CreateObject("svc").AddComponent<OwnWakeService>();
    EXPECT_EQ(service.steps, (std::vector<std::string>{"AfterAwake", "own set-up, registered"}));
}

TEST(SingletonBehaviourTest, ASecondInstanceIsReportedAndRunsAfterAwakeButTheFirstStaysRegistered)
{
    Engine engine;
    auto& first = engine.CreateObject("one").AddComponent<SingletonService>();
    // Opened after the first service woke, so that the counts below concern the second wake alone.
    LogCapture log;
    auto& second = engine.CreateObject("two").AddComponent<SingletonService>();

    EXPECT_EQ(SingletonService::instance(), &first);
    EXPECT_EQ(second.afterAwakeRuns, 1);
    // While the second component ran AfterAwake, instance() still gave the first, so its flag
    // stayed false.
    EXPECT_FALSE(second.registeredAtAfterAwake);
    // The check runs inside the second wake, when the new component is already found in the world,
    // hence a count of 2.
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "Multi objects of singleton behaviour type SingletonService has been created.Count:2"));
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

TEST(SingletonBehaviourTest, TheDuplicateMessageNamesAnUnregisteredTypeByItsFullName)
{
    Engine engine;
    engine.CreateObject("one").AddComponent<LocalUtils::UnregisteredService>();
    LogCapture log;
    engine.CreateObject("two").AddComponent<LocalUtils::UnregisteredService>();
    EXPECT_TRUE(log.Contains(LogType::Error, "type LocalUtils.UnregisteredService has been created.Count:2"));
    EXPECT_EQ(std::string(MultiObjectsOfSingletonBehaviourCreated<LocalUtils::UnregisteredService>().what()),
              "Multi objects of Singleton Behaviour LocalUtils.UnregisteredService has been Created.");
}

TEST(SingletonBehaviourTest, SurvivesASceneChangeThatDestroysOtherRoots)
{
    Engine engine;
    engine.scenes().Register("Game", nullptr);
    auto& service = engine.CreateObject("boot").AddComponent<SingletonService>();
    // A handle, not a reference, because it is tested after the object is gone and then reads as
    // false.
    const Handle<GameObject> other(engine.CreateObject("window"));

    engine.scenes().LoadScene("Game");
    engine.Step(Engine::DefaultStep);

    EXPECT_EQ(engine.scenes().activeScene().name, "Game");
    EXPECT_FALSE(other);
    EXPECT_EQ(SingletonService::instance(), &service);
}

TEST(SingletonBehaviourTest, AfterTheInstanceIsDestroyedTheNextOneToWakeRegisters)
{
    Engine engine;
    auto& first = engine.CreateObject("one").AddComponent<SingletonService>();
    engine.world().Destroy(first.gameObject());
    EXPECT_EQ(SingletonService::instance(), &first); // alive until the frame's teardown
    engine.Step(Engine::DefaultStep);
    // The handle reads as null once the object is gone, although no reset ran; this is what lets
    // the next Awake take the registration.
    EXPECT_EQ(SingletonService::instance(), nullptr);

    auto& second = engine.CreateObject("two").AddComponent<SingletonService>();
    EXPECT_EQ(SingletonService::instance(), &second);
}

TEST(SingletonBehaviourTest, AnInstanceOnAnInactiveObjectRegistersWhenTheObjectActivates)
{
    Engine engine;
    GameObject& object = engine.CreateObject("late");
    // Must come before AddComponent, which would otherwise wake the service at once.
    object.SetActive(false);
    auto& service = object.AddComponent<SingletonService>();
    EXPECT_EQ(SingletonService::instance(), nullptr);
    object.SetActive(true);
    EXPECT_EQ(SingletonService::instance(), &service);
}

TEST(SingletonScriptableTest, TheFirstReadCreatesTheObjectAndRunsAfterCreateOnce)
{
    Engine engine;
    PathTable::created = 0;
    PathTable* first = PathTable::instance();
    ASSERT_NE(first, nullptr);
    // A second creation request finds the object and returns early, so AfterCreate does not run
    // again and the count stays at 1.
    PathTable::Init();
    EXPECT_EQ(PathTable::instance(), first);
    EXPECT_EQ(PathTable::created, 1);
}

TEST(SingletonScriptableTest, TheObjectIsDestroyedWithItsEngineAndTheNextEngineCreatesAnother)
{
    PathTable::created = 0;
    PathTable::destroyed = 0;
    {
        Engine engine;
        PathTable::Init();
        EXPECT_EQ(PathTable::destroyed, 0);
    }
    // The end of the block destroyed the Engine, which ran the reset: OnDestroy once, then the
    // release of the object.
    EXPECT_EQ(PathTable::destroyed, 1);
    Engine next;
    ASSERT_NE(PathTable::instance(), nullptr);
    // One creation under the first Engine and one under the next make 2.
    EXPECT_EQ(PathTable::created, 2);
}
} // namespace zev
