/*
 * Drives AudioSource and AudioListener through a real Engine, using Step with fixed frame lengths,
 * and checks clip times, flags and the recorded events. The trace and the listener's settings
 * belong to the current Engine, so each test starts with its own. The frame lengths are binary
 * fractions such as 0.25, which makes the sums that must land exactly on a clip's length or a
 * delay's end free of rounding.
 */
#include "engine/assets/asset.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/world.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
namespace
{
std::shared_ptr<const AudioClip> Clip(const char* name, float length)
{
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->length = length;
    return clip;
}

// Reduces the trace to its event kinds, so a test can compare their order alone.
std::vector<AudioEvent> Events()
{
    std::vector<AudioEvent> events;
    for (const auto& e : AudioTrace::entries())
        events.push_back(e.event);
    return events;
}
} // namespace

TEST(AudioSourceTest, AClipThatDoesNotLoopEndsAtItsLengthOnUnscaledTimeTimesPitch)
{
    Engine engine;
    engine.clock().SetTimeScale(0); // sound ignores the time scale
    AudioSource& source = engine.CreateObject("speaker").AddComponent<AudioSource>();
    source.clip = Clip("hit", 1.0f);
    source.pitch = 2;
    source.Play();
    // Adds 0.25 × 2 = 0.5 to the time; the second step reaches the length of 1.0 and ends the
    // clip, since equality counts as reaching it.
    engine.Step(0.25f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time, 0.5f);
    engine.Step(0.25f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(Events(), (std::vector{AudioEvent::Play, AudioEvent::End}));
    EXPECT_EQ(AudioTrace::entries().back().clip, "hit");
    EXPECT_EQ(AudioTrace::entries().back().object, "speaker");
}

TEST(AudioSourceTest, ALoopingClipWrapsAndOneShotsLeaveIsPlayingAlone)
{
    Engine engine;
    AudioSource& source = engine.CreateObject("music").AddComponent<AudioSource>();
    source.clip = Clip("theme", 1.0f);
    source.loop = true;
    source.Play();
    // The fourth step reaches 1.0 and wraps to 0, so the fifth leaves 0.25.
    for (int i = 0; i < 5; ++i)
        engine.Step(0.25f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time, 0.25f);

    AudioSource& ui = engine.CreateObject("ui").AddComponent<AudioSource>();
    ui.PlayOneShot(Clip("click", 0.1f));
    EXPECT_FALSE(ui.isPlaying());
    EXPECT_EQ(AudioTrace::entries().back().event, AudioEvent::OneShot);
}

TEST(AudioSourceTest, StopCancelsADelayedPlayAndPauseResumesWhereItWas)
{
    Engine engine;
    AudioSource& source = engine.CreateObject("s").AddComponent<AudioSource>();
    source.clip = Clip("voice", 2.0f);
    source.PlayDelayed(0.5f);
    engine.Step(0.25f);
    source.Stop();
    // Longer than the 0.25 s that were left, so a delay that survived Stop would start the source
    // here.
    engine.Step(0.5f);
    EXPECT_FALSE(source.isPlaying());

    source.PlayDelayed(0.5f);
    engine.Step(0.25f);
    EXPECT_FALSE(source.isPlaying());
    // The delay reaches 0 and the source starts, but its time is still 0 after this step. The next
    // step alone brings it to 0.5.
    engine.Step(0.25f);
    EXPECT_TRUE(source.isPlaying());
    engine.Step(0.5f);
    source.Pause();
    // Paused, the source must not move, which is why the resumed time is still 0.5.
    engine.Step(0.5f);
    source.Play();
    EXPECT_FLOAT_EQ(source.time, 0.5f);
    EXPECT_TRUE(source.isPlaying());
}

// The sources wake as a, b, gone, c but start in another order. Stopping and replaying a, and
// destroying a listed source, also exercise leaving and rejoining the sounding list.
TEST(AudioSourceTest, SourcesEndingInOneFrameAreRecordedInWakeOrderWhateverOrderTheyStarted)
{
    Engine engine;
    auto source = [&engine](const char* name) -> AudioSource&
    {
        AudioSource& s = engine.CreateObject(name).AddComponent<AudioSource>();
        s.clip = Clip(name, 1.0f);
        return s;
    };
    AudioSource& a = source("a");
    AudioSource& b = source("b");
    AudioSource& gone = source("gone");
    AudioSource& c = source("c");
    c.Play();
    gone.Play();
    engine.Step(0.5f);
    b.PlayDelayed(0.25f);
    a.Play();
    a.Stop();
    a.Play();
    engine.world().DestroyImmediate(gone.gameObject());
    engine.Step(0.25f); // b starts
    // Swapping a clip keeps the time. Now a stands at 0.25, b at 0 and c at 0.75, so with lengths
    // of 0.5, 0.25 and 1.0 the next step of 0.25 ends all three together.
    b.clip = Clip("b", 0.25f);
    a.clip = Clip("a", 0.5f);
    AudioTrace::Clear();
    engine.Step(0.25f);
    std::vector<std::string> ended;
    for (const auto& e : AudioTrace::entries())
        if (e.event == AudioEvent::End)
            ended.push_back(e.object);
    EXPECT_EQ(ended, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(a.isPlaying() || b.isPlaying() || c.isPlaying());
    EXPECT_TRUE(AudioSource::NoneToAdvance());
}

TEST(AudioSourceTest, ThePausedListenerHoldsEverySourceAndEndsWithItsEngine)
{
    {
        Engine engine;
        AudioSource& source = engine.CreateObject("s").AddComponent<AudioSource>();
        source.clip = Clip("a", 1.0f);
        source.Play();
        AudioListener::SetPause(true);
        AudioListener::SetVolume(0.5f);
        engine.Step(0.5f);
        EXPECT_FLOAT_EQ(source.time, 0.0f);
    }
    Engine next;
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_TRUE(AudioTrace::entries().empty());
}

TEST(AudioSourceTest, ASourceOnAnInactiveObjectDoesNotPlay)
{
    Engine engine;
    GameObject& object = engine.CreateObject("off");
    AudioSource& source = object.AddComponent<AudioSource>();
    source.clip = Clip("a", 1.0f);
    object.SetActive(false);
    // Play refuses before it changes or records anything, hence the empty trace.
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(AudioTrace::entries().empty());
}
} // namespace zev
