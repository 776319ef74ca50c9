#include "core/text.h"

#include <gtest/gtest.h>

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
    EXPECT_FALSE((Text() + Text()).IsNull());
}
} // namespace zev
