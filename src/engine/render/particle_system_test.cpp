#include "engine/assets/asset.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/system_info.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"

#include <gtest/gtest.h>
#include <memory>

namespace zev
{
namespace
{
ParticleSystem& OneShot(GameObject& object, float delay, float duration, float lifetime)
{
    ParticleSystem& system = object.AddComponent<ParticleSystem>();
    system.loop = false;
    system.startDelay = delay;
    system.duration = duration;
    system.startLifetime = lifetime;
    return system;
}

// Steps of 0.25 s keep the sums exact in float.
void StepParticles(Engine& engine, float seconds)
{
    for (float t = 0; t < seconds; t += 0.25f)
        engine.Step(0.25f);
}
} // namespace

TEST(ParticleSystemTest, AOneShotLivesThroughDelayDurationAndLifetimeThenStopsPlaying)
{
    Engine engine;
    GameObject& fx = engine.CreateObject("fx");
    fx.SetActive(false);
    ParticleSystem& system = OneShot(fx, 0.5f, 1.0f, 1.0f);
    fx.SetActive(true); // plays on awake

    EXPECT_TRUE(system.isPlaying());
    EXPECT_TRUE(system.IsAlive());
    EXPECT_FALSE(system.isEmitting()); // waiting out the delay
    StepParticles(engine, 0.5f);
    EXPECT_TRUE(system.isEmitting());
    StepParticles(engine, 1.0f); // τ = 1.5: emission over, particles live on
    EXPECT_FALSE(system.isEmitting());
    EXPECT_TRUE(system.IsAlive());
    StepParticles(engine, 0.75f);
    EXPECT_TRUE(system.IsAlive());
    StepParticles(engine, 0.25f); // τ = 2.5 = end of emission + lifetime
    EXPECT_FALSE(system.IsAlive());
    EXPECT_FALSE(system.isPlaying());
}

TEST(ParticleSystemTest, StopEndsEmissionAndClearRemovesWhatWasEmitted)
{
    Engine engine;
    GameObject& fx = engine.CreateObject("fx");
    ParticleSystem& looping = fx.AddComponent<ParticleSystem>();
    looping.startLifetime = 1;
    StepParticles(engine, 2);
    ASSERT_TRUE(looping.isEmitting());

    looping.Stop();
    EXPECT_FALSE(looping.isPlaying());
    EXPECT_TRUE(looping.IsAlive()); // emitted particles finish their lives
    StepParticles(engine, 1);
    EXPECT_FALSE(looping.IsAlive());

    looping.Play(); // a stopped system starts over
    StepParticles(engine, 0.5f);
    looping.Stop(true, true);
    EXPECT_FALSE(looping.IsAlive());
}

TEST(ParticleSystemTest, ChildrenFollowInPreOrderAndKeepTheTreeAlive)
{
    Engine engine;
    GameObject& root = engine.CreateObject("root");
    GameObject& child = engine.CreateObject("child");
    child.transform().SetParent(&root.transform(), false);
    ParticleSystem& parent = OneShot(root, 0, 0.25f, 0.25f);
    ParticleSystem& longer = OneShot(child, 0, 1.0f, 1.0f);
    parent.playOnAwake = false;
    longer.playOnAwake = false;

    parent.Play();
    EXPECT_TRUE(longer.isPlaying());
    StepParticles(engine, 1);
    EXPECT_FALSE(parent.IsAlive(false));
    EXPECT_TRUE(parent.IsAlive());
    parent.Stop(true, true);
    EXPECT_FALSE(parent.IsAlive());
}

TEST(ParticleSystemTest, DeactivationClearsAndReactivationRestartsAPlayOnAwakeSystem)
{
    Engine engine;
    GameObject& fx = engine.CreateObject("fx");
    ParticleSystem& system = OneShot(fx, 0, 1, 1);
    StepParticles(engine, 1.5f);
    fx.SetActive(false);
    EXPECT_FALSE(system.IsAlive());
    fx.SetActive(true);
    EXPECT_TRUE(system.isEmitting());
    EXPECT_EQ(system.time(), 0.0f);
}

TEST(ParticleSystemTest, UnscaledSystemsIgnoreTheTimeScaleAndSpeedScalesTime)
{
    Engine engine;
    engine.clock().SetTimeScale(0);
    GameObject& fx = engine.CreateObject("fx");
    ParticleSystem& scaled = fx.AddComponent<ParticleSystem>();
    ParticleSystem& unscaled = engine.CreateObject("ui").AddComponent<ParticleSystem>();
    unscaled.useUnscaledTime = true;
    unscaled.simulationSpeed = 2;
    StepParticles(engine, 1);
    EXPECT_EQ(scaled.time(), 0.0f);
    EXPECT_EQ(unscaled.time(), 2.0f);
}

TEST(RendererMaterialTest, TheOwnMaterialIsACopyThatLeavesTheSharedOneUntouched)
{
    Engine engine;
    auto shared = std::make_shared<Material>();
    shared->name = "body";
    shared->renderQueue = 2000;
    shared->SetMainTexture("skin");
    Renderer& first = engine.CreateObject("a").AddComponent<Renderer>();
    Renderer& second = engine.CreateObject("b").AddComponent<Renderer>();
    first.SetSharedMaterial(shared);
    second.SetSharedMaterial(shared);

    first.material().renderQueue = 3010;
    first.material().SetMainTexture("glow");

    EXPECT_EQ(shared->renderQueue, 2000);
    EXPECT_EQ(shared->mainTexture(), "skin");
    EXPECT_EQ(second.sharedMaterial(), shared);
    EXPECT_EQ(first.sharedMaterial()->renderQueue, 3010); // the copy is now the renderer's own
    EXPECT_EQ(&first.material(), &first.material());

    first.SetSharedMaterial(shared);
    EXPECT_FALSE(first.hasOwnMaterial());
    EXPECT_EQ(first.material().renderQueue, 2000);
}

TEST(SystemInfoTest, ConfiguredValuesBelongToTheirEngine)
{
    {
        Engine engine;
        SystemInfoValues phone;
        phone.deviceUniqueIdentifier = "device-1";
        phone.systemMemorySize = 2048;
        SystemInfo::Configure(phone);
        EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), "device-1");
        EXPECT_EQ(SystemInfo::systemMemorySize(), 2048);
    }
    Engine next;
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), "");
    EXPECT_EQ(SystemInfo::systemMemorySize(), SystemInfoValues{}.systemMemorySize);
}
} // namespace zev
