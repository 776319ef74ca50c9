/*
 * Checks that naming the zone changes no local time and overrides no TZ already set. Each case
 * puts TZ in a starting state, formats the same instants before and after the call, and compares
 * the two texts. TZ belongs to the whole process, so a guard object restores it for later tests.
 */
#include "app/local_zone.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <time.h>

namespace zev
{
namespace
{
/// TZ as this test found it, put back at its end.
struct KeptZone
{
    KeptZone()
    {
        if (const char* value = std::getenv("TZ"))
            saved = value;
    }
    ~KeptZone()
    {
        if (saved)
            ::setenv("TZ", saved->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    // Empty optional means TZ was unset, which the destructor restores with unsetenv rather than
    // an empty value.
    std::optional<std::string> saved;
};

std::string LocalText(std::time_t at)
{
    std::tm local{};
    ::localtime_r(&at, &local);
    char text[64] = {};
    std::strftime(text, sizeof text, "%F %T %z %Z", &local);
    return text;
}

TEST(LocalZoneTest, TheZoneStaysWhatTheProcessHadAndAZoneTheUserSetIsKept)
{
    KeptZone kept;
    // The last two fall on either side of a daylight saving change: under the EST5EDT rule they
    // print as -0500 and -0400.
    const std::time_t instants[] = {0, 1'700'000'000, 1'719'792'000 /* a northern summer */};
    const struct
    {
        const char* given; // null: unset
        const char* named;
    } cases[] = {
        {nullptr, ":/etc/localtime"},
        {"CST-8", "CST-8"},
        {"EST5EDT,M3.2.0,M11.1.0", "EST5EDT,M3.2.0,M11.1.0"},
        {"", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.given != nullptr ? c.given : "(unset)");
        if (c.given != nullptr)
            ::setenv("TZ", c.given, 1);
        else
            ::unsetenv("TZ");
        ::tzset();
        std::string before;
        for (const std::time_t at : instants)
            before += LocalText(at) + "\n";
        NameTheLocalZoneOnce();
        // Checked before the comparison below, which needs a string to read.
        ASSERT_NE(std::getenv("TZ"), nullptr);
        EXPECT_STREQ(std::getenv("TZ"), c.named);
        std::string after;
        for (const std::time_t at : instants)
            after += LocalText(at) + "\n";
        EXPECT_EQ(after, before);
    }
}
} // namespace
} // namespace zev
