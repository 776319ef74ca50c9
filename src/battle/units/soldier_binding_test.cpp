/*
 * Checks what binding leaves on a unit, from attack timings and identity to body shapes, clips,
 * skeleton points and audio channels, and then how the bound channels fall silent during another
 * unit's main skill line. Most cases build a definition with the fixture's Data, pass it to Bind
 * and read the unit's fields; the skeleton test builds its own models and calls Attach. Battle
 * mode and definition values have to be set before binding, because they are read while the unit
 * is bound. The last two tests drive the sound handlers, first directly and then through the
 * message bus.
 */
#include "battle/stage/battle_camera_testing.h"
#include "battle/stage/weapon_binder.h"
#include "battle/units/hit_listener.h"
#include "battle/units/soldier.h"
#include "battle/units/soldier_binding.h"
#include "battle/units/soldier_sounds.h"
#include "battle/units/unit_binding_testing.h"
#include "core/layer_manager.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/anim/animation.h"
#include "engine/assets/asset.h"
#include "engine/assets/resource_pack_writer.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/platform/paths.h"
#include "engine/transform.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "testing/step_until.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
using testing::SoldierBindingTest;

// Three warriors cover the countdown in ReadAttackFrames: all four start cells filled, two filled
// and none filled.
TEST_F(SoldierBindingTest, AttackCountAndTimingsComeFromTheJobRow)
{
    Soldier& melee = Bind(Data("caocao"));
    EXPECT_EQ(melee.totalAtkCnt, 4);
    ASSERT_EQ(melee.meleeTest.size(), 4u);
    // Attack 1 is on from frame 3 to frame 6 of animation time: 0.2 s to 0.4 s of game time.
    LocalUtils::FrameTest first = melee.meleeTest[0];
    // The three probes lie before, inside and after the window from 0.2 to 0.4.
    EXPECT_EQ(first.Test(0.1f, false), LocalUtils::FrameTest::Type::Disable);
    EXPECT_EQ(first.Test(0.3f, false), LocalUtils::FrameTest::Type::FirstEnable);
    EXPECT_EQ(first.Test(0.5f, false), LocalUtils::FrameTest::Type::FirstDisable);

    // The 10 makes the unit long-ranged; otherwise rangeStart would stay empty. The expected times
    // of 0.5 and 0.4 are start frames 15 and 12 divided by 30.
    Soldier& ranged = Bind(Data("archer", 0, 10));
    EXPECT_EQ(ranged.totalAtkCnt, 2);
    ASSERT_EQ(ranged.rangeStart.size(), 2u);
    EXPECT_FLOAT_EQ(ranged.rangeStart[0], 0.5f);
    EXPECT_FLOAT_EQ(ranged.rangeStart[1], 0.4f);
    EXPECT_TRUE(ranged.meleeTest.empty());

    Soldier& none = Bind(Data("none"));
    EXPECT_EQ(none.totalAtkCnt, 0);
    EXPECT_TRUE(none.meleeTest.empty());
    EXPECT_TRUE(none.rangeStart.empty());
}

TEST_F(SoldierBindingTest, IdentityKindAndLayerFollowTheDataAndTables)
{
    auto wd = Data("caocao");
    // Country 2 is stored as 2 to the power of 2, hence the 4 expected below.
    wd->country = 2;
    Soldier& unit = Bind(wd, CampType::Black);
    EXPECT_EQ(unit.gameObject().name, "caocao");
    EXPECT_EQ(unit.country, 4);
    EXPECT_TRUE(unit.isGirl);
    EXPECT_EQ(unit.job, "job1");
    EXPECT_EQ(unit.gameObject().layer(), LayerManager::GetBodyLayer(1));
    // Comparing the pointers proves that the current and the original fight data are separate
    // objects, so changing one leaves the other alone.
    EXPECT_NE(unit.fightData.get(), unit.oriFightData.get());
    EXPECT_EQ(unit.soldierId, Soldier::LastSoldierId());
    EXPECT_FALSE(Bind(Data("none")).isGirl);
    EXPECT_FALSE(Bind(Data("archer")).isGirl); // empty cell: unchanged
}

// The first case is the only one that allows the animations. The next four change the camp or the
// mode, and the last keeps both but sets a boss flag, which overrides them in BindUnitBody.
TEST_F(SoldierBindingTest, NormalHitAnimationsDependOnModeCampAndBoss)
{
    struct Case
    {
        LevelMode mode;
        CampType camp;
        int32_t flag;
        bool canPlay;
    };
    const Case cases[] = {
        {LevelMode::PVE, CampType::Black, 0, true},           {LevelMode::PVE, CampType::Red, 0, false},
        {LevelMode::PVP, CampType::Black, 0, false},          {LevelMode::PVE_LIEZHUAN, CampType::Black, 0, false},
        {LevelMode::PVP_TONGTIAN, CampType::Black, 0, false}, {LevelMode::PVE, CampType::Black, 1, false},
    };
    for (const Case& c : cases)
    {
        // The mode is read once during binding, so it has to be set before Bind.
        level->mode = c.mode;
        EXPECT_EQ(Bind(Data("none", c.flag), c.camp).canPlayNormalHitAniMode, c.canPlay)
            << static_cast<int>(c.mode) << " camp " << static_cast<int>(c.camp) << " flag " << c.flag;
    }
}

// The starting attack range is 2. The main boss grows by 1.2 and so does its range, 2 * 1.2 = 2.4.
// A main boss that is also an object is not scaled, and a world boss takes its scale from the
// table without gaining range.
TEST_F(SoldierBindingTest, BossesScaleByKindAndWorldBossRow)
{
    struct Case
    {
        LevelMode mode;
        const char* name;
        int32_t flag;
        Vector3 scale;
        float atkRange;
    };
    constexpr int32_t mainBoss = 2;
    constexpr int32_t object = 8;
    // "bossa" contains "boss", yet expects 1.2 in the first case, so the 2.5 scale for SpecId 1
    // must not apply in this level. "none" has no world boss row and therefore stays at scale 1.
    const Case cases[] = {
        {LevelMode::PVE, "bossa", mainBoss, {1.2f, 1.2f, 1.2f}, 2.4f},
        {LevelMode::PVE, "bossa", mainBoss | object, {1, 1, 1}, 2},
        {LevelMode::PVE_WORLDBOSS, "bossa", mainBoss, {2, 3, 2}, 2},
        {LevelMode::PVE_WORLDBOSS, "none", mainBoss, {1, 1, 1}, 2},
    };
    for (const Case& c : cases)
    {
        level->mode = c.mode;
        Soldier& unit = Bind(Data(c.name, c.flag));
        EXPECT_EQ(unit.transform().localScale(), c.scale) << c.name << " " << c.flag;
        EXPECT_FLOAT_EQ(unit.atkRange, c.atkRange) << c.name << " " << c.flag;
        EXPECT_FALSE(unit.canPlayNormalHitAniMode);
        ASSERT_TRUE(unit.hitListener);
        auto* capsule = unit.hitListener->gameObject().GetComponent<CapsuleCollider>();
        ASSERT_NE(capsule, nullptr);
        // Body radius 0.5 plus the offset of 0.2, the same for every scale in the table.
        EXPECT_FLOAT_EQ(capsule->radius, 0.7f);
        EXPECT_TRUE(capsule->isTrigger);
    }
}

TEST_F(SoldierBindingTest, BodiesAndInRangeShapesFollowTheKind)
{
    Soldier& plain = Bind(Data("none"));
    ASSERT_TRUE(plain.inRangeBox);
    // The probe is a circle of radius 0.1, so its near edge is at 0.69, just inside the shape; the
    // next line puts that edge at 0.71, just outside.
    EXPECT_TRUE(plain.inRangeBox->IsCircleInterBox({0.69f + 0.1f, 0}, 0.1f)); // radius 0.7
    EXPECT_FALSE(plain.inRangeBox->IsCircleInterBox({0.71f + 0.1f, 0}, 0.1f));
    // A non-zero flag takes away the extra 0.2, so a probe whose near edge is at 0.51 already
    // misses.
    Soldier& flagged = Bind(Data("none", 4));
    EXPECT_FALSE(flagged.inRangeBox->IsCircleInterBox({0.51f + 0.1f, 0}, 0.1f)); // radius 0.5
    HitListener* listener = plain.hitListener.Get();
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(listener->gameObject().name, HitListener::ObjectName);
    EXPECT_EQ(listener->transform().parent(), &plain.transform());
    EXPECT_EQ(listener->gameObject().layer(), LayerManager::GetSBodyLayer(0));
    CharacterController* cc = plain.Controller();
    ASSERT_NE(cc, nullptr);
    // The centre is half the height of 2, which puts the foot of the controller at the unit's
    // origin.
    EXPECT_EQ(cc->center, Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(cc->height, 2);
    EXPECT_FLOAT_EQ(cc->radius, 0.5f);

    // The two kinds differ in how they lose their body: this one has its controller disabled, the
    // next keeps it enabled by BindUnitBody but with zero size. Neither gets a hit listener.
    constexpr int32_t wise = 1 << 20;
    Soldier& strategist = Bind(Data("none", wise));
    EXPECT_FALSE(strategist.Controller()->enabled());
    EXPECT_FALSE(strategist.hitListener);
    EXPECT_FALSE(strategist.inRangeBox);
    constexpr int32_t therion = 512;
    Soldier& beast = Bind(Data("none", therion));
    EXPECT_FLOAT_EQ(beast.Controller()->height, 0);
    EXPECT_FLOAT_EQ(beast.Controller()->radius, 0);
    EXPECT_FALSE(beast.hitListener);
    Soldier& gate = Bind(Data("gate", 16));
    ASSERT_TRUE(gate.hitListener);
    auto* box = gate.hitListener->gameObject().GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size, Vector3(10.78f, 6, 3.55f));
    ASSERT_TRUE(gate.inRangeBox);
    // With the pivot at the origin and the facing along the second axis, the box reaches 5.39
    // sideways and 1.775 forwards. So 5.3 fits, 1.7 fits and 1.8 does not.
    gate.inRangeBox->SetPivot({0, 0}, {0, 1});
    EXPECT_TRUE(gate.inRangeBox->IsPointInBox({5.3f, 1.7f}));
    EXPECT_FALSE(gate.inRangeBox->IsPointInBox({5.3f, 1.8f}));
}

TEST_F(SoldierBindingTest, DefaultAnimationsEffectsSoundsAndSecondsPerAttack)
{
    Soldier& unit = Bind(Data("caocao"));
    // The job's state table has the full seventeen rows, so each id from 0 to 16 must be bound.
    for (int32_t id = 0; id < 17; ++id)
        EXPECT_TRUE(unit.Has(id)) << id;
    // (1.0 + 1.2 + 0.8 + 1.0) * 2 / 4 = 2.0 beats the interval of 1.5.
    EXPECT_FLOAT_EQ(unit.secPerAtk, 2.0f);
    ASSERT_NE(unit.GetFxName(0), nullptr);
    // Effect 0 comes from the job's state table, while effect 1 shows the per-warrior row
    // replacing the job's name.
    EXPECT_EQ(*unit.GetFxName(0), "fx_atk1");
    EXPECT_EQ(*unit.GetFxName(1), "fx_over2");
    ASSERT_EQ(unit.actSounds.size(), 17u);
    // The cache hands out one shared clip, so the pointers can be compared. The null check after
    // it is needed because two failed lookups would also be equal.
    EXPECT_EQ(unit.actSounds[1], cache->SharedAudioClip("snd_swing"));
    EXPECT_NE(unit.actSounds[1], nullptr);
    EXPECT_FLOAT_EQ(unit.actSoundsDelay[1], 0.25f);
    EXPECT_EQ(unit.actSounds[0], nullptr);
    EXPECT_FLOAT_EQ(unit.hitSoundsDelay[3], 0); // unparsable delay

    // A ranged unit counts its first attack only: 2 * 1.0 / 1 = 2.0; interval 3 wins.
    auto archer = Data("archer", 0, 10);
    // Changed before Bind, because the fight data is computed from the definition during binding.
    archer->data->attackInterval = 3;
    EXPECT_FLOAT_EQ(Bind(archer).secPerAtk, 3.0f);
}

TEST_F(SoldierBindingTest, AStateTableWithoutSeventeenRowsBindsNothing)
{
    // Capturing has to start before Bind, since the error is logged while the unit is bound.
    LogCapture logs;
    Soldier& unit = Bind(Data("short"));
    EXPECT_TRUE(logs.Contains("Default Animation unmatched. 16"));
    EXPECT_FALSE(unit.Has(0));
    EXPECT_FALSE(unit.Has(7));
    EXPECT_FLOAT_EQ(unit.secPerAtk, 0); // nothing bound, not even the seconds per attack
}

// The six clips come from names built on the job name, not from the state table. Id 2 is the
// "_die1" clip, whose length of 0.5 shows that the suffixes landed on the right ids.
TEST_F(SoldierBindingTest, GateJobsBindTheirOwnClips)
{
    Soldier& gate = Bind(Data("gate", 16));
    for (int32_t id = 0; id < 6; ++id)
        EXPECT_TRUE(gate.HasAni(id)) << id;
    EXPECT_FALSE(gate.Has(6));
    ASSERT_NE(gate.GetAniState(2), nullptr);
    EXPECT_FLOAT_EQ(gate.GetAniState(2)->length(), 0.5f);
}

TEST_F(SoldierBindingTest, SkeletonPointsAreFoundByNameAndTheWalkStopsWhenFull)
{
    GameObject& model = engine.CreateObject("model");
    model.AddComponent<Animation>();
    auto child = [this](GameObject& parent, const char* name) -> GameObject&
    {
        GameObject& c = engine.CreateObject(name);
        c.transform().SetParent(&parent.transform());
        return c;
    };
    // The names carry a prefix because most points are matched by their ending, with case
    // respected: "Bip01 Head" fills top, while "m_head" below fills headMat. "Bip01 Spine1" does
    // not end in "Spine", so it cannot take the waist.
    GameObject& hips = child(model, "Bip01");
    GameObject& spine = child(hips, "Bip01 Spine");
    GameObject& chest = child(spine, "Bip01 Spine1");
    GameObject& head = child(chest, "Bip01 Head");
    GameObject& handR = child(chest, "Bip01 R Hand");
    GameObject& propR = child(handR, "PropR");
    GameObject& handL = child(chest, "Bip01 L Hand");
    GameObject& propL = child(handL, "PropL");
    // Only seven points match in this model, below the limit of eleven, so the walk visits every
    // node and still reaches these two last ones.
    child(model, "m_head");
    child(model, "m_body");
    Soldier& unit = binding::Attach(*Data("none"), CampType::Red, model);
    EXPECT_EQ(unit.waist.Get(), &spine.transform());
    EXPECT_EQ(unit.chest.Get(), &chest.transform());
    EXPECT_EQ(unit.top.Get(), &head.transform());
    EXPECT_EQ(unit.rightWeaponPivot.Get(), &propR.transform());
    // The hands have no matching rule of their own; they are found as the parents of PropR and
    // PropL.
    EXPECT_EQ(unit.rightHand.Get(), &handR.transform());
    EXPECT_EQ(unit.leftWeaponPivot.Get(), &propL.transform());
    EXPECT_EQ(unit.leftHand.Get(), &handL.transform());
    EXPECT_NE(unit.headMat.Get(), nullptr);
    EXPECT_NE(unit.bodyMat.Get(), nullptr);
    EXPECT_FALSE(unit.isWholeBody);

    // A whole-body model stops once more than nine points are bound: the last "_head" is never reached.
    GameObject& whole = engine.CreateObject("whole");
    whole.AddComponent<Animation>();
    // The order matters: "m_all" comes first and marks the model as whole-body, and "PropL" is the
    // tenth match, which ends the walk just before "m_head".
    for (const char* name : {"m_all", "Bip01 Spine", "Bip01 Spine1", "Bip01 Head", "L Forearm", "R Forearm",
                             "ShoulderL", "ShoulderR", "PropR", "PropL", "m_head"})
        child(whole, name);
    Soldier& big = binding::Attach(*Data("none"), CampType::Red, whole);
    EXPECT_TRUE(big.isWholeBody);
    EXPECT_NE(big.allMat.Get(), nullptr);
    EXPECT_NE(big.leftWeaponPivot.Get(), nullptr);
    EXPECT_EQ(big.headMat.Get(), nullptr);
}

TEST_F(SoldierBindingTest, BindingAddsThreeChannelsByPriority)
{
    Soldier& unit = Bind(Data("caocao"));
    const auto sources = unit.gameObject().GetComponents<AudioSource>();
    ASSERT_EQ(sources.size(), 3u);
    EXPECT_EQ(unit.actChannel->priority, 60);
    EXPECT_EQ(unit.hitChannel->priority, 200);
    EXPECT_EQ(unit.dubChannel->priority, 0);
    // The action channel is added first, so it is also the first source on the object.
    EXPECT_EQ(sources[0], unit.actChannel.Get());
}

TEST_F(SoldierBindingTest, OthersMainSkillLinesMuteTheChannelsUntilTheLastEnds)
{
    auto& audio = engine.CreateObject("AudioManager").AddComponent<AudioManager>();
    audio.SetSoundEnabled(true);
    Soldier& unit = Bind(Data("caocao"));
    Soldier& other = Bind(Data("none"));
    Soldier& third = Bind(Data("none"));
    // Two different volumes, so that a mix-up between the channels would show when they come back.
    unit.dubChannel->volume = 0.8f;
    unit.actChannel->volume = 0.6f;
    // The message is a list of two values: the unit that speaks and whether its line starts or
    // ends.
    auto sounding = [](Soldier& who, bool playing) {
        return Variant(VariantList{Variant(Handle<Soldier>(who)), Variant(playing)});
    };
    sounds::OnMainSkillSounding(unit, sounding(unit, true)); // its own line: ignored
    EXPECT_EQ(unit.otherSkillSounding, 0);
    // The handler counts lines: two starts and one end leave one still sounding, so both channels
    // have to stay at 0.
    sounds::OnMainSkillSounding(unit, sounding(other, true));
    sounds::OnMainSkillSounding(unit, sounding(third, true));
    sounds::OnMainSkillSounding(unit, sounding(other, false));
    EXPECT_FLOAT_EQ(unit.dubChannel->volume, 0);
    EXPECT_FLOAT_EQ(unit.actChannel->volume, 0);
    // Muted, the action sound still plays at volume 0 and answers its length.
    EXPECT_FLOAT_EQ(sounds::PlaySound(unit, 1), 0.4f);
    EXPECT_FLOAT_EQ(unit.actChannel->volume, 0);
    EXPECT_EQ(unit.actChannel->clip, unit.actSounds[1]);
    EXPECT_FLOAT_EQ(sounds::PlaySound(unit, 0), 0); // no clip for attack 1
    sounds::OnMainSkillSounding(unit, sounding(third, false));
    EXPECT_FLOAT_EQ(unit.dubChannel->volume, 0.8f);
    EXPECT_FLOAT_EQ(sounds::PlaySound(unit, 1), 0.4f);
    // Once the last line has ended, the next play sets the channel to 0.3 and not to the 0.6 given
    // at the start.
    EXPECT_FLOAT_EQ(unit.actChannel->volume, 0.3f);
    audio.SetSoundEnabled(false);
    EXPECT_FLOAT_EQ(sounds::PlaySound(unit, 1), 0);
}

TEST_F(SoldierBindingTest, TheBusHoldsOneSilenceHandlerPerUnitUntilItUnsubscribes)
{
    ASSERT_NE(bus, nullptr);
    Soldier& unit = Bind(Data("none")); // binding subscribes
    Soldier& speaker = Bind(Data("none"));
    unit.dubChannel->volume = 0.8f;
    const auto say = [&](bool playing)
    {
        bus->Broadcast(MsgDef::Notify_MainSkillSounding,
                       Variant(VariantList{Variant(Handle<Soldier>(speaker)), Variant(playing)}));
    };
    // Were a second entry added, one message would be counted twice and otherSkillSounding would
    // be 2 instead of 1 below.
    sounds::SubscribeSounding(unit); // as a revival does: still one entry
    say(true);
    EXPECT_EQ(unit.otherSkillSounding, 1);
    EXPECT_FLOAT_EQ(unit.dubChannel->volume, 0);
    EXPECT_EQ(speaker.otherSkillSounding, 0); // its own line
    say(false);
    EXPECT_FLOAT_EQ(unit.dubChannel->volume, 0.8f);
    sounds::UnsubscribeSounding(unit);
    // After unsubscribing, the message must change neither the count nor the volume.
    say(true);
    EXPECT_EQ(unit.otherSkillSounding, 0);
    EXPECT_FLOAT_EQ(unit.dubChannel->volume, 0.8f);
    sounds::SubscribeSounding(unit);
    // The unit is destroyed while still subscribed, so the following broadcast would reach a dead
    // unit if its handler had stayed on the bus.
    engine.world().DestroyImmediate(unit.gameObject());
    say(false); // a destroyed unit's handler is gone with it
    EXPECT_EQ(speaker.otherSkillSounding, 0);
}
} // namespace
} // namespace zev
