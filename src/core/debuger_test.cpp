/*
 * Checks the logging front from the outside, by comparing what reaches the captured engine log
 * with the expected type and text. Table-driven cases cover the routing of levels and the filling
 * of placeholders; the remaining tests cover unformatted messages, asserts, the filter level and
 * the handling of a trailing level. The fixture resets the class-wide filter state around each
 * test and owns the capture that the tests read.
 */
#include "core/debuger.h"
#include "engine/base/log.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zev
{
namespace
{
using Entries = std::vector<std::pair<LogType, std::string>>;

class DebugerTest : public testing::Test
{
protected:
    // The filter state is static and outlives a fixture, so it is cleared on both sides: before,
    // to start from an unread filter, and after, to leave nothing to later tests.
    void SetUp() override { Debuger::ResetStatics(); }
    void TearDown() override { Debuger::ResetStatics(); }

    // GoogleTest builds a new fixture for each test, so a test starts with its own capture.
    LogCapture capture;
};
} // namespace

TEST_F(DebugerTest, RoutesEachLevelToItsLogOrDropsIt)
{
    struct Case
    {
        LogLevel level;
        Entries want;
    };
    const Case cases[] = {
        {LogLevel::None, {}}, // below the filter
        {LogLevel::Verbose, {{LogType::Log, "Verbose:m"}}},
        {LogLevel::Debug, {{LogType::Log, "Debug:m"}}},
        {LogLevel::Info, {{LogType::Log, "Info:m"}}},
        {LogLevel::Warning, {{LogType::Warning, "Warning:m"}}},
        {LogLevel::Error, {{LogType::Error, "Error:m"}}},
        {LogLevel::Assert, {}}, // asserts print nothing
        {LogLevel::Forever, {{LogType::Log, "Forever:m"}}},
    };
    // One expectation serves both entry points: a level must route the same whether it is passed
    // to Log or trails LogFormat's arguments.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(LogLevelName(c.level));
        // Entries pile up in the capture, so it is emptied before each call whose output is
        // compared.
        capture.entries.clear();
        Debuger::Log("m", c.level);
        EXPECT_EQ(capture.entries, c.want);
        capture.entries.clear();
        Debuger::LogFormat("m", {c.level});
        EXPECT_EQ(capture.entries, c.want);
    }
}

TEST_F(DebugerTest, LogFormatFillsPlaceholdersAndTakesTheTrailingLevel)
{
    struct Case
    {
        std::string message;
        std::vector<FormatArg> args;
        Entries want;
    };
    // The F1 case gives 2.3 because 2.25 is rounded half away from zero on its decimal digits. In
    // the last case index 5 has no argument, as the list holds one.
    const Case cases[] = {
        {"hello {0}", {"world", LogLevel::Warning}, {{LogType::Warning, "Warning:hello world"}}},
        {"plain", {}, {{LogType::Log, "Verbose:plain"}}},
        // The level's place keeps counting but reads as null.
        {"a{1}b", {"x", LogLevel::Error}, {{LogType::Error, "Error:ab"}}},
        // A level that is not last is an ordinary argument.
        {"{0} {1:F1}", {LogLevel::Info, 2.25}, {{LogType::Log, "Verbose:Info 2.3"}}},
        // A malformed format still logs, with the bad item as written.
        {"{5} and {{0}}", {LogLevel::Debug}, {{LogType::Log, "Debug:{5} and {0}"}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.message);
        capture.entries.clear();
        Debuger::LogFormat(c.message, c.args);
        EXPECT_EQ(capture.entries, c.want);
    }
}

TEST_F(DebugerTest, LogWritesTheMessageTextWithoutFormattingIt)
{
    Debuger::Log("{0} stays", LogLevel::Info);
    Debuger::Log(2.5, LogLevel::Warning);
    // An empty text still logs the level's name and the colon.
    Debuger::Log(Text(), LogLevel::Error);
    Debuger::Log("with context", nullptr, LogLevel::Debug);
    EXPECT_EQ(capture.entries, (Entries{{LogType::Log, "Info:{0} stays"},
                                        {LogType::Warning, "Warning:2.5"},
                                        {LogType::Error, "Error:"},
                                        {LogType::Log, "Debug:with context"}}));
}

TEST_F(DebugerTest, AssertFormatWritesNothing)
{
    // The trailing Error would show up in the error log if AssertFormat passed its arguments on.
    Debuger::AssertFormat(false, "broken {0}", {1, LogLevel::Error});
    Debuger::AssertFormat(true, "fine", {});
    EXPECT_TRUE(capture.entries.empty());
}

TEST_F(DebugerTest, FilterLevelIsVerboseFromTheFirstRead)
{
    EXPECT_EQ(Debuger::FilterLevel(), LogLevel::Verbose);
    EXPECT_EQ(Debuger::FilterLevel(), LogLevel::Verbose);
    // After the reset the third read has to set the level up again.
    Debuger::ResetStatics();
    EXPECT_EQ(Debuger::FilterLevel(), LogLevel::Verbose);
}

TEST_F(DebugerTest, ConvertContextLastToFilterLevelReplacesOnlyATrailingLevel)
{
    LogLevel level = LogLevel::None;
    auto args = Debuger::ConvertContextLastToFilterLevel(level, {1, LogLevel::Debug});
    EXPECT_EQ(level, LogLevel::Debug);
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[0].ToString(), "1");
    EXPECT_TRUE(args[1].IsNull());

    // The level still holds Debug from the call above, so reading Verbose proves that the function
    // overwrites it when no level trails.
    args = Debuger::ConvertContextLastToFilterLevel(level, {LogLevel::Error, "x"});
    EXPECT_EQ(level, LogLevel::Verbose);
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args[0].AsLevel(), LogLevel::Error);

    args = Debuger::ConvertContextLastToFilterLevel(level, {});
    EXPECT_EQ(level, LogLevel::Verbose);
    EXPECT_TRUE(args.empty());
}
} // namespace zev
