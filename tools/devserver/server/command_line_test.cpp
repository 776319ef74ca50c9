/*
 * Checks the command line from both ends: texts that must be accepted or refused with an exact
 * message, and options that must survive being written out and read again. Most tests walk a table
 * of cases, with SCOPED_TRACE naming the failing row. Everything runs in memory on
 * ParseCommandLine, ParsePort, ApplyCommandLine and the functions that write text; no server is
 * started, so the Ask functions are not exercised.
 */
#include "devserver/city/main_data_sample.h"
#include "devserver/events/carnival_handlers.h"
#include "devserver/server/command_line.h"
#include "devserver/server/dev_server.h"
#include "devserver/setup/game_setup.h"
#include "devserver/store/player_store.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::devserver
{
namespace
{
// Takes a vector so that a test can pass a braced list, which a span parameter would not accept
// here. The parsed folders are paths with their own storage, so the result may outlive the vector.
Result<CommandLine> Parse(std::vector<const char*> arguments)
{
    return ParseCommandLine(arguments);
}

TEST(CommandLineTest, TakesEveryOptionAndItsValue)
{
    const auto line = Parse({"--port", "8080", "--data", "/tmp/d", "--res", "../res"});
    ASSERT_TRUE(line) << line.error().message;
    EXPECT_EQ(line->port, 8080);
    EXPECT_EQ(line->data, "/tmp/d");
    EXPECT_EQ(line->res, "../res");
    EXPECT_FALSE(line->help);

    // An empty argument list shows the defaults declared in CommandLine itself.
    const auto defaults = Parse({});
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->port, 0);
    EXPECT_TRUE(defaults->data.empty());
    EXPECT_EQ(defaults->res, "res");
    EXPECT_EQ(defaults->reviewTag, 0);

    // Help stands last, behind an option with a value, to show that it is recognised at any
    // position and does not turn the line into an error.
    for (const char* help : {"-h", "--help"})
    {
        const auto asked = Parse({"--port", "1", help});
        ASSERT_TRUE(asked);
        EXPECT_TRUE(asked->help);
    }
}

// Follows the values from the arguments through the parser into DevServerOptions, then checks the
// sample game beside them, the defaults and the refused ranges.
TEST(CommandLineTest, ANewRoleStartsWithTheSampleTeamAndTheGivenLevelAndStages)
{
    const auto line = Parse({"--new-role-level", "40", "--stages-passed", "5", "--port", "7", "--review-tag", "3"});
    ASSERT_TRUE(line) << line.error().message;
    EXPECT_EQ(line->newRoleLevel, 40);
    EXPECT_EQ(line->stagesPassed, 5);
    DevServerOptions options;
    ApplyCommandLine(*line, options);
    EXPECT_EQ(options.features.Of<PlayerStart>().newRole.level, 40);
    EXPECT_EQ(options.features.Of<PlayerStart>().newRole.stagesPassed, 5);
    EXPECT_EQ(options.port, 7);
    EXPECT_EQ(options.switches.submitTag, 3);
    // The sample game as zev's in-process server plays it.
    const auto team = SampleStarterGenerals();
    // An ASSERT, because the loop below indexes both lists by the size of one and must not run
    // when they differ.
    ASSERT_EQ(options.features.Of<PlayerStart>().starterGenerals.size(), team.size());
    for (std::size_t i = 0; i < team.size(); ++i)
        EXPECT_EQ(options.features.Of<PlayerStart>().starterGenerals[i].name, team[i].name);
    EXPECT_FALSE(options.features.Of<CarnivalOptions>().activities.empty());
    EXPECT_TRUE(options.features.Of<TomorrowGiftOptions>().delayMs);

    const auto defaults = Parse({});
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->newRoleLevel, 1);
    EXPECT_EQ(defaults->stagesPassed, 0);
    struct Case
    {
        std::vector<const char*> arguments;
        const char* message;
    };
    // The numbers lie one step outside each range: 0 and 101 around 1 to 100, -1 and 31 around 0
    // to 30. The message quotes the text as given together with the range, so a changed limit
    // shows up here.
    const Case cases[] = {
        {{"--new-role-level", "0"}, "--new-role-level \"0\" is not a whole number (1 to 100)"},
        {{"--new-role-level", "101"}, "--new-role-level \"101\" is not a whole number (1 to 100)"},
        {{"--stages-passed", "31"}, "--stages-passed \"31\" is not a whole number (0 to 30)"},
        {{"--stages-passed", "-1"}, "--stages-passed \"-1\" is not a whole number (0 to 30)"},
        {{"--stages-passed"}, "--stages-passed needs a value"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.message);
        const auto refused = Parse(c.arguments);
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error().message, c.message);
    }
    // These phrases have to stay in the usage text word for word.
    const std::string usage(CommandLineUsage());
    for (const char* said : {"--new-role-level N", "--stages-passed N", "the sample team"})
        EXPECT_NE(usage.find(said), std::string::npos) << said;
}

// A running server says its start options as a command line; read back, and as the line that starts a matching
// server, they are the options it was given.
TEST(CommandLineTest, TheStartOptionsAServerSaysAreTheOnesItWasGiven)
{
    // `said` is the text of StartOptionsLine, `matching` that of MatchingCommandLine. They order
    // the review tag differently, and only `said` shows a tag of 0.
    struct Case
    {
        std::vector<const char*> arguments;
        const char* said;
        const char* matching;
    };
    // The expected order is that of the writing functions, not of the arguments: "--real-name
    // --test-mode" comes back as "--test-mode --real-name". The port 9 of the second case appears
    // in neither text.
    const Case cases[] = {
        {{}, "--review-tag 0 --new-role-level 1 --stages-passed 0", "zev_devserver --new-role-level 1 --stages-passed 0"},
        {{"--new-role-level", "40", "--stages-passed", "5", "--port", "9"},
         "--review-tag 0 --new-role-level 40 --stages-passed 5", "zev_devserver --new-role-level 40 --stages-passed 5"},
        {{"--prologue", "--review-tag", "3"}, "--review-tag 3 --new-role-level 1 --stages-passed 0 --prologue",
         "zev_devserver --new-role-level 1 --stages-passed 0 --review-tag 3 --prologue"},
        {{"--test-mode"}, "--review-tag 0 --new-role-level 1 --stages-passed 0 --test-mode",
         "zev_devserver --new-role-level 1 --stages-passed 0 --test-mode"},
        {{"--real-name", "--test-mode"}, "--review-tag 0 --new-role-level 1 --stages-passed 0 --test-mode --real-name",
         "zev_devserver --new-role-level 1 --stages-passed 0 --test-mode --real-name"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.said);
        const auto line = Parse(c.arguments);
        ASSERT_TRUE(line) << line.error().message;
        DevServerOptions options;
        // Fresh options for each case, so that no flag of an earlier one can linger.
        ApplyCommandLine(*line, options);
        EXPECT_EQ(options.switches.hasPrologue, line->prologue);
        EXPECT_EQ(options.switches.isTest, line->testMode);
        EXPECT_EQ(AsksForRealNames(options), line->realName);
        const std::string said = StartOptionsLine(options);
        EXPECT_EQ(said, c.said);
        EXPECT_EQ(MatchingCommandLine(*line), c.matching);
        std::vector<std::string> words;
        // Splits at single spaces. For "--review-tag 0 ..." the first word ends at 12 and the next
        // starts at 13. Behind the last word find gives npos, which min clamps to the size; `at`
        // then becomes size + 1 and the loop ends.
        for (std::size_t at = 0, end = 0; at < said.size(); at = end + 1)
        {
            end = std::min(said.find(' ', at), said.size());
            words.push_back(said.substr(at, end - at));
        }
        // Filled after `words` is complete, since the pointers refer to the strings inside it.
        std::vector<const char*> again;
        for (const std::string& word : words)
            again.push_back(word.c_str());
        const auto read = Parse(again);
        ASSERT_TRUE(read) << read.error().message;
        // Compared with the line first parsed, field by field. The port is left out because the
        // text does not carry it: the second case has 9 in `line` but would read back 0.
        EXPECT_EQ(read->reviewTag, line->reviewTag);
        EXPECT_EQ(read->newRoleLevel, line->newRoleLevel);
        EXPECT_EQ(read->stagesPassed, line->stagesPassed);
        EXPECT_EQ(read->prologue, line->prologue);
        EXPECT_EQ(read->testMode, line->testMode);
        EXPECT_EQ(read->realName, line->realName);
    }
    EXPECT_NE(CommandLineUsage().find("[--prologue]"), std::string_view::npos);
}

// Each refused text is tried twice, directly and behind "--port", and must give the same message
// both ways.
TEST(CommandLineTest, APortIsDecimalDigitsOfZeroTo65535)
{
    struct Case
    {
        const char* text;
        int port; // -1: refused
    };
    // "08080" is read in base 10, so the leading zero changes nothing. "4294967376" is 2^32 + 80
    // and would look like port 80 if it were cut to 32 bits. "0x50" stops at the 'x', and " 80"
    // fails because from_chars skips no blanks.
    constexpr Case cases[] = {
        {"0", 0},           {"80", 80},
        {"65535", 65535},   {"08080", 8080},
        {"80x", -1},        {"abc", -1},
        {"", -1},           {"-1", -1},
        {"+80", -1},        {" 80", -1},
        {"80 ", -1},        {"65536", -1},
        {"4294967376", -1}, {"99999999999999999999", -1},
        {"0x50", -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        const auto port = ParsePort(c.text);
        // -1 can mark a refusal because no accepted port is negative.
        if (c.port < 0)
        {
            ASSERT_FALSE(port);
            EXPECT_EQ(port.error().message, "--port \"" + std::string(c.text) + "\" is not a port number (0 to 65535)");
            // The value "-1" also shows that a text starting with '-' is taken as the value of
            // "--port" and not as another option.
            const auto line = Parse({"--port", c.text});
            ASSERT_FALSE(line);
            EXPECT_EQ(line.error().message, port.error().message);
        }
        else
        {
            ASSERT_TRUE(port) << port.error().message;
            EXPECT_EQ(*port, c.port);
        }
    }
}

// The upper limit is that of int32_t, so the number parser itself sets it and no range is
// compared.
TEST(CommandLineTest, TheReviewTagIsAWholeNonNegativeNumber)
{
    struct Case
    {
        const char* text;
        int32_t tag; // -1: refused
    };
    // 2147483647 is the largest int32_t; one more no longer fits and is refused rather than
    // wrapped to a negative tag.
    constexpr Case cases[] = {{"0", 0},   {"7", 7},    {"2147483647", 2147483647}, {"2147483648", -1},
                              {"-1", -1}, {"", -1},    {"7x", -1},                 {"+7", -1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        const auto line = Parse({"--review-tag", c.text});
        if (c.tag < 0)
        {
            ASSERT_FALSE(line);
            EXPECT_EQ(line.error().message,
                      "--review-tag \"" + std::string(c.text) + "\" is not a whole number (0 to 2147483647)");
        }
        else
        {
            ASSERT_TRUE(line) << line.error().message;
            EXPECT_EQ(line->reviewTag, c.tag);
        }
    }
    EXPECT_NE(CommandLineUsage().find("--review-tag N"), std::string_view::npos);
}

TEST(CommandLineTest, AnUnknownOptionOrAMissingValueIsNamed)
{
    struct Case
    {
        std::vector<const char*> arguments;
        const char* message;
    };
    // "8080" alone shows that bare words are not accepted. In "--port 1 --data" the message must
    // name the option that lacks its value, not the first one. An empty folder counts as a value
    // that is present but unusable, hence its separate message.
    const Case cases[] = {
        {{"--bogus"}, "unknown option \"--bogus\""}, {{"8080"}, "unknown option \"8080\""},
        {{"--port"}, "--port needs a value"},        {{"--port", "1", "--data"}, "--data needs a value"},
        {{"--res"}, "--res needs a value"},          {{"--data", ""}, "--data needs a folder, not an empty text"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.message);
        const auto line = Parse(c.arguments);
        ASSERT_FALSE(line);
        EXPECT_EQ(line.error().message, c.message);
    }
    EXPECT_TRUE(CommandLineUsage().starts_with("usage: zev_devserver"));
}
} // namespace
} // namespace zev::devserver
