/*
 * Checks the sharing rules of List and Ref: a copy is another handle to the same object, while
 * Clone separates the elements.
 */
#include "core/list.h"
#include "core/ref.h"

#include <gtest/gtest.h>

namespace zev
{
TEST(ListTest, CopiesShareTheSameElements)
{
    List<int> a = {1, 2};
    List<int> b = a;
    b.Add(3);
    EXPECT_EQ(a.Count(), 3u);
    EXPECT_TRUE(a.SameAs(b));

    List<int> c = a.Clone();
    c.Add(4);
    EXPECT_EQ(a.Count(), 3u);
    EXPECT_FALSE(a.SameAs(c));
    EXPECT_EQ(*c, (std::vector<int>{1, 2, 3, 4}));
}

TEST(ListTest, NullListIsEmptyToReadAndBecomesAListOnAdd)
{
    List<int> null;
    EXPECT_TRUE(null.IsNull());
    EXPECT_TRUE(null.IsNullOrEmpty());
    EXPECT_EQ(null.Count(), 0u);
    int seen = 0;
    // On a null list begin() and end() are both value-initialised iterators, which compare equal,
    // so the loop body never runs.
    for (int v : null)
        seen += v;
    EXPECT_EQ(seen, 0);
    EXPECT_TRUE(null.Clone().IsNull());

    EXPECT_FALSE(List<int>::New().IsNull());
    EXPECT_TRUE(List<int>::New().IsNullOrEmpty());
    // Add creates the missing list first, but only for this handle: copies taken while it was null
    // stay null.
    null.Add(5);
    EXPECT_FALSE(null.IsNull());
    EXPECT_EQ(null[0], 5);
}

TEST(RefTest, SharesOneObject)
{
    struct Record
    {
        int value = 0;
    };
    Ref<Record> a = MakeRef<Record>();
    Ref<Record> b = a;
    b->value = 7;
    EXPECT_EQ(a->value, 7);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, MakeRef<Record>());
}
} // namespace zev
