/*
 * Compares PercentEncode with fixed pairs of input and output, from the empty text to a multi-byte
 * character; a "%" in the input is itself encoded, so encoding twice differs from encoding once.
 */
#include "core/util/percent_encode.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
TEST(PercentEncodeTest, KeepsUnreservedBytesAndEncodesTheRest)
{
    const struct
    {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {"Az09-_.~", "Az09-_.~"},
        {"a b&c", "a%20b%26c"},
        {"x=1?y/+%", "x%3D1%3Fy%2F%2B%25"},
        {"\xE6\xB1\x89", "%E6%B1%89"}, // UTF-8 bytes one by one
    };
    for (const auto& c : cases)
        EXPECT_EQ(PercentEncode(c.in), c.out) << c.in;
}
} // namespace
} // namespace zev
