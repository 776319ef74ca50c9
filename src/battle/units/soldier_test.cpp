#include "battle/buffs/soldier_buff_reads.h"
#include "battle/buffs/soldier_buffs.h"
#include "battle/level/level_testing.h"
#include "battle/skills/skill_manager.h"
#include "battle/skills/soldier_parts.h"
#include "battle/stage/battle_camera.h"
#include "battle/units/soldier.h"
#include "battle/units/soldier_clips.h"
#include "battle/units/soldier_life.h"
#include "core/anim/frame_timing.h"
#include "core/msg_def.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "engine/transform.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
class SoldierTest : public testing::LevelTest
{
};

TEST_F(SoldierTest, SpeedReadsClampAndStoreWhileAttackSpeedReadsOnlyClamp)
{
    struct Case
    {
        float speed, readSpeed, storedSpeed;
        float atk, readAtk;
    };
    const Case cases[] = {{9.5f, 8, 8, 3, 2}, {-1, 0, 0, 0.2f, 0.5f}, {3, 3, 3, 1.25f, 1.25f}};
    Soldier& unit = MakeUnit(CampType::Red, 100);
    for (const Case& c : cases)
    {
        unit.SetSpeed(c.speed);
        unit.SetAtkSpeedFactor(c.atk);
        EXPECT_EQ(unit.speed(), c.readSpeed);
        EXPECT_EQ(unit._speed, c.storedSpeed);
        EXPECT_EQ(unit.atkSpeedFactor(), c.readAtk);
        EXPECT_EQ(unit._atkSpeedFactor, c.atk); // never stored back
    }
}

TEST_F(SoldierTest, LifeReadingsFollowTheFightData)
{
    Soldier& unit = MakeUnit(CampType::Red, 500);
    EXPECT_EQ(unit.TotalLife(), 500); // no total: the life itself
    unit.fightData->totalLife = 800;
    EXPECT_EQ(unit.TotalLife(), 800);
    unit.fightData->life = 250;
    EXPECT_FLOAT_EQ(unit.leftHpRate(), 0.5f);
    unit.fightData->life = 0;
    EXPECT_FALSE(unit.IsAlive());
    EXPECT_FALSE(Soldier::Alive(&unit));
    unit.fightData = nullptr;
    EXPECT_EQ(unit.Hp(), 0);
    EXPECT_EQ(unit.Star(), 0);
    EXPECT_EQ(unit.breakLevel(), 0);
    unit.SetBreakLevel(3); // ignored without fight data
    EXPECT_FALSE(unit.IsAlive());
    EXPECT_FALSE(Soldier::Alive(nullptr));
}

TEST_F(SoldierTest, DefencePositionNeedsBothCoordinatesWithinATenth)
{
    Soldier& unit = MakeUnit(CampType::Red, 1, {1.0f, 2.0f});
    const std::pair<Vector2, bool> cases[] = {
        {{1.05f, 2.09f}, true}, {{1.1f, 2.0f}, false}, {{1.0f, 1.85f}, false}, {{0.95f, 2.0f}, true}};
    for (const auto& [defPos, inPos] : cases)
    {
        unit.defPos = defPos;
        EXPECT_EQ(unit.IsInDefPos(), inPos) << defPos.x << "," << defPos.y;
    }
}

TEST_F(SoldierTest, TheComboPlaysAttackSixteenFourthAndWraps)
{
    Soldier& unit = MakeUnit(CampType::Red, 1);
    struct Case
    {
        int32_t total, id, aniId, nextId;
        bool wrapped;
    };
    const Case cases[] = {{4, 3, 16, 0, true}, {2, 1, 1, 0, true}, {4, 1, 1, 2, false}, {1, 0, 0, 0, true}};
    for (const Case& c : cases)
    {
        unit.totalAtkCnt = c.total;
        unit.attackId = c.id;
        int32_t aniId = -1;
        EXPECT_EQ(clips::GetMeleeAttackAni(unit, aniId), c.wrapped);
        EXPECT_EQ(aniId, c.aniId);
        EXPECT_EQ(unit.attackId, c.nextId);
        unit.attackId = c.id;
        EXPECT_EQ(clips::GetRangeAttackAniId(unit), c.aniId);
        EXPECT_EQ(unit.attackId, c.nextId);
    }
    EXPECT_EQ(Soldier::ToAtkId(16), 3);
    EXPECT_EQ(Soldier::ToAtkId(2), 2);
}

TEST_F(SoldierTest, ReScaleChangesBodyMeasuresExceptOnAGate)
{
    for (const int32_t flag : {0, 16})
    {
        Soldier& unit = MakeUnit(CampType::Red, 1, {}, flag);
        unit.atkRange = 2;
        unit.midHeight = 1;
        unit.SetBodyRadius(0.5f);
        life::ReScale(unit, {2, 1, 2}, false);
        EXPECT_EQ(unit.transform().localScale(), (Vector3{2, 1, 2}));
        EXPECT_EQ(unit.localScale, (Vector3{2, 1, 2}));
        EXPECT_EQ(unit.atkRange, 2);
        EXPECT_EQ(unit.midHeight, 1);
        EXPECT_EQ(unit.bodyRadius, flag == 16 ? 0.5f : 1.0f);
        life::ReScale(unit, {3, 2, 1}, true);
        EXPECT_EQ(unit.atkRange, flag == 16 ? 2.0f : 4.0f);
        EXPECT_EQ(unit.midHeight, flag == 16 ? 1.0f : 2.0f);
        life::Resize(unit, 3, 0.25f, 1.5f);
        EXPECT_EQ(unit.midHeight, flag == 16 ? 1.0f : 1.5f);
    }
}

TEST_F(SoldierTest, PlaceSetsTheGroundPoseAndVelocityButNeverMovesASceneModel)
{
    Soldier& unit = MakeUnit(CampType::Black, 1);
    unit.SetSpeed(10);
    life::Place(unit, 2, 5, {0, -1});
    EXPECT_EQ(unit.Pos(), (Vector2{2, 5}));
    EXPECT_EQ(unit.laneX, 2);
    EXPECT_EQ(unit.transform().position(), (Vector3{2, 0, 5}));
    EXPECT_EQ(unit.Vel(), (Vector2{0, -8})); // speed clamped while placing
    Soldier& gate = MakeUnit(CampType::Black, 1, {7, 7}, 16);
    life::Place(gate, 1, 1, {0, 1});
    EXPECT_EQ(gate.Pos(), (Vector2{7, 7}));
}

TEST_F(SoldierTest, ReviveTakesANewIdAndResetsEveryStatistic)
{
    Soldier& unit = MakeUnit(CampType::Red, 1);
    WarriorData wd;
    wd.data->life = 900;
    wd.skill.Add(MakeRef<SkillData>());
    unit.totalDam = 10;
    unit.normalDam = 5;
    unit.totaltreatment = 7;
    unit.killCnt = 2;
    unit.started = true;
    life::Revive(unit, wd);
    const int32_t first = unit.SoldierID();
    EXPECT_EQ(first, Soldier::LastSoldierId());
    EXPECT_EQ(unit.TotalDam() + unit.NormalDam() + unit.TotalTreatment() + unit.KillCnt(), 0);
    EXPECT_FALSE(unit.started);
    EXPECT_EQ(unit.Hp(), 900);
    EXPECT_NE(unit.fightData, unit.oriFightData); // two separate copies
    EXPECT_EQ(unit.skills->reloads, 1);
    unit.fightData->life = 0;
    life::Revive(unit, wd);
    EXPECT_EQ(unit.SoldierID(), first + 1);
    EXPECT_EQ(unit.Hp(), 900);
    EXPECT_EQ(unit.skills->reloads, 1); // its own skills stay
}

TEST_F(SoldierTest, TheStateResetSwitchesTheBodyOffAndRevivalSwitchesOnlyTheColliderBackOn)
{
    Soldier& unit = MakeUnit(CampType::Red, 100);
    auto& controller = unit.gameObject().AddComponent<CharacterController>();
    auto& body = unit.gameObject().AddComponent<CapsuleCollider>();
    life::ReScale(unit, {2, 2, 2}, false);
    unit.transform().SetLocalScale({5, 5, 5}); // a look that changed the scale
    unit.lockCnt = 3;
    unit.round = 9;
    life::ClearState(unit);
    EXPECT_FALSE(body.enabled());
    EXPECT_FALSE(controller.enabled());
    EXPECT_EQ(unit.transform().localScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(unit.lockCnt + unit.round, 0);
    EXPECT_EQ(unit.buff->terminations, 1);
    EXPECT_EQ(unit.skills->clears, 1);
    EXPECT_EQ(unit.Hp(), 100); // life and statistics stay
    WarriorData wd;
    wd.data->life = 50;
    life::Revive(unit, wd);
    EXPECT_TRUE(body.enabled());
    EXPECT_FALSE(controller.enabled());
}

TEST_F(SoldierTest, ClearStateOfTheLastSlowUnitEndsSlowMotionHighlightAndCloseup)
{
    GameObject& camObject = engine.CreateObject("BattleCam");
    camObject.AddComponent<Camera>();
    BattleCamera& cam = camObject.AddComponent<BattleCamera>();
    Soldier& slow = MakeUnit(CampType::Red, 100, {0, 3});
    Soldier& other = MakeUnit(CampType::Red, 100, {1, 3});
    for (Soldier* cleared : {&other, &slow})
    {
        level->SetLastSlow(&slow);
        level->SkillSlow().SlowOne();
        level->SkillHighlight().Enable(&slow, LevelHighlight::Type::Release);
        cam.StartCloseup(Handle<Behaviour>(slow), 0.2f);
        engine.RunFrames(15);
        ASSERT_TRUE(cam.lookAt.IsDone());
        cleared->atkState = Soldier::AttackState::Attacking;
        cleared->started = true;
        life::ClearState(*cleared);
        EXPECT_EQ(cleared->atkState, Soldier::AttackState::Stopped);
        EXPECT_FALSE(cleared->started);
        const bool last = cleared == &slow;
        EXPECT_EQ(level->LastSlow().Get(), last ? nullptr : &slow);
        EXPECT_EQ(level->SkillSlow().IsRunning(), !last);
        EXPECT_EQ(Time::timeScale(), last ? 1.0f : LevelBehaviour::SLOW_SCALE);
        EXPECT_EQ(level->SkillHighlight().Count(), last ? 0 : 1);
        engine.RunFrames(10); // the close-up returns over 0.1 s
        EXPECT_EQ(cam.closeupTarget.Get(), last ? nullptr : &slow);
    }
}

TEST_F(SoldierTest, TheSkillTickRunsEverySecondFrameOnRealTimeWhateverTheTimeScale)
{
    Soldier& unit = MakeUnit(CampType::Red, 100);
    unit.started = true;
    for (const float scale : {1.0f, 0.02f})
    {
        LocalUtils::ApplyTimeScale(scale);
        std::string ticks;
        for (int32_t frame = 0; frame < 8; ++frame)
        {
            unit.MoveBody({0, 1, 0});
            engine.RunFrames(1);
            ticks += unit.transform().position().y == 0 ? 'x' : '.';
        }
        EXPECT_EQ(ticks.size(), 8u);
        EXPECT_TRUE(ticks == "x.x.x.x." || ticks == ".x.x.x.x") << scale << ": " << ticks;
    }
    unit.fightData->life = 0; // the dead never tick
    unit.MoveBody({0, 1, 0});
    engine.RunFrames(3);
    EXPECT_EQ(unit.transform().position().y, 1);
}

TEST_F(SoldierTest, ControlPredicatesOfAUnitWithoutBuffs)
{
    Soldier& unit = MakeUnit(CampType::Red, 100);
    EXPECT_FALSE(buffs::IsStunned(unit));
    EXPECT_TRUE(skills::CanBeInterrupted(unit));
    EXPECT_TRUE(buffs::CanPlayNormalHitAni(unit));
    for (const auto state : {Soldier::HitBySkillState::Push, Soldier::HitBySkillState::Bounce})
    {
        unit.hitBySkillState = state;
        EXPECT_TRUE(buffs::IsStunned(unit));
        EXPECT_TRUE(buffs::CanNotMove(unit));
        EXPECT_FALSE(buffs::CanPlayNormalHitAni(unit));
    }
    unit.hitBySkillState = Soldier::HitBySkillState::Normal;
    unit.hitByAtkAning = true;
    EXPECT_TRUE(buffs::CanNotMove(unit));
    EXPECT_FALSE(buffs::IsStunned(unit)); // reeling holds the unit, it does not stun it
    EXPECT_TRUE(MakeUnit(CampType::Red, 1, {}, 512).IsTherion());
    EXPECT_FALSE(buffs::CanBeLocked(MakeUnit(CampType::Red, 1, {}, 512)));
    EXPECT_TRUE(MakeUnit(CampType::Red, 1, {}, 1).IsWujiang());
    EXPECT_FALSE(MakeUnit(CampType::Red, 1, {}, 1 | 16).IsWujiang()); // a gate boss is an object
}

TEST_F(SoldierTest, TheDamagePayloadIsUnitKindAndAmount)
{
    Soldier& unit = MakeUnit(CampType::Black, 100);
    const Variant payload = life::DecreaseBloodPayload(unit, Soldier::HitDamType::Crit, 42);
    const VariantList& list = payload.AsList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].AsHandle<Soldier>().Get(), &unit);
    EXPECT_EQ(list[1].AsInt(), 2);
    EXPECT_EQ(list[2].kind(), Variant::Kind::Int);
    EXPECT_EQ(list[2].AsInt(), 42);
}
} // namespace
} // namespace zev
