/*
 * Builds troop groups from small hand-written entry lists and checks where the units stand, when
 * reinforcements arrive and what is reported for warriors never placed. Most tests hand the groups
 * to the level through Build, then shorten its live lists to imitate losses and step the engine so
 * that the level drives the groups. The last two also use the factory or the group class directly.
 */
#include "battle/flock/flock.h"
#include "battle/units/unit_binding_testing.h"
#include "core/msg_def.h"
#include "engine/game_object.h"
#include "protocol/messages/battle.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace zev
{
namespace
{
class FlockTest : public testing::SoldierBindingTest
{
protected:
    void SetUp() override
    {
        SoldierBindingTest::SetUp();
        // Each camp gets a warrior here for index 0 in the entry lists to refer to.
        level->playerData.Add(Data("caocao"));
        level->enemyData.Add(Data("caocao"));
        level->roadLength = 1000;
        level->originYOffset = 10;
        bus->Subscribe(MsgDef::Notify_NextWave, MsgAction::Bind(owner, &waves, [this](const Variant&) { ++waves; }));
    }

    // In ids a negative number opens a row and a 0 places the warrior, while a negative number
    // inside a row is an empty slot. The wave sizes are left alone, so tests that depend on them
    // set them.
    static Ref<FlockData> Group(std::vector<int32_t> ids, float posY = 0, float dirY = 1, int32_t typeId = 2)
    {
        auto flock = MakeRef<FlockData>();
        for (int32_t v : ids)
            flock->warriorId.Add(v);
        flock->posY = posY;
        flock->dirY = dirY;
        flock->typeId = typeId;
        return flock;
    }

    static std::vector<Vector2> Places(const std::vector<Handle<Soldier>>& units)
    {
        std::vector<Vector2> out;
        for (const Handle<Soldier>& h : units)
            out.push_back(h.Get()->Pos());
        return out;
    }

    /// Builds the camp's groups as the set-up does.
    void Build(CampType camp, std::vector<Ref<FlockData>> groups)
    {
        auto info = MakeRef<LevelInfo>();
        for (const Ref<FlockData>& g : groups)
            (camp == CampType::Red ? info->playerFlockData : info->enemyFlockData).Add(g);
        level->CreateFlocks(*info, camp);
    }

    void Step(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i)
            engine.Step(Engine::DefaultStep);
    }

    int32_t waves = 0;
    std::shared_ptr<int> owner = std::make_shared<int>(0);
};

TEST_F(FlockTest, ARowIsCentredOnTheAnchorAndRowsStandByTheirKindsDepth)
{
    struct Case
    {
        const char* what;
        LevelMode mode;
        std::vector<int32_t> ids;
        std::vector<Vector2> places;
    };
    const Case cases[] = {
        {"melee row of three", LevelMode::PVE, {-3, 0, 0, 0}, {{-2.5f, 0}, {0, 0}, {2.5f, 0}}},
        {"the preview packs closer", LevelMode::PVE_SHOWSKILL, {-3, 0, 0, 0}, {{-1.5f, 0}, {0, 0}, {1.5f, 0}}},
        {"ranged rows 3.5 apart",
         LevelMode::PVE,
         {-12, 0, 0, -12, 0, 0},
         {{-1.25f, 0}, {1.25f, 0}, {-1.25f, -3.5f}, {1.25f, -3.5f}}},
        {"an empty slot places nothing", LevelMode::PVE, {-3, 0, -1, 0}, {{-2.5f, 0}, {2.5f, 0}}},
    };
    for (const Case& c : cases)
    {
        level->ClearState();
        // The mode has to be set before Build, because a group chooses its column spacing when it
        // is constructed.
        level->mode = c.mode;
        Build(CampType::Red, {Group(c.ids)});
        EXPECT_EQ(Places(level->player), c.places) << c.what;
    }
}

TEST_F(FlockTest, AnEnemyGroupFacesItsWayAndItsUnitsKnowTheirPlace)
{
    Build(CampType::Black, {Group({-2, 0, 0, -2, 0, 0}, 20, -1)});
    ASSERT_EQ(level->activeEnemy.size(), 4u);
    // Facing -z mirrors the row, so column 0 stands at +1.25, and the second row stands behind the
    // first at 20 + 2.5 = 22.5.
    EXPECT_EQ(Places(level->activeEnemy),
              (std::vector<Vector2>{{1.25f, 20}, {-1.25f, 20}, {1.25f, 22.5f}, {-1.25f, 22.5f}}));
    const Soldier& last = *level->activeEnemy.back().Get();
    EXPECT_EQ(last.RowId, 1);
    EXPECT_EQ(last.ColId, 1);
    // One group in total and one still in the list give 1 - 1 = 0.
    EXPECT_EQ(last.FlockId, 0);
    EXPECT_FALSE(last.started); // the first wave waits for the battle start
    EXPECT_EQ(level->totalEnemyFlockCnt, 1);
}

TEST_F(FlockTest, GroupsPlaceInTheOrderOfTheDataAndEachReportsItsFirstWaveOnce)
{
    auto first = Group({-2, 0, 0});
    auto second = Group({-2, 0, 0, -2, 0, 0}, 5);
    auto third = Group({-2, 0, 0}, 9);
    // Two warriors are the whole of the first group but only half of the second, which therefore
    // stays and holds back the third.
    first->createCnt = second->createCnt = third->createCnt = 2;
    second->supplementCnt = third->supplementCnt = 1;
    Build(CampType::Red, {first, second, third});
    // The first group is used up at once, so the second places its first wave in the same call.
    EXPECT_EQ(level->player.size(), 4u);
    EXPECT_EQ(level->player.back().Get()->Pos().y, 5);
    // The used-up first group has left the list; the second and third remain, and the third has
    // not placed anything yet.
    EXPECT_EQ(level->playerFlock.size(), 2u);
    EXPECT_EQ(waves, 2);
    level->gaming = true;
    Step(10);
    EXPECT_EQ(waves, 2);
    EXPECT_EQ(level->player.size(), 4u); // the live count never dropped below the threshold
}

TEST_F(FlockTest, ReinforcementsRefillTheCampAfterItStayedLowLongEnough)
{
    std::vector<int32_t> ids;
    for (int32_t row = 0; row < 4; ++row)
        for (int32_t v : {-4, 0, 0, 0, 0})
            ids.push_back(v);
    auto group = Group(ids, 20, -1);
    // Eight of the sixteen warriors form the first wave, leaving two full rows for reinforcements.
    group->createCnt = 8;
    group->supplementCnt = 6;
    group->supplementDt = 2;
    Build(CampType::Black, {group});
    ASSERT_EQ(level->activeEnemy.size(), 8u);
    level->gaming = true;
    // Five live units are below the threshold of 6, so the timer starts to run.
    level->activeEnemy.resize(5); // three fell (the death rules take them off the list)
    // 59 frames are about 1.97 s, just short of the 2 s delay. Two more make about 2.03 s, which
    // passes it even with a little rounding in the summed time.
    Step(59);
    EXPECT_EQ(level->activeEnemy.size(), 5u);
    Step(2);
    ASSERT_EQ(level->activeEnemy.size(), 8u);
    const Soldier& late = *level->activeEnemy.back().Get();
    EXPECT_TRUE(late.started);
    EXPECT_EQ(late.mode, Soldier::FightMode::Positive);
    // Still one, because reinforcements do not send the next-wave message.
    EXPECT_EQ(waves, 1);
}

TEST_F(FlockTest, WithASpecialLevelOnlyThePlayerGroupsReinforce)
{
    auto mine = Group({-1, 0, -1, 0, -1, 0});
    auto theirs = Group({-1, 0, -1, 0, -1, 0}, 20, -1);
    for (const Ref<FlockData>& g : {mine, theirs})
    {
        g->createCnt = 2;
        g->supplementCnt = 2;
    }
    Build(CampType::Red, {mine});
    Build(CampType::Black, {theirs});
    level->specId = 2;
    level->gaming = true;
    // Both camps drop to one unit against a threshold of 2, so the special level is the only
    // reason for the enemy to stay short.
    level->player.resize(1);
    level->activeEnemy.resize(1);
    Step(3);
    EXPECT_EQ(level->player.size(), 2u);
    EXPECT_EQ(level->activeEnemy.size(), 1u);
}

TEST_F(FlockTest, AnUnknownKindMakesNoGroup)
{
    EXPECT_EQ(FlockFactory::CreateFlock(*Group({-1, 0}, 0, 1, 1), 12, CampType::Red), nullptr);
    Build(CampType::Red, {Group({-1, 0}, 0, 1, 7)});
    EXPECT_TRUE(level->playerFlock.empty());
    EXPECT_TRUE(level->player.empty());
}

TEST_F(FlockTest, TheUnplacedEnemiesGoToTheResultAndAPlayerGroupListsNone)
{
    // A row of two and a row of three with an empty middle slot. The first wave takes one warrior,
    // which leaves column 1 of row 0 and columns 0 and 2 of row 1.
    auto group = Group({-2, 0, 0, -3, 0, -1, 0});
    group->createCnt = 1;
    ContiFlock enemy(*group, 12, CampType::Black);
    ContiFlock mine(*group, 12, CampType::Red);
    std::vector<EnemyInfoOnBattleEnd> out;
    // A player group returns before reading any entry, so nothing is added to the result.
    mine.ExtractInactiveTo(out);
    EXPECT_TRUE(out.empty());
    enemy.PlaceSoldier(false);
    enemy.ExtractInactiveTo(out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].name, "caocao");
    EXPECT_EQ(out[0].rowId, 0);
    EXPECT_EQ(out[0].colId, 1);
    EXPECT_EQ(out[2].rowId, 1);
    EXPECT_EQ(out[2].colId, 2); // the empty slot kept its column
    EXPECT_FALSE(out[2].alive);
    EXPECT_TRUE(enemy.rec.empty());
}
} // namespace
} // namespace zev
