/*
 * Steps the battle frame by frame to check the work a skill leaves running beside its release:
 * charging over time, a delayed hit, a summon's lifetime and the messages around a prepare sound.
 * Thirty frames make one second, and the step counts stop just before or after the expected
 * moment, so a change in frame rate or routine order shows up here. The sound tests subscribe to
 * the sounding message before they play anything and judge by the flags it carried.
 */
#include "battle/skills/skill_fx_testing.h"
#include "battle/skills/soldier_main_skill.h"
#include "battle/view/effects/skill_show.h"
#include "core/msg_def.h"
#include "engine/audio/audio.h"
#include "resources/audio_manager.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
using testing::SkillTest;

class SkillSideRoutinesTest : public SkillTest
{
};

TEST_F(SkillSideRoutinesTest, ChargeOverTimeStartsAfterItsDelayAndStopsAfterItsCount)
{
    Soldier& unit = Member(CampType::Red, 1000);
    // The trigger value of 100 stays far above the 15 gained in this test, so no release can
    // disturb the samples.
    auto main = Def("main", SkillData::TRIGGER_QI, 100);
    main->incQiStartSec = 2;
    main->incQiValEverySec = 5;
    main->incQiTotalCnt = 3;
    Load(unit, {main}, 0);
    unit.skills->OnBattleBegin();
    std::vector<float> rage;
    for (int s = 0; s < 6; ++s)
    {
        Step(30);
        rage.push_back(skills::RageVal(unit));
    }
    // Sampled a frame after each whole second: +5 at 2, 3 and 4 s.
    EXPECT_EQ(rage, (std::vector<float>{0, 5, 10, 15, 15, 15}));
}

TEST_F(SkillSideRoutinesTest, ADelayedHitIsDroppedWhenTheReleaseIsStunnedBeforeIt)
{
    // The pass without a stun proves that the hit does land, so the stunned pass cannot succeed
    // merely because nothing ever struck.
    for (const bool stunned : {false, true})
    {
        SCOPED_TRACE(stunned);
        Soldier& unit = Member(CampType::Red, 1000);
        Soldier& enemy = Member(CampType::Black, 100000, {0, 3});
        auto d = Def("minor", SkillData::TRIGGER_TIME, 5);
        d->damFactor = 1;
        d->scopeType = SkillData::SCOPE_SINGLE;
        d->lockType = SkillData::LOCK_NEAREST;
        d->hitTime = 0.5f;
        d->breakableAfterPrepare = true;
        Load(unit, {d});
        unit.RunImmediate(unit.skills->GetSkill(0)->doSkillId);
        // The hit is due at 0.5 s, frame 15. The stun comes at frame 9, and the 20 frames after it
        // run to frame 29, well past the hit.
        Step(9);
        if (stunned)
            Apply(unit, B::stun, &unit, nullptr, 1000, 2000);
        Step(20);
        EXPECT_EQ(enemy.attacker.Get() == &unit, !stunned);
        // Units of the first pass would otherwise stay in the camp lists and could be picked as
        // the nearest target in the second.
        level->player.clear();
        level->activeEnemy.clear();
    }
}

TEST_F(SkillSideRoutinesTest, ASummonDiesAtTheEndOfItsLife)
{
    Soldier& summon = Member(CampType::Red, 500);
    // Ten seconds are 300 frames: the unit must live at 299 and be dead by 301.
    summon.StartCoroutine(SoldierSkill::KillSummon(Handle<Soldier>(summon), 10));
    Step(299);
    EXPECT_TRUE(summon.IsAlive());
    Step(2);
    EXPECT_FALSE(summon.IsAlive());
}

TEST_F(SkillSideRoutinesTest, ThePrepareSoundMutesTheOthersWhileItPlaysAndNothingIsSentWithSoundOff)
{
    auto* audio = &engine.CreateObject("AudioManager").AddComponent<AudioManager>();
    std::vector<bool> sounding;
    bus->Subscribe(MsgDef::Notify_MainSkillSounding,
                   MsgAction::Bind(token, &sounding,
                                   [&sounding](const Variant& v) { sounding.push_back(v.AsList()[1].AsBool()); }));
    Soldier& unit = Member(CampType::Red, 1000);
    Load(unit, {Def("main", SkillData::TRIGGER_QI, 10)}, 0);
    SoldierSkill& sk = *unit.skills->GetSkill(0);
    // With sound off neither the start nor the end may be announced; the three frames give a late
    // message time to appear.
    audio->SetSoundEnabled(false);
    PlayPrepareSound(sk);
    Step(3);
    EXPECT_TRUE(sounding.empty());
    audio->SetSoundEnabled(true);
    PlayPrepareSound(sk); // no clip to play: over at once
    // Both messages are expected with no frame stepped in between.
    EXPECT_EQ(sounding, (std::vector<bool>{true, false}));
}
class PrepareSoundTest : public testing::SkillFxTest
{
};

TEST_F(PrepareSoundTest, APrepareSoundOfTwoSecondsMutesTheOthersForTwoSecondsOfGameTime)
{
    auto& audio = engine.CreateObject("AudioManager").AddComponent<AudioManager>();
    audio.SetSoundEnabled(true);
    std::vector<std::pair<bool, int32_t>> sounding;
    bus->Subscribe(MsgDef::Notify_MainSkillSounding,
                   MsgAction::Bind(token, &sounding,
                                   [&sounding](const Variant& v)
                                   { sounding.emplace_back(v.AsList()[1].AsBool(), Time::frameCount()); }));
    Soldier& unit = Placed(CampType::Red, 1000, {0, 0});
    // The clip is played on this channel, whose length is checked below.
    unit.actChannel = Handle<AudioSource>(unit.gameObject().AddComponent<AudioSource>());
    Load(unit, {Def("main", SkillData::TRIGGER_QI, 10)}, 0);
    SoldierSkill& sk = *unit.skills->GetSkill(0);
    sk.prepareSoundFullName = "snd_prepare";
    PlayPrepareSound(sk);
    // ASSERT rather than EXPECT, since the next line indexes the list and must not run on an empty
    // one.
    ASSERT_EQ(sounding.size(), 1u);
    EXPECT_TRUE(sounding[0].first);
    EXPECT_EQ(unit.actChannel.Get()->clip->length, 2);
    // A clip of two seconds spans 60 frames; one more is stepped so that the end has surely been
    // sent.
    Step(61);
    ASSERT_EQ(sounding.size(), 2u);
    EXPECT_FALSE(sounding[1].first);
    EXPECT_NEAR(sounding[1].second - sounding[0].second, 60, 1);
}
} // namespace
} // namespace zev
