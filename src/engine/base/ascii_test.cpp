#include "engine/base/ascii.h"

#include <gtest/gtest.h>

namespace zev
{
TEST(AsciiTest, FoldsOnlyAsciiLetters)
{
    EXPECT_EQ(AsciiLower("Ui_Win_MAIN-9"), "ui_win_main-9");
    EXPECT_EQ(AsciiLower("ÄBC"), "\xC3\x84" "bc"); // bytes of other letters stay as they are
    EXPECT_TRUE(AsciiEqualsIgnoreCase("Content-Length", "content-LENGTH"));
    EXPECT_FALSE(AsciiEqualsIgnoreCase("abc", "abcd"));
    EXPECT_FALSE(AsciiEqualsIgnoreCase("a[", "A{")); // '[' and '{' differ by the case bit but are not letters
    EXPECT_TRUE(AsciiStartsWithIgnoreCase("HTTP://host", "http://"));
    EXPECT_FALSE(AsciiStartsWithIgnoreCase("ht", "http://"));
}
} // namespace zev
