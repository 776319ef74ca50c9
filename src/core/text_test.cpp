/*
 * Checks that Text and NullableView keep null apart from empty in each place where the two could
 * merge: comparison, joining, ordering, hashing, viewing and map keys. Each test builds its own
 * values and shares nothing with the others.
 */
#include "core/text.h"
#include "engine/base/ordered_map.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
TEST(TextTest, NullDiffersFromEmpty)
{
    Text null;
    Text empty("");
    EXPECT_TRUE(null.IsNull());
    EXPECT_FALSE(empty.IsNull());
    EXPECT_NE(null, empty);
    EXPECT_TRUE(null.IsNullOrEmpty());
    EXPECT_TRUE(Text(static_cast<const char*>(nullptr)).IsNull());
}

TEST(TextTest, ConcatenationTreatsNullAsEmpty)
{
    const Text joined = Text() + Text("a") + Text();
    EXPECT_EQ(joined, "a");
    // Joining gives a non-null text even when both sides are null.
    EXPECT_FALSE((Text() + Text()).IsNull());
}

TEST(TextTest, OrdersNullFirstAndHashesByCharacters)
{
    EXPECT_LT(Text(), Text(""));
    EXPECT_LT(Text("a"), Text("b"));
    EXPECT_EQ(std::hash<Text>{}(Text("ab")), std::hash<Text>{}(Text(std::string("ab"))));
    // Hash containers would work with equal hashes here; the test asks for more, a hash that
    // itself separates null from empty.
    EXPECT_NE(std::hash<Text>{}(Text()), std::hash<Text>{}(Text("")));
}

TEST(TextTest, NullableViewKeepsNullApartFromEmpty)
{
    struct Case
    {
        NullableView view;
        bool null;
        std::string_view chars;
    };
    const Text null;
    const Text hello("hello");
    const std::string owned = "owned";
    const Case cases[] = {
        {null, true, ""},
        {Text(""), false, ""},
        {hello, false, "hello"},
        {owned, false, "owned"},
        {std::string_view("view"), false, "view"},
        {"literal", false, "literal"},
        {static_cast<const char*>(nullptr), true, ""},
        {nullptr, true, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.chars);
        EXPECT_EQ(c.view.IsNull(), c.null);
        // A null view still gives an empty range of characters, so the null rows can be compared
        // like the others.
        EXPECT_EQ(c.view.view(), c.chars);
    }
}

TEST(TextTest, KeysAnOrderedMapWithNullApartFromEmpty)
{
    OrderedMap<Text, int> map;
    map.Set(Text("b"), 1);
    map.Set(Text(), 2);
    map.Set(Text(""), 3);
    map.Set(Text("b"), 4);
    ASSERT_EQ(map.Count(), 3u);
    // Setting "b" again changes its value to 4 but keeps its first place, so four calls leave
    // three keys in insertion order.
    EXPECT_EQ(map.Keys(), (std::vector<Text>{Text("b"), Text(), Text("")}));
    EXPECT_EQ(*map.Find(Text()), 2);
}
} // namespace zev
