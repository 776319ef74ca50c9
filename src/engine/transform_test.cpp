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
    detail::TransformChanges::Keep();
    Transform& root = engine.CreateObject("root").transform();
    Transform& leaf = engine.CreateObject("leaf").transform();
    leaf.SetParent(&root, false);
    root.SetLocalPosition({1, 2, 3});
    root.SetLocalRotation(Quaternion::Euler(0, 30, 0));
    root.SetLocalScale({2, 2, 2});
    leaf.SetLocalPosition({0, 0, 0});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float otherNan = std::bit_cast<float>(std::bit_cast<uint32_t>(nan) | 1u);
    const struct
    {
        const char* change;
        std::function<void()> apply;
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
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.change);
        const uint32_t before = leaf.WorldStamp();
        std::vector<const Transform*> taken;
        ASSERT_TRUE(detail::TransformChanges::Take(taken));
        c.apply();
        taken.clear();
        ASSERT_TRUE(detail::TransformChanges::Take(taken));
        EXPECT_EQ(leaf.WorldStamp() != before, c.marks);
        EXPECT_EQ(std::find(taken.begin(), taken.end(), &leaf) != taken.end(), c.marks);
    }
}
} // namespace
} // namespace zev
