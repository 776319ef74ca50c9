/*
 * Places walkers of both camps on the ground and asks the targeting functions directly whom they
 * pick, reach, step around or find in the way. Places are Vector2 values whose y is the world's z,
 * the way along the road. In the tables an expected index counts the foes in the order they were
 * placed, which also decides ties. Where a shorter way to an answer exists (the camp's cells, the
 * sure-out test, kept casts), its answer is held against the plain one. Loops that place new units
 * per case empty the unit lists or move far along first, as earlier units would still answer.
 */
#include "battle/ai/ai_testing.h"
#include "battle/ai/soldier_targeting.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace zev
{
namespace
{
class SoldierTargetingTest : public testing::MarchTest
{
};

// The lowest score wins: the squared distance, plus 100 for a ranged foe and 10 for each lock on
// it. A ranged foe at (1, 3) scores 1 + 9 + 100 = 110; a melee one at (5, 5) with five locks
// scores 25 + 25 + 50 = 100 and is taken. The close one behind at (0, -2) counts half, 4 / 2 = 2,
// and so beats the 3 of the one ahead.
TEST_F(SoldierTargetingTest, SearchEnemyScoresByDistanceLocksAndRange)
{
    // The defaults let a bare place in the table stand for a living melee foe that nobody has
    // locked.
    struct Foe
    {
        Vector2 at;
        int32_t lockCnt = 0;
        bool ranged = false;
        bool dead = false;
    };
    struct Case
    {
        const char* what;
        std::vector<Foe> foes;
        int32_t expected; // index into foes, -1 none
        // Goes to the searching unit, not to a foe. A shift of -0.02 is enough to turn the choice
        // between the same two foes from the first to the second.
        float startOffsetZ = 0;
    };
    // Sight ends at 30 with the edge left out: a foe at 29 is found, one at 30 is not. In the two
    // far ties a ranged foe at (0, 6) scores 36 + 100 and a melee one at (6, 10) also 36 + 100.
    // Both list orders are tried, so a search that stops at the near cells, or lets the order of
    // cells decide instead of the list, fails one of them.
    const Case cases[] = {
        {"at the edge of sight: ignored", {{{0, 30}}}, -1},
        {"one behind is considered", {{{0, 30}}, {{0, -1}}}, 1},
        {"behind at 4 scores 2 and beats ahead at 3", {{{0, -2}}, {{0, std::sqrt(3.0f)}}}, 0},
        {"ranged at 10 scores 110 and loses to melee at 50 locked 5", {{{1, 3}, 0, true}, {{5, 5}, 5}}, 1},
        {"a tie goes to the later entry", {{{1, 2}}, {{-1, 2}}}, 1},
        {"the placing offset enters the score", {{{0, -2}}, {{0, std::sqrt(3.0f)}}}, 1, -0.02f},
        {"a dead one nearer is passed over", {{{0, 5}}, {{0, 1}, 0, false, true}}, 0},
        {"dead ones only: none", {{{0, 1}, 0, false, true}, {{0, -1}, 0, false, true}}, -1},
        // Beyond the next cells, where a search through the cells has to look once the near ones score high.
        {"ranged in the next cell at 101 loses to melee behind at 10", {{{0, 1}, 0, true}, {{0, -10}}}, 1},
        {"locked 20 times near at 201 loses to a free one at 14", {{{0, 1}, 20}, {{0, 14}}}, 1},
        {"a tie with one far goes to the far one listed later", {{{0, 6}, 0, true}, {{6, 10}}}, 1},
        {"a tie with one far goes to the near one listed later", {{{6, 10}}, {{0, 6}, 0, true}}, 1},
        {"the only one far off is found", {{{0, 29}}}, 0},
    };
    // Steered units stand in the camp's cells; the others are answered by every look-up.
    for (const bool steered : {false, true})
        for (const Case& c : cases)
        {
            // Both lists start empty, or the foes of the case before would compete with this
            // one's.
            level->player.clear();
            level->activeEnemy.clear();
            Soldier& me = Walker(CampType::Red, {0, 0});
            me.startOffsetZ = c.startOffsetZ;
            std::vector<Soldier*> foes;
            for (const Foe& f : c.foes)
            {
                Soldier& e = Walker(CampType::Black, f.at);
                e.lockCnt = f.lockCnt;
                e.isLongRange = f.ranged;
                if (f.dead)
                    e.SetLife(0);
                if (steered)
                    (void)ai::Steer(e);
                foes.push_back(&e);
            }
            Soldier* found = ai::SearchEnemy(me);
            // The cast to an unsigned index is reached only for 0 and above; -1 would turn into a
            // huge index.
            EXPECT_EQ(found, c.expected < 0 ? nullptr : foes[static_cast<std::size_t>(c.expected)])
                << c.what << (steered ? ", steered" : "");
        }
}

TEST_F(SoldierTargetingTest, SearchEnemyThroughTheCellsFindsWhatTheFullScanFinds)
{
    // Units without their steering are answered by every look-up of the camp's cells: the search then reads the
    // whole camp, the scan the cells must agree with.
    std::mt19937 draw(195);
    // The generator's fixed seed makes the rounds repeatable, so a round named by the trace can be
    // run again. How a distribution maps the draws is up to the standard library, so the same
    // round may look different with another one.
    std::uniform_real_distribution<float> across(-10, 10);
    std::uniform_real_distribution<float> along(-50, 50);
    std::uniform_int_distribution<int32_t> locks(0, 6);
    for (int32_t round = 0; round < 300; ++round)
    {
        SCOPED_TRACE(round);
        level->player.clear();
        level->activeEnemy.clear();
        Soldier& me = Walker(CampType::Red, {across(draw), along(draw)});
        std::vector<Soldier*> foes;
        // Small camps are read whole; the bigger ones go through the cells, spread along the road so that the nearest
        // is often beyond the first square.
        const int32_t count = round % 2 ? 97 + (round * 7) % 100 : 1 + round % 40;
        // The road grows with the camp to keep it thin. Round 1 has 97 + 7 = 104 foes drawn
        // between -228 and 228, while the searcher stands within 50 of the middle and sees less
        // than 30 each way.
        const float length = 2.0f * static_cast<float>(count) + 20;
        std::uniform_real_distribution<float> road(-length, length);
        for (int32_t i = 0; i < count; ++i)
        {
            // Tied places now and then, so that the order decides.
            const Vector2 at = i > 0 && i % 7 == 0 ? foes.back()->Pos() : Vector2{across(draw), road(draw)};
            // A copied place makes a true tie only if the score's other parts agree as well. Foes
            // 34 and 35 are both melee, for example, and tie when they draw the same lock count.
            Soldier& e = Walker(CampType::Black, at);
            e.lockCnt = locks(draw);
            e.isLongRange = i % 3 == 0;
            // The dead stay listed, so both ways of searching have to pass over them.
            if (i % 11 == 3)
                e.SetLife(0);
            foes.push_back(&e);
        }
        // The full scan has to be asked first: steering stays with a unit once made, and from then
        // on the foes are found through their cells.
        Soldier* scanned = ai::SearchEnemy(me);
        for (Soldier* e : foes)
            (void)ai::Steer(*e);
        EXPECT_EQ(ai::SearchEnemy(me), scanned);
    }
}

// In this mode a siege unit takes the door without scoring it: the door is 22 away with three
// locks, the other red unit 1 away with none. Choosing the door also sets its lock count back to
// 0. Once the door is dead, the siege unit falls back to the usual search. The plain unit differs
// in its place and in the walker's third argument.
TEST_F(SoldierTargetingTest, ASiegeUnitOfTheDefenceModeGoesForTheLivingDoor)
{
    level->mode = LevelMode::PVE_DEF;
    Soldier& door = Walker(CampType::Red, {0, -20});
    door.lockCnt = 3;
    level->defTarget = Handle<Soldier>(door);
    Soldier& nearer = Walker(CampType::Red, {0, 1});
    Soldier& siege = Walker(CampType::Black, {0, 2}, 4);
    Soldier& plain = Walker(CampType::Black, {0, 3});
    EXPECT_EQ(ai::SearchEnemy(siege), &door);
    EXPECT_EQ(door.lockCnt, 0);
    EXPECT_EQ(ai::SearchEnemy(plain), &nearer);
    door.SetLife(0);
    EXPECT_EQ(ai::SearchEnemy(siege), &nearer);
}

// The attack circle has radius 1 and the foe's round box 0.5, so reach ends at a distance of 1.5:
// 1.4 is in, 1.6 is out. Asking again after the move shows that the box follows the unit and is
// not left at its first place.
TEST_F(SoldierTargetingTest, AnEnemyIsInReachWhenItsShapeOverlapsTheAttackCircle)
{
    Soldier& me = Walker(CampType::Red, {0, 0});
    Soldier& close = Walker(CampType::Black, {0, 1.4f});
    EXPECT_TRUE(ai::IsInAtkRange(me, close));
    EXPECT_EQ(ai::InRangeEnemy(me), &close);
    close.MoveTo({0, 1.6f});
    EXPECT_FALSE(ai::IsInAtkRange(me, close));
    EXPECT_EQ(ai::InRangeEnemy(me), nullptr);
}

// The choice goes by list order, not by distance: of two foes in reach the later one is returned,
// even when a foe out of reach follows it.
TEST_F(SoldierTargetingTest, TheEnemyInReachIsTheLastListedWhoseRangeBoxOfAnyShapeMeetsTheAttackCircle)
{
    using LocalUtils::AdditionalMath::AABB2D;
    struct Foe
    {
        Vector2 at;
        bool in;             // within reach of the attack circle (radius 1)
        bool square = false; // a 2 x 2 box instead of the round one of radius 0.5
    };
    struct Case
    {
        const char* what;
        std::vector<Foe> foes;
        int32_t expected; // index into foes, -1 none
    };
    // Round foes are in reach below 1 + 0.5 = 1.5. The one at (1.2, 0.91) is about 1.506 away and
    // just misses, though neither coordinate alone exceeds 1.5; (-1, 1) is about 1.414 away and
    // counts. A square box reaches 1 from its middle, so straight ahead the limit is 2: 1.9 is in,
    // 2.1 is out.
    const Case cases[] = {
        {"round ones just out of reach", {{{0, 1.51f}, false}, {{1.2f, 0.91f}, false}}, -1},
        {"the later of two round ones in reach", {{{0, 1.4f}, true}, {{-1.0f, 1.0f}, true}, {{0, 3}, false}}, 1},
        {"a square one reaches where a round one would not",
         {{{0, 1.4f}, true}, {{0, 1.9f}, true, true}, {{0, 1.6f}, false}},
         1},
        {"a square one out of reach leaves the round one", {{{0, 1.4f}, true}, {{0, 2.1f}, false, true}}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        level->player.clear();
        level->activeEnemy.clear();
        Soldier& me = Walker(CampType::Red, {0, 0});
        std::vector<Soldier*> foes;
        for (const Foe& f : c.foes)
        {
            Soldier& e = Walker(CampType::Black, f.at);
            if (f.square)
                e.inRangeBox = std::make_unique<AABB2D>(2.0f, 2.0f);
            foes.push_back(&e);
        }
        EXPECT_EQ(ai::InRangeEnemy(me), c.expected < 0 ? nullptr : foes[static_cast<std::size_t>(c.expected)]);
        for (std::size_t i = 0; i < foes.size(); ++i)
            EXPECT_EQ(ai::IsInAtkRange(me, *foes[i]), c.foes[i].in) << i;
    }
}

TEST_F(SoldierTargetingTest, AnEnemyIsSurelyOutOfReachOnlyWhereTheFullTestSaysNoAndMakesNothing)
{
    // The scan of a crowding unit passes over such an enemy without the full test, so the answer may be "surely
    // out" only where that test answers no and neither makes the enemy's steering nor places a range box.
    using LocalUtils::AdditionalMath::AABB2D;
    struct Case
    {
        const char* what;
        Vector2 at;
        bool square;  // a 2 x 2 box instead of the round one of radius 0.5
        bool steered; // its steering made before
        bool noBox;
        bool surelyOut;
    };
    // The answer is one-sided: false means only that the full test has to be asked. The square foe
    // at 2.1 and the unsteered one at 1.6 are both out of reach, yet neither is surely out. A foe
    // without a box is surely out even at 0.5.
    const Case cases[] = {
        {"round, steered, out of reach", {0, 1.6f}, false, true, false, true},
        {"round, steered, in reach", {0, 1.4f}, false, true, false, false},
        {"round, out of reach, its steering not made yet", {0, 1.6f}, false, false, false, false},
        {"square, out of reach", {0, 2.1f}, true, true, false, false},
        {"square, in reach", {0, 1.9f}, true, true, false, false},
        {"no range box", {0, 0.5f}, false, true, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        level->player.clear();
        level->activeEnemy.clear();
        Soldier& me = Walker(CampType::Red, {0, 0});
        Soldier& e = Walker(CampType::Black, c.at);
        if (c.square)
            e.inRangeBox = std::make_unique<AABB2D>(2.0f, 2.0f);
        if (c.noBox)
            e.inRangeBox.reset();
        if (c.steered)
            (void)ai::Steer(e);
        const bool surelyOut = ai::SurelyOutOfAtkRange(me, e);
        EXPECT_EQ(surelyOut, c.surelyOut);
        // Has to be checked before the full test below, which may make the steering itself.
        EXPECT_EQ(e.steer != nullptr, c.steered); // asking made nothing
        if (surelyOut)
        {
            EXPECT_FALSE(ai::IsInAtkRange(me, e));
        }
    }
}

// A handle still finds the object after it has been reused for another unit, so the id noted with
// the attacker has to match too. The foe is brought back from 31 to 5 before its id changes,
// leaving the id as the only reason for the last refusal.
TEST_F(SoldierTargetingTest, RevengeNeedsTheSameIncarnationInSight)
{
    Soldier& me = Walker(CampType::Red, {0, 0});
    Soldier& foe = Walker(CampType::Black, {0, 5});
    foe.soldierId = Soldier::NextSoldierId();
    me.attacker = Handle<Soldier>(foe);
    me.attackerId = foe.soldierId;
    EXPECT_TRUE(ai::CanRevenge(me, &foe));
    foe.MoveTo({0, 31});
    EXPECT_FALSE(ai::CanRevenge(me, &foe));
    foe.MoveTo({0, 5});
    foe.soldierId = Soldier::NextSoldierId(); // the object came back as another unit
    EXPECT_FALSE(ai::CanRevenge(me, &foe));
}

// The flag tells the side as the unit's camp sees it, not the sign of x: for the same direction,
// (1, 0) is right for red while (-1, 0) is right for black. TrackTurnDirOf takes no unit, so its
// sides depend on the direction alone.
TEST_F(SoldierTargetingTest, SideStepsTable)
{
    Soldier& red = Walker(CampType::Red, {0, 0});
    Soldier& black = Walker(CampType::Black, {0, 10});
    bool right = false;
    EXPECT_EQ(ai::GetTurnDirOf(red, {0, 1}, right), Vector2(1, 0));
    EXPECT_TRUE(right);
    EXPECT_EQ(ai::GetTurnDirOf(black, {0, 1}, right), Vector2(-1, 0));
    EXPECT_TRUE(right);
    black.MoveTo({2, 10});
    EXPECT_EQ(ai::GetTurnDirOf(black, {0, 1}, right), Vector2(1, 0)); // towards its own edge of the road
    EXPECT_FALSE(right);
    EXPECT_EQ(ai::TrackTurnDirOf({0, 1}, true), Vector2(1, 0));
    EXPECT_EQ(ai::TrackTurnDirOf({0, 1}, false), Vector2(-1, 0));

    // A general steps to the side with fewer camp-mates, to the right on a tie.
    Soldier& general = Walker(CampType::Red, {0, 2}, 1);
    EXPECT_EQ(ai::GetTurnDirOf(general, {0, 1}, right), Vector2(1, 0)); // red at (0, 0) counts for neither
    Walker(CampType::Red, {1, 2});
    EXPECT_EQ(ai::GetTurnDirOf(general, {0, 1}, right), Vector2(-1, 0));
    EXPECT_FALSE(right);
}

// The result points from the new place back to the old one, so a step of 0.1 along the road gives
// -0.1. The second pass starts where the first ended, which works only because the call brings the
// unit's position up to its moved body.
TEST_F(SoldierTargetingTest, AjustMoveTellsASlowStepFromAFullOne)
{
    Soldier& me = Walker(CampType::Red, {0, 0});
    me.vel = {0, 3};
    for (const auto& [moved, slow] : {std::pair{0.1f, false}, std::pair{0.02f, true}})
    {
        const Vector2 before = me.Pos();
        me.MoveBody({before.x, 0, before.y + moved});
        const Vector2 d = ai::AjustMove(me);
        EXPECT_EQ(me.isMoveSlow, slow) << moved;
        EXPECT_NEAR(d.y, -moved, 1e-5f);
        EXPECT_NEAR(me.Pos().y, before.y + moved, 1e-5f);
    }
}

TEST_F(SoldierTargetingTest, OnlyCampMatesBlockTheWay)
{
    Soldier& me = Walker(CampType::Red, {0, 0});
    Soldier& foe = Walker(CampType::Black, {0, 2});
    EXPECT_FALSE(ai::IsObstacled(me, {0, 1}, 3));
    EXPECT_FALSE(ai::HasBrotherBetween(me, foe));
    Soldier& mate = Walker(CampType::Red, {0, 1.5f});
    EXPECT_TRUE(ai::IsObstacled(me, {0, 1}, 3));
    EXPECT_TRUE(ai::HasBrotherBetween(me, foe));
    EXPECT_FALSE(ai::IsObstacled(me, {1, 0}, 3));
    mate.cc.Get()->SetEnabled(false);
    EXPECT_FALSE(ai::IsObstacled(me, {0, 1}, 3));
    // With the target on the unit's own spot the way between them has no length and no direction,
    // and the answer has to be a plain false.
    Soldier& onTheSpot = Walker(CampType::Black, {0, 0});
    EXPECT_FALSE(ai::HasBrotherBetween(me, onTheSpot));
}

// Each row changes one thing a kept hit depends on: the mate's pose, sizes, layer or solidity, or
// the caster's own start and size. The writes to radius, center and isTrigger do not go through
// the mate's transform, so its stamp alone cannot reveal them. A new input to the cast needs a row
// here.
TEST_F(SoldierTargetingTest, AKeptCastAnswersAsTheSweepWhateverChangedSinceItsHit)
{
    struct Case
    {
        const char* what;
        std::function<void(Soldier& me, Soldier& mate)> change;
        bool blocked; // the sweep's answer after the change
    };
    const Case cases[] = {
        {"nothing", [](Soldier&, Soldier&) {}, true},
        {"the mate set again where it stands", [](Soldier&, Soldier& mate) { mate.MoveBody({mate.Pos().x, 0, 1.5f}); },
         true},
        {"the mate stepped aside", [](Soldier&, Soldier& mate) { mate.MoveBody({mate.Pos().x + 2, 0, 1.5f}); }, false},
        {"the mate's controller off", [](Soldier&, Soldier& mate) { mate.cc.Get()->SetEnabled(false); }, false},
        {"the mate's body inactive", [](Soldier&, Soldier& mate) { mate.gameObject().SetActive(false); }, false},
        {"the mate on the enemies' layer",
         [](Soldier&, Soldier& mate)
         { mate.gameObject().SetLayer(LayerManager::GetBodyLayer(static_cast<int32_t>(CampType::Black))); },
         false},
        {"the mate turned into a trigger", [](Soldier&, Soldier& mate) { mate.cc.Get()->isTrigger = true; }, false},
        {"the mate's controller thinner", [](Soldier&, Soldier& mate) { mate.cc.Get()->radius = 0.01f; }, false},
        {"the mate's controller set off its centre",
         [](Soldier&, Soldier& mate) { mate.cc.Get()->center = {2, 1, 0}; }, false},
        {"the caster stepped aside", [](Soldier& me, Soldier&) { me.MoveBody({me.Pos().x - 2, 0, 0}); }, false},
        {"the caster lifted over the mate", [](Soldier& me, Soldier&) { me.MoveBody({me.Pos().x, 3, 0}); }, false},
        {"the caster thinner", [](Soldier& me, Soldier&) { me.SetBodyRadius(0.01f); }, false},
    };
    float x = -60;
    for (const Case& c : cases)
    {
        // The lists are not emptied here. Steps of 10 keep the cases apart, since the casts reach
        // 3 and the foe stands 4 away.
        x += 10;
        Soldier& me = Walker(CampType::Red, {x, 0});
        // Beside the way, near enough that its body and the caster's meet.
        Soldier& mate = Walker(CampType::Red, {x + 1, 1.5f});
        Soldier& foe = Walker(CampType::Black, {x, 4});
        ai::KeptCasts kept;
        // These two asks fill the kept hits. Without them, the asks after the change would simply
        // sweep and prove nothing about keeping.
        ASSERT_TRUE(ai::IsObstacled(me, {0, 1}, 3, kept)) << c.what;
        ASSERT_TRUE(ai::HasBrotherBetween(me, foe, kept)) << c.what;
        c.change(me, mate);
        // Each cast asked twice: once with its kept hit, once more after the sweep itself answered it.
        for (int32_t again = 0; again < 2; ++again)
        {
            EXPECT_EQ(ai::IsObstacled(me, {0, 1}, 3, kept), c.blocked) << c.what;
            EXPECT_EQ(ai::IsObstacled(me, {0, 1}, 3), c.blocked) << c.what;
            // Compared with the plain sweep and not with the table, because the way to the foe
            // turns when the caster steps aside.
            EXPECT_EQ(ai::HasBrotherBetween(me, foe, kept), ai::HasBrotherBetween(me, foe)) << c.what;
        }
    }
}

// One KeptCasts serves all three asks: a hit whose controller is gone must not block, nor may it
// hide a new mate standing in the same place.
TEST_F(SoldierTargetingTest, AKeptCastOfAMateThatWasDestroyedIsSweptAgain)
{
    Soldier& me = Walker(CampType::Red, {0, 0});
    Soldier& mate = Walker(CampType::Red, {0, 1.5f});
    ai::KeptCasts kept;
    ASSERT_TRUE(ai::IsObstacled(me, {0, 1}, 3, kept));
    engine.world().Destroy(mate.gameObject());
    Step();
    EXPECT_FALSE(ai::IsObstacled(me, {0, 1}, 3, kept));
    // Another mate in its place stops it again.
    Walker(CampType::Red, {0, 1.5f});
    EXPECT_TRUE(ai::IsObstacled(me, {0, 1}, 3, kept));
}

// The hit point lies on the near side of the foe's body, 4 - 0.5 = 3.5, while the centre is the
// foe's own place. A miss sets the point to zero, so it means something only when the call
// returned true.
TEST_F(SoldierTargetingTest, LinecastGivesTheHitPointAndTheHitObjectsPosition)
{
    Soldier& me = Walker(CampType::Red, {0, 0});
    Walker(CampType::Black, {0, 4});
    Vector2 point;
    Vector2 center;
    ASSERT_TRUE(ai::Linecast(me, {0, 1}, {0, 10}, point, center));
    EXPECT_NEAR(point.y, 3.5f, 1e-4f);
    EXPECT_EQ(center, Vector2(0, 4));
    EXPECT_FALSE(ai::Linecast(me, {3, 1}, {3, 10}, point, center));
    EXPECT_EQ(point, Vector2());
}

// Melee generals give the rearmost (z 0) and the foremost (z 4), the asking unit included. The
// archer at -2 does not become the last melee, the ranged general at 6 with range 4 is passed over
// for the head of the archers, and the plain unit at 9 leads nobody.
TEST_F(SoldierTargetingTest, GeneralsOfTheCampByPlaceAlongTheRoad)
{
    Soldier& back = Walker(CampType::Red, {0, 0}, 1);
    Soldier& front = Walker(CampType::Red, {0, 4}, 1);
    Soldier& archer = Walker(CampType::Red, {0, -2}, 1);
    archer.isLongRange = true;
    archer.atkRange = 8;
    Soldier& mid = Walker(CampType::Red, {0, 6}, 1);
    mid.isLongRange = true;
    mid.atkRange = 4;              // mid-range units do not lead the archers
    Walker(CampType::Red, {0, 9}); // not a general
    Soldier* lastMelee = nullptr;
    Soldier* headMelee = nullptr;
    Soldier* headRange = nullptr;
    ai::GetPlayerPosition(back, lastMelee, headMelee, headRange);
    EXPECT_EQ(lastMelee, &back);
    EXPECT_EQ(headMelee, &front);
    EXPECT_EQ(headRange, &archer);
}
} // namespace
} // namespace zev
