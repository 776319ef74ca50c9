/*
 * Pins down which pack names are refused and with what reason, which are accepted, and how short
 * names and bundle file paths are formed from them. The cases are tables walked in a loop, with
 * the name traced or printed so that a failure tells which row broke. The refusal table also fixes
 * the order of the checks, because several names break more than one rule.
 */
#include "engine/assets/pack_error.h"
#include "engine/assets/pack_path.h"

#include <gtest/gtest.h>
#include <string>

namespace zev
{
namespace
{
TEST(PackPathTest, RefusesNamesThatCouldLeaveTheRoot)
{
    struct Case
    {
        // A std::string and not a char pointer, because one case holds a NUL byte in the middle
        // and needs its explicit length.
        std::string name;
        const char* why;
    };
    // Each reason is a fragment of the expected message. "//server/share" also has an empty
    // segment, yet must be reported as absolute; the last row is one byte over the limit.
    const Case cases[] = {
        {"", "empty"},
        {"..", ".."},
        {"../etc/passwd", ".."},
        {"a/../../b", ".."},
        {"a/..", ".."},
        {"a..b", ".."},
        {"/etc/passwd", "absolute"},
        {"//server/share", "absolute"},
        {"a\\..\\b", ".."},
        {"a\\b", "backslash"},
        {"C:/Windows", "drive"},
        {"c:evil", "drive"},
        {"a/C:/b", "drive"},
        {"a//b", "empty path segment"},
        {"a/", "empty path segment"},
        {"./a", "\".\""},
        {"a/./b", "\".\""},
        {".", "\".\""},
        {"a/.", "\".\""},
        {"a/b/", "empty path segment"},
        {"a\x7f", "control"},
        {"a:b", "drive"},
        {std::string("a\0b", 3), "control"},
        {"a\nb", "control"},
        {"\xC0\xAF", "UTF-8"},                    // overlong '/'
        {"a\xE0\x80\xAE\xE0\x80\xAE/b", "UTF-8"}, // overlong ".."
        {std::string(MaxPackNameLength + 1, 'a'), "longer"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto checked = CheckPackName(c.name, "bundle name");
        ASSERT_FALSE(checked.ok());
        EXPECT_EQ(checked.error().code, static_cast<int32_t>(PackErrorCode::UnsafeName));
        EXPECT_NE(checked.error().message.find(c.why), std::string::npos) << checked.error().message;
        // The caller's word for the kind of name has to appear in the message too.
        EXPECT_NE(checked.error().message.find("bundle name"), std::string::npos);
    }
}

TEST(PackPathTest, AcceptsOrdinaryRelativeNames)
{
    // These sit close to the refused forms: single dots inside longer segments, a leading dot, a
    // space, a tilde. The Chinese name passes through the full UTF-8 check, as the quick ASCII
    // scan does not take it.
    for (const char* name : {"a", "Sources/Product/GlobalConfig", "sources/product/ui/ui_win_main.prefab", "x/.hidden",
                             "login.pb.bytes", "名字/图集", "a b/c-d_e", "a.b/c.d", ".x/y.", "~/x"})
    {
        SCOPED_TRACE(name);
        EXPECT_TRUE(CheckPackName(name, "asset name").ok());
    }
}

TEST(PackPathTest, ShortNameIsTheLastSegmentWithoutItsLastExtension)
{
    struct Case
    {
        const char* name;
        const char* want;
    };
    // In "Dir.v2/file" the dot belongs to a folder, so it must not cut the name.
    constexpr Case cases[] = {
        {"Sources/Product/Ui/ui_win_main.json", "ui_win_main"},
        {"a/login.pb.bytes", "login.pb"},
        {"localconfig", "localconfig"},
        {"x/.hidden", ".hidden"},
        {"Dir.v2/file", "file"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(AssetShortName(c.name), c.want) << c.name;
        EXPECT_EQ(AssetShortNameOf(c.name), c.want) << c.name;
    }
}

TEST(PackPathTest, BundleFileIsTheLowerCasedNameUnderTheRoot)
{
    const auto path = BundleFilePath("/data", "Sources/Product/GlobalConfig");
    ASSERT_TRUE(path.ok());
    EXPECT_EQ(path->string(), "/data/sources/product/globalconfig");

    // A refused name yields the error of the name check and no path at all.
    const auto refused = BundleFilePath("/data", "../../home/user/.ssh/id_rsa");
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().code, static_cast<int32_t>(PackErrorCode::UnsafeName));
}

TEST(PackPathTest, CaseFoldingTouchesOnlyAscii)
{
    // The bytes of the umlauts must come through unchanged, so names that differ in such letters'
    // case stay different.
    EXPECT_EQ(AsciiLower("UI_Win_Main-ÄÖ"), "ui_win_main-ÄÖ");
    EXPECT_TRUE(AsciiEqualsIgnoreCase("UI_WIN_MAIN", "ui_win_main"));
    EXPECT_FALSE(AsciiEqualsIgnoreCase("ä", "Ä"));
    EXPECT_FALSE(AsciiEqualsIgnoreCase("ab", "abc"));
}
} // namespace
} // namespace zev
