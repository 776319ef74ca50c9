/*
 * Checks CrowdIndex against plain loops over the same list of units, mostly with seeded random
 * crowds that move, die, join and leave between looks. A test syncs the index with its list, asks
 * for slots (positions in that list), and then weighs the answer unit by unit, or against a second
 * index or another kind of look. Two rules run through the tests: slots come in falling order,
 * each once, and a unit the index cannot place is answered wherever it stands. Where a look may
 * answer more than was strictly asked, the tests demand what must be there, forbid only what lies
 * clearly beyond, and leave the band between open.
 */
#include "battle/units/crowd_index.h"

#include "battle/ai/soldier_targeting.h"
#include "battle/level/level_testing.h"
#include "battle/units/soldier.h"
#include "core/math/range_box_2d.h"
#include "engine/world.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

namespace zev
{
namespace
{
using LocalUtils::AdditionalMath::AABB2D;
using LocalUtils::AdditionalMath::Circle2D;

// Holds both sides of the comparison: Scanned is the reference, a loop that knows nothing of
// cells, and Answered is the index's reply cut down by the same test. Settled makes units the
// index can place; tests that want one it cannot place call MakeUnit and leave out the steering or
// the round box.
class CrowdIndexTest : public testing::LevelTest
{
protected:
    /// A unit the index can place: a round range box and its steering made.
    Soldier& Settled(Vector2 at, float radius = 0.5f)
    {
        Soldier& unit = MakeUnit(CampType::Black, 100, at);
        unit.inRangeBox = std::make_unique<Circle2D>(radius);
        (void)ai::Steer(unit);
        return unit;
    }

    /// count settled units of bodies 0.2 to 1.5 across a field (x within across, z within along), the one at big
    /// with a body of bigBody, then one not steered yet far along z at farZ (answered wherever it stands).
    CrowdIndex::Units MixedBodies(std::mt19937& draw, int32_t count, float along, float across, int32_t big,
                                  float bigBody, float farZ)
    {
        // The second component of a Vector2 is the field's z here, so along bounds y of the
        // position and across bounds x.
        std::uniform_real_distribution<float> z(-along, along);
        std::uniform_real_distribution<float> x(-across, across);
        std::uniform_real_distribution<float> body(0.2f, 1.5f);
        CrowdIndex::Units list;
        for (int32_t i = 0; i < count; ++i)
            list.emplace_back(Settled({x(draw), z(draw)}, i == big ? bigBody : body(draw)));
        // The list is count + 1 long and the unsteered unit has the last slot; a test that must
        // keep it in place draws its movers from 0 to size() - 2. It is given no box here, so
        // whoever reads a radius from this list has to check inRangeBox first.
        list.emplace_back(MakeUnit(CampType::Black, 100, {0, farZ}));
        return list;
    }

    /// A look: within radius of center, or (with a facing) below sight along it.
    struct Look
    {
        // With center {0, 0}, facing {0, 1} and sight 5, a unit at z 3 is seen, and so is one at z
        // -100, since -100 < 5: sight is a bound ahead only and has no end behind. A negative
        // sight sees only units that far behind the center or farther.
        Vector2 center;
        float radius;
        // Borrowed from the caller, so the vector must outlive the look; null means that only the
        // radius counts.
        const Vector2* facing;
        float sight;

        // A unit with NaN in its position is never found, as both comparisons are false for NaN.
        // The index may still answer such a unit, which is one reason Answered applies this test
        // again.
        [[nodiscard]] bool Finds(const Soldier& s) const
        {
            return Vector2::Distance(s.Pos(), center) <= radius ||
                   (facing && Vector2::Dot(s.Pos() - center, *facing) < sight);
        }
    };

    /// Slots the look finds as a scan of the list from its end finds them.
    static std::vector<int32_t> Scanned(const CrowdIndex::Units& list, const Look& look)
    {
        std::vector<int32_t> out;
        // The size is made signed before 1 is taken off, so an empty list starts at -1 and the
        // loop does not run. A dead unit keeps its slot but gives null, and is passed over without
        // shifting the numbers of the others.
        for (auto i = static_cast<int32_t>(list.size()) - 1; i >= 0; --i)
            if (const Soldier* s = list[static_cast<std::size_t>(i)].Get(); s && look.Finds(*s))
                out.push_back(i);
        return out;
    }

    /// The index's answer with the scan's own test applied after it; within: the look that leaves out from the
    /// places whoever stays beyond radius of center with its box (never one the scan finds).
    static std::vector<int32_t> Answered(CrowdIndex& crowd, const CrowdIndex::Units& list, const Look& look,
                                         bool within = false)
    {
        // Slots are only worth comparing if the index has taken in the list as it stands now, so
        // the sync comes before every look.
        crowd.Sync(list);
        std::vector<int32_t> out;
        std::vector<int32_t> near;
        // within has an effect only together with a facing; without one the plain Near look is
        // asked whatever its value.
        if (look.facing && within)
            crowd.InReachOrSight(look.center, look.radius, *look.facing, look.sight, near);
        else
            near = look.facing ? crowd.NearOrInSight(look.center, look.radius, *look.facing, look.sight)
                               : crowd.Near(look.center, look.radius);
        // Order and repeats are checked on the raw answer, before the filter, so a slot given
        // twice is caught even when the look would not have found its unit.
        for (std::size_t k = 0; k < near.size(); ++k)
        {
            EXPECT_TRUE(k == 0 || near[k - 1] > near[k]) << "answered last first, once each";
            // The index may answer too many, such as units sharing a cell with a near one or units
            // it cannot place, and these drop out here. A unit it wrongly left out cannot be put
            // back, so it shows as a difference from Scanned.
            if (const Soldier* s = list[static_cast<std::size_t>(near[k])].Get(); s && look.Finds(*s))
                out.push_back(near[k]);
        }
        return out;
    }
};

/// A search handed a match for the slots divisible by every answers the first of order that matches and visits
/// order up to it, in order.
template <class Search>
void ExpectStopsAtFirstMatch(const std::vector<int32_t>& order, int32_t every, Search search)
{
    // With order {8, 5, 4, 1} and every 5, the hit must be 5 and the visits {8, 5}. With every 3
    // nothing matches, so the hit must be -1 and all four must have been visited. Slot 0 is
    // divisible by any every, and every itself must not be 0.
    std::vector<int32_t> visited;
    auto match = [&](int32_t slot)
    {
        visited.push_back(slot);
        return slot % every == 0;
    };
    const int32_t hit = search(match);
    const auto expected = std::find_if(order.begin(), order.end(), [&](int32_t slot) { return slot % every == 0; });
    EXPECT_EQ(hit, expected == order.end() ? -1 : *expected);
    // The slot that matched was visited too, hence expected + 1; without a match the end is taken
    // as it is, since stepping past it would be undefined.
    EXPECT_EQ(visited, std::vector<int32_t>(order.begin(), expected == order.end() ? order.end() : expected + 1));
}

// Runs 400 rounds of one change to the list or its units, then one look compared with the scan.
// The same index lives through all rounds, so whatever it carries from one sync to the next is
// tested along with the look itself.
TEST_F(CrowdIndexTest, AnswersWhatTheScanFindsNearOrInSightInItsOrderThroughMovesDeathsAndListChanges)
{
    std::mt19937 draw(193);
    std::uniform_real_distribution<float> along(-40, 40);
    std::uniform_real_distribution<float> across(-6, 6);
    // Cases 0 to 5 come up one time in ten each and the other four values fall to the default, so
    // moves are the most common change. The default draws again and sends one mover in ten to a
    // NaN z.
    std::uniform_int_distribution<int32_t> op(0, 9);
    CrowdIndex::Units list;
    for (int32_t i = 0; i < 40; ++i)
        list.emplace_back(Settled({across(draw), along(draw)}));
    CrowdIndex crowd;
    for (int32_t round = 0; round < 400; ++round)
    {
        SCOPED_TRACE(round);
        // Needs a list that is not empty, because size() - 1 would wrap around at 0; the refill
        // after the switch keeps that true for the next round.
        const auto pick = std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(draw);
        // May be null: a unit destroyed in case 3 stays in the list as a dead handle until its
        // slot happens to be erased.
        Soldier* picked = list[pick].Get();
        switch (op(draw))
        {
        case 0:
            // Each later unit slides down one slot. With slot 2 of five erased, the units of slots
            // 3 and 4 must from now on be answered as 2 and 3, though they have not moved.
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(pick));
            break;
        case 1:
            list.emplace_back(Settled({across(draw), along(draw)}));
            break;
        case 2: // a new unit not yet steered, and one with a box the circle test cannot bound
        {
            Soldier& loose = MakeUnit(CampType::Black, 100, {across(draw), along(draw)});
            if (round & 1)
                loose.inRangeBox = std::make_unique<AABB2D>(2.0f, 2.0f);
            else
                loose.inRangeBox = std::make_unique<Circle2D>(0.5f);
            list.emplace_back(loose);
            break;
        }
        case 3:
            // Only the unit goes, not its entry, so the other slots keep their numbers and the
            // index must cope with a handle that gives null.
            if (picked)
                engine.world().DestroyImmediate(picked->gameObject());
            break;
        case 4:
            // Steering a round unit made in case 2 turns it from one that is always answered into
            // one that can be left out when far. A unit with a square box stays unplaceable even
            // when steered.
            if (picked)
                (void)ai::Steer(*picked);
            break;
        case 5: // one leaves and another comes between two queries: the length stays
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(pick));
            list.emplace_back(Settled({across(draw), along(draw)}));
            break;
        default:
            if (picked)
                picked->MoveTo(op(draw) == 0 ? Vector2{across(draw), std::numeric_limits<float>::quiet_NaN()}
                                             : Vector2{across(draw), along(draw)});
            break;
        }
        if (list.empty())
            list.emplace_back(Settled({0, 0}));
        // Every other look also sees ahead, along the road either way or askew.
        const float turn = std::uniform_real_distribution<float>(0, 6.2832f)(draw);
        // Only odd rounds pass the facing on. Of eight rounds, 1 looks up z, 5 looks down it, 3
        // and 7 look askew, and the four even ones go by radius alone.
        const Vector2 facing = round % 8 == 1   ? Vector2{0, 1}
                               : round % 8 == 5 ? Vector2{0, -1}
                                                : Vector2{std::cos(turn), std::sin(turn)};
        const Look look{{across(draw), along(draw)},
                        std::uniform_real_distribution<float>(0, 12)(draw),
                        round % 2 ? &facing : nullptr,
                        std::uniform_real_distribution<float>(-10, 30)(draw)};
        EXPECT_EQ(Answered(crowd, list, look), Scanned(list, look));
        // The same scan serves for the look that weighs boxes: the round boxes here have radius
        // 0.5, so a unit whose middle is within 8 of the center is also within the 8.5 at which
        // its box comes in reach, and may not be left out.
        if (look.facing)
        {
            EXPECT_EQ(Answered(crowd, list, look, true), Scanned(list, look)) << "within";
        }
    }
}

// Every slot falls in one of three bands. In reach or in sight it must be answered, clearly beyond
// both it must not be, and in the thin margin between, where rounding decides, either is accepted.
TEST_F(CrowdIndexTest, InReachOrSightLeavesOutNoUnitInReachOrSightAndNoPlacedOneClearlyBeyondBoth)
{
    std::mt19937 draw(198);
    // Bodies of all sizes, a big one far beyond the rest: each unit is bounded by its own box, not the biggest.
    CrowdIndex::Units list = MixedBodies(draw, 120, 50, 20, 7, 6.0f, 400);
    std::uniform_real_distribution<float> along(-50, 50);
    std::uniform_real_distribution<float> across(-20, 20);
    CrowdIndex crowd;
    std::vector<int32_t> out;
    for (int32_t round = 0; round < 300; ++round)
    {
        SCOPED_TRACE(round);
        // size() - 2 spares the last slot, whose unit is expected in every answer below because it
        // is never steered.
        Soldier* moved = list[std::uniform_int_distribution<std::size_t>(0, list.size() - 2)(draw)].Get();
        // Each fourth round takes a short step of about 0.41 from where the unit stands, the
        // others a jump anywhere on the field, so both small and large changes of place have to be
        // followed.
        moved->MoveTo(round % 4 ? Vector2{across(draw), along(draw)} : moved->GroundPos() + Vector2{0.4f, 0.1f});
        const float turn = std::uniform_real_distribution<float>(0, 6.2832f)(draw);
        const Vector2 facing = round % 4 == 0   ? Vector2{0, 1}
                               : round % 4 == 1 ? Vector2{0, -1}
                                                : Vector2{std::cos(turn), std::sin(turn)};
        const Vector2 center{across(draw), along(draw)};
        // A reach of either sign, as an attack range may be.
        const float reach = std::uniform_real_distribution<float>(round % 2 ? -4.0f : 0.0f, round % 2 ? 4.0f : 20.0f)(draw);
        // A NaN sight sees nobody, as every comparison with it is false, so in those rounds reach
        // alone decides.
        const float sight = round % 37 == 3 ? std::numeric_limits<float>::quiet_NaN()
                                            : std::uniform_real_distribution<float>(-60, 30)(draw);
        crowd.Sync(list);
        // The same vector is handed in each round, so the look has to replace what it held;
        // leftovers would break the falling order checked next.
        crowd.InReachOrSight(center, reach, facing, sight, out);
        for (std::size_t k = 1; k < out.size(); ++k)
            EXPECT_GT(out[k - 1], out[k]) << "answered last first, once each";
        for (std::size_t i = 0; i < list.size(); ++i)
        {
            const Soldier& s = *list[i].Get();
            const Vector2 d = s.Pos() - center;
            // The cast relies on MixedBodies giving out round boxes only. The sum of box and reach
            // is squared below and so loses its sign: box 0.5 with reach -4 gives 12.25, and a
            // unit within 3.5 counts as in reach. The bound for units clearly beyond therefore
            // takes the size of reach, here 4.5, which is never less than the true distance.
            const float box = s.inRangeBox ? static_cast<const Circle2D&>(*s.inRangeBox).radius : 0;
            // The round box's own test, as the looks weigh an enemy.
            const bool inReach = (center - s.Pos()).sqrMagnitude() < (box + reach) * (box + reach);
            const float ahead = Vector2::Dot(d, facing);
            const bool answered = std::find(out.begin(), out.end(), static_cast<int32_t>(i)) != out.end();
            // The last slot is expected first of all, whatever its distance. The branch after this
            // one writes its sight test as a negated less-than on purpose of NaN: with a NaN sight
            // the negation is true, so far units are still required to be left out.
            if (i + 1 == list.size() || inReach || ahead < sight)
            {
                EXPECT_TRUE(answered) << "slot " << i;
            }
            else if (d.magnitude() > (box + std::fabs(reach)) * 1.001f + 0.05f && !(ahead < sight + 0.05f))
            {
                EXPECT_FALSE(answered) << "slot " << i << " at " << d.magnitude() << ", " << ahead << " ahead";
            }
        }
    }
}

// Asks one question over and over with a KeptLook that lives from step to step, and again with an
// empty vector. Both must agree after each step, and the step's flag proves that the change did or
// did not alter the answer, so a kept look that merely repeats itself fails.
TEST_F(CrowdIndexTest, AKeptLookAnswersAsALookAfreshThroughMovesDeathsArrivalsAndSettling)
{
    // The look sees whoever stands below 5 along z, and reaches 1 around the origin.
    Soldier& ahead = Settled({0, 3});
    Soldier& aside = Settled({4, 9});
    Soldier& behind = Settled({-3, 10});
    CrowdIndex::Units list{Handle<Soldier>(ahead), Handle<Soldier>(aside), Handle<Soldier>(behind)};
    struct Step
    {
        const char* what;
        // The changes build on each other and must run in the order of the table: erasing the
        // first entry, for example, renumbers the slots for all steps after it.
        std::function<void()> change;
        // Compared with the answer of the step before, not with the first one.
        bool answerChanges;
    };
    // Null until the step that joins the far unit sets it; the steering step after that one reads
    // it.
    Soldier* late = nullptr;
    // The answer starts as {0}, only ahead being below 5. It becomes {1, 0} when aside steps into
    // reach, {1} when ahead goes to z 20 and {1, 0} when it returns. Erasing ahead leaves {0}, the
    // newcomer at z 2 makes it {2, 0}, the unsteered unit at z 40 is answered anyway for {3, 2,
    // 0}, and steering it brings back {2, 0}.
    const Step steps[] = {
        {"nothing", [] {}, false},
        {"one set again where it stands", [&] { ahead.MoveTo(ahead.GroundPos()); }, false},
        {"one steps into reach", [&] { aside.MoveTo({0.5f, -0.5f}); }, true},
        {"one steps within its cell, out of reach and sight", [&] { behind.MoveTo({-3.5f, 10.2f}); }, false},
        {"one steps out of sight", [&] { ahead.MoveTo({0, 20}); }, true},
        {"one back where it stood a look ago", [&] { ahead.MoveTo({0, 3}); }, true},
        {"one leaves the list", [&] { list.erase(list.begin()); }, true},
        {"one joins", [&] { list.emplace_back(Settled({0, 2})); }, true},
        {"one joins unsteered far away",
         [&]
         {
             late = &MakeUnit(CampType::Black, 100, {9, 40});
             late->inRangeBox = std::make_unique<Circle2D>(0.5f);
             list.emplace_back(*late);
         },
         true},
        {"the far one steered", [&] { (void)ai::Steer(*late); }, true},
        {"nothing after it", [] {}, false},
    };
    CrowdIndex crowd;
    crowd.Sync(list);
    CrowdIndex::KeptLook kept;
    const Vector2 facing{0, 1};
    // Fills the kept look before the first step, so that even the step that changes nothing has an
    // earlier answer to reuse.
    crowd.InReachOrSight({0, 0}, 1, facing, 5, kept);
    std::vector<int32_t> before = kept.slots;
    for (const Step& step : steps)
    {
        step.change();
        crowd.Sync(list);
        // The kept look first: a fresh one would settle what the kept one must find to settle.
        crowd.InReachOrSight({0, 0}, 1, facing, 5, kept);
        std::vector<int32_t> fresh;
        crowd.InReachOrSight({0, 0}, 1, facing, 5, fresh);
        EXPECT_EQ(kept.slots, fresh) << step.what;
        EXPECT_EQ(fresh != before, step.answerChanges) << step.what;
        before = fresh;
    }
    // Another index's answer to the same question is its own.
    CrowdIndex other;
    // Here aside is the only unit and has slot 0, while the kept look still holds {2, 0} from
    // crowd. Reusing it because the question reads the same would give slots this list does not
    // have.
    other.Sync(CrowdIndex::Units{Handle<Soldier>(aside)});
    other.InReachOrSight({0, 0}, 1, facing, 5, kept);
    EXPECT_EQ(kept.slots, std::vector<int32_t>{0});
    // And a question asked otherwise is answered afresh.
    crowd.Sync(list);
    crowd.InReachOrSight({0, 0}, 1, facing, 5, kept);
    std::vector<int32_t> fresh;
    // Turned to face down z, the look sees every unit whose z is above -5, which is all four, so
    // the {2, 0} kept from the other facing cannot pass for the answer.
    crowd.InReachOrSight({0, 0}, 1, Vector2{0, -1}, 5, fresh);
    crowd.InReachOrSight({0, 0}, 1, Vector2{0, -1}, 5, kept);
    EXPECT_EQ(kept.slots, fresh);
}

// FirstInReach is held between two bounds: it may visit nothing outside the wider NearWithin
// answer, and must visit each unit in it whose box is in reach. A second search with a real match
// then has to stop at the right place in the same order.
TEST_F(CrowdIndexTest, FirstInReachVisitsInItsOrderEveryUnitWhoseBoxComesInReachAndStopsAtTheFirstMatch)
{
    std::mt19937 draw(200);
    CrowdIndex::Units list = MixedBodies(draw, 100, 30, 10, 3, 5.0f, 300);
    std::uniform_real_distribution<float> along(-30, 30);
    std::uniform_real_distribution<float> across(-10, 10);
    CrowdIndex crowd;
    std::vector<int32_t> near;
    for (int32_t round = 0; round < 300; ++round)
    {
        SCOPED_TRACE(round);
        Soldier* moved = list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(draw)].Get();
        // A slot drawn after its unit has died gives null, and the round goes on without a change.
        if (moved && round % 41 == 5)
            engine.world().DestroyImmediate(moved->gameObject());
        else if (moved)
            moved->MoveTo({across(draw), along(draw)});
        // With a NaN center no distance test can hold, so only units that are not steered are
        // still demanded from the search.
        const Vector2 center = round % 50 == 7 ? Vector2{std::numeric_limits<float>::quiet_NaN(), 0}
                                               : Vector2{across(draw), along(draw)};
        const float reach = std::uniform_real_distribution<float>(-3, round % 2 ? 3.0f : 20.0f)(draw);
        crowd.Sync(list);
        // What the wider look answers, of which this one leaves out only units whose box stays out of reach.
        crowd.NearWithin(center, crowd.RoundReach() + std::fabs(reach), near);
        std::vector<int32_t> visited;
        // Never accepts, so the search has to run to its end, return -1 and leave its complete
        // order in visited.
        auto all = [&](int32_t slot)
        {
            visited.push_back(slot);
            return false;
        };
        EXPECT_EQ(crowd.FirstInReach(center, reach, all), -1);
        // std::includes needs both ranges in rising order, and the answers fall, so both are read
        // backwards. This also counts on RoundReach() being no smaller than the round boxes in the
        // crowd; otherwise a big body in reach, like the one of radius 5 in slot 3, could be
        // missing from near.
        EXPECT_TRUE(std::includes(near.rbegin(), near.rend(), visited.rbegin(), visited.rend()))
            << "a part of the wider answer, in its order";
        // Only slots in near are weighed, so this loop leans on NearWithin being complete, which
        // has a test of its own.
        for (const int32_t slot : near)
        {
            const Soldier* s = list[static_cast<std::size_t>(slot)].Get();
            if (!s || !s->inRangeBox)
                continue;
            const float box = static_cast<const Circle2D&>(*s->inRangeBox).radius;
            if ((center - s->Pos()).sqrMagnitude() < (box + reach) * (box + reach) || !s->steer)
            {
                EXPECT_NE(std::find(visited.begin(), visited.end(), slot), visited.end()) << "slot " << slot;
            }
        }
        const int32_t every = std::uniform_int_distribution<int32_t>(1, 5)(draw);
        // Nothing has moved since visited was filled, so the second search must follow the very
        // same order and cut it short at the first multiple of every.
        ExpectStopsAtFirstMatch(visited, every, [&](auto& match) { return crowd.FirstInReach(center, reach, match); });
    }
}

// Near works by whole cells, so its promise is looser than a circle: all units within the radius,
// and none from a cell that lies entirely outside it.
TEST_F(CrowdIndexTest, AWideNearLookOverAWideFieldHoldsEveryUnitWithinAndNoneOfACellWhollyBeyond)
{
    std::mt19937 draw(199);
    std::uniform_real_distribution<float> spread(-80, 80);
    CrowdIndex::Units list;
    for (int32_t i = 0; i < 300; ++i)
        list.emplace_back(Settled({spread(draw), spread(draw)}));
    CrowdIndex crowd;
    std::vector<int32_t> out;
    const float c = CrowdIndex::CellSize;
    for (int32_t round = 0; round < 200; ++round)
    {
        SCOPED_TRACE(round);
        list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(draw)].Get()->MoveTo(
            {spread(draw), spread(draw)});
        const Vector2 center{spread(draw), spread(draw)};
        const float radius = std::uniform_real_distribution<float>(0, 60)(draw);
        crowd.Sync(list);
        crowd.Near(center, radius, out);
        for (std::size_t k = 1; k < out.size(); ++k)
            EXPECT_GT(out[k - 1], out[k]) << "answered last first, once each";
        for (std::size_t i = 0; i < list.size(); ++i)
        {
            const Vector2 p = list[i].Get()->Pos();
            // The nearest point of the unit's cell to the center.
            const float nx = std::clamp(center.x, std::floor(p.x / c) * c, std::floor(p.x / c) * c + c);
            // floor matters left of zero. Were c 4, a unit at -5 would lie in the cell from -8 to
            // -4, where cutting off the fraction would give -4 to 0. A center at 3 is then clamped
            // to -4, the edge of the cell nearest to it.
            const float nz = std::clamp(center.y, std::floor(p.y / c) * c, std::floor(p.y / c) * c + c);
            const bool answered = std::find(out.begin(), out.end(), static_cast<int32_t>(i)) != out.end();
            // A unit beyond the radius whose cell still reaches inside it meets neither branch,
            // and may be answered or not.
            if (Vector2::Distance(p, center) <= radius)
            {
                EXPECT_TRUE(answered) << "slot " << i;
            }
            else if (Vector2::Distance({nx, nz}, center) > radius * 1.001f + 0.05f)
            {
                EXPECT_FALSE(answered) << "slot " << i;
            }
        }
    }
}

// The look returns a bool that widens its promise: on false only the units in sight inside the
// square are assured, on true every unit in sight is. Extra slots are not counted as errors here.
TEST_F(CrowdIndexTest, NearInSightHoldsEveryUnitInSightWithinTheSquareAndAllInSightWhenItSaysWhole)
{
    std::mt19937 draw(194);
    std::uniform_real_distribution<float> along(-60, 60);
    std::uniform_real_distribution<float> across(-8, 8);
    CrowdIndex::Units list;
    for (int32_t i = 0; i < 60; ++i)
        list.emplace_back(Settled({across(draw), along(draw)}));
    // One not steered yet: answered wherever it stands.
    list.emplace_back(MakeUnit(CampType::Black, 100, {0, 500}));
    CrowdIndex crowd;
    std::vector<int32_t> out;
    bool sawWhole = false;
    bool sawPart = false;
    for (int32_t round = 0; round < 300; ++round)
    {
        SCOPED_TRACE(round);
        Soldier* moved = list[std::uniform_int_distribution<std::size_t>(0, list.size() - 2)(draw)].Get();
        moved->MoveTo({across(draw), along(draw)});
        const float turn = std::uniform_real_distribution<float>(0, 6.2832f)(draw);
        const Vector2 facing = round % 3 == 0   ? Vector2{0, 1}
                               : round % 3 == 1 ? Vector2{0, -1}
                                                : Vector2{std::cos(turn), std::sin(turn)};
        const Vector2 center{across(draw), along(draw)};
        const float radius = std::uniform_real_distribution<float>(0, 40)(draw);
        const float sight = std::uniform_real_distribution<float>(-70, 30)(draw);
        crowd.Sync(list);
        const bool whole = crowd.NearInSight(center, radius, facing, sight, out);
        (whole ? sawWhole : sawPart) = true;
        for (std::size_t k = 1; k < out.size(); ++k)
            EXPECT_GT(out[k - 1], out[k]) << "answered last first, once each";
        for (std::size_t i = 0; i < list.size(); ++i)
        {
            const Soldier& s = *list[i].Get();
            const Vector2 d = s.Pos() - center;
            const bool inSight = Vector2::Dot(d, facing) < sight;
            // A square of half side radius, not a circle: with radius 10 a unit at offset {9, 9}
            // is 12.7 away and must be answered all the same if it is in sight.
            const bool inSquare = std::fabs(d.x) <= radius && std::fabs(d.y) <= radius;
            const bool answered = std::find(out.begin(), out.end(), static_cast<int32_t>(i)) != out.end();
            if (inSight && (inSquare || whole))
            {
                EXPECT_TRUE(answered) << "slot " << i << (whole ? " (whole)" : "");
            }
            if (i + 1 == list.size())
            {
                EXPECT_TRUE(answered) << "the unit not steered yet";
            }
        }
    }
    // Without both results among the 300 rounds, one half of the promise would have gone untested
    // while the loop still passed.
    EXPECT_TRUE(sawWhole && sawPart) << "the looks tried both answers";
}

// The answer is one-sided. True has to mean that nobody stands in sight, while false claims
// nothing, so rounds that get false are skipped.
TEST_F(CrowdIndexTest, NoneInSightOnlyWhenNoUnitStandsInSightAndNeverWithOneItCannotPlace)
{
    std::mt19937 draw(202);
    std::uniform_real_distribution<float> along(-60, 60);
    std::uniform_real_distribution<float> across(-8, 8);
    CrowdIndex::Units list;
    // Puts the units between z 12 and 48 while the centers range from -60 to 60, which leaves room
    // for looks that see nobody. From z 0 facing up z with sight 10, the nearest unit is at least
    // 12 ahead.
    for (int32_t i = 0; i < 40; ++i)
        list.emplace_back(Settled({across(draw), along(draw) * 0.3f + 30}));
    CrowdIndex crowd;
    int32_t said = 0;
    for (int32_t round = 0; round < 300; ++round)
    {
        SCOPED_TRACE(round);
        list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(draw)].Get()->MoveTo(
            {across(draw), along(draw) * 0.3f + 30});
        const Vector2 facing = round % 2 ? Vector2{0, 1} : Vector2{0, -1};
        const Vector2 center{across(draw), along(draw)};
        const float sight = std::uniform_real_distribution<float>(-20, 30)(draw);
        crowd.Sync(list);
        if (!crowd.NoneInSight(center, facing, sight))
            continue;
        ++said;
        for (const Handle<Soldier>& h : list)
            EXPECT_FALSE(Vector2::Dot(h.Get()->Pos() - center, facing) < sight) << "at " << h.Get()->Pos().y;
    }
    // An index that always said false would pass the loop above without a single check; this makes
    // it commit itself more than 20 times.
    EXPECT_GT(said, 20) << "it could tell";
    // One it cannot place may stand anywhere.
    list.emplace_back(MakeUnit(CampType::Black, 100, {0, -100}));
    crowd.Sync(list);
    // In fact nobody is in sight: from z 100 the unit at z -100 is at -200, which is not below
    // -1000. The index must still say false, because it has not placed that unit.
    EXPECT_FALSE(crowd.NoneInSight({0, 100}, {0, 1}, -1000));
    EXPECT_FALSE(crowd.NoneInSight({0, 0}, {0.6f, 0.8f}, -1000)) << "askew: it cannot tell";
}

// Here each placed unit is judged by its own distance rather than by its cell, so the answer is a
// circle up to a small margin for rounding.
TEST_F(CrowdIndexTest, NearWithinHoldsEveryUnitWithinTheRadiusAndNoPlacedOneBeyondIt)
{
    std::mt19937 draw(196);
    std::uniform_real_distribution<float> along(-30, 30);
    std::uniform_real_distribution<float> across(-8, 8);
    CrowdIndex::Units list;
    for (int32_t i = 0; i < 80; ++i)
        list.emplace_back(Settled({across(draw), along(draw)}));
    list.emplace_back(MakeUnit(CampType::Black, 100, {0, 300})); // not steered yet: answered wherever it stands
    CrowdIndex crowd;
    std::vector<int32_t> out;
    for (int32_t round = 0; round < 200; ++round)
    {
        SCOPED_TRACE(round);
        list[std::uniform_int_distribution<std::size_t>(0, list.size() - 2)(draw)].Get()->MoveTo(
            {across(draw), along(draw)});
        const Vector2 center{across(draw), along(draw)};
        // Narrow looks read the cells, wide ones the rows.
        const float radius = std::uniform_real_distribution<float>(0, round % 2 ? 6.0f : 30.0f)(draw);
        crowd.Sync(list);
        crowd.NearWithin(center, radius, out);
        for (std::size_t k = 1; k < out.size(); ++k)
            EXPECT_GT(out[k - 1], out[k]) << "answered last first, once each";
        for (std::size_t i = 0; i < list.size(); ++i)
        {
            const float d = Vector2::Distance(list[i].Get()->Pos(), center);
            const bool answered = std::find(out.begin(), out.end(), static_cast<int32_t>(i)) != out.end();
            const bool steered = i + 1 < list.size();
            // Inside the margin the expression reduces to answered itself, so either result
            // passes. For radius 10 that is the band from 10 to 10.011; farther out it is false,
            // and a steered unit that was answered fails.
            EXPECT_EQ(answered, !steered || d <= radius || (d <= radius * 1.0001f + 0.01f && answered))
                << "slot " << i << " at " << d;
        }
    }
}

// NearWithin is the reference for the search: with a match that never accepts, the visits must
// equal its answer slot for slot, and with one that does, they must be the start of it.
TEST_F(CrowdIndexTest, FirstNearWithinVisitsNearWithinsAnswerInItsOrderAndStopsAtTheFirstMatch)
{
    std::mt19937 draw(197);
    std::uniform_real_distribution<float> along(-30, 30);
    std::uniform_real_distribution<float> across(-8, 8);
    CrowdIndex::Units list;
    for (int32_t i = 0; i < 90; ++i)
        list.emplace_back(Settled({across(draw), along(draw)}));
    list.emplace_back(MakeUnit(CampType::Black, 100, {0, 300})); // not steered yet
    CrowdIndex crowd;
    std::vector<int32_t> whole;
    for (int32_t round = 0; round < 300; ++round)
    {
        SCOPED_TRACE(round);
        // Moves within a cell and across cells, a death now and then, a unit steered late, NaN looks.
        Soldier* moved = list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(draw)].Get();
        if (moved && round % 37 == 5)
            engine.world().DestroyImmediate(moved->gameObject());
        else if (moved)
            moved->MoveTo(round % 3 ? Vector2{across(draw), along(draw)} : moved->GroundPos() + Vector2{0.3f, -0.2f});
        if (round == 150)
            (void)ai::Steer(*list.back().Get());
        // NaN centers, and the infinite radius below, have no expected answer of their own here;
        // the two looks only have to treat them alike.
        const Vector2 center = round % 50 == 7 ? Vector2{std::numeric_limits<float>::quiet_NaN(), 0}
                                               : Vector2{across(draw), along(draw)};
        const float radius = round % 61 == 3 ? std::numeric_limits<float>::infinity()
                                             : std::uniform_real_distribution<float>(0, round % 2 ? 6.0f : 30.0f)(draw);
        crowd.Sync(list);
        crowd.NearWithin(center, radius, whole);
        std::vector<int32_t> visited;
        auto all = [&](int32_t slot)
        {
            visited.push_back(slot);
            return false;
        };
        EXPECT_EQ(crowd.FirstNearWithin(center, radius, all), -1);
        EXPECT_EQ(visited, whole);
        // A match by a property of the slot unrelated to place, so that any of the answer may be the first.
        const int32_t every = std::uniform_int_distribution<int32_t>(1, 9)(draw);
        ExpectStopsAtFirstMatch(whole, every,
                                [&](auto& match) { return crowd.FirstNearWithin(center, radius, match); });
    }
}

// Both camps are kept the same in place, body and slot, so their answers can be compared exactly,
// with no margin. That includes any units answered beyond what was asked, once the one extra slot
// is taken out.
TEST_F(CrowdIndexTest, EveryLookAnswersTheSameWhetherItsCellsLieInOneWindowOrSpreadWiderThanIt)
{
    // Two camps at the same places, one with a unit far across the road (last), which spreads its cells wider than
    // a window may be: the other finds its cells by their window as the crowd moves out of it and back.
    std::mt19937 draw(201);
    std::uniform_real_distribution<float> along(-60, 60);
    std::uniform_real_distribution<float> across(-8, 8);
    std::uniform_real_distribution<float> wide(-100, 100);
    std::uniform_real_distribution<float> body(0.2f, 1.5f);
    CrowdIndex::Units fits;
    CrowdIndex::Units spread;
    for (int32_t i = 0; i < 90; ++i)
    {
        // Drawn once and used for both camps; separate draws would put their units in different
        // places.
        const Vector2 at{across(draw), along(draw)};
        const float radius = body(draw);
        fits.emplace_back(Settled(at, radius));
        spread.emplace_back(Settled(at, radius));
    }
    spread.emplace_back(Settled({2000, 0}));
    // The extra unit comes right after the shared ones, so removing its slot, 90, leaves the
    // numbers of the others untouched.
    const auto far = static_cast<int32_t>(fits.size());
    const auto without = [far](std::vector<int32_t> slots)
    {
        std::erase(slots, far);
        return slots;
    };
    CrowdIndex one;
    CrowdIndex other;
    std::vector<int32_t> a;
    std::vector<int32_t> b;
    for (int32_t round = 0; round < 400; ++round)
    {
        SCOPED_TRACE(round);
        const auto pick = std::uniform_int_distribution<std::size_t>(0, fits.size() - 1)(draw);
        // One round in five sends the unit up to 100 across, another up to 300 along, and the rest
        // take a step of up to 4 each way from where it stands. The target is worked out before
        // either camp moves, and both get the same.
        const Vector2 to = round % 5 == 0 ? Vector2{wide(draw), along(draw)} // out of the window now and then
                           : round % 5 == 1 ? Vector2{across(draw), wide(draw) * 3}
                                            : fits[pick].Get()->GroundPos() + Vector2{across(draw), across(draw)} * 0.5f;
        fits[pick].Get()->MoveTo(to);
        spread[pick].Get()->MoveTo(to);
        const float turn = std::uniform_real_distribution<float>(0, 6.2832f)(draw);
        const Vector2 facing = round % 3 == 0   ? Vector2{0, 1}
                               : round % 3 == 1 ? Vector2{0, -1}
                                                : Vector2{std::cos(turn), std::sin(turn)};
        // Now and then a look beyond the crowd's rows, which ends before its cells.
        const Vector2 center{across(draw), round % 4 == 3 ? wide(draw) * 3 : along(draw)};
        const float radius = std::uniform_real_distribution<float>(0, round % 2 ? 6.0f : 40.0f)(draw);
        const float sight = std::uniform_real_distribution<float>(-70, 30)(draw);
        one.Sync(fits);
        other.Sync(spread);
        EXPECT_EQ(one.Near(center, radius), without(other.Near(center, radius))) << "near";
        one.NearWithin(center, radius, a);
        other.NearWithin(center, radius, b);
        EXPECT_EQ(a, without(b)) << "within";
        EXPECT_EQ(one.NearOrInSight(center, radius, facing, sight),
                  without(other.NearOrInSight(center, radius, facing, sight)))
            << "in sight";
        // Taking 3 off the radius lets the reach fall below zero in some rounds, down to -3.
        one.InReachOrSight(center, radius - 3, facing, sight, a);
        other.InReachOrSight(center, radius - 3, facing, sight, b);
        EXPECT_EQ(a, without(b)) << "in reach or sight";
        (void)one.NearInSight(center, radius, facing, sight, a);
        (void)other.NearInSight(center, radius, facing, sight, b);
        EXPECT_EQ(a, without(b)) << "nearest in sight";
        const int32_t every = std::uniform_int_distribution<int32_t>(1, 9)(draw);
        // The far unit is neither recorded nor accepted, so the search in the spread camp goes
        // past it as if it were absent and can be compared with the other camp's.
        const auto visits = [&](CrowdIndex& crowd, bool reach)
        {
            std::vector<int32_t> visited;
            auto match = [&](int32_t slot)
            {
                if (slot == far)
                    return false;
                visited.push_back(slot);
                return slot % every == 0;
            };
            // The search runs first and fills visited through match; its result is appended
            // afterwards. One comparison thus covers visits, order and hit: with every 4, visiting
            // 9 and then 8 gives {9, 8, 8}.
            visited.push_back(reach ? crowd.FirstInReach(center, radius - 3, match)
                                    : crowd.FirstNearWithin(center, radius, match));
            return visited;
        };
        EXPECT_EQ(visits(one, true), visits(other, true)) << "first in reach";
        EXPECT_EQ(visits(one, false), visits(other, false)) << "first within";
    }
}

// Sweeps looks over a fixed column in small steps instead of drawing them, so that ends of sight
// and reach pass closely over the edges of the crowd, where a shortcut for an empty answer could
// go wrong.
TEST_F(CrowdIndexTest, ALookAlongTheRoadThatSeesNoRowAnswersAsTheWalkOfItsCells)
{
    // A column of units; looks from before and beyond it, down and up the road, whose sight ends about the end rows'
    // edges and whose reach comes about the nearest row. The same camp with a unit far across the road (last) is
    // read from its occupied list, cell by cell: both must answer the same, empty or not.
    CrowdIndex::Units fits;
    CrowdIndex::Units spread;
    for (int32_t i = 0; i <= 12; ++i)
    {
        // Thirteen units from z 0 to 20.4, in four places from -0.6 to 0.6 across, with bodies of
        // 0.3, 0.4 and 0.5.
        const Vector2 at{0.4f * static_cast<float>(i % 4) - 0.6f, 1.7f * static_cast<float>(i)};
        fits.emplace_back(Settled(at, 0.3f + 0.1f * static_cast<float>(i % 3)));
        spread.emplace_back(Settled(at, 0.3f + 0.1f * static_cast<float>(i % 3)));
    }
    spread.emplace_back(Settled({3000, 10}));
    const auto far = static_cast<int32_t>(fits.size());
    CrowdIndex one;
    CrowdIndex other;
    // One sync is enough, because no unit moves and neither list changes during the looks.
    one.Sync(fits);
    other.Sync(spread);
    std::vector<int32_t> a;
    std::vector<int32_t> b;
    int32_t empty = 0;
    for (const Vector2 facing : {Vector2{0, 1}, Vector2{0, -1}})
        for (float z = -14; z < 36; z += 0.9f)
            for (float sight = -40; sight < 40; sight += 1.3f)
                for (const float reach : {-1.5f, 0.0f, 0.8f, 3.1f})
                {
                    SCOPED_TRACE(::testing::Message() << "at " << z << " facing " << facing.y << ", sight " << sight
                                                      << ", reach " << reach);
                    one.InReachOrSight({0.1f, z}, reach, facing, sight, a);
                    other.InReachOrSight({0.1f, z}, reach, facing, sight, b);
                    // The far unit stands at z 10, and distance across does not count for a facing
                    // along z. From z 0 looking up with sight 20 it is seen, so its slot must go
                    // before comparing.
                    std::erase(b, far);
                    EXPECT_EQ(a, b);
                    empty += a.empty() ? 1 : 0;
                }
    // Looks that see nobody are the point of this test, such as one from z -14 facing up z with
    // sight 10, where the nearest unit is 14 ahead. Had none come up, equal answers would say
    // little.
    EXPECT_GT(empty, 0) << "some looks see nobody";
}

// A search that never matches must visit just what the look with a whole answer gives, also when
// it starts well outside the column, which runs from z 0 to 20.
TEST_F(CrowdIndexTest, AFirstMatchLookFromBeyondTheCampsRowsVisitsWhatItsWholeLookAnswers)
{
    // A column of units along the road; looks from before, within and beyond it, reaching in or not.
    CrowdIndex::Units list;
    for (int32_t i = 0; i <= 10; ++i)
        list.emplace_back(Settled({0.3f * static_cast<float>(i % 3), 2.0f * static_cast<float>(i)}, 0.5f));
    CrowdIndex crowd;
    crowd.Sync(list);
    std::vector<int32_t> whole;
    for (float z = -30; z < 50; z += 0.7f)
        for (float radius = 0; radius < 15; radius += 1.3f)
        {
            SCOPED_TRACE(::testing::Message() << "at " << z << ", radius " << radius);
            std::vector<int32_t> visited;
            auto all = [&](int32_t slot)
            {
                visited.push_back(slot);
                return false;
            };
            EXPECT_EQ(crowd.FirstNearWithin({0.2f, z}, radius, all), -1);
            crowd.NearWithin({0.2f, z}, radius, whole);
            EXPECT_EQ(visited, whole) << "within";
            // The lambda writes to this same vector, so the visits of the first search must go
            // before the second one starts.
            visited.clear();
            EXPECT_EQ(crowd.FirstInReach({0.2f, z}, radius - 2, all), -1);
            // No unit lies below a sight of -1e30, so the sight half adds nobody and the answer is
            // down to reach alone, which is what FirstInReach searches. Both get radius - 2, which
            // starts at -2.
            crowd.InReachOrSight({0.2f, z}, radius - 2, {0, 1}, -1e30f, whole);
            EXPECT_EQ(visited, whole) << "in reach";
        }
}

// Sets one unit per case beside a settled one at {0, -1}, which is always near and holds slot 0.
// Leaving out the unit in slot 1 takes all of steering, a round box and a finite place far off; if
// one is missing, it must be answered.
TEST_F(CrowdIndexTest, LeavesOutOnlyUnitsItCanPlaceFarAway)
{
    struct Case
    {
        const char* what;
        Vector2 at;
        bool steered;
        bool round;
        bool answered; // by a query of radius 2 around the origin
    };
    // The neighbouring case is about 5.5 from the origin, well over the radius of 2, and still
    // expected, because Near answers by cells. That row depends on CellSize, so a change of cell
    // size may call for another position.
    const Case cases[] = {
        {"near and placed", {0, 1.5f}, true, true, true},
        {"in a neighbouring cell", {3.9f, -3.9f}, true, true, true},
        {"far and placed", {0, 30}, true, true, false},
        {"far but not steered yet", {0, 30}, false, true, true},
        {"far with a square box", {0, 30}, true, false, true},
        {"off the number line", {0, std::numeric_limits<float>::infinity()}, true, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Soldier& unit = MakeUnit(CampType::Black, 100, c.at);
        if (c.round)
            unit.inRangeBox = std::make_unique<Circle2D>(0.5f);
        else
            unit.inRangeBox = std::make_unique<AABB2D>(2.0f, 2.0f);
        if (c.steered)
            (void)ai::Steer(unit);
        const CrowdIndex::Units list{Handle<Soldier>(Settled({0, -1})), Handle<Soldier>(unit)};
        CrowdIndex crowd;
        crowd.Sync(list);
        const std::vector<int32_t> both{1, 0};
        const std::vector<int32_t> firstOnly{0};
        EXPECT_EQ(crowd.Near({0, 0}, 2), c.answered ? both : firstOnly);
        unit.MoveTo({0, 40}); // a move far off takes a placed unit out of the answer
        crowd.Sync(list);
        // After the move distance no longer excuses anyone: only a unit that is not steered or has
        // a square box may still be answered. The one that stood at infinity now has a finite
        // place and so drops out.
        EXPECT_EQ(crowd.Near({0, 0}, 2), c.steered && c.round ? firstOnly : both);
    }
}
} // namespace
} // namespace zev
