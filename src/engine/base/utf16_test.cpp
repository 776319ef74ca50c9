#include "engine/base/utf16.h"

#include <gtest/gtest.h>
#include <string_view>

namespace zev
{
TEST(Utf16Test, CountsCodeUnitsOfValidText)
{
    struct Case
    {
        std::string_view in;
        std::size_t want;
    };
    constexpr Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"\xC3\xA9", 1},                 // é
        {"\xE5\x88\x98\xE5\xA4\x87", 2}, // two CJK characters
        {"\xF0\x9F\x98\x80", 2},         // an emoji outside the basic plane: a surrogate pair
        {"a\xF4\x8F\xBF\xBF"
         "b",
         4}, // U+10FFFF
        {std::string_view("a\0b", 3), 3},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(std::string(c.in)));
        EXPECT_EQ(Utf16Length(c.in), c.want);
    }
}

TEST(Utf16Test, CountsEachIllFormedSubsequenceAsOneReplacement)
{
    struct Case
    {
        std::string_view in;
        std::size_t want;
    };
    constexpr Case cases[] = {
        {"\x80", 1},         // lone continuation
        {"\x80\x80\x80", 3}, // each stray continuation on its own
        {"\xC3", 1},         // truncated at the end
        {"\xE5\x88"
         "a",
         2},                     // truncated three-byte form, then ASCII
        {"\xF0\x9F\x98", 1},     // truncated four-byte form is one replacement, not a pair
        {"\xC0\xAF", 2},         // overlong lead C0 and its continuation
        {"\xE0\x80\x80", 3},     // overlong three-byte: the lead cannot take 80
        {"\xED\xA0\x80", 3},     // a surrogate encoded directly
        {"\xF4\x90\x80\x80", 4}, // above U+10FFFF
        {"\xF5\xFF\xFE", 3},     // bytes that never start a character
        {"\xE5\xC3\xA9", 2},     // cut by a new lead: one replacement, then é
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(std::string(c.in)));
        EXPECT_EQ(Utf16Length(c.in), c.want);
    }
}
} // namespace zev
