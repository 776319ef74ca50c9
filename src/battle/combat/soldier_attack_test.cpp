#include "battle/ai/soldier_targeting.h"
#include "battle/ai/state_support.h"
#include "battle/level/unit_states.h"
#include "battle/stage/fx_manager.h"
#include "battle/units/battle_events.h"
#include "battle/units/fly_binder.h"
#include "battle/units/routine_ids.h"
#include "battle/units/soldier_binding.h"
#include "battle/units/soldier_life.h"
#include "battle/units/unit_binding_testing.h"
#include "battle/view/effects/battle_watch.h"
#include "core/layer_manager.h"
#include "engine/anim/animation.h"
#include "engine/physics/character_controller.h"
#include "engine/render/particle_system.h"
#include "engine/transform.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace zev
{
namespace
{
using R = RoutineId_Soldier;

/// Bound units from the binding tables: "caocao" swings a combo of four (windows at frames 3-6, 4-8, 2-5, 6-9 of
/// clips of 1.0, 1.2, 0.8 and 1.0 s), "archer" shoots two (launch at frames 15 and 12), "none" has no attack.
class SoldierAttackTest : public testing::SoldierBindingTest
{
protected:
    void SetUp() override
    {
        SoldierBindingTest::SetUp();
        if (HasFatalFailure())
            return;
        engine.CreateObject("FXManager").AddComponent<FXManager>();
        level->roadMaxX = 6;
        level->roadLength = 1000;
        level->gaming = true;
        engine.RunFrames(1);
    }

    void AddAssets(ResourcePackWriter& writer, std::string& mapping, std::vector<std::string>& names) override
    {
        // The attack effect doubles as the archer's arrow: a looping emitter and a small trigger volume.
        const std::string json = R"({"name":"fx_atk1","components":[{"type":"ParticleSystem","duration":1,)"
                                 R"("loop":true,"startLifetime":1},{"type":"SphereCollider","radius":0.2}]})";
        ASSERT_TRUE(writer
                        .AddAsset("Sources/Product/Battle/fx_atk1.prefab", AssetKind::Template,
                                  std::vector<uint8_t>(json.begin(), json.end()))
                        .ok());
        mapping += "fx_atk1,Sources/Product/Battle/fx_atk1.prefab\r\n";
        names.emplace_back("fx_atk1");
    }

    /// A unit of the warrior at a ground position, in its camp's list: hit chance certain, attack 10, full
    /// defence factor and a country factor of 1. Armed units come with the model that has the hands.
    Soldier& Unit(const Ref<WarriorData>& wd, CampType camp, Vector2 at)
    {
        Soldier* made = wd->hasRightHandWeapon ? binding::Create(*wd, camp) : &Bind(wd, camp);
        EXPECT_NE(made, nullptr);
        Soldier& unit = *made;
        (camp == CampType::Red ? level->player : level->activeEnemy).emplace_back(unit);
        life::Place(unit, at.x, at.y, LevelBehaviour::GetForward(camp));
        unit.visionRange = 30;
        unit.fightData->_hitPercent = 10;
        unit.fightData->_atk = 10;
        unit.fightData->isPhyAtk = unit.oriFightData->isPhyAtk = true;
        unit.fightData->_phyDefPercent = 1;
        unit.fightData->maxDefPercent = 1;
        unit.fightData->minCountryFactor = 1;
        unit.fightData->maxCountryFactor = 1;
        return unit;
    }

    /// Steps n frames and keeps the clip and game time of every attack start.
    void Watch(Soldier& unit, int32_t n)
    {
        for (int32_t i = 0; i < n; ++i)
        {
            const float last = unit.lastAtkTime;
            engine.RunFrames(1);
            if (unit.lastAtkTime != last)
            {
                starts.push_back(unit.lastAtkTime);
                clips.push_back(unit.playing ? unit.playing->id : -1);
                speeds.push_back(unit.playing && unit.playing->state ? unit.playing->state->speed() : 0);
            }
        }
    }

    static int32_t Running(const Soldier& unit)
    {
        for (const auto& [id, rec] : unit.routines())
            if (rec->running && !rec->suspended && id >= 4)
                return id;
        return 0;
    }

    std::vector<float> starts;
    std::vector<int32_t> clips;
    std::vector<float> speeds;
};

TEST_F(SoldierAttackTest, AMeleeComboSwingsItsFourClipsInTurnAndEachSwingHitsOnce)
{
    Soldier& target = Unit(Data("none"), CampType::Red, {0, 0});
    Soldier& attacker = Unit(Armed("caocao"), CampType::Black, {0, 2.2f});
    frame::Begin(attacker);
    Watch(attacker, 400);
    ASSERT_GE(clips.size(), 5u);
    EXPECT_EQ(std::vector<int32_t>(clips.begin(), clips.begin() + 5), (std::vector<int32_t>{0, 1, 2, 16, 0}));
    // One round per hit window entered; the target is struck once in each.
    EXPECT_GE(attacker.Round(), static_cast<int32_t>(clips.size()) - 1);
    EXPECT_LE(attacker.Round(), static_cast<int32_t>(clips.size()));
    EXPECT_EQ(target.hitsByAttack, attacker.Round());
    EXPECT_LT(target.Hp(), 100);
    EXPECT_EQ(target.lockCnt, 1);
    EXPECT_EQ(Running(attacker), R::Attack);
}

TEST_F(SoldierAttackTest, TheAttackSpeedFactorDividesTheIntervalWithinItsBoundsAndSpeedsTheClip)
{
    struct Case
    {
        float factor;
        float interval;  // game seconds between starts, for an attack interval of 4
        float clipSpeed; // the clip's playback speed: half the authored speed times the swing factor
    };
    const Case cases[] = {{3, 2, 1.3f}, {1, 4, 0.65f}, {0.4f, 8, 0.325f}};
    for (const Case& c : cases)
    {
        starts.clear();
        speeds.clear();
        Soldier& target = Unit(Data("none"), CampType::Red, {0, 0});
        Soldier& attacker = Unit(Armed("caocao"), CampType::Black, {0, 2.2f});
        attacker.fightData->attackInterval = 4;
        attacker.SetAtkSpeedFactor(c.factor);
        frame::Begin(attacker);
        Watch(attacker, static_cast<int32_t>(c.interval * 30 * 3 + 20));
        ASSERT_GE(starts.size(), 3u) << c.factor;
        for (std::size_t k = 1; k < 3; ++k)
        {
            EXPECT_GT(starts[k] - starts[k - 1], c.interval - 1e-3f) << c.factor;
            EXPECT_LE(starts[k] - starts[k - 1], c.interval + 1.0f / 30 + 1e-3f) << c.factor;
        }
        EXPECT_NEAR(speeds[0], c.clipSpeed, 1e-4f) << c.factor;
        attacker.gameObject().SetActive(false);
        target.gameObject().SetActive(false);
        level->player.clear();
        level->activeEnemy.clear();
    }
}

TEST_F(SoldierAttackTest, ASeekOfTheOwnTargetKeepsTheAttackAndASeekOfAnotherEndsIt)
{
    Soldier& target = Unit(Data("none"), CampType::Red, {0, 0});
    Soldier& other = Unit(Data("none"), CampType::Red, {3, 0});
    Soldier& attacker = Unit(Armed("caocao"), CampType::Black, {0, 2.2f});
    frame::Begin(attacker);
    Watch(attacker, 10);
    ASSERT_EQ(Running(attacker), R::Attack);
    ai::Seek(attacker, target);
    Watch(attacker, 3);
    EXPECT_EQ(Running(attacker), R::Attack);
    EXPECT_EQ(target.lockCnt, 1);
    ai::Seek(attacker, other);
    Watch(attacker, 3);
    EXPECT_EQ(Running(attacker), R::Move);
    // The lock taken on entry is given back on leaving.
    EXPECT_EQ(target.lockCnt, 0);
    EXPECT_EQ(attacker.atkState, Soldier::AttackState::Stopped);
}

TEST_F(SoldierAttackTest, ALockGivenBackAfterTheTargetsOwnResetStaysAtNone)
{
    Soldier& target = Unit(Data("none"), CampType::Red, {0, 0});
    Soldier& other = Unit(Data("none"), CampType::Red, {0, -12});
    Soldier& attacker = Unit(Armed("caocao"), CampType::Black, {0, 2.2f});
    frame::Begin(attacker);
    Watch(attacker, 10);
    ASSERT_EQ(target.lockCnt, 1);
    target.lockCnt = 0; // what a unit's state reset does
    ai::Seek(attacker, other);
    Watch(attacker, 3);
    EXPECT_EQ(Running(attacker), R::Move);
    EXPECT_EQ(target.lockCnt, 0);
}

TEST_F(SoldierAttackTest, AnArcherShootsAtItsIntervalWithinTheJitterAndItsArrowStrikes)
{
    Soldier& target = Unit(Data("none"), CampType::Red, {0, 0});
    Soldier& archer = Unit(Data("archer", 0, 10), CampType::Black, {0, 5});
    archer.atkRange = 8;
    archer.fightData->attackInterval = 2.5f; // longer than either clip
    frame::Begin(archer);
    Watch(archer, 900);
    ASSERT_GE(starts.size(), 4u);
    float low = 10, high = 0;
    for (std::size_t k = 1; k < starts.size(); ++k)
    {
        low = std::min(low, starts[k] - starts[k - 1]);
        high = std::max(high, starts[k] - starts[k - 1]);
    }
    EXPECT_GE(low, 2.5f - 0.15f - 1e-3f);
    EXPECT_LE(high, 2.5f + 0.15f + 1.0f / 30 + 1e-3f);
    EXPECT_GT(high - low, 1.0f / 30); // the jitter moves the shots off the frame grid of a fixed interval
    EXPECT_EQ(std::vector<int32_t>(clips.begin(), clips.begin() + 3), (std::vector<int32_t>{0, 1, 0}));
    // Only the first clip carries an arrow: each of its shots strikes once; the last may still fly.
    int32_t arrows = 0;
    for (int32_t clip : clips)
        arrows += clip == 0 ? 1 : 0;
    EXPECT_GE(target.hitsByAttack, arrows - 1);
    EXPECT_LE(target.hitsByAttack, arrows);
    EXPECT_LT(target.Hp(), 100);
    EXPECT_EQ(target.lockCnt, 0); // archers take no melee lock
}

TEST_F(SoldierAttackTest, AnArrowThatHitsNothingIsGoneAfterItsLongestFlight)
{
    Soldier& target = Unit(Data("none"), CampType::Red, {0, 0});
    Soldier& archer = Unit(Data("archer", 0, 10), CampType::Black, {0, 5});
    archer.atkRange = 8;
    frame::Begin(archer);
    const auto arrows = [this]
    {
        int32_t n = 0;
        for (GameObject* obj : engine.world().Roots())
            if (obj->activeSelf() && obj->GetComponent<FlyBinder>())
                ++n;
        return n;
    };
    // Away just before the launch at frame 15 of the first shot: the arrow flies at the empty spot.
    while (arrows() == 0 && starts.empty())
        Watch(archer, 1);
    target.MoveBody({5, 0, 0});
    target.MoveTo({5, 0});
    archer.fightData->attackInterval = 100;
    int32_t frames = 0;
    while (arrows() == 0 && frames < 60)
    {
        Watch(archer, 1);
        ++frames;
    }
    ASSERT_EQ(arrows(), 1);
    Watch(archer, 73);
    EXPECT_EQ(arrows(), 1); // 2.43 s in the air
    Watch(archer, 4);
    EXPECT_EQ(arrows(), 0);
    EXPECT_EQ(target.hitsByAttack, 0);
}

TEST_F(SoldierAttackTest, AnArrowFliesAsAHitBoxThatShowsNothingUntilTheScreenStartsItsEffect)
{
    std::vector<Handle<GameObject>> shots;
    BattleWatchers::listeners.assign(1,
                                     [&shots](const BattleEvent& e)
                                     {
                                         if (const auto* shot = std::get_if<ProjectileShot>(&e))
                                             shots.push_back(shot->projectile);
                                     });
    Unit(Data("none"), CampType::Red, {0, 0});
    Soldier& archer = Unit(Data("archer", 0, 10), CampType::Black, {0, 5});
    archer.atkRange = 8;
    frame::Begin(archer);
    GameObject* arrow = nullptr;
    for (int32_t frame = 0; frame < 120 && !arrow; ++frame)
    {
        Watch(archer, 1);
        for (GameObject* obj : engine.world().Roots())
            if (obj->activeSelf() && obj->GetComponent<FlyBinder>())
                arrow = obj;
    }
    ASSERT_NE(arrow, nullptr);
    ASSERT_EQ(shots.size(), 1u); // told to the screen in the frame it was shot
    EXPECT_EQ(shots[0].Get(), arrow);
    auto* emitter = arrow->GetComponent<ParticleSystem>();
    ASSERT_NE(emitter, nullptr);
    EXPECT_FALSE(emitter->IsAlive());
    ShowProjectile(ProjectileShot{shots[0]});
    EXPECT_TRUE(emitter->IsAlive());
    BattleWatchers::listeners.clear();
}
} // namespace
} // namespace zev
