/*
 * Drives an AudioManager through whole engine frames and checks what its channels, sources and
 * trace show afterwards. SetUp installs a sound table, creates the manager and steps until its
 * audio is ready; each test then issues requests and advances time with Seconds. Channel 0 carries
 * music on two sources and cross-fades between them, so its tests follow activeId and the clip on
 * each source. The sound tests read AudioTrace, which they clear first so that only later events
 * count.
 */
#include "engine/assets/asset.h"
#include "engine/audio/audio.h"
#include "engine/time.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "resources/audio_manager.h"
#include "resources/resources_testing.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
// The engine and cache come from ResourcesTest, and the tests reach the music sources through the
// helpers below.
class AudioManagerTest : public testing::ResourcesTest
{
protected:
    void SetUp() override
    {
        // The base fixture and its manager come first and the table root precedes InitAudios. A
        // failed ASSERT here ends SetUp, and the test body is then not run.
        ResourcesTest::SetUp();
        ASSERT_TRUE(InitManager());
        const auto root = testing::MakeRoot({{"sound", {{"sound", {"hit", "music_main", "music_login"}}}}});
        testing::UseTableRoot(root);
        audio = &engine.CreateObject("Audio").AddComponent<AudioManager>();
        bool ready = false;
        audio->InitAudios([&ready] { ready = true; });
        ASSERT_TRUE(engine.RunUntil([&ready] { return ready; }, testing::DefaultFrameBound));
    }
    void TearDown() override { testing::DropTables(); }

    AudioSource& Music(int32_t index) const { return *audio->channel(AudioManager::bgChannel)->source(index); }
    [[nodiscard]] std::string MusicClip(int32_t index) const
    {
        // A source without a clip gives an empty string, so comparing with "" checks that the clip
        // was let go.
        const AudioSource& s = Music(index);
        return s.clip ? s.clip->name : std::string();
    }
    // Steps of 0.25 s keep the fade's arithmetic exact.
    void Seconds(float s)
    {
        // Takes whole steps and rounds up: 0.75 gives three steps, and 0.6 would give three as
        // well.
        for (float t = 0; t < s; t += 0.25f)
            engine.Step(0.25f);
    }

    AudioManager* audio = nullptr;
};
} // namespace

TEST_F(AudioManagerTest, WakingMakesFourChannelsWithFiveSourcesAndAListener)
{
    // Two sources for the blending channel 0 and one for each of channels 1 to 3 make five.
    EXPECT_EQ(audio->gameObject().GetComponents<AudioSource>().size(), 5u);
    EXPECT_NE(audio->gameObject().GetComponent<AudioListener>(), nullptr);
    EXPECT_TRUE(audio->channel(0)->canBlend());
    EXPECT_FALSE(audio->channel(1)->canBlend());
    EXPECT_EQ(audio->channel(4), nullptr);
    EXPECT_NE(cache->SharedAudioClip("music_login"), nullptr); // cached at start
}

TEST_F(AudioManagerTest, MusicCrossFadesOntoTheOtherSourceAndTheCurrentPieceIsNotRestarted)
{
    audio->PlayBg("music_login", true, 0, 1); // a zero fade switches within the call
    EXPECT_EQ(audio->channel(0)->activeId(), 1);
    EXPECT_EQ(MusicClip(1), "music_login");
    EXPECT_FALSE(audio->channel(0)->blending());

    audio->PlayBg("music_main", true, 1, 0.8f);
    Seconds(0.5f);
    // Halfway through the one-second fade, the incoming source has 0.8 * 0.5 = 0.4 and the
    // outgoing one 1 * 0.5 = 0.5.
    EXPECT_FLOAT_EQ(Music(0).volume, 0.4f);
    EXPECT_FLOAT_EQ(Music(1).volume, 0.5f);
    // 1.25 s have now passed, beyond the fade's end, so the roles have switched and the old source
    // has lost its clip.
    Seconds(0.75f);
    EXPECT_EQ(audio->channel(0)->activeId(), 0);
    EXPECT_EQ(MusicClip(1), "");
    EXPECT_FLOAT_EQ(Music(0).volume, 0.8f);

    const float time = Music(0).time;
    // The piece is already playing, so its new loop flag, fade time and volume must not start a
    // fade, and loop and play position stay.
    audio->PlayBg("music_main", false, 2, 0.1f);
    EXPECT_FALSE(audio->channel(0)->blending());
    EXPECT_TRUE(Music(0).loop);
    EXPECT_FLOAT_EQ(Music(0).time, time);
}

TEST_F(AudioManagerTest, ASecondPieceWaitsForTheRunningFade)
{
    audio->PlayBg("music_login", true, 1, 1);
    audio->PlayBg("music_main", true, 1, 1);
    // The first fade ends at 1 s, leaving the last step for the queued one to begin.
    Seconds(1.25f);
    EXPECT_EQ(audio->channel(0)->activeId(), 1);
    EXPECT_EQ(MusicClip(1), "music_login");
    EXPECT_TRUE(audio->channel(0)->blending()); // the queued fade has begun
    Seconds(1.25f);
    EXPECT_EQ(audio->channel(0)->activeId(), 0);
    EXPECT_EQ(MusicClip(0), "music_main");
}

TEST_F(AudioManagerTest, HaltingDuringAFadeSilencesTheChannelAndKeepsItsActiveSource)
{
    audio->PlayBg("music_login", true, 1, 1);
    Seconds(0.5f);
    audio->HaltAll();
    engine.Step(0.25f);
    // The active id moves only when a fade completes; this one was cut at half its length, so
    // source 0 is still the active one.
    EXPECT_EQ(audio->channel(0)->activeId(), 0);
    EXPECT_FALSE(audio->channel(0)->blending());
    EXPECT_FALSE(Music(0).isPlaying());
    EXPECT_FALSE(Music(1).isPlaying());
    EXPECT_EQ(MusicClip(1), "");
}

TEST_F(AudioManagerTest, SwitchesGateRequestsAndSwitchingOffStopsTheirChannels)
{
    audio->PlayBg("music_login", true, 0, 1);
    audio->SetSoundEnabled(false);
    EXPECT_TRUE(Music(1).isPlaying()); // music is not a sound
    // Drops the events PlayBg left, so an empty trace proves that both sound requests were
    // refused.
    AudioTrace::Clear();
    audio->PlayUI("hit");
    audio->PlaySound(2, "hit");
    EXPECT_TRUE(AudioTrace::entries().empty());

    audio->SetMusicEnabled(false);
    EXPECT_FALSE(Music(1).isPlaying());
    audio->SetMusicEnabled(true);
    EXPECT_FALSE(Music(1).isPlaying()); // silent until the next piece

    LogCapture log;
    audio->SetSoundEnabled(true);
    audio->PlaySound(0, "hit");
    EXPECT_TRUE(log.Contains(LogType::Log, "can't play sound in bgchannel"));
    audio->PlaySound(3, "nothing");
    EXPECT_TRUE(log.Contains(LogType::Error, "no sound with name nothing"));
    audio->PlayUI("hit");
    ASSERT_FALSE(AudioTrace::entries().empty());
    EXPECT_EQ(AudioTrace::entries().back().event, AudioEvent::OneShot);
}

TEST_F(AudioManagerTest, ADelayedSoundWaitsOnGameTimeAndAStopDropsIt)
{
    audio->PlaySoundDelay(3, "hit", 0.5f);
    audio->channel(3)->Stop();
    // The sound was due after 0.5 s; the 1 s that follows would reveal it had the stop not dropped
    // it.
    AudioTrace::Clear();
    Seconds(1);
    EXPECT_TRUE(AudioTrace::entries().empty());

    engine.clock().SetTimeScale(0);
    audio->PlaySoundDelay(3, "hit", 0.5f);
    Seconds(1);
    EXPECT_TRUE(AudioTrace::entries().empty()); // the paused clock holds it
    engine.clock().SetTimeScale(1);
    // Two steps of 0.25 s reach the delay exactly. A single entry also shows that the stopped
    // request did not come back.
    Seconds(0.5f);
    ASSERT_EQ(AudioTrace::entries().size(), 1u);
    EXPECT_EQ(AudioTrace::entries()[0].clip, "hit");
}
} // namespace zev
