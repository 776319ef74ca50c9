/*
 * Checks list equality for plain values, texts and shared records, where the comparison depends on
 * whether the record class has its own equality. Nulls must match nothing, themselves included.
 */
#include "ui/lists/list_values.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
// Has no operator==, so its records compare by address.
struct Plain
{
    int32_t id = 0;
};
struct Keyed
{
    int32_t id = 0;
    bool operator==(const Keyed&) const = default;
};

TEST(ListValuesTest, NumbersAndTextsCompareByValueAndNullsMatchNothing)
{
    EXPECT_TRUE(detail::ListValueEquals(3, 3));
    EXPECT_FALSE(detail::ListValueEquals(3, 4));
    EXPECT_TRUE(detail::ListValueEquals(Text("a"), Text("a")));
    EXPECT_TRUE(detail::ListValueEquals(Text(""), Text("")));
    EXPECT_FALSE(detail::ListValueEquals(Text(), Text()));
    EXPECT_FALSE(detail::ListValueEquals(Text(), Text("")));
}

TEST(ListValuesTest, RecordsCompareByTheirEqualityElseByIdentity)
{
    const auto a = MakeRef<Plain>(Plain{1});
    EXPECT_TRUE(detail::ListValueEquals(a, a));
    // Same id but a separate object, hence not equal; the Keyed pair below is equal through its
    // operator==.
    EXPECT_FALSE(detail::ListValueEquals(a, MakeRef<Plain>(Plain{1})));
    EXPECT_TRUE(detail::ListValueEquals(MakeRef<Keyed>(Keyed{1}), MakeRef<Keyed>(Keyed{1})));
    EXPECT_FALSE(detail::ListValueEquals(Ref<Plain>(), Ref<Plain>()));
    EXPECT_TRUE(detail::ListValueIsEmpty(Ref<Plain>()));
    // Zero is an ordinary number, not an empty value.
    EXPECT_FALSE(detail::ListValueIsEmpty(0));
}
} // namespace
} // namespace zev
