#include "engine/assets/asset.h"
#include "engine/base/log.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/transform.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_system.h"
#include "resources/item_display_testing.h"
#include "ui/effects/fx_player_stand_in_testing.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/scale_manager.h"
#include "ui/ui_controller.h"

#include <string>

namespace zev
{
namespace
{
// One "name,path" pair per line; a name left out here cannot be played, which the missing-template
// test relies on.
constexpr const char* EffectMapping = "fx_loop,Sources/Product/UI/Effects/fx_loop.prefab\r\n"
                                      "fx_once,Sources/Product/UI/Effects/fx_once.prefab\r\n";

class UI3DFXTest : public testing::ItemDisplayTest
{
protected:
    void SetUp() override
    {
        ItemDisplayTest::SetUp();
        // The mapping must be loaded before the effect is made at the end, because waking the
        // effect starts its caching.
        manager->LoadAssetMapping(std::string(testing::ItemDisplayMapping) + EffectMapping);
        // The controller hosts the routines of effects whose object is inactive; without it a play
        // on such an object would be dropped.
        engine.CreateObject("root").AddComponent<UIController>();
        player = &testing::FxPlayerStandIn::Install(engine);
        window = &engine.CreateObject("ui_win_test");
        // Layer 5 and the base queue 3100 differ from the defaults, so a test can tell that an
        // instance took them from its window.
        window->SetLayer(5);
        auto& panel = window->AddComponent<ui::Panel>();
        panel.renderQueue = ui::RenderQueueMode::Explicit;
        panel.baseRenderQueue = 3100;
        fx = &MakeEffect(*window, "fx_once");
    }

    UI3DFX& MakeEffect(GameObject& parent, const std::string& name, int32_t depth = 5)
    {
        // As a template builds it: the fields are set before the component wakes.
        GameObject& holder = engine.CreateObject("effect");
        holder.SetActive(false);
        holder.transform().SetParent(&parent.transform(), false);
        holder.SetLayer(parent.layer());
        auto& effect = holder.AddComponent<UI3DFX>();
        effect.fxName = name;
        effect.depth = depth;
        holder.SetActive(true);
        return effect;
    }

    /// The effect's running instance, or null.
    GameObject* Instance(const UI3DFX& effect) const
    {
        // The instance is found by name, the same way DoPlay recognises one that is still running.
        const Transform& t = effect.transform();
        for (int32_t i = 0; i < t.childCount(); ++i)
            if (GameObject& child = t.GetChild(i)->gameObject(); child.name == effect.fxName)
                return &child;
        return nullptr;
    }

    void Step(int32_t frames = 1) { StepFrames(frames); }

    testing::FxPlayerStandIn* player = nullptr;
    GameObject* window = nullptr;
    UI3DFX* fx = nullptr;
};

TEST_F(UI3DFXTest, ASecondPlayInTheSameFrameIsDroppedWithItsCallback)
{
    int32_t first = 0;
    int32_t second = 0;
    fx->Play([&] { ++first; });
    // The first play needs no wait for running caching, so it is marked as played at once and this
    // one is refused. Its callback is dropped, not queued.
    fx->Play([&] { ++second; });
    ASSERT_TRUE(engine.RunUntil([&] { return Instance(*fx) != nullptr; }, testing::DefaultFrameBound));
    EXPECT_TRUE(fx->IsPlaying());
    ASSERT_TRUE(
        engine.RunUntil([&] { return !fx->IsPlaying(); }, testing::DefaultFrameBound)); // a one-shot ends by itself
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(player->asked, std::vector<std::string>{"fx_once"});
    Step();
    EXPECT_EQ(Instance(*fx), nullptr);
}

// A headless wait passes the frames in which its step is idle: it must be due exactly while a play waits to start.
TEST_F(UI3DFXTest, ItsStepIsDueOnlyFromAPlayToTheFrameThatStartsIt)
{
    ASSERT_TRUE(engine.RunUntil([&] { return fx->isInitialized; }, testing::DefaultFrameBound));
    EXPECT_TRUE(fx->UpdateIdle());
    // Five frames with a cached template and no play show that caching alone never starts an
    // effect.
    Step(5);
    EXPECT_EQ(Instance(*fx), nullptr);
    EXPECT_TRUE(player->asked.empty());
    fx->Play();
    EXPECT_FALSE(fx->UpdateIdle());
    // One frame is enough: Update clears the flag and starts the play, as the template is already
    // cached.
    Step();
    EXPECT_TRUE(fx->UpdateIdle());
    EXPECT_TRUE(fx->IsPlaying());
    ASSERT_TRUE(engine.RunUntil([&] { return !fx->IsPlaying(); }, testing::DefaultFrameBound));
    EXPECT_EQ(player->asked, std::vector<std::string>{"fx_once"});
    EXPECT_TRUE(fx->UpdateIdle());
}

TEST_F(UI3DFXTest, StopEndsARunningEffectOneFrameLaterAndCallsBack)
{
    int32_t called = 0;
    fx->Play("fx_loop", [&] { ++called; });
    ASSERT_TRUE(engine.RunUntil([&] { return Instance(*fx) != nullptr; }, testing::DefaultFrameBound));
    // The 40 frames tell a loop from a one-shot that is merely slow to end.
    Step(40); // a looping effect runs on
    ASSERT_NE(Instance(*fx), nullptr);
    EXPECT_EQ(called, 0);
    fx->Stop();
    // Stop only sets flags; the instance goes when the halt question is next asked, in this frame.
    Step();
    EXPECT_EQ(Instance(*fx), nullptr);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_FALSE(fx->isPlayed);
}

TEST_F(UI3DFXTest, StopAndPlayInOneFrameLeaveTheRunningInstanceOn)
{
    int32_t old = 0;
    int32_t fresh = 0;
    fx->Play("fx_loop", [&] { ++old; });
    ASSERT_TRUE(engine.RunUntil([&] { return Instance(*fx) != nullptr; }, testing::DefaultFrameBound));
    GameObject* running = Instance(*fx);
    fx->Stop();
    // Stop has cleared isPlayed, so this play is accepted. Its start clears isStop before the
    // instance is halted, then finds that instance still there and returns, so its callback never
    // runs.
    fx->Play([&] { ++fresh; });
    Step(10);
    EXPECT_EQ(Instance(*fx), running);
    EXPECT_EQ(player->asked.size(), 1u);
    // The second stop has no play behind it and ends the old instance, which calls the old
    // callback.
    fx->Stop();
    Step();
    EXPECT_EQ(Instance(*fx), nullptr);
    EXPECT_EQ(old, 1);
    EXPECT_EQ(fresh, 0);
}

TEST_F(UI3DFXTest, PlayingByNameCachesOnlyANewName)
{
    ASSERT_TRUE(
        engine.RunUntil([&] { return fx->isInitialized; }, testing::DefaultFrameBound)); // cached when it was enabled
    fx->Play("fx_once");
    // The flag is set within the call itself, which happens only on the path without caching.
    EXPECT_TRUE(fx->toPlay); // no caching on the way
    ASSERT_TRUE(engine.RunUntil([&] { return !fx->isPlayed; }, testing::DefaultFrameBound));

    fx->Play(""); // nothing
    EXPECT_FALSE(fx->isPlayed);
    fx->Play("fx_loop");
    // The changed name resets the flag even though "fx_once" stays cached, so the play has to take
    // the caching path.
    EXPECT_FALSE(fx->isInitialized); // it waits for the new template
    EXPECT_FALSE(cache->IsCached("fx_loop"));
    ASSERT_TRUE(engine.RunUntil([&] { return Instance(*fx) != nullptr; }, testing::DefaultFrameBound));
    EXPECT_TRUE(cache->IsCached("fx_loop"));
    EXPECT_EQ(player->asked, (std::vector<std::string>{"fx_once", "fx_loop"}));
}

TEST_F(UI3DFXTest, DeactivatingTheWindowOrDisablingTheEffectEndsItAndCallsBack)
{
    // Deactivation comes first because the window can be switched on again for the second round;
    // the disabled effect is left disabled at the end.
    for (const bool deactivate : {true, false})
    {
        SCOPED_TRACE(deactivate ? "window deactivated" : "effect disabled");
        int32_t called = 0;
        fx->Play("fx_loop", [&] { ++called; });
        ASSERT_TRUE(engine.RunUntil([&] { return Instance(*fx) != nullptr; }, testing::DefaultFrameBound));
        if (deactivate)
            window->SetActive(false);
        else
            fx->SetEnabled(false);
        Step();
        EXPECT_EQ(called, 1);
        EXPECT_EQ(Instance(*fx), nullptr);
        EXPECT_FALSE(fx->IsPlaying());
        // Enabling clears isStop. In the second round the window is already active and this
        // changes nothing.
        window->SetActive(true);
    }
}

TEST_F(UI3DFXTest, AMissingTemplateCallsBackAndTheNextPlayWorks)
{
    int32_t called = 0;
    LogCapture log;
    // The name has no mapping, so the effect player returns no instance and DoPlay runs the finish
    // function itself. That clears isPlayed, without which the next play would be refused.
    fx->Play("fx_gone", [&] { ++called; });
    ASSERT_TRUE(engine.RunUntil([&] { return called == 1; }, testing::DefaultFrameBound));
    EXPECT_TRUE(log.Contains(LogType::Error, "no fx with name fx_gone"));
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_FALSE(fx->isPlayed);
    fx->Play("fx_once", [&] { ++called; });
    ASSERT_TRUE(engine.RunUntil([&] { return Instance(*fx) != nullptr; }, testing::DefaultFrameBound));
    ASSERT_TRUE(engine.RunUntil([&] { return called == 2; }, testing::DefaultFrameBound));
}

TEST_F(UI3DFXTest, TheInstanceSortsAboveItsPanelTakesTheLayerAndScalesItsParticles)
{
    ui::UiSystem::For(engine).SetScreenSize(2340, 1080);
    engine.CreateObject("ScaleManager").AddComponent<ScaleManager>().Init(); // scale 1.5
    // Its parent has no panel and keeps layer 0, so the queue is 3000 + 5 = 3005, against 3100 + 5
    // = 3105 for the window's effect.
    UI3DFX& loose = MakeEffect(engine.CreateObject("no panel"), "fx_loop");
    fx->Play("fx_loop");
    loose.Play();
    ASSERT_TRUE(engine.RunUntil([&] { return Instance(*fx) && Instance(loose); }, testing::DefaultFrameBound));
    struct Case
    {
        const UI3DFX* effect;
        int32_t queue;
        int32_t layer;
    };
    for (const Case& c : {Case{fx, 3105, 5}, Case{&loose, 3005, 0}})
    {
        GameObject* instance = Instance(*c.effect);
        EXPECT_EQ(instance->layer(), c.layer);
        EXPECT_EQ(instance->transform().Find("glow/halo")->gameObject().layer(), c.layer);
        for (const char* node : {"glow", "glow/halo", "spark"})
        {
            SCOPED_TRACE(node);
            EXPECT_EQ(instance->transform().Find(node)->gameObject().GetComponent<Renderer>()->material().renderQueue,
                      c.queue);
        }
        auto* glow = instance->transform().Find("glow")->gameObject().GetComponent<ParticleSystem>();
        auto* spark = instance->transform().Find("spark")->gameObject().GetComponent<ParticleSystem>();
        // The template's multipliers of 2 and 1 are each scaled by 1.5 exactly once.
        EXPECT_FLOAT_EQ(glow->startSizeMultiplier, 3.0f);
        EXPECT_FLOAT_EQ(spark->startSizeMultiplier, 1.5f);
        EXPECT_EQ(instance->transform().localPosition(), (Vector3{0, 0, 0}));
        // The UI scale goes into the particle sizes only; the instance keeps its template's own
        // scale of 2.
        EXPECT_EQ(instance->transform().localScale(), (Vector3{2, 2, 2}));
    }
}

TEST_F(UI3DFXTest, APlayOnAnInactiveObjectShowsWhenItBecomesActive)
{
    fx->gameObject().SetActive(false);
    int32_t called = 0;
    // The controller hosts the delay routine, which flags the play, but Update does not run while
    // the object is inactive. Activation starts the caching, and the flagged play then waits for
    // it.
    fx->Play([&] { ++called; });
    Step(20);
    EXPECT_TRUE(player->asked.empty());
    fx->gameObject().SetActive(true);
    ASSERT_TRUE(engine.RunUntil([&] { return Instance(*fx) != nullptr; }, testing::DefaultFrameBound));
    ASSERT_TRUE(engine.RunUntil([&] { return called == 1; }, testing::DefaultFrameBound));
}

TEST_F(UI3DFXTest, EachComponentOwnsTheNextGroupAndReleasesItWhenDestroyed)
{
    // The effect made by the fixture took number 1.
    EXPECT_EQ(fx->groupName, "UI3DFX_1");
    UI3DFX& second = MakeEffect(*window, "fx_loop");
    EXPECT_EQ(second.groupName, "UI3DFX_2");
    engine.world().DestroyImmediate(second.gameObject());
    EXPECT_EQ(cache->WaitClearGroups(), std::vector<std::string>{"UI3DFX_2"});
    // Numbers are not reused: with group 2 released, the next component still gets 3.
    EXPECT_EQ(MakeEffect(*window, "fx_loop").groupName, "UI3DFX_3");
}
} // namespace
} // namespace zev

namespace zev
{
TEST_F(UI3DFXTest, TheBattleEndKillEffectsArePackedOneShots)
{
    // The mapping is given whole again with the two effects added, before the effects that need
    // them wake.
    manager->LoadAssetMapping(std::string(testing::ItemDisplayMapping) + EffectMapping +
                              "fx_ui_battleend_kill,Sources/Product/UI/Effects/fx_ui_battleend_kill.prefab\r\n"
                              "fx_ui_battleend_killup,Sources/Product/UI/Effects/fx_ui_battleend_killup.prefab\r\n");
    for (const char* name : {"fx_ui_battleend_kill", "fx_ui_battleend_killup"})
    {
        SCOPED_TRACE(name);
        UI3DFX& effect = MakeEffect(*window, name);
        int32_t ended = 0;
        effect.Play([&] { ++ended; });
        ASSERT_TRUE(engine.RunUntil([&] { return Instance(effect) != nullptr; }, testing::DefaultFrameBound));
        // A looping effect would keep playing past the frame bound and fail here.
        ASSERT_TRUE(engine.RunUntil([&] { return !effect.IsPlaying(); }, testing::DefaultFrameBound));
        EXPECT_EQ(ended, 1);
    }
}
} // namespace zev
