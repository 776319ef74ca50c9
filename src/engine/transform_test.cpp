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
// A world place set again is kept only while the holder's world values and the local place it gave hold: each step
// leaves the local place the holder's inverse gives for it now.
TEST(TransformTest, AWorldPlaceSetAgainGivesTheLocalPlaceOfTheHolderAsItStandsNow)
{
    Engine engine;
    Transform& holder = engine.CreateObject("holder").transform();
    Transform& other = engine.CreateObject("other").transform();
    Transform& item = engine.CreateObject("item").transform();
    holder.SetLocalPosition({1, 0, 2});
    holder.SetLocalRotation(Quaternion::Euler(0, 40, 0));
    holder.SetLocalScale({2, 1, 3});
    other.SetLocalPosition({-5, 1, 0});
    item.SetParent(&holder, false);
    const Vector3 at{3.25f, 0.5f, -1.75f};
    const struct
    {
        const char* step;
        std::function<void()> apply;
    } steps[] = {
        {"set", [] {}},
        {"set again", [] {}},
        {"its holder moved", [&] { holder.SetLocalPosition({1, 0, 3}); }},
        {"its holder turned", [&] { holder.SetLocalRotation(Quaternion::Euler(0, 75, 0)); }},
        {"its holder scaled", [&] { holder.SetLocalScale({1, 2, 0.5f}); }},
        {"its holder's holder moved", [&] { holder.SetParent(&other, false); }},
        {"its own local place set", [&] { item.SetLocalPosition({9, 9, 9}); }},
        {"moved to another holder", [&] { item.SetParent(&other, false); }},
        {"set again under it", [] {}},
    };
    for (const auto& s : steps)
    {
        SCOPED_TRACE(s.step);
        s.apply();
        item.SetPosition(at);
        const Vector3 want = item.parent()->InverseTransformPoint(at);
        const Vector3 got = item.localPosition();
        EXPECT_EQ(std::bit_cast<uint32_t>(got.x), std::bit_cast<uint32_t>(want.x));
        EXPECT_EQ(std::bit_cast<uint32_t>(got.y), std::bit_cast<uint32_t>(want.y));
        EXPECT_EQ(std::bit_cast<uint32_t>(got.z), std::bit_cast<uint32_t>(want.z));
    }
}
} // namespace
} // namespace zev
