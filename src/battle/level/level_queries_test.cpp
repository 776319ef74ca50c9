/*
 * Pins down how a level answers questions about itself: which units count as friend or foe, where
 * the living stand, where the walls are and what each mode allows. The fixture tests place units
 * in a shared level object or write its fields directly, then compare the answers with values
 * worked out by hand. State builds up inside a test, so the order of its lines matters: a unit
 * entered or a mode set early affects each later check. The mode table and the scene key tests
 * need no level and call static functions or plain values.
 */
#include "battle/level/level_behaviour.h"
#include "battle/level/level_testing.h"
#include "battle/level/scene_index.h"

#include <cfloat>
#include <gtest/gtest.h>

namespace zev
{
namespace
{
class LevelQueriesTest : public testing::LevelTest
{
protected:
    // Lays a road whose x runs from -maxX to maxX and whose y runs from -back to length - back,
    // since the origin lies back units in from the near end.
    void Road(float maxX, float length, float back)
    {
        level->roadMaxX = maxX;
        level->roadLength = length;
        level->originYOffset = back;
    }
};

TEST(LevelModesTest, ModeSetsRoadWidthsAndMapTypesForEveryMode)
{
    // One row per mode number. The numbers stay plain integers because -1 and 15 stand at the ends
    // of the table, and both must give false for the four flags and the default width of 12.
    struct Case
    {
        int32_t mode;
        bool pveLike, pvpLike, pveLevel, tap;
        int32_t roadWidth;
    };
    const Case cases[] = {
        {-1, false, false, false, false, 12}, {0, false, false, false, true, 12},   {1, true, false, true, true, 12},
        {2, false, true, false, false, 15},   {3, false, false, false, true, 12},   {4, false, true, false, true, 10},
        {5, true, false, true, true, 12},     {6, false, false, false, true, 12},   {7, false, true, true, true, 15},
        {8, false, false, true, false, 12},   {9, false, true, false, true, 15},    {10, true, false, true, true, 12},
        {11, true, false, true, true, 12},    {12, false, true, true, true, 15},    {13, true, false, true, true, 12},
        {14, false, false, true, false, 20},  {15, false, false, false, false, 12},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(LevelBehaviour::IsPVELikeMode(c.mode), c.pveLike);
        EXPECT_EQ(LevelBehaviour::IsPVPLikeMode(c.mode), c.pvpLike);
        EXPECT_EQ(LevelBehaviour::IsPVELevelMode(c.mode), c.pveLevel);
        EXPECT_EQ(LevelBehaviour::TagHeroMode(c.mode), c.tap);
        EXPECT_EQ(LevelBehaviour::RoadWidthOf(c.mode), c.roadWidth);
        // Compares two booleans, so it fails both when mode 5 is not Infinity and when some other
        // mode is.
        EXPECT_EQ(LevelScene::GetMapType(static_cast<LevelMode>(c.mode)) == LevelScene::MapType::Infinity, c.mode == 5);
        // The free function takes the enum, so it is asked only about numbers inside the enum's
        // range.
        if (c.mode >= 0 && c.mode < LevelModeCount)
        {
            EXPECT_EQ(IsPVPLikeMode(static_cast<LevelMode>(c.mode)), c.pvpLike); // the camera's own reading
        }
    }
}

TEST_F(LevelQueriesTest, EnemiesLeaveOutHolyBeastsAndInThePrologueHiddenUnits)
{
    Soldier& soldier = Enter(CampType::Black, 10);
    Enter(CampType::Black, 10, {}, 512); // a holy beast
    // Zero life and an inactive object are two separate conditions: the first must not drop the
    // unit from the list, the second does so only when specId is 5.
    Soldier& hidden = Enter(CampType::Black, 0);
    hidden.gameObject().SetActive(false);
    Enter(CampType::Red, 10);
    EXPECT_EQ(level->GetEnemies(CampType::Red), (std::vector<Soldier*>{&soldier, &hidden})); // no life filter
    level->specId = 5;
    EXPECT_EQ(level->GetEnemies(CampType::Red), (std::vector<Soldier*>{&soldier}));
    EXPECT_EQ(level->GetEnemies(static_cast<CampType>(7)).size(), 1u); // any other camp is Black
}

TEST_F(LevelQueriesTest, OwnListIsTheLiveListAndSelectionSkipsTheDead)
{
    // Taken by reference before any unit enters. The size of 3 further down holds only if this is
    // the level's own list and not a copy.
    const auto& us = level->GetUs(CampType::Red);
    EXPECT_EQ(&us, &level->player);
    Soldier& weak = Enter(CampType::Red, 5);
    Soldier& dead = Enter(CampType::Red, 0);
    Soldier& strong = Enter(CampType::Red, 50);
    EXPECT_EQ(us.size(), 3u);
    // Returns true when the candidate should replace the best so far, which is null at the start.
    // The dead unit has the lowest life of the three, 0, so getting the unit with 5 shows that the
    // dead are passed over.
    const auto lowest = [](Soldier* best, Soldier* candidate) { return !best || candidate->Hp() < best->Hp(); };
    EXPECT_EQ(level->Select(CampType::Red, true, false, lowest), &weak);
    EXPECT_EQ(level->Select(CampType::Black, false, true, lowest), &weak);
    EXPECT_EQ(level->Select(CampType::Red, true, true, lowest), &weak); // no enemies: the friend stays
    const auto never = [](Soldier*, Soldier*) { return false; };
    // The third argument is the starting choice, and it is returned when no candidate replaces it.
    EXPECT_EQ(LevelBehaviour::DoSelect(level->player, never, &strong), &strong);
    // Unlike Select, FindFirst and Foreach also reach the dead: this finds the unit with no life,
    // and the visit below counts 3.
    EXPECT_EQ(level->FindFirst(CampType::Red, true, false, [](Soldier* s) { return s->Hp() == 0; }), &dead);
    int32_t visited = 0;
    level->Foreach(CampType::Black, true, true, [&visited](Soldier*) { ++visited; });
    EXPECT_EQ(visited, 3);
}

TEST_F(LevelQueriesTest, PositionsOfTheLivingAndTheirNeutralValues)
{
    // Starts away from zero to show that a failed query still overwrites its output.
    Vector2 mean{9, 9};
    EXPECT_FALSE(level->GetAvgPosOfLiveAll(mean));
    EXPECT_EQ(mean, (Vector2{0, 0}));
    float front = 0;
    EXPECT_FALSE(level->GetFrontZPosOfLiveBossPlayer(front));
    // The player's front is the largest y and the enemy's the smallest, so with nobody alive each
    // output holds the value that any real position would beat.
    EXPECT_EQ(front, -FLT_MAX);
    EXPECT_FALSE(level->GetFrontZPosOfLiveBossEnemy(front));
    EXPECT_EQ(front, FLT_MAX);
    Vector2 min, max;
    EXPECT_FALSE(level->GetMaxMinOfLiveWujiangPlayers(min, max));
    EXPECT_EQ(min, (Vector2{FLT_MAX, FLT_MAX}));

    Enter(CampType::Red, 10, {2, 4}, 1);
    // A dead general far off: if it were counted, the maximum, the means and the player's front
    // would all move.
    Enter(CampType::Red, 0, {100, 100}, 1);
    Enter(CampType::Black, 10, {-2, 8}, 1);
    Enter(CampType::Black, 10, {0, 6}, 1);
    EXPECT_TRUE(level->GetMaxMinOfLiveWujiangPlayers(min, max));
    EXPECT_EQ(min, (Vector2{2, 4}));
    EXPECT_EQ(max, (Vector2{2, 4}));
    EXPECT_TRUE(level->GetAvgPosOf(CampType::Red, true, false, mean));
    EXPECT_EQ(mean, (Vector2{2, 4}));
    EXPECT_TRUE(level->GetAvgPosOfLiveAll(mean));
    // Three are alive: x is (2 - 2 + 0) / 3 = 0 and y is (4 + 8 + 6) / 3 = 6.
    EXPECT_EQ(mean, (Vector2{0, 6}));
    EXPECT_TRUE(level->GetFrontZPosOfLiveBossEnemy(front));
    EXPECT_EQ(front, 6);
    EXPECT_TRUE(level->GetFrontZPosOfLiveBossPlayer(front));
    EXPECT_EQ(front, 4);
    EXPECT_TRUE(level->GetMaxMinOfLiveWujiangEnemies(min, max));
    EXPECT_EQ(min, (Vector2{-2, 6}));
    EXPECT_EQ(max, (Vector2{0, 8}));
}

TEST_F(LevelQueriesTest, WallTestsCountAPointOnTheWallInside)
{
    Road(6, 100, 10); // x in [-6, 6], y in [-10, 90]
    struct OutCase
    {
        Vector2 in, out;
        bool clamped;
    };
    // The point is corrected in place, each axis by itself, and the result says whether it moved.
    // {7, 95} breaks both limits and comes back as {6, 90}.
    const OutCase outCases[] = {{{6, 90}, {6, 90}, false},
                                {{-6, -10}, {-6, -10}, false},
                                {{7, 95}, {6, 90}, true},
                                {{-8, 0}, {-6, 0}, true},
                                {{0, -11}, {0, -10}, true}};
    for (const OutCase& c : outCases)
    {
        Vector2 p = c.in;
        EXPECT_EQ(level->TestIfOutOfWall(p), c.clamped) << c.in.x << "," << c.in.y;
        EXPECT_EQ(p, c.out);
    }
    struct KnockCase
    {
        Vector2 pos, dir;
        float dist;
        bool knocks;
        // The distance after the call: up to the wall on a knock, otherwise unchanged.
        float left;
    };
    // The distance counts steps of dir, which need not have length 1: from x 0 with dir.x -2 the
    // wall at -6 is 3 steps away. From {4, 85} along {1, 1} the side wall is 2 steps away and the
    // far end 5, so 2 is left.
    const KnockCase knockCases[] = {
        {{0, 0}, {1, 0}, 6, false, 6},   // ends on the wall
        {{0, 0}, {1, 0}, 10, true, 6},   // across
        {{0, 0}, {-2, 0}, 10, true, 3},  // in multiples of the direction
        {{0, 80}, {0, 1}, 20, true, 10}, // along, dir.x 0
        {{0, 0}, {0, -1}, 20, true, 10}, // behind the origin
        {{4, 85}, {1, 1}, 10, true, 2},  // across first, then the smaller along
        {{0, 0}, {0, 0}, 5, false, 5},   // a zero direction stays inside
    };
    for (const KnockCase& c : knockCases)
    {
        // A copy, because the call writes the shortened distance back through its argument.
        float dist = c.dist;
        EXPECT_EQ(level->TestIfKnockwall(c.pos, c.dir, dist), c.knocks);
        EXPECT_FLOAT_EQ(dist, c.left);
    }
}

TEST_F(LevelQueriesTest, DirectionsTreatEveryOtherCampAsBlack)
{
    const auto other = static_cast<CampType>(3);
    EXPECT_EQ(LevelBehaviour::GetForward(CampType::Red), (Vector2{0, 1}));
    EXPECT_EQ(LevelBehaviour::GetForward(other), (Vector2{0, -1}));
    EXPECT_EQ(LevelBehaviour::GetRight(CampType::Red), (Vector2{1, 0}));
    EXPECT_EQ(LevelBehaviour::GetRight(other), (Vector2{-1, 0}));
    for (const int32_t mode : {1, 10})
    {
        level->mode = static_cast<LevelMode>(mode);
        // Mode 10 swaps the sides: Red runs from left to right in mode 1, and the other camps do
        // in mode 10.
        EXPECT_EQ(level->FromLeftToRight(CampType::Red), mode != 10);
        EXPECT_EQ(level->FromLeftToRight(other), mode == 10);
    }
}

TEST_F(LevelQueriesTest, CrowdAndMainSkillListsHoldAUnitOnce)
{
    Soldier& red = Enter(CampType::Red, 10);
    Soldier& black = MakeUnit(static_cast<CampType>(2), 10);
    level->AddCrowdMove(red);
    level->AddCrowdMove(red);
    level->AddCrowdMove(black);
    EXPECT_EQ(level->crowdPlayer.size(), 1u);
    EXPECT_EQ(level->crowdEnemy.size(), 1u); // any other camp crowds with Black
    level->AddMainSkilling(red);
    level->AddMainSkilling(red);
    EXPECT_EQ(level->GetMainSkilling(CampType::Red)->size(), 1u);
    EXPECT_EQ(level->GetMainSkilling(static_cast<CampType>(2)), nullptr); // the main-skill lists know two camps
    level->RemoveMainSkilling(red);
    EXPECT_TRUE(level->playerMainSkilling.empty());
}

// Even a certain outcome must use up one draw, or each later number of a seeded battle would
// shift.
TEST_F(LevelQueriesTest, WouldHappenDrawsOnceFromTheSeededGenerator)
{
    level->SeedGenerators(77);
    LocalUtils::AdditionalMath::XSRandom twin(77);
    EXPECT_FALSE(level->WouldHappen(0));
    // The comma operator throws away the twin's first draw, the one WouldHappen took, and compares
    // the second.
    EXPECT_EQ(level->Rand().Randf(), (twin.Randf(), twin.Randf()));
    EXPECT_TRUE(level->WouldHappen(1));
    EXPECT_EQ(level->Rand().Randf(), (twin.Randf(), twin.Randf()));
}

TEST_F(LevelQueriesTest, ModePredicates)
{
    struct Case
    {
        LevelMode mode;
        bool pvp, halfQi, specialTarget, specialWin;
    };
    const Case cases[] = {
        {LevelMode::PVP, true, false, false, false},    {LevelMode::PVE_HEROS, false, true, false, false},
        {LevelMode::PVE_DEF, false, false, true, true}, {LevelMode::PVE_SIEGE, false, false, true, true},
        {LevelMode::PVE, false, false, false, true},    {LevelMode::PVE_WORLDBOSS, false, false, false, false}};
    for (const Case& c : cases)
    {
        level->mode = c.mode;
        EXPECT_EQ(level->IsPVPLevel(), c.pvp);
        EXPECT_EQ(level->IsAutoPlay(), c.pvp);
        EXPECT_EQ(level->IsHalfQiLevel(), c.halfQi);
        EXPECT_EQ(level->IsSpecialTargetBattle(), c.specialTarget);
        EXPECT_EQ(level->IsSpecialWinBattle(), c.specialWin);
        EXPECT_EQ(level->CheatPrepare(CampType::Red), !c.pvp);
        EXPECT_FALSE(level->CheatPrepare(CampType::Black));
    }
    // The loop leaves the mode at PVE_WORLDBOSS, so the checks below run under it. The enemy count
    // of 5 differs from the player's 2, which would expose an answer taken from the wrong side.
    level->playerBossCnt = 2;
    level->forwardBossPlayerCnt = 2;
    level->activeEnemyBossCnt = 5;
    EXPECT_TRUE(level->KeepLane(CampType::Red));
    EXPECT_FALSE(level->KeepLane(CampType::Black));
    EXPECT_EQ(level->GetActiveEnemyBossCnt(CampType::Red), 5);
    EXPECT_EQ(level->GetActiveEnemyBossCnt(static_cast<CampType>(4)), 2);
    Enter(CampType::Red, 1).isLongRange = true;
    EXPECT_TRUE(level->IsBossPlayerHasLongRange());
}
} // namespace
} // namespace zev

namespace zev
{
namespace
{
TEST(SceneIndexTest, KeysCompareByMapAndSpecialLevelAndPrintThemselves)
{
    const SceneIndex plain("plain", 3);
    EXPECT_EQ(plain, SceneIndex("plain", 3));
    EXPECT_NE(plain, SceneIndex("plain", 0));
    EXPECT_NE(plain, SceneIndex("plain3", 3));
    // The hash is that of the name and the special level joined as text, so it must agree with
    // equality, which compares the two parts separately.
    EXPECT_EQ(std::hash<SceneIndex>{}(plain), std::hash<std::string>{}("plain3"));
    EXPECT_EQ(plain.ToString(), "[SceneIndex] : mapName plain specId 3");
}
} // namespace
} // namespace zev
