/*
 * Checks which conversions Variant allows and which end in the fallback, an empty value or null.
 * The first test covers values, the second the sharing between copies, and the third handles,
 * whose object is destroyed midway while the Variant stays.
 */
#include "engine/base/variant.h"
#include "engine/engine.h"
#include "engine/world.h"

#include <cmath>
#include <gtest/gtest.h>

namespace zev
{
TEST(VariantTest, NumbersConvertAmongThemselvesAndOtherKindsGiveTheFallback)
{
    // The fraction is cut off, not rounded: 3.9 gives 3.
    EXPECT_EQ(Variant(3.9).AsInt(), 3);
    EXPECT_EQ(Variant(int64_t{1} << 40).AsInt64(), int64_t{1} << 40);
    EXPECT_EQ(Variant(7).AsDouble(), 7.0);
    // Text is not parsed, even when it holds digits, so the fallback -1 comes back.
    EXPECT_EQ(Variant("7").AsInt(-1), -1);
    EXPECT_EQ(Variant(1e20).AsInt(-1), -1); // out of range: no undefined conversion
    EXPECT_EQ(Variant(std::nan("")).AsInt64(-1), -1);
    EXPECT_TRUE(Variant().IsNull());
    EXPECT_EQ(Variant(VariantList{1, 2.5, 3}).AsVector3(), Vector3(1, 2.5f, 3));
    EXPECT_EQ(Variant("text").AsString(), "text");
    EXPECT_EQ(Variant(5).AsString(), "");
    EXPECT_EQ(Variant(Bytes{1, 2}).AsBytes().size(), 2u);
}

TEST(VariantTest, ListsAndSharedObjectsAreSharedByReference)
{
    const Variant list(VariantList{1, 2});
    const Variant copy = list;
    // A const Variant still hands out its list for changing, so the push through copy shows in
    // list.
    copy.SharedList()->push_back(3);
    EXPECT_EQ(list.AsList().size(), 3u);

    struct Record
    {
        int value = 4;
    };
    auto record = std::make_shared<Record>();
    const Variant shared = Variant::Shared(record);
    EXPECT_EQ(shared.AsShared<Record>(), record);
    // A stored type other than the one asked for gives null, not a reinterpreted pointer.
    EXPECT_EQ(shared.AsShared<int>(), nullptr);
}

TEST(VariantTest, HandlesReadNullOnceTheirObjectIsGone)
{
    Engine engine;
    GameObject& object = engine.CreateObject("o");
    const Variant v{Handle<GameObject>(object)};
    EXPECT_EQ(v.AsHandle<GameObject>().Get(), &object);
    EXPECT_EQ(v.AsHandle<Transform>(), nullptr);
    engine.world().DestroyImmediate(object);
    EXPECT_EQ(v.AsHandle().Get(), nullptr);
}
} // namespace zev
