/*
 * Checks what the battle's watchers show and sound by calling each function directly with a
 * hand-built event. Sounds are read back from the audio trace, effects from the unit's children or
 * the effect player's playing count, and HUD text from a delegate that the test replaces. The
 * trace keeps growing between calls, so the sound tests clear it before each step they measure.
 * Several tests also send an empty handle, standing for a unit that went away before the event was
 * shown, and expect no output.
 */
#include "battle/stage/fx_manager.h"
#include "battle/stage/special_fx.h"
#include "battle/units/battle_events.h"
#include "battle/units/soldier.h"
#include "battle/units/unit_looks_testing.h"
#include "battle/view/effects/battle_watch.h"
#include "core/fight_hud_info_type.h"
#include "core/global_delegate.h"
#include "engine/audio/audio.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
class BattleWatchTest : public testing::LooksTest
{
protected:
    /// What the defender's channels were told, in order: "dub_hurt", "stop", ...
    std::vector<std::string> Heard(const Soldier& unit) const
    {
        std::vector<std::string> heard;
        // Entries are matched by the game object's name, so the sounds of other units in the same
        // trace are left out. Delayed and immediate plays both count as the clip's name, and
        // further event kinds are ignored.
        for (const AudioTraceEntry& e : AudioTrace::entries())
            if (e.object == unit.gameObject().name)
            {
                if (e.event == AudioEvent::PlayDelayed || e.event == AudioEvent::Play)
                    heard.push_back(e.clip);
                else if (e.event == AudioEvent::Stop)
                    heard.emplace_back("stop");
            }
        return heard;
    }
};

TEST_F(BattleWatchTest, AHitSaysTheFlinchsVoiceLineAndThenTheStrikersHitSound)
{
    Soldier& defender = Looker();
    Soldier& striker = Looker();
    // A single hit sound makes strike 1 the only strike with a sound, since strikes count from
    // one. Strike 2 is past the end of the list and strike 0 means none.
    striker.hitSounds = {cache->SharedAudioClip("dub_a2")};
    striker.hitSoundsDelay = {0.25f};
    struct Case
    {
        const char* name;
        bool flinched;
        int32_t strike;
        std::vector<std::string> heard;
    };
    // The expected sounds are those heard on the defender: the striker's clip sounds from the unit
    // that was hit, after the defender's own voice line.
    const Case cases[] = {
        {"a flinch on the first strike", true, 1, {"dub_hurt", "dub_a2"}},
        {"no flinch", false, 1, {"dub_a2"}},
        {"a strike past the striker's sounds", true, 2, {"dub_hurt"}},
        {"no strike sound", false, 0, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        AudioTrace::Clear();
        ShowHit(UnitHit{Handle<Soldier>(defender), Handle<Soldier>(striker), c.strike, c.flinched});
        EXPECT_EQ(Heard(defender), c.heard);
    }
    AudioTrace::Clear();
    ShowHit(UnitHit{Handle<Soldier>(), Handle<Soldier>(striker), 1, true}); // gone before its frame ended
    EXPECT_TRUE(AudioTrace::entries().empty());
}

TEST_F(BattleWatchTest, AFallStopsTheVoiceLine)
{
    Soldier& unit = Looker();
    // A line is started first so that the fall has something to stop. Clearing the trace
    // afterwards drops that line's own entry, which leaves the stop alone in the expected list.
    unit.dubManager->DubWin();
    AudioTrace::Clear();
    ShowDeath(UnitDied{Handle<Soldier>(unit), -1});
    EXPECT_EQ(Heard(unit), std::vector<std::string>{"stop"});
}
TEST_F(BattleWatchTest, AnAttackSaysItsLineAndPlaysItsClipsSoundUnlessAMainSkillSounds)
{
    Soldier& unit = Looker();
    unit.actSounds = {cache->SharedAudioClip("dub_a3")};
    unit.actSoundsDelay = {0};
    AudioTrace::Clear();
    ShowAttack(UnitAttacked{Handle<Soldier>(unit), 0});
    EXPECT_EQ(Heard(unit), (std::vector<std::string>{"dub_a1", "dub_a3"}));
    AudioTrace::Clear();
    // A nonzero count silences the voice line dub_a1 but not the attack clip's sound dub_a3.
    unit.otherSkillSounding = 1; // another general's main skill holds the voices
    ShowAttack(UnitAttacked{Handle<Soldier>(unit), 0});
    EXPECT_EQ(Heard(unit), std::vector<std::string>{"dub_a3"});
    unit.otherSkillSounding = 0;
    AudioTrace::Clear();
    ShowAttack(UnitAttacked{Handle<Soldier>(), 0});
    EXPECT_TRUE(AudioTrace::entries().empty());
}

TEST_F(BattleWatchTest, AVoicedLineSaysTheHurtOrWinLineOrFallsSilent)
{
    Soldier& unit = Looker();
    using L = UnitVoiced::Line;
    struct Case
    {
        const char* name;
        L line;
        int32_t otherSkillSounding;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"hurt", L::Hurt, 0, {"dub_hurt"}},
        {"hurt while a main skill holds the voices", L::Hurt, 1, {}},
        {"the win", L::Win, 0, {"dub_win"}},
        {"a release cut short", L::Stop, 0, {"stop"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Set anew for each row, so the count of 1 from the second row cannot silence the win line
        // after it.
        unit.otherSkillSounding = c.otherSkillSounding;
        AudioTrace::Clear();
        SayLine(UnitVoiced{Handle<Soldier>(unit), c.line});
        EXPECT_EQ(Heard(unit), c.heard);
    }
}

TEST_F(BattleWatchTest, AHudTextReachesTheFightHudWithItsSideKindAndValue)
{
    Soldier& unit = Looker();
    struct Shown
    {
        Soldier* unit;
        bool leftToRight;
        FightHUDInfoType type;
        int32_t value;
    };
    std::vector<Shown> shown;
    GlobalDelegate::showFightHUDText = [&shown](Handle<Soldier> u, bool leftToRight, FightHUDInfoType type,
                                                int32_t value) {
        shown.push_back({u.Get(), leftToRight, type, value});
    };
    ShowHudText(HudText{Handle<Soldier>(unit), false, static_cast<int32_t>(FightHUDInfoType::HealHp), 60});
    ShowHudText(HudText{Handle<Soldier>(), true, static_cast<int32_t>(FightHUDInfoType::Hit), 7}); // gone meanwhile
    // An assertion that ends the test, because the checks below index the first entry. A size of
    // one also proves that the empty handle never reached the HUD.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].unit, &unit);
    EXPECT_FALSE(shown[0].leftToRight);
    EXPECT_EQ(shown[0].type, FightHUDInfoType::HealHp);
    EXPECT_EQ(shown[0].value, 60);
}

TEST_F(BattleWatchTest, ASpecialEffectPlaysOnceOnTheUnitAndNotForAGoneUnitOrAnIndexOutsideTheTable)
{
    Soldier& unit = Looker();
    // The same effect is asked for twice, yet one child is expected: a repeat on the same unit
    // adds no second copy.
    ShowSpecialFx(SpecialFxShown{Handle<Soldier>(unit), 10, false});
    ShowSpecialFx(SpecialFxShown{Handle<Soldier>(unit), 10, false});
    engine.RunFrames(2);
    EXPECT_EQ(ChildrenNamed(unit.transform(), "fx_fullqi"), 1);
    ShowSpecialFx(SpecialFxShown{Handle<Soldier>(unit), -1, true}); // outside the table: nothing
    ShowSpecialFx(SpecialFxShown{Handle<Soldier>(), 10, true});
    engine.RunFrames(2);
    // The count is still one, so neither the index below the table nor the empty handle added an
    // effect.
    EXPECT_EQ(ChildrenNamed(unit.transform(), "fx_fullqi"), 1);
}

TEST_F(BattleWatchTest, AnEffectLeftBehindPlaysAtItsPointOnTheGroundAndNotOnTheUnit)
{
    Soldier& unit = Looker();
    engine.RunFrames(2);
    // Taken after two frames, so the looks the unit wears are already playing and do not count as
    // new effects below.
    const int32_t worn = fx->PlayingCount(); // the unit's own looks
    ShowSpecialFxAt(SpecialFxAt{10, {3, 0, 4}});
    ShowSpecialFxAt(SpecialFxAt{SpecialFX::sf_cnt, {3, 0, 4}}); // outside the table: nothing
    engine.RunFrames(2);
    // Two requests raise the count by one: index 10 plays, while sf_cnt is refused. No child on
    // the unit shows that the effect stands free on the ground.
    EXPECT_EQ(fx->PlayingCount(), worn + 1);
    EXPECT_EQ(ChildrenNamed(unit.transform(), "fx_fullqi"), 0);
}
} // namespace
} // namespace zev
