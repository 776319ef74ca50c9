/*
 * Checks that the map keeps first-insertion order through replacement, removal and re-adding, and
 * that its hash index still agrees with the entry list afterwards. Most checks compare the whole
 * sequence, so a wrong order fails as well as a wrong value.
 */
#include "engine/base/ordered_map.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
// Walks the map with its own iterators and joins key and value, so one comparison covers both.
std::vector<std::string> KeysOf(const OrderedMap<std::string, int>& map)
{
    std::vector<std::string> keys;
    for (const auto& [k, v] : map)
        keys.push_back(k + "=" + std::to_string(v));
    return keys;
}
} // namespace

TEST(OrderedMapTest, IteratesInFirstInsertionOrder)
{
    OrderedMap<std::string, int> map;
    map.Set("zeta", 1);
    map.Set("alpha", 2);
    map["mid"] = 3;
    map.Set("zeta", 10); // replacing keeps the place
    EXPECT_FALSE(map.TryAdd("alpha", 99));
    EXPECT_TRUE(map.TryAdd("beta", 4));
    EXPECT_EQ(KeysOf(map), (std::vector<std::string>{"zeta=10", "alpha=2", "mid=3", "beta=4"}));
}

TEST(OrderedMapTest, RemovedKeyAddedAgainGoesToTheEnd)
{
    OrderedMap<std::string, int> map;
    // Count is read before the insertion, so the values run from 0 for a to 3 for d.
    for (const char* k : {"a", "b", "c", "d"})
        map.Set(k, static_cast<int>(map.Count()));
    // Moves c and d down to positions 1 and 2, and Remove must rewrite their index entries.
    EXPECT_TRUE(map.Remove("b"));
    EXPECT_FALSE(map.Remove("b"));
    map.Set("b", 7);
    EXPECT_EQ(KeysOf(map), (std::vector<std::string>{"a=0", "c=2", "d=3", "b=7"}));
    // Look-ups still find the shifted entries.
    ASSERT_NE(map.Find("d"), nullptr);
    EXPECT_EQ(*map.Find("d"), 3);
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"a", "c", "d", "b"}));
}

TEST(OrderedMapTest, ReportsAbsentKeys)
{
    OrderedMap<int, std::string> map;
    map.Set(5, "five");
    std::string out = "untouched";
    EXPECT_FALSE(map.TryGetValue(6, out));
    EXPECT_EQ(out, "untouched");
    EXPECT_TRUE(map.TryGetValue(5, out));
    EXPECT_EQ(out, "five");
    EXPECT_EQ(map.Find(6), nullptr);
    map.Clear();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_FALSE(map.ContainsKey(5));
}
} // namespace zev
