/*
 * Checks the voice lines of a bound unit from table row to channel: which clip and delay each line
 * gets, which attack animation speaks which line, and how loud it is. Played clips are read back
 * from the audio trace, while volume and play state are read from the channel itself. The later
 * tests cover disabled sound and the muting of named sounds while otherSkillSounding is set.
 */
#include "battle/units/dub_manager.h"
#include "battle/units/soldier.h"
#include "battle/units/soldier_binding.h"
#include "battle/units/soldier_sounds.h"
#include "battle/units/unit_looks_testing.h"
#include "engine/assets/asset.h"
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
class DubManagerTest : public testing::LooksTest
{
protected:
    void SetUp() override
    {
        LooksTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this test the
        // code below would go on with a half-built fixture.
        if (HasFatalFailure())
            return;
        unit = &Looker();
        ASSERT_NE(unit->dubManager, nullptr);
        voice = unit->dubChannel.Get();
        ASSERT_NE(voice, nullptr);
    }
    /// The clip last started or scheduled on the unit's channels, or "" when none was.
    std::string LastScheduled() const
    {
        std::string clip;
        // The entries are walked to the end and each match overwrites the last, so the latest
        // start wins. Entries are matched by the unit's object name, which keeps other units'
        // sounds out.
        for (const AudioTraceEntry& e : AudioTrace::entries())
            if ((e.event == AudioEvent::PlayDelayed || e.event == AudioEvent::Play) &&
                e.object == unit->gameObject().name)
                clip = e.clip;
        return clip;
    }

    Soldier* unit = nullptr;
    AudioSource* voice = nullptr;
};

TEST_F(DubManagerTest, TheRowGivesEachLineItsClipAndDelay)
{
    const Soldier::DubManager& dub = *unit->dubManager;
    EXPECT_EQ(dub.dubMainSkill, cache->SharedAudioClip("dub_main"));
    EXPECT_FLOAT_EQ(dub.dubMainSkillDelay, 0.5f);
    EXPECT_NE(dub.dubWin, nullptr);
    EXPECT_FLOAT_EQ(dub.dubWinDelay, 0); // an empty delay
    EXPECT_FLOAT_EQ(dub.dubAtk3Delay, 0.3f);
    EXPECT_NE(dub.dubAtk4, nullptr);
    EXPECT_FLOAT_EQ(dub.dubAtk4Delay, 0); // unparsable
    EXPECT_EQ(dub.dubDie, nullptr);       // no name
    EXPECT_EQ(dub.dubChannel.Get(), voice);

    // A warrior without a row has no lines.
    Soldier& plain = binding::Attach(*Data("none"), CampType::Red, Model());
    // The manager exists even without a row; its null clip makes the main skill answer 0 instead
    // of failing.
    EXPECT_EQ(plain.dubManager->dubMainSkill, nullptr);
    EXPECT_FLOAT_EQ(plain.dubManager->DubMainSkill(), 0);
}

TEST_F(DubManagerTest, AttackLinesFollowTheFourAttackAnimations)
{
    struct Case
    {
        int32_t aniId;
        const char* clip; ///< "" for no line
        float delay;
    };
    // Ids 3 and 7 stand for animations without a line; id 16 is the fourth attack, which does not
    // follow on from 2.
    const Case cases[] = {{0, "dub_a1", 0.1f}, {1, "dub_a2", 0.2f}, {2, "dub_a3", 0.3f},
                          {16, "dub_a4", 0},   {3, "", 0},          {7, "", 0}};
    for (const Case& c : cases)
    {
        // Clearing the trace keeps the clip of the case before from passing as this one's.
        AudioTrace::Clear();
        // A volume of 1 is one that no line sets, so finding it unchanged proves that an id
        // without a line never touched the channel.
        voice->volume = 1;
        unit->dubManager->DubAtk(c.aniId);
        EXPECT_EQ(LastScheduled(), c.clip) << c.aniId;
        if (*c.clip)
            EXPECT_FLOAT_EQ(voice->volume, 0.3f) << c.aniId;
        else
            EXPECT_FLOAT_EQ(voice->volume, 1) << c.aniId;
    }
}

TEST_F(DubManagerTest, MainSkillAndVictoryLinesPlayLouderAndStopDubSilencesTheChannel)
{
    // The result is the clip's length alone, without the 0.5 delay from the row.
    EXPECT_FLOAT_EQ(unit->dubManager->DubMainSkill(), 1.5f);
    EXPECT_EQ(LastScheduled(), "dub_main");
    EXPECT_FLOAT_EQ(voice->volume, 0.8f);
    engine.RunFrames(20); // past the half-second delay
    EXPECT_TRUE(voice->isPlaying());
    unit->dubManager->StopDub();
    // Stopping has to act on the channel at once, as no frame runs between the call and this
    // check.
    EXPECT_FALSE(voice->isPlaying());

    // One line at a time: the next replaces the clip.
    unit->dubManager->DubWin();
    EXPECT_EQ(voice->clip, cache->SharedAudioClip("dub_win"));
    unit->dubManager->DubHurt();
    EXPECT_EQ(voice->clip, cache->SharedAudioClip("dub_hurt"));
    EXPECT_FLOAT_EQ(voice->volume, 0.3f);
}

TEST_F(DubManagerTest, DisabledSoundSilencesEveryLineAndNamedPlay)
{
    audio->SetSoundEnabled(false);
    // Cleared after sound goes off, so that the trace must stay empty through all the calls below.
    AudioTrace::Clear();
    EXPECT_FLOAT_EQ(unit->dubManager->DubMainSkill(), 0);
    unit->dubManager->DubAtk(0);
    unit->dubManager->DubWin();
    unit->dubManager->DubHurt();
    // Preempt is true here, which shows that preempting does not get past disabled sound.
    EXPECT_FLOAT_EQ(sounds::PlaySound(*unit, unit->actChannel.Get(), "dub_a1", 0, 1, true), 0);
    EXPECT_FLOAT_EQ(sounds::PlaySoundOneShoot(*unit, unit->hitChannel.Get(), "dub_a1", 1, true), 0);
    EXPECT_TRUE(AudioTrace::entries().empty());
}

TEST_F(DubManagerTest, NamedSoundsPlayMutedButStillAnswerTheirLengthWhileAnotherMainSkillSpeaks)
{
    // Any count above 0 mutes the sounds that do not preempt.
    unit->otherSkillSounding = 1;
    AudioSource* act = unit->actChannel.Get();
    EXPECT_FLOAT_EQ(sounds::PlaySound(*unit, act, "dub_a1", 0.1f, 0.6f, false), 1.5f);
    EXPECT_FLOAT_EQ(act->volume, 0);
    EXPECT_FLOAT_EQ(sounds::PlaySound(*unit, act, "dub_a1", 0.1f, 0.6f, true), 1.5f); // preempting plays aloud
    EXPECT_FLOAT_EQ(act->volume, 0.6f);
    AudioSource* hit = unit->hitChannel.Get();
    EXPECT_FLOAT_EQ(sounds::PlaySoundOneShoot(*unit, hit, "dub_a2", 0.7f, false), 1.5f);
    EXPECT_FLOAT_EQ(hit->volume, 0);
    EXPECT_FLOAT_EQ(sounds::PlaySoundOneShoot(*unit, hit, "", 0.7f, false), 0);
    // An unknown name ends like an empty one, with 0, since no clip is found to take a length
    // from.
    EXPECT_FLOAT_EQ(sounds::PlaySoundOneShoot(*unit, hit, "no_such_clip", 0.7f, false), 0);
    EXPECT_FLOAT_EQ(sounds::PlaySound(*unit, act, "", 0, 1, true), 0);
}
} // namespace
} // namespace zev
