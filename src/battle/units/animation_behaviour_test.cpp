/*
 * Checks how AnimationBehaviour plays, pauses, rebinds and ends clips on one unit, together with
 * the effects tied to them. The fixture binds the same clips before each test; the tests then
 * drive them mainly with play requests and with Step, which advances the engine by frames of 1/30
 * s. Clips run at half speed, so 30 frames move a clip's time by 0.5 s, and the frame counts used
 * here follow from that.
 */
#include "battle/units/animation_behaviour.h"
#include "battle/units/battle_events.h"
#include "battle/units/battle_testing.h"
#include "battle/view/effects/battle_watch.h"
#include "engine/anim/animation.h"
#include "engine/base/log.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/transform.h"

#include <gtest/gtest.h>
#include <memory>

namespace zev
{
namespace
{
// The ids cover the wrap modes the tests tell apart: Idle loops, Attack holds its last frame and
// SkillAni plays once. Ids 95, 96, 98 and 99 stay unbound for the error cases.
enum Ani : int32_t
{
    Idle = 1,
    RunAni = 2,
    Attack = 3,
    SkillAni = 4,
    Win = 5,
};

class AnimationBehaviourTest : public testing::BattleStageTest
{
protected:
    void SetUp() override
    {
        BattleStageTest::SetUp();
        unit.AddComponent<Animation>();
        ani = &AnimationBehaviour::Decorate(unit);
        ani->BindAni(Idle, "idle", 0.1f);
        ani->BindAni(RunAni, "run", 0.1f);
        ani->BindAniAndFx(Attack, "attack@", 0.1f, "fx_aura", "fx_sub");
        ani->BindAniAndFx(SkillAni, "skill", 0.1f, "fx_aura", "");
        ani->BindAni(Win, "win", 0.1f);
    }

    // Made by the member initialiser, so the unit exists before SetUp adds components to it.
    GameObject& unit = engine.CreateObject("unit");
    AnimationBehaviour* ani = nullptr;
};

TEST_F(AnimationBehaviourTest, ClipsAreTakenFromTheCacheAndPlayAtHalfSpeed)
{
    EXPECT_TRUE(ani->bPlaying());
    EXPECT_TRUE(ani->HasAni(Idle));
    EXPECT_EQ(ani->GetAniState(Attack)->wrapMode(), WrapMode::ClampForever);
    ani->Play(Idle);
    Step(30);
    // 30 frames are 1 s of game time, which half speed turns into 0.5 s of clip time.
    EXPECT_NEAR(ani->GetAniState(Idle)->time(), 0.5f, 1e-4f);
    EXPECT_TRUE(ani->IsPlaying(Idle));
    // A second Decorate hands back the component already on the unit instead of adding another.
    EXPECT_EQ(&AnimationBehaviour::Decorate(unit), ani);
}

TEST_F(AnimationBehaviourTest, PlayingTheSameIdAgainFollowsItsWrapMode)
{
    ani->Play(Idle);
    Step(10);
    const int32_t counter = ani->playingId;
    const float time = ani->GetAniState(Idle)->time();
    ani->Play(Idle);
    EXPECT_EQ(ani->playingId, counter); // a running loop: nothing at all
    EXPECT_EQ(ani->GetAniState(Idle)->time(), time);

    ani->Play(Attack);
    Step(10);
    ani->Play(Attack);
    EXPECT_EQ(ani->GetAniState(Attack)->time(), 0.0f); // held clip: rewound
    // Both Attack requests count, the first as a change of clip and the second as a rewind, hence
    // two more than the loop left.
    EXPECT_EQ(ani->playingId, counter + 2);

    ani->Play(SkillAni);
    Step(10);
    ani->Play(SkillAni);
    EXPECT_EQ(ani->GetAniState(SkillAni)->time(), 0.0f); // once: restarted
    EXPECT_TRUE(ani->GetAniState(SkillAni)->enabled());
}

TEST_F(AnimationBehaviourTest, ALoopAskedAgainFollowsAModeSetWhileItPlays)
{
    ani->Play(Idle);
    Step(10);
    ani->Play(Idle);
    AnimationState& idle = *ani->GetAniState(Idle);
    EXPECT_GT(idle.time(), 0.0f);
    // The mode is changed on the live state and not by a new binding, so the next Play has to read
    // it from the state.
    idle.SetWrapMode(WrapMode::ClampForever);
    ani->Play(Idle);
    EXPECT_EQ(idle.time(), 0.0f); // held now: rewound
    idle.SetWrapMode(WrapMode::Loop);
    ani->Play(RunAni);
    // This drops the playing entry, so the next Play of the same id cannot be passed over as a
    // loop already running.
    ani->OnDisable();
    EXPECT_FALSE(ani->IsPlaying(RunAni));
    const int32_t counter = ani->playingId;
    ani->Play(RunAni);
    EXPECT_EQ(ani->playingId, counter + 1); // nothing played: a fresh start
    EXPECT_TRUE(ani->IsPlaying(RunAni));
}

TEST_F(AnimationBehaviourTest, APausedPlayStartsStillAndResumeGivesHalfSpeedWhateverTheFactor)
{
    ani->PauseAni();
    ani->Play(ani->GetAniInfo(RunAni), false, false, 2.0f);
    EXPECT_EQ(ani->GetAniState(RunAni)->speed(), 0.0f);
    ani->ResumeAni();
    // The factor 2.0f given to Play is not multiplied in on resume: the speed is 0.5, not 1.
    EXPECT_EQ(ani->GetAniState(RunAni)->speed(), 0.5f);
}

// The state's time is a running sum of frame steps, so the end falls within a frame of 2L seconds.
TEST_F(AnimationBehaviourTest, PlayOnceOfAClipFinishesAfterTwiceItsLengthOfGameTime)
{
    int32_t finished[2] = {0, 0};
    const int32_t ids[2] = {SkillAni, Attack}; // played once; held at its last frame
    for (int32_t i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(ids[i]);
        // The finish callback runs in a later frame and copies this pointer; the counter it points
        // to outlives the loop pass.
        int32_t* count = &finished[i];
        ani->PlayAnimationOnce(
            ids[i], nullptr, [](AnimationState&) { return true; }, [count] { ++*count; });
        // A clip of 1 s gives 60 frames: after 59 the finish must still be due, and three more, 62
        // in all, leave room for rounding in the summed time.
        const auto frames = static_cast<int32_t>(ani->GetAniState(ids[i])->length() * 2 * 30);
        Step(frames - 1);
        EXPECT_EQ(finished[i], 0);
        Step(3);
        EXPECT_EQ(finished[i], 1);
    }
}

TEST_F(AnimationBehaviourTest, PlayOnceEndsInItsStartingFrameWhenItsUpdateSaysSo)
{
    int32_t finished = 0;
    AnimationState* started = nullptr;
    ani->PlayAnimationOnce(
        SkillAni, [&](AnimationState& s) { started = &s; }, [](AnimationState&) { return false; }, [&] { ++finished; });
    EXPECT_EQ(started, ani->GetAniState(SkillAni));
    // No Step comes before this check, so the finish must have run inside the PlayAnimationOnce
    // call itself.
    EXPECT_EQ(finished, 1);
}

TEST_F(AnimationBehaviourTest, ALaterPlayRequestEndsAPlayOnceWithItsFinish)
{
    int32_t finished = 0;
    ani->PlayAnimationOnce(SkillAni, nullptr, nullptr, [&] { ++finished; });
    Step(5);
    ani->Play(Idle);
    Step(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(AnimationBehaviourTest, AnUnboundIdIsLoggedAndNeverCallsBack)
{
    LogCapture log;
    int32_t calls = 0;
    ani->PlayAnimationOnce(
        99, [&](AnimationState&) { ++calls; }, nullptr, [&] { ++calls; });
    ani->PlayAniOnceWithFx(98, true, nullptr, [&] { ++calls; });
    // Id 97 gets an entry without a state, so it fails at another check than the unbound ids and
    // logs its own message.
    ani->BindAni(97, "", 0.1f);
    ani->PlayAnimationOnce(97, nullptr, nullptr, [&] { ++calls; });
    ani->PlayWithFx(96);
    // Frames pass before the count is read, so a callback put off to a later frame would be caught
    // too.
    Step(3);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.Contains(LogType::Error, "no animation of id 99,unit"));
    EXPECT_TRUE(log.Contains(LogType::Error, "no animation of id 98"));
    EXPECT_TRUE(log.Contains(LogType::Error, "id 97, aniName  fxName . info.state == null"));
    EXPECT_TRUE(log.Contains(LogType::Error, "no animation of id 96"));
    EXPECT_EQ(ani->PlayFxWorld(95, {}, nullptr, nullptr, nullptr), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "no fx of id 95"));
}

TEST_F(AnimationBehaviourTest, AnEffectPlayedWithItsClipHaltsOnceAnotherIdPlays)
{
    ani->PlayWithFx(SkillAni);
    Step(5);
    EXPECT_EQ(fx->PlayingCount(), 1);
    ani->Play(Idle);
    Step(1);
    EXPECT_EQ(fx->PlayingCount(), 0);
}

TEST_F(AnimationBehaviourTest, AClipsEffectPlaysAtTheClipsSpeedAndEndsWithTheClipThatHoldsIt)
{
    auto playing = std::make_shared<bool>(true);
    // The effect shares this flag and plays on while it is true; clearing it later stands for the
    // end of the clip.
    ShowClipFx(ClipFxShown{Handle<AnimationBehaviour>(*ani), SkillAni, 2.0f, playing});
    ShowClipFx(ClipFxShown{Handle<AnimationBehaviour>(*ani), 98, 1.0f, nullptr}); // no such clip: nothing
    Step(1);
    ASSERT_EQ(fx->PlayingCount(), 1);
    Handle<ParticleSystem> particles;
    if (auto* ps = unit.GetComponentInChildren<ParticleSystem>(true))
        particles = Handle<ParticleSystem>(*ps);
    ASSERT_NE(particles.Get(), nullptr);
    EXPECT_EQ(particles.Get()->simulationSpeed, 2.0f);
    Step(30);
    EXPECT_EQ(fx->PlayingCount(), 1);
    *playing = false;
    Step(2);
    EXPECT_EQ(fx->PlayingCount(), 0);
}

TEST_F(AnimationBehaviourTest, RebindingWithTheSameClipAndEffectKeepsTheEntry)
{
    const auto before = ani->GetAniInfo(Attack);
    // Clip and effect names match the entry, so the call changes nothing and even the new sub
    // effect is ignored. Only the changed effect name in the next binding lets fx_other in.
    ani->BindAniAndFx(Attack, "attack@", 0.9f, "fx_aura", "fx_other");
    EXPECT_EQ(ani->GetAniInfo(Attack), before);
    EXPECT_EQ(ani->GetAniInfo(Attack)->subFxName, "fx_sub");
    ani->BindAniAndFx(Attack, "attack@", 0.9f, "fx_hit", "fx_other");
    EXPECT_EQ(ani->GetAniInfo(Attack)->subFxName, "fx_other");
    EXPECT_EQ(*ani->GetFxName(Attack), "fx_hit");
}

TEST_F(AnimationBehaviourTest, IntensityReachesTheOwnMaterialOfEveryRendererOfTheTree)
{
    GameObject& body = engine.CreateObject("body");
    // The child and its renderer arrive after SetUp decorated the unit, so SetIntensity cannot
    // depend on renderers gathered at that time.
    body.transform().SetParent(&unit.transform());
    Renderer& renderer = body.AddComponent<Renderer>();
    ani->SetIntensity(0.25f);
    EXPECT_EQ(renderer.material().floats.at("_LocalIntensity"), 0.25f);
}

// A headless wait passes the frames in which the late step is idle: a SeqLoop that can reach its clip's end is due.
TEST_F(AnimationBehaviourTest, TheLateStepIsIdleUnlessAMovingSeqLoopPlays)
{
    constexpr int32_t Loop = 6;
    // The quote mark separates two clips played in turn, idle and then run, which makes this entry
    // a SeqLoop.
    ani->BindAni(Loop, "idle'run", 0.1f);
    EXPECT_TRUE(ani->LateUpdateIdle());
    ani->Play(Idle);
    Step(3);
    EXPECT_TRUE(ani->LateUpdateIdle());
    ani->Play(Loop);
    EXPECT_FALSE(ani->LateUpdateIdle());
    ani->PauseAni();
    const float at = ani->playing->state->time();
    EXPECT_TRUE(ani->LateUpdateIdle());
    // Unpaused, 200 frames would be about 3.3 s of clip time against idle's 1 s, so a pause that
    // failed to hold would show as a hand-over to run.
    Step(200); // far past the clip's length of game time
    EXPECT_EQ(ani->playing->state->name(), "idle");
    EXPECT_EQ(ani->playing->state->time(), at);
    EXPECT_TRUE(ani->LateUpdateIdle());
    ani->ResumeAni();
    EXPECT_FALSE(ani->LateUpdateIdle());
    // The pause came in the same frame as the Play, so idle still has its full length to run: 60
    // frames, with 70 as the limit.
    const int64_t start = engine.clock().frameCount();
    // 1 s of clip at half speed, then the hand-over.
    ASSERT_TRUE(engine.RunUntil([&] { return ani->playing->state->name() == "run"; }, 70));
    EXPECT_GE(engine.clock().frameCount() - start, 60);
    EXPECT_FALSE(ani->LateUpdateIdle());
}

TEST_F(AnimationBehaviourTest, DisablingClearsThePlayingEntry)
{
    ani->Play(Idle);
    ani->SetEnabled(false);
    EXPECT_EQ(ani->playing, nullptr);
    EXPECT_EQ(ani->GetPlayingState(), "Nothing Playing");
}
} // namespace
} // namespace zev
