/*
 * Checks the buff container, several of its buffs and the control reads by applying buffs to
 * fighters and stepping fixed frames. Apply takes the skill's raw value and a duration in
 * milliseconds, and 30 frames make a second, so most expectations follow from counting frames.
 * Where the value is a chance, 1000 is certain and 0 never lands, which keeps the single tests
 * independent of the random generator. The replay test instead uses chances in between, writes a
 * scripted fight out as text and compares the texts of equal and different seeds.
 */
#include "battle/buffs/buff_testing.h"
#include "battle/buffs/buff_unit_hooks.h"
#include "battle/buffs/soldier_buff_reads.h"
#include "battle/buffs/trigger_buff.h"
#include "battle/buffs/value_buffs.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

#include <gtest/gtest.h>
#include <iomanip>
#include <sstream>

namespace zev
{
namespace
{
class SoldierBuffsTest : public testing::BuffTest
{
};

TEST_F(SoldierBuffsTest, TheSameSenderAndSkillRestartWhileOtherSendersAndSkillsAdd)
{
    Soldier& unit = Fighter(CampType::Red, 1000);
    Soldier& a = Fighter(CampType::Red, 1000);
    Soldier& b = Fighter(CampType::Red, 1000);
    buffs::BuffSkill s1;
    buffs::BuffSkill s2;
    buffs::Buff& incAtk = *unit.buff->GetBuff(B::incAtk);
    // Three records that differ in sender or in skill, so none replaces another: (a, s1), (b, s1)
    // and (a, s2).
    Apply(unit, B::incAtk, &a, &s1, 100, 1000);
    Apply(unit, B::incAtk, &b, &s1, 100, 1000);
    Apply(unit, B::incAtk, &a, &s2, 100, 1000);
    EXPECT_EQ(incAtk.recs.size(), 3U);
    Step(20); // two thirds of a second
    // The pair (a, s1) is already present, so the count stays at three. The restarted record moves
    // to the back of the list with its full second, while the other two have a third of a second
    // left.
    Apply(unit, B::incAtk, &a, &s1, 100, 1000);
    ASSERT_EQ(incAtk.recs.size(), 3U);
    EXPECT_EQ(incAtk.recs.back()->sender.Get(), &a);
    EXPECT_FLOAT_EQ(incAtk.recs.back()->leftSec, 1.0f);
    // The restarted record was undone before it was applied again: three records of 0.1.
    EXPECT_NEAR(unit.fightData->atk(), 1000 * 1.1f * 1.1f * 1.1f, 0.01f);
    // 31 frames after the start the two untouched records have run out. The restarted one has used
    // 11 of its 30 frames.
    Step(11);
    ASSERT_EQ(incAtk.recs.size(), 1U);
    EXPECT_EQ(incAtk.recs.front()->senderSkill, &s1);
    // 20 more frames bring the restarted record to 31, past its second, and the attack must be
    // back at its base.
    Step(20);
    EXPECT_FALSE(incAtk.IsEnabled());
    EXPECT_NEAR(unit.fightData->atk(), 1000, 0.01f);
}

TEST_F(SoldierBuffsTest, ADurationOfZeroLastsExactlyOneFrame)
{
    Soldier& unit = Fighter(CampType::Red, 1000);
    // The value 1000 is a certain chance, so only the duration is under test: the stun holds at
    // once and is gone after a single step.
    Apply(unit, B::stun, &unit, nullptr, 1000, 0);
    EXPECT_TRUE(buffs::IsStunned(unit));
    Step();
    EXPECT_FALSE(buffs::IsStunned(unit));
}

TEST_F(SoldierBuffsTest, AReplacingKindKeepsTheNewestAndShowsItsTextAgain)
{
    UseTips();
    Soldier& unit = Fighter(CampType::Red, 1000);
    Soldier& a = Fighter(CampType::Red, 1000);
    Soldier& b = Fighter(CampType::Red, 1000);
    Apply(unit, B::invincible, &a, nullptr, 0, 5000);
    // The second sender would add a record on an additive buff such as incAtk; here it replaces
    // the first one, yet a second text appears.
    Apply(unit, B::invincible, &b, nullptr, 0, 5000);
    const buffs::Buff& inv = *unit.buff->GetBuff(B::invincible);
    ASSERT_EQ(inv.recs.size(), 1U);
    EXPECT_EQ(inv.lastSender(), &b);
    ASSERT_EQ(popups.size(), 2U);
    for (const Popup& p : popups)
    {
        EXPECT_EQ(p.unit, &unit);
        EXPECT_EQ(p.type, FightHUDInfoType::Enbuff);
        EXPECT_EQ(p.val, B::invincible);
    }
    // No third popup may appear, since a refused buff shows no text.
    Apply(unit, B::stun, &a, nullptr, 1000, 5000); // a debuff, but the invincible cannot be interrupted
    EXPECT_EQ(popups.size(), 2U);
    // With the invincible gone the same stun lands, which shows that the refusal came from that
    // buff and not from the stun's own arguments.
    unit.buff->Terminate(B::invincible);
    Apply(unit, B::stun, &a, nullptr, 1000, 5000);
    ASSERT_EQ(popups.size(), 3U);
    EXPECT_EQ(popups.back().type, FightHUDInfoType::Debuff);
}

TEST_F(SoldierBuffsTest, AFailedControlRefreshHasStillRemovedTheOldRecord)
{
    Soldier& unit = Fighter(CampType::Red, 1000);
    Soldier& a = Fighter(CampType::Black, 1000);
    buffs::BuffSkill skill;
    Apply(unit, B::stun, &a, &skill, 1000, 5000);
    ASSERT_TRUE(buffs::IsStunned(unit));
    // Same sender and skill, so this counts as a refresh. The old record goes before the chance is
    // rolled, and the failed roll leaves nothing in its place, although almost the full 5 seconds
    // were left.
    Apply(unit, B::stun, &a, &skill, 0, 5000); // a chance of 0 never lands
    EXPECT_FALSE(buffs::IsStunned(unit));
}

TEST_F(SoldierBuffsTest, AHaloShowsNoTextRunsItsInactiveCallbackAndSurvivesADispel)
{
    UseTips();
    Soldier& unit = Fighter(CampType::Red, 1000);
    int32_t ended = 0;
    buffs::Buff& inv = *unit.buff->GetBuff(B::invincible);
    // Counts how often the buff falls inactive, so that the end of the test can tell one real
    // ending from a false one at the dispel.
    inv.onInactive = [&ended](int32_t) { ++ended; };
    // -1000 becomes -1 second, and a negative duration makes a halo.
    Apply(unit, B::invincible, &unit, nullptr, 0, -1000);
    Apply(unit, B::incAtk, &unit, nullptr, 200, 5000);
    EXPECT_EQ(popups.size(), 1U); // only the timed buff's text
    EXPECT_TRUE(inv.lastForever());
    // The dispel takes the timed incAtk and spares the halo. It holds no record of its own
    // afterwards, even before a frame has passed.
    Apply(unit, B::dispel, &unit, nullptr, 0, 0);
    EXPECT_TRUE(inv.IsEnabled());
    EXPECT_FALSE(unit.buff->IsEnabled(B::incAtk));
    EXPECT_FALSE(unit.buff->IsEnabled(B::dispel));
    // Ten seconds of frames, to show that no countdown ends a halo.
    Step(300);
    EXPECT_TRUE(inv.IsEnabled());
    // Unlike the dispel, ending every buff includes halos, and this is the one time the callback
    // runs.
    unit.buff->Terminate();
    EXPECT_FALSE(inv.IsEnabled());
    EXPECT_EQ(ended, 1);
}

TEST_F(SoldierBuffsTest, ASendersDeathEndsItsRecordsWithinAFrameOnEveryUnit)
{
    Soldier& sender = Fighter(CampType::Red, 1000);
    Soldier& u1 = Fighter(CampType::Red, 1000);
    Soldier& u2 = Fighter(CampType::Red, 1000);
    Soldier& other = Fighter(CampType::Red, 1000);
    // -1 is only a thousandth of a second below zero, but the sign alone makes the halo.
    Apply(u1, B::incAtk, &sender, nullptr, 200, -1); // even a halo
    Apply(u2, B::reflect, &sender, nullptr, 200, 60000);
    // A record from a living sender on the same unit: it must outlast the other sender's death.
    Apply(u2, B::incAtk, &other, nullptr, 200, 60000);
    Step();
    sender.SetLife(0);
    Step();
    EXPECT_FALSE(u1.buff->IsEnabled(B::incAtk));
    EXPECT_FALSE(u2.buff->IsEnabled(B::reflect));
    EXPECT_TRUE(u2.buff->IsEnabled(B::incAtk));
    // The effect is undone along with the record: the 20 percent bonus no longer shows in the
    // attack.
    EXPECT_NEAR(u1.fightData->atk(), 1000, 0.01f);
}

TEST_F(SoldierBuffsTest, IdsOutsideTheTableDeadOwnersAndImmunityAreNotReportedToTheTrigger)
{
    Soldier& unit = Fighter(CampType::Red, 1000);
    std::vector<int32_t> released;
    BuffUnitHooks::releaseTriggerSkill = [&released](Soldier&, int32_t id) { released.push_back(id); };
    buffs::BuffSkill skill;
    auto param = std::make_shared<buffs::BuffTriggerParam>();
    // 60 lies outside the table but is listed as a situation, so the trigger would fire if Enable
    // reported that id.
    param->situations = {60, B::stun, B::freeze, B::poison};
    param->triggerSkillId = 3;
    skill.triggerSituation = param;
    Apply(unit, B::trigger, &unit, &skill, -(1000 * 10000), 60000); // chance 1, no cool-down
    // The negative value arrives unscaled as 8, which is the bit of id 3.
    Apply(unit, B::immune, &unit, nullptr, -(1 << 3), 60000);       // poison
    Step();
    Apply(unit, 60, &unit, nullptr, 100, 1000);
    // Poison is a listed situation too, so the empty list below shows that an immunity refusal
    // never reaches the trigger.
    Apply(unit, B::poison, &unit, nullptr, 100, 1000);
    EXPECT_TRUE(released.empty());
    EXPECT_FALSE(unit.buff->IsEnabled(B::poison));
    Apply(unit, B::stun, &unit, nullptr, 0, 1000); // refused by its chance: still reported
    EXPECT_FALSE(buffs::IsStunned(unit));
    EXPECT_EQ(released, std::vector<int32_t>{3});
    unit.SetLife(0);
    Step();
    // Freeze is listed and its chance is certain; only the owner's death keeps the count at one.
    Apply(unit, B::freeze, &unit, nullptr, 1000, 1000);
    EXPECT_EQ(released.size(), 1U);
}

TEST_F(SoldierBuffsTest, AttackScaledIdsTakeTheSendersAttackAndNeedASender)
{
    Soldier& unit = Fighter(CampType::Red, 1000);
    Soldier& sender = Fighter(CampType::Red, 1000, 2000);
    {
        LogCapture log;
        // Without a sender there is no attack to scale by: one error is logged and no record is
        // made.
        Apply(unit, B::hpShield, nullptr, nullptr, 500, 1000);
        EXPECT_EQ(log.Count(LogType::Error), 1);
    }
    EXPECT_FALSE(unit.buff->IsEnabled(B::hpShield));
    // 2000 * 0.001 * 500 gives 1000. The unit's own attack plays no part, as the sender is another
    // fighter.
    Apply(unit, B::hpShield, &sender, nullptr, 500, 1000);
    EXPECT_FLOAT_EQ(unit.buff->GetBuff(B::hpShield)->recs.front()->val, 1000);
    struct Case
    {
        float given, stored;
    };
    for (const Case& c : {Case{250, 0.25f}, Case{-3, 3}, Case{0, 0}})
        EXPECT_FLOAT_EQ(SoldierBuffs::ExtractVal(c.given), c.stored) << c.given;
}

TEST_F(SoldierBuffsTest, SettingTheValueOfAValueBuffWithoutARecordChangesNothing)
{
    Soldier& unit = Fighter(CampType::Red, 1000);
    buffs::ValueBuff& reflect = *static_cast<buffs::ValueBuff*>(unit.buff->GetBuff(B::reflect));
    {
        LogCapture log;
        // With no record to hold the value the call logs an error. It must not create a record, so
        // the buff stays disabled and Val stays 0.
        reflect.SetVal(3);
        EXPECT_TRUE(log.Contains(LogType::Error, "running is null, can't set it's val."));
    }
    EXPECT_FALSE(reflect.IsEnabled());
    EXPECT_EQ(reflect.Val(), 0);
    Apply(unit, B::reflect, &unit, nullptr, 500, 1000);
    reflect.SetVal(0.2f);
    EXPECT_FLOAT_EQ(reflect.Val(), 0.2f);
    // A value of 0 ends the buff, although its second has not passed.
    reflect.SetVal(0);
    EXPECT_FALSE(reflect.IsEnabled());
}

TEST_F(SoldierBuffsTest, TheContainerMarksTheDebuffsAndEndsEverythingOnTerminate)
{
    Soldier& unit = Fighter(CampType::Red, 1000);
    for (int32_t id = 0; id < SoldierBuffs::totalCnt; ++id)
    {
        // Compares each pool object with the debuff table in both directions: a missing mark fails
        // as well as a surplus one.
        const bool debuff = std::find(std::begin(B::debuffId), std::end(B::debuffId), id) != std::end(B::debuffId);
        EXPECT_EQ(unit.buff->GetBuff(id)->IsDebuff, debuff) << id;
        EXPECT_EQ(unit.buff->GetBuff(id)->Id, id);
    }
    // The first id past the pool gives null instead of an element behind the array.
    EXPECT_EQ(unit.buff->GetBuff(52), nullptr);
    // A halo, so that ClearDebuffs can be seen to leave it and the full Terminate to end it.
    Apply(unit, B::incAtk, &unit, nullptr, 200, -1);
    Apply(unit, B::poison, &unit, nullptr, 10, 5000);
    Apply(unit, B::stun, &unit, nullptr, 1000, 5000);
    unit.buff->ClearDebuffs();
    EXPECT_TRUE(unit.buff->IsEnabled(B::incAtk));
    EXPECT_FALSE(unit.buff->IsEnabled(B::poison));
    EXPECT_FALSE(buffs::IsStunned(unit));
    unit.buff->Terminate();
    EXPECT_FALSE(unit.buff->IsEnabled(B::incAtk));
    EXPECT_NEAR(unit.fightData->atk(), 1000, 0.01f);
}
} // namespace
} // namespace zev

namespace zev
{
namespace
{
class BuffReplayTest : public testing::BuffTest
{
protected:
    /// A small fight driven at fixed frames: chances of control, trigger and kill buffs, a pull, and what they did.
    std::string Trace(int32_t seed)
    {
        Step(40); // off game time 0, where a fresh trigger is still cooling down
        // Seeded after the warm-up frames, so whatever those frames draw cannot shift the fight
        // that follows.
        level->SeedGenerators(seed);
        std::vector<int32_t> released;
        BuffUnitHooks::releaseTriggerSkill = [&released](Soldier&, int32_t id) { released.push_back(id); };
        Soldier& a = Fighter(CampType::Red, 1000);
        Soldier& b = Fighter(CampType::Black, 1000);
        a.MoveTo({0, 0});
        b.MoveTo({0, 6});
        buffs::BuffSkill skill;
        auto param = std::make_shared<buffs::BuffTriggerParam>();
        param->situations = {B::stun, -1};
        param->triggerSkillId = 1;
        skill.triggerSituation = param;
        // The 500 in the packed value halves the chance that the other trigger test sets with
        // 1000, so the number of releases depends on the seed.
        Apply(b, B::trigger, &b, &skill, -(500 * 10000), 60000);
        std::ostringstream out;
        out << std::fixed << std::setprecision(2); // the pull's share rounds differently at other clock values
        for (int32_t frame = 0; frame < 40; ++frame)
        {
            // Ten tries, at frames 0, 4 and so on to 36, each with a chance of 0.4 and a length of
            // three frames. Every roll is one more place where two seeds can part.
            if (frame % 4 == 0)
                Apply(b, B::stun, &a, nullptr, 400, 100);
            if (frame % 7 == 0)
                buffs::DecHp(b, 10, static_cast<int32_t>(Soldier::HitDamType::Normal), &a);
            if (frame == 20)
                Apply(a, B::pull, &b, nullptr, -3, 500);
            if (frame == 30)
                Apply(b, B::die, &a, nullptr, -(300 * 10000 + 1), 1000);
            // Written before the step, so an entry shows the state right after this frame's buffs
            // were applied: 1 or 0 for the stun, then the height of the pulled unit.
            out << buffs::IsStunned(b) << a.Pos().y << ",";
            Step();
        }
        out << " hp " << b.Hp() << " released " << released.size();
        return out.str();
    }
};

TEST_F(BuffReplayTest, TheSameSeedGivesTheSameFightWhateverTheGlobalGeneratorDid)
{
    const std::string first = Trace(77);
    // Reseeds and draws from the global generator between two equal runs. The second trace can
    // match only if the fight takes its chances from the level's generators.
    Random::Global().InitState(5);
    for (int i = 0; i < 10; ++i)
        (void)Random::Global().value();
    EXPECT_EQ(Trace(77), first);
    // A different seed must change the text; otherwise the equality above would hold even for a
    // fight that drew no random numbers.
    EXPECT_NE(Trace(78), first);
}

TEST_F(SoldierBuffsTest, ControlReadsFollowTheirBuffsRecordsFromFirstToLastAndThroughTermination)
{
    // One control read against one buff. Enchant appears twice because it stuns only a unit that
    // is not a girl, although the record is held in both cases. The rows for incAtk and frost
    // check that other enabled bits do not count as a stun.
    struct Case
    {
        int32_t id;
        bool girl;
        bool (*read)(const Soldier&);
        bool expected; // while a record holds
    };
    // Inverted so that true means the buff has its effect, as in the other reads; without a
    // capture it converts to the plain function pointer in Case.
    const auto cannotBeLocked = [](const Soldier& s) { return !buffs::CanBeLocked(s); };
    const Case cases[] = {
        {B::stun, false, buffs::IsStunned, true},     {B::pull, false, buffs::IsStunned, true},
        {B::flee, false, buffs::IsStunned, true},     {B::freeze, false, buffs::IsStunned, true},
        {B::enchant, false, buffs::IsStunned, true},  {B::enchant, true, buffs::IsStunned, false},
        {B::silence, false, buffs::IsSilenced, true}, {B::hide, false, cannotBeLocked, true},
        {B::incAtk, false, buffs::IsStunned, false},  {B::frost, false, buffs::IsStunned, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        Soldier& unit = Fighter(CampType::Red, 1000);
        Soldier& a = Fighter(CampType::Black, 1000);
        Soldier& b = Fighter(CampType::Black, 1000);
        unit.isGirl = c.girl;
        EXPECT_FALSE(c.read(unit));
        // Two records that end apart: the read holds until the last one ends.
        Apply(unit, c.id, &a, nullptr, 1000, 300);
        // The records last 9 and 18 frames. After 12 frames only the second is left, and after 24
        // neither is.
        Apply(unit, c.id, &b, nullptr, 1000, 600);
        const bool held = unit.buff->IsEnabled(c.id);
        EXPECT_TRUE(held);
        EXPECT_EQ(c.read(unit), c.expected && held);
        Step(12); // 0.4 s
        EXPECT_EQ(unit.buff->IsEnabled(c.id), held);
        EXPECT_EQ(c.read(unit), c.expected && held);
        Step(12);
        EXPECT_FALSE(unit.buff->IsEnabled(c.id));
        EXPECT_FALSE(c.read(unit));
        // Sets the bit again after it was cleared, so that ending one id and, further down, ending
        // every buff are each tested from an enabled state.
        Apply(unit, c.id, &a, nullptr, 1000, 5000);
        EXPECT_EQ(c.read(unit), c.expected);
        unit.buff->Terminate(c.id);
        EXPECT_FALSE(c.read(unit));
        Apply(unit, c.id, &a, nullptr, 1000, 5000);
        unit.buff->Terminate();
        EXPECT_FALSE(c.read(unit));
    }
}

TEST_F(SoldierBuffsTest, ABuffMadeOutsideTheContainerChangesNoneOfItsReads)
{
    Soldier& unit = Fighter(CampType::Red, 1000);
    Soldier& a = Fighter(CampType::Black, 1000);
    // Shares the container and the unit but is not the pool's object for its id.
    buffs::Buff loose(*unit.buff, unit);
    loose.Id = B::stun;
    auto rec = std::make_shared<buffs::BuffRec>();
    rec->sender = Handle<Soldier>(a);
    rec->leftSec = 5;
    rec->sec = 5;
    loose.Add(rec);
    EXPECT_TRUE(loose.IsEnabled());
    // The container compares addresses and ignores the report. Had it gone by the id alone, the
    // stun bit would be set with no record in the pool behind it.
    EXPECT_FALSE(buffs::IsStunned(unit));
    loose.Terminate();
    // The pool's own stun still works after the loose buff has come and gone.
    Apply(unit, B::stun, &a, nullptr, 1000, 5000);
    EXPECT_TRUE(buffs::IsStunned(unit));
}
} // namespace
} // namespace zev
