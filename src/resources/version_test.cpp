/*
 * Pins how version texts are parsed, which texts are refused, and how triples are compared and
 * printed.
 */
#include "engine/base/log.h"
#include "resources/version.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
TEST(VersionItemTest, MissingPartsAreZeroAndPartsAfterTheThirdAreIgnored)
{
    struct Case
    {
        const char* text;
        int32_t main, sub, macro;
    };
    for (const Case& c : {Case{"2", 2, 0, 0}, Case{"2.5", 2, 5, 0}, Case{"2.5.7.9", 2, 5, 7}, Case{"10.0.12", 10, 0, 12}})
    {
        const auto item = VersionItem::createVersion(c.text);
        EXPECT_EQ(item.mainVersion, c.main) << c.text;
        EXPECT_EQ(item.subVersion, c.sub) << c.text;
        EXPECT_EQ(item.macroVersion, c.macro) << c.text;
    }
}

TEST(VersionItemTest, TextThatIsNotAVersionIsLoggedAndReadsAsZero)
{
    // The texts cover an empty string, a letter as a part, an empty middle part, no digits at all,
    // and a number too large for 32 bits.
    for (const char* text : {"", "1.x.3", "1..2", "abc", "1.2.99999999999"})
    {
        // A new capture for each text, so that an error logged for an earlier one cannot satisfy
        // the check.
        LogCapture log;
        const auto item = VersionItem::createVersion(text);
        EXPECT_EQ(item.compareTo(VersionItem{}), 0) << text;
        EXPECT_TRUE(log.Contains(LogType::Error, "is not a version")) << text;
    }
}

TEST(VersionItemTest, ComparisonIsNumericNotTextual)
{
    // Compared as text, "1.10.0" would come before "1.9.5", since '1' sorts below '9'.
    const auto a = VersionItem::createVersion("1.10.0");
    const auto b = VersionItem::createVersion("1.9.5");
    EXPECT_EQ(a.compareTo(b), 1);
    EXPECT_EQ(b.compareTo(a), -1);
    EXPECT_EQ(VersionItem::createVersion("1.2.3").compareTo(VersionItem::createVersion("1.2.3")), 0);
}

TEST(VersionTest, GreaterThanIsStrictAndOrdersMainSubMacro)
{
    EXPECT_FALSE(Version(1, 2, 3).isGreaterThan(Version(1, 2, 3)));
    // The higher main number decides, although both lower parts are smaller; the next line shows
    // the same for sub.
    EXPECT_TRUE(Version(2, 0, 0).isGreaterThan(Version(1, 9, 9)));
    EXPECT_TRUE(Version(1, 3, 0).isGreaterThan(Version(1, 2, 9)));
    EXPECT_FALSE(Version(1, 2, 3).isGreaterThan(Version(1, 2, 4)));
    EXPECT_FALSE(Version(-1, 0, 0).isGreaterThan(Version(0, 0, 0)));
}

TEST(VersionTest, CopiesAndPrintsItsTriple)
{
    Version v;
    v.copyFrom(Version(1, 10, 0));
    EXPECT_EQ(v.ToString(), "1.10.0");
}
} // namespace
} // namespace zev
