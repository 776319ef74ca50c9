/*
 * Drives small transform hierarchies through local sets and checks two things: which sets mark a
 * subtree as changed, and whether cached world poses read the same as newly computed ones. The
 * first test runs a table of sets in sequence on one parent and child, watching the child's stamp
 * and the change list. The second keeps one hierarchy alive through a series of sets and compares
 * it with copies built from a plain list of local poses. Comparisons of poses are by bits, so that
 * 0 and -0 differ and a NaN equals itself.
 */
#include "engine/base/same_bits.h"
#include "engine/engine.h"
#include "engine/transform_changes.h"
#include "engine/world.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace zev
{
namespace
{
// A set that keeps every bit of the local value leaves the subtree's stamps and change notes alone; one that changes
// a bit (0 to -0, one NaN to another) marks it as any move does.
TEST(TransformTest, ASetMarksTheSubtreeExactlyWhenItChangesABitOfTheLocalValue)
{
    Engine engine;
    // Must come before the first Take that is relied on, since no change is entered until this
    // call.
    detail::TransformChanges::Keep();
    Transform& root = engine.CreateObject("root").transform();
    Transform& leaf = engine.CreateObject("leaf").transform();
    leaf.SetParent(&root, false);
    root.SetLocalPosition({1, 2, 3});
    root.SetLocalRotation(Quaternion::Euler(0, 30, 0));
    root.SetLocalScale({2, 2, 2});
    // Writes +0 explicitly, so the later sets to 0 and then -0 start from known bits.
    leaf.SetLocalPosition({0, 0, 0});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Setting the lowest mantissa bit leaves the value a NaN but gives it other bits than nan,
    // which a float comparison could not tell apart.
    const float otherNan = std::bit_cast<float>(std::bit_cast<uint32_t>(nan) | 1u);
    const struct
    {
        const char* change;
        std::function<void()> apply;
        // Whether the leaf, not just the transform that was set, should get a new stamp and an
        // entry in the change list.
        bool marks;
    } cases[] = {
        {"its parent's place again", [&] { root.SetLocalPosition({1, 2, 3}); }, false},
        {"its parent's turn again", [&] { root.SetLocalRotation(root.localRotation()); }, false},
        {"its parent's scale again", [&] { root.SetLocalScale({2, 2, 2}); }, false},
        {"its own place again", [&] { leaf.SetLocalPosition({0, 0, 0}); }, false},
        {"its own place to -0", [&] { leaf.SetLocalPosition({-0.0f, 0, 0}); }, true},
        {"its own place to -0 again", [&] { leaf.SetLocalPosition({-0.0f, 0, 0}); }, false},
        {"its own place to a NaN", [&] { leaf.SetLocalPosition({nan, 0, 0}); }, true},
        {"its own place to the same NaN", [&] { leaf.SetLocalPosition({nan, 0, 0}); }, false},
        {"its own place to another NaN", [&] { leaf.SetLocalPosition({otherNan, 0, 0}); }, true},
        {"its parent's place moved", [&] { root.SetLocalPosition({1, 2, 4}); }, true},
        {"its parent's euler angles again", [&] { root.SetLocalEulerAngles({0, 30, 0}); }, false},
    };
    // The cases share one hierarchy and depend on their order: "to -0 again" expects no mark only
    // because the case before it has already stored -0.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.change);
        // Reading the stamp also refreshes the leaf. Without that it could still be stale from the
        // case before, and marking stops at a stale node, so the next change would add no entry.
        const uint32_t before = leaf.WorldStamp();
        std::vector<const Transform*> taken;
        // Drains what the set-up or the previous case entered, so the second Take holds only what
        // this case caused.
        ASSERT_TRUE(detail::TransformChanges::Take(taken));
        c.apply();
        // Take appends to the vector, so the old entries have to go or the leaf could be found
        // from an earlier change.
        taken.clear();
        ASSERT_TRUE(detail::TransformChanges::Take(taken));
        EXPECT_EQ(leaf.WorldStamp() != before, c.marks);
        EXPECT_EQ(std::find(taken.begin(), taken.end(), &leaf) != taken.end(), c.marks);
    }
}
// The local values of one node, in the order the brace lists below fill them.
struct Pose
{
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// Every read of a kept pose, after any order of sets up and down a hierarchy, gives the bits that a transform built
// fresh from the same local values gives: a mark left out or a kept pose left stale shows here. The inverse point
// is checked against dividing the rotation and the scale out as the long way does.
TEST(TransformTest, KeptPosesReadAsFreshOnesAfterSetsInEveryOrder)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        const char* name;
        // A parent must stand before its children, because build looks it up among the transforms
        // already made. In {-1, 0, 0, 2}, node 3 hangs under node 2.
        std::vector<int> parents; // -1: a root
        std::vector<Pose> locals;
    } hierarchies[] = {
        {"a chain of unit poses",
         {-1, 0, 1},
         {{{0, 0, 0}, {}, {1, 1, 1}}, {{1, 0, 0}, {}, {1, 1, 1}}, {{0, 1, 0}, {}, {1, 1, 1}}}},
        {"a turned and scaled chain",
         {-1, 0, 1, 2},
         {{{1, 2, 3}, Quaternion::Euler(0, 30, 0), {2, 2, 2}},
          {{0, 1, 0}, Quaternion::Euler(10, 0, 5), {1, 0.5f, 1}},
          {{-0.0f, 0, 2}, Quaternion::Euler(0, 0, 90), {1, 1, 1}},
          {{0.25f, 0, 0}, {}, {3, 1, 0}}}},
        {"a root with two children, one with a child",
         {-1, 0, 0, 2},
         {{{5, 0, 5}, Quaternion::Euler(0, 90, 0), {1, 1, 1}},
          {{0, 0, 1}, {}, {1, 1, 1}},
          {{1, 0, 0}, Quaternion::Euler(0, 45, 0), {1, 2, 1}},
          {{0, 1, 0}, {}, {1, 1, 1}}}},
    };
    // Each set names a node by its place counted from the last, so that every hierarchy has it.
    const struct
    {
        const char* name;
        // 0 is the last node and 1 the one above it in the list; 100 exceeds every count here and
        // so selects node 0.
        int fromLast;
        std::function<void(Pose&)> apply;
    } sets[] = {
        {"the root moved", 100,
         [](Pose& p) {
             p.position = p.position + Vector3{0.5f, 0, -1};
         }},
        {"the last turned", 0, [](Pose& p) { p.rotation = Quaternion::Euler(0, 15, 0) * p.rotation; }},
        {"the one above the last scaled", 1,
         [](Pose& p) {
             p.scale = {1, 1.5f, 1};
         }},
        {"the last moved to -0", 0,
         [](Pose& p) {
             p.position = {-0.0f, p.position.y, -0.0f};
         }},
        {"the root set as it stands", 100, [](Pose&) {}},
    };
    const Vector3 points[] = {{0, 0, 0}, {-0.0f, 1, -0.0f}, {3, -2, 7.5f}, {nan, 0, 1}};

    for (const auto& h : hierarchies)
    {
        SCOPED_TRACE(h.name);
        // Starts as 0, 1, 2, 3, 4. next_permutation stops when it wraps back to sorted order, so
        // this start makes the loop cover all 5! = 120 orders.
        std::vector<size_t> order(std::size(sets));
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        do
        {
            Engine engine;
            const size_t count = h.parents.size();
            // A fresh copy for each order, as the sets edit it and would otherwise carry over into
            // the next.
            std::vector<Pose> locals = h.locals;
            const auto place = [](Transform& t, const Pose& local)
            {
                // All three values are set even when only one changed, so unchanged values also
                // pass through the setters.
                t.SetLocalPosition(local.position);
                t.SetLocalRotation(local.rotation);
                t.SetLocalScale(local.scale);
            };
            // The hierarchy as the locals stand now, made anew.
            const auto build = [&](const char* name)
            {
                std::vector<Transform*> made;
                for (size_t i = 0; i < count; ++i)
                {
                    Transform& t = engine.CreateObject(name).transform();
                    // With false the local values are not recomputed to hold the world pose.
                    if (h.parents[i] >= 0)
                        t.SetParent(made[static_cast<size_t>(h.parents[i])], false);
                    place(t, locals[i]);
                    made.push_back(&t);
                }
                return made;
            };
            const std::vector<Transform*> kept = build("kept");
            for (size_t step = 0; step < order.size(); ++step)
            {
                const auto& set = sets[order[step]];
                SCOPED_TRACE(set.name);
                // The comparison comes first because count - 1 - 100 would wrap around in size_t.
                // With four nodes, 1 from the last gives 4 - 1 - 1 = 2.
                const size_t node =
                    set.fromLast >= static_cast<int>(count) ? 0 : count - 1 - static_cast<size_t>(set.fromLast);
                set.apply(locals[node]);
                // The kept transform and the plain list change together, so the next build expects
                // exactly what the kept one should show.
                place(*kept[node], locals[node]);
                // Read one node after each set, a different one each step, and then all of them.
                std::vector<size_t> reads{(step * 3) % count};
                for (size_t i = 0; i < count; ++i)
                    reads.push_back(i);
                for (const size_t r : reads)
                {
                    // Built anew for every read, so the expected value never comes from a cache
                    // that has lived through a set.
                    const std::vector<Transform*> fresh = build("fresh");
                    const Transform& k = *kept[r];
                    const Transform& f = *fresh[r];
                    EXPECT_TRUE(SameBits(k.position(), f.position())) << "node " << r;
                    EXPECT_TRUE(SameBits(k.rotation(), f.rotation())) << "node " << r;
                    EXPECT_TRUE(SameBits(k.lossyScale(), f.lossyScale())) << "node " << r;
                    for (const Vector3 point : points)
                    {
                        EXPECT_TRUE(SameBits(k.TransformPoint(point), f.TransformPoint(point))) << "node " << r;
                        const Vector3 back = k.InverseTransformPoint(point);
                        EXPECT_TRUE(SameBits(back, f.InverseTransformPoint(point))) << "node " << r;
                        // Undoes the pose in reverse: the position is subtracted, then the
                        // rotation inverted, and the scale divided out last.
                        const Vector3 turned = Quaternion::Inverse(f.rotation()) * (point - f.position());
                        const Vector3 s = f.lossyScale();
                        // An axis of zero scale is left undivided rather than giving infinity or
                        // NaN; the turned chain's last node has a local z scale of 0.
                        const auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
                        EXPECT_TRUE(
                            SameBits(back, {divide(turned.x, s.x), divide(turned.y, s.y), divide(turned.z, s.z)}))
                            << "node " << r;
                    }
                    // Goes from last to first, so children are destroyed before their parents and
                    // no pointer in the list is used after its parent has gone. Without this, four
                    // nodes would leave 5 steps × 5 reads × 4 = 100 extra objects per order.
                    for (auto t = fresh.rbegin(); t != fresh.rend(); ++t)
                        engine.world().DestroyImmediate((*t)->gameObject());
                }
            }
        } while (std::next_permutation(order.begin(), order.end()));
    }
}
} // namespace
} // namespace zev
