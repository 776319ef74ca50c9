/*
 * Exercises the level's unit pool on a fixture level: units are created, cached and created again,
 * and the tests check which object comes back, in which order and in what state. The first test
 * stays below the pool and uses binding::Create and life::Recycle, since a reused model must not
 * gather second copies of its parts. The other tests cover pre-creation from the flock lists,
 * units built on scene objects, strategists and the estimated number of copies. Pool keys join the
 * warrior name and the camp, so the same warrior in two camps fills two separate lists.
 */
#include "battle/stage/weapon_binder.h"
#include "battle/units/hit_listener.h"
#include "battle/units/soldier.h"
#include "battle/units/soldier_binding.h"
#include "battle/units/soldier_life.h"
#include "battle/units/unit_binding_testing.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/transform.h"
#include "protocol/messages/battle.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
class LevelPoolTest : public testing::SoldierBindingTest
{
protected:
    // Counts the node itself and everything below it. An object marked for destruction can still
    // hang in the tree, so it adds nothing, but its children are still visited.
    static int32_t Named(const Transform& node, const std::string& name)
    {
        int32_t n = node.gameObject().name == name && !node.gameObject().IsPendingDestroy() ? 1 : 0;
        for (const Transform* child : node.children())
            n += Named(*child, name);
        return n;
    }
    // The start node is not counted, only what lies below it. Unlike Named, a child marked for
    // destruction is skipped together with its whole subtree.
    static int32_t Binders(const Transform& node)
    {
        int32_t n = 0;
        for (const Transform* child : node.children())
            if (!child->gameObject().IsPendingDestroy())
                n += (child->gameObject().GetComponent<WeaponBinder>() ? 1 : 0) + Binders(*child);
        return n;
    }
    // Zero and positive ids are indices into the level's enemyWarrior list; the negative ones used
    // in these tests count for no warrior.
    static Ref<FlockData> Flock(std::vector<int32_t> ids)
    {
        auto flock = MakeRef<FlockData>();
        for (int32_t v : ids)
            flock->warriorId.Add(v);
        return flock;
    }
};

TEST_F(LevelPoolTest, ARecycledModelBindsLikeAFreshOne)
{
    Soldier* first = binding::Create(*Armed("caocao"), CampType::Red);
    ASSERT_NE(first, nullptr);
    GameObject* model = &first->gameObject();
    ASSERT_TRUE(first->rightWeapon);
    ASSERT_TRUE(first->leftWeapon);
    life::Recycle(*first);
    engine.RunFrames(1);
    Soldier* again = binding::Create(*Armed("caocao"), CampType::Red);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(&again->gameObject(), model); // the pooled clone came back
    // From here on the exact counts matter: a rebind that added parts without clearing the earlier
    // ones would show two soldiers, two hit listeners or two binders on a hand.
    EXPECT_EQ(model->GetComponents<Soldier>().size(), 1u);
    EXPECT_EQ(Named(model->transform(), HitListener::ObjectName), 1);
    EXPECT_EQ(model->GetComponents<AudioSource>().size(), 3u);
    EXPECT_EQ(Binders(*again->rightWeaponPivot), 1);
    EXPECT_EQ(Binders(*again->leftWeaponPivot), 1);
    EXPECT_EQ(model->name, "caocao");
}

TEST_F(LevelPoolTest, PreCreationFollowsTheFlocksUpToTheCaps)
{
    auto level = MakeRef<LevelInfo>();
    level->enemyWarrior.Add(Data("caocao"));
    level->enemyWarrior.Add(Data("bossb", 1)); // a general: the boss cap of 2
    level->enemyWarrior.Add(Data("none"));     // in no flock
    level->enemyFlockData.Add(Flock({-9, 0, 0, 0, 0, 0, 0, 0, 0, 0, -3, 0, 1, 0}));
    level->enemyFlockData.Add(Flock({-3, 1, 1, 0}));
    // The local level hides the fixture's member of the same name, hence this->. Index 0 occurs 11
    // times in the first flock and once in the second, 12 in all, cut to 8; index 1 occurs 1 + 2 =
    // 3 times, cut to 2; index 2 never occurs.
    this->level->pool.PreCache(*level);
    auto& pool = this->level->pool.inactive;
    EXPECT_EQ(pool["caocaoBlack"].size(), 8u); // used 12 times
    EXPECT_EQ(pool["bossbBlack"].size(), 2u);  // used 3 times
    // Uses contains because operator[] would itself insert an empty list under the key.
    EXPECT_FALSE(pool.contains("noneBlack"));
    EXPECT_FALSE(pool["caocaoBlack"].front()->gameObject().activeSelf());
}

TEST_F(LevelPoolTest, CachedUnitsComeBackLastInFirstOutAndLeaveTheDying)
{
    Soldier* a = level->CreateSoldier(CampType::Black, *Data("caocao"));
    Soldier* b = level->CreateSoldier(CampType::Black, *Data("caocao"));
    ASSERT_TRUE(a && b);
    // Only a is entered among the dying, so the empty list checked below shows that Cache took it
    // out.
    level->deading.emplace_back(*a);
    level->Cache(*a);
    level->Cache(*b);
    EXPECT_TRUE(level->deading.empty());
    EXPECT_FALSE(a->gameObject().activeSelf());
    // Read before the next creation, because reviving b draws a new id and moves this counter on.
    const int32_t before = Soldier::LastSoldierId();
    // The pool holds a, then b, so b leaves first and a second; the third request finds the Black
    // list empty, and the Red one was never filled.
    EXPECT_EQ(level->CreateSoldier(CampType::Black, *Data("caocao")), b);
    EXPECT_EQ(b->SoldierID(), before + 1); // revived with a new id
    EXPECT_TRUE(b->gameObject().activeSelf());
    EXPECT_EQ(level->pool.LoadCache("caocao", CampType::Black), a);
    EXPECT_EQ(level->pool.LoadCache("caocao", CampType::Black), nullptr);
    EXPECT_EQ(level->pool.LoadCache("caocao", CampType::Red), nullptr);
    EXPECT_EQ(LevelUnitPool::KeyOfSoldier(*a), "caocaoBlack");
}

TEST_F(LevelPoolTest, AMissingSceneModelGivesNoUnitAndTheSceneOnesBecomeUnits)
{
    GameObject& sceneRoot = engine.CreateObject("scene_gate");
    GameObject& wall = engine.CreateObject("mod_job60_wall");
    wall.AddComponent<Animation>();
    wall.transform().SetParent(&sceneRoot.transform());
    level->scene = Handle<GameObject>(sceneRoot);
    Soldier* unit = level->CreateSoldier(CampType::Black, *Data("wall", 16));
    ASSERT_NE(unit, nullptr);
    // Compares addresses: the unit has to sit on the scene's own object, not on a copy of it.
    EXPECT_EQ(&unit->gameObject(), &wall);
    // Capturing starts after the successful creation, so a match can only come from the failing
    // call.
    LogCapture logs;
    EXPECT_EQ(level->CreateSoldier(CampType::Black, *Data("gate", 16)), nullptr);
    EXPECT_TRUE(logs.Contains("find no mod mod_job60_ in scene scene_gate"));
}

TEST_F(LevelPoolTest, StrategistsAreOneUnitPerSkillFarOffTheRoad)
{
    auto wise = MakeRef<WiseSkillInfo>();
    for (const char* name : {"w1", "w2"})
    {
        auto skill = MakeRef<SkillData>();
        skill->name = Text(name);
        wise->skill.Add(skill);
    }
    level->pool.CreateWise(wise, CampType::Black);
    ASSERT_EQ(level->wiseEnemy.size(), 2u);
    for (const Handle<Soldier>& h : level->wiseEnemy)
    {
        EXPECT_EQ(h->gameObject().name, "wujiang_enemywise");
        EXPECT_TRUE(h->IsWise());
        // The sign follows the camp: Black stands at +1e10 and Red, checked further down, at
        // -1e10.
        EXPECT_EQ(h->Pos(), Vector2(0, 1e10f));
        EXPECT_EQ(h->mode, Soldier::FightMode::Alarm);
        // The lowest float is a huge negative number, so no distance, being zero or more, falls
        // within this range.
        EXPECT_EQ(h->visionRange, std::numeric_limits<float>::lowest());
    }
    level->pool.CreateWise(MakeRef<WiseSkillInfo>(), CampType::Black); // no skills: the list stays
    EXPECT_EQ(level->wiseEnemy.size(), 2u);
    level->pool.CreateWise(wise, CampType::Red);
    ASSERT_EQ(level->wisePlayer.size(), 2u);
    EXPECT_EQ(level->wisePlayer[0]->Pos(), Vector2(0, -1e10f));
    level->pool.DestroyWise();
    EXPECT_TRUE(level->wisePlayer.empty());
    EXPECT_TRUE(level->wiseEnemy.empty());
}

TEST_F(LevelPoolTest, EstimatedCopiesAreTheSoldierCapOnlyForTheEnemyOfPveLevels)
{
    // All four pairs of mode and camp are listed, so a change that tested only the mode or only
    // the camp would fail at least one row.
    const std::tuple<LevelMode, CampType, int32_t> cases[] = {{LevelMode::PVE, CampType::Black, 8},
                                                              {LevelMode::PVE, CampType::Red, 5},
                                                              {LevelMode::PVP, CampType::Black, 5},
                                                              {LevelMode::PVP, CampType::Red, 5}};
    for (const auto& [mode, camp, cnt] : cases)
    {
        level->mode = mode;
        EXPECT_EQ(level->EstimateCnt(camp), cnt) << static_cast<int>(mode);
    }
}
} // namespace
} // namespace zev
