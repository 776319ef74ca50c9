/*
 * Turns the arguments of zev_devserver into a CommandLine, lays it over DevServerOptions, and
 * writes those options back as text that can be fetched from a running server. ParseCommandLine
 * leans on ParsePort and ParseWhole for its numbers, and ApplyCommandLine copies the result into
 * the options. StartOptionsLine writes the same syntax the parser reads, so AskStartOptions can
 * hand a server's answer to that parser. Both Ask functions send their request through
 * AskDevServer. Failures travel as Result errors whose message names the option or the host;
 * nothing here prints or exits.
 */
#include "devserver/server/command_line.h"

#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"

#include <charconv>
#include <httplib.h>
#include <sstream>
#include <string>
#include <vector>

namespace zev::devserver
{
// The view points at a string literal, so it stays valid for the whole run. The ranges are written
// out by hand here and must be kept in step with the limits the parser checks. The tests search
// this text for several phrases.
std::string_view CommandLineUsage()
{
    return "usage: zev_devserver [--port N] [--data DIR] [--res DIR] [--review-tag N] [--new-role-level N] "
           "[--stages-passed N] [--prologue] [--test-mode] [--real-name]\n"
           "  --port N    the port on 127.0.0.1 (0 to 65535; 0 or absent: any free port); a port in use is an error\n"
           "  --data DIR  the folder of the database devserver.sqlite (absent: everything stays in memory)\n"
           "  --res DIR   the folder holding config/localconfig.json (default \"res\", the source tree's)\n"
           "  --review-tag N  the review tag the first connect sends (0 or absent: none; any other: the client\n"
           "              starts in review mode)\n"
           "  --new-role-level N  the level a new role starts at (1 to 100; default 1)\n"
           "  --stages-passed N   the campaign stages a new role counts as passed, in campaign order (0 to 30;\n"
           "              default 0). A session script's \"server\" section names both: res/sessions/tour.json\n"
           "              plays against --new-role-level 40 --stages-passed 5\n"
           "  --prologue  a new role is asked to play the prologue before it is named, as the in-process server\n"
           "              asks for res/sessions/start_prologue.json\n"
           "  --test-mode  the first connect says the build is in test mode, where the client chooses the audit\n"
           "              language, as the in-process server does for res/sessions/start_test.json\n"
           "  --real-name  each login asks the account for its real-name registration until a name and an\n"
           "              18-digit identity number are sent, as the in-process server does for\n"
           "              res/sessions/start_real_name.json; neither is kept\n"
           "  -h, --help  this text\n"
           "A new player starts with the sample team, and a role named with 20000 gold, 2000000 silver, horse\n"
           "refine stones, power potions, iron, a book and a horse, as zev's in-process server gives them; the "
           "carnival\n"
           "runs and the tomorrow gift is due a day on. Runs until SIGINT or SIGTERM.\n";
}

// `help` and `res` are not carried over; they stay in the CommandLine for the caller to act on.
void ApplyCommandLine(const CommandLine& line, DevServerOptions& options)
{
    // Comes first so that the values of the command line overwrite whatever the sample game sets,
    // not the reverse.
    UseSampleGame(options);
    options.port = line.port;
    options.dataFolder = line.data;
    options.switches.submitTag = line.reviewTag;
    NewRoleStart& newRole = options.features.Of<PlayerStart>().newRole;
    newRole.level = line.newRoleLevel;
    newRole.stagesPassed = line.stagesPassed;
    options.switches.hasPrologue = line.prologue;
    options.switches.isTest = line.testMode;
    AskForRealNames(options, line.realName);
}

namespace
{
/// A whole decimal number of `least` to `most` as the option's value.
Result<int32_t> ParseWhole(std::string_view option, std::string_view value, int32_t least, int32_t most)
{
    int32_t number = -1;
    const char* end = value.data() + value.size();
    // from_chars accepts a leading '-', so with a `least` of 0 the text "-0" would pass the range
    // check as 0; requiring a digit in front refuses it.
    const bool digits = !value.empty() && value.front() >= '0' && value.front() <= '9';
    const auto [stop, error] = std::from_chars(value.data(), end, number);
    // `stop != end` refuses trailing text: "40x" parses as 40 but stops at the 'x'. A number too
    // large for int32_t comes back as an error, not as a wrapped value.
    if (!digits || error != std::errc() || stop != end || number < least || number > most)
        return MakeError(std::string(option) + " \"" + std::string(value) + "\" is not a whole number (" +
                         std::to_string(least) + " to " + std::to_string(most) + ")");
    return number;
}
} // namespace

Result<int> ParsePort(std::string_view text)
{
    int port = -1;
    const char* end = text.data() + text.size();
    // from_chars would take a leading '-'; a port is digits only.
    const bool digits = !text.empty() && text.front() >= '0' && text.front() <= '9';
    const auto [stop, error] = std::from_chars(text.data(), end, port);
    // No lower bound is needed, since a text that starts with a digit cannot give a negative
    // number.
    if (!digits || error != std::errc() || stop != end || port > 65535)
        return MakeError("--port \"" + std::string(text) + "\" is not a port number (0 to 65535)");
    return port;
}

// Reads from left to right and returns at the first error. A repeated option is no error: the last
// value stands. No arguments at all give the defaults of CommandLine.
Result<CommandLine> ParseCommandLine(std::span<const char* const> arguments)
{
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string_view arg = arguments[i];
        if (arg == "-h" || arg == "--help")
        {
            // Parsing goes on after the help flag, so a bad argument behind it still makes the
            // whole line an error.
            line.help = true;
            continue;
        }
        if (arg == "--prologue")
        {
            line.prologue = true;
            continue;
        }
        if (arg == "--test-mode")
        {
            line.testMode = true;
            continue;
        }
        if (arg == "--real-name")
        {
            line.realName = true;
            continue;
        }
        // Only the options that take a value get past this check. A new one has to be added here
        // and to the chain below, whose last branch stores whatever is left as `res`.
        if (arg != "--port" && arg != "--data" && arg != "--res" && arg != "--review-tag" &&
            arg != "--new-role-level" && arg != "--stages-passed")
            return MakeError("unknown option \"" + std::string(arg) + "\"");
        if (i + 1 == arguments.size())
            return MakeError(std::string(arg) + " needs a value");
        // Steps over the value so the loop does not read it as an option. The value is taken as it
        // stands, even when it begins with "--".
        const std::string_view value = arguments[++i];
        if (arg == "--port")
        {
            auto port = ParsePort(value);
            if (!port)
                return port.error();
            line.port = *port;
        }
        else if (arg == "--review-tag")
        {
            int32_t tag = -1;
            const char* end = value.data() + value.size();
            const bool digits = !value.empty() && value.front() >= '0' && value.front() <= '9';
            const auto [stop, error] = std::from_chars(value.data(), end, tag);
            if (!digits || error != std::errc() || stop != end)
                return MakeError("--review-tag \"" + std::string(value) + "\" is not a whole number (0 to 2147483647)");
            line.reviewTag = tag;
        }
        else if (arg == "--new-role-level" || arg == "--stages-passed")
        {
            // Both options share the parsing and differ only in their range and in the field they
            // fill.
            const bool level = arg == "--new-role-level";
            auto number = level ? ParseWhole(arg, value, 1, NewRoleStart::MaxLevel)
                                : ParseWhole(arg, value, 0, NewRoleStart::MaxStagesPassed);
            if (!number)
                return number.error();
            (level ? line.newRoleLevel : line.stagesPassed) = *number;
        }
        else if (value.empty())
        {
            return MakeError(std::string(arg) + " needs a folder, not an empty text");
        }
        else if (arg == "--data")
        {
            line.data = value;
        }
        else
        {
            line.res = value;
        }
    }
    return line;
}

// The three numbers are written even at their defaults, the flags only when set. Each word has to
// be one ParseCommandLine knows, because AskStartOptions reads the line back with it. Port and
// folders are left out.
std::string StartOptionsLine(const DevServerOptions& options)
{
    const NewRoleStart& newRole = options.features.Get<PlayerStart>().newRole;
    return "--review-tag " + std::to_string(options.switches.submitTag) + " --new-role-level " +
           std::to_string(newRole.level) + " --stages-passed " + std::to_string(newRole.stagesPassed) +
           (options.switches.hasPrologue ? " --prologue" : "") + (options.switches.isTest ? " --test-mode" : "") +
           (AsksForRealNames(options) ? " --real-name" : "");
}

std::string MatchingCommandLine(const CommandLine& line)
{
    std::string text = "zev_devserver --new-role-level " + std::to_string(line.newRoleLevel) + " --stages-passed " +
                       std::to_string(line.stagesPassed);
    // Leaving out a tag of 0 loses nothing, as 0 is also what the parser assumes without the
    // option.
    if (line.reviewTag != 0)
        text += " --review-tag " + std::to_string(line.reviewTag);
    if (line.prologue)
        text += " --prologue";
    if (line.testMode)
        text += " --test-mode";
    if (line.realName)
        text += " --real-name";
    return text;
}

namespace
{
/// The text the server at `url` answers a GET of `path` with; the client's server address may carry a path: the
/// answers sit beside it, at the host's root.
Result<std::string> AskDevServer(std::string_view url, std::string_view path, std::string& host)
{
    const auto scheme = url.find("://");
    // The search starts behind "://", or the first slash of the scheme would cut the host short:
    // with "://" at 4 it starts at 7. Without a path the result is npos and substr keeps the whole
    // url.
    const auto pathAt = url.find('/', scheme == std::string_view::npos ? 0 : scheme + 3);
    // Set before the request, so callers can name the host in their own errors too.
    host = std::string(url.substr(0, pathAt));
    httplib::Client client(host);
    // Both limits are in seconds and keep a silent host from holding the caller for long.
    client.set_connection_timeout(2);
    client.set_read_timeout(5);
    const auto reply = client.Get(std::string(path));
    // Without a reply there is no response to read, so this has to come before the status check.
    if (!reply)
        return MakeError("the server at " + host + " did not answer " + std::string(path) + ": " +
                         httplib::to_string(reply.error()));
    if (reply->status != 200)
        return MakeError("the server at " + host + " answered " + std::string(path) + " with status " +
                         std::to_string(reply->status));
    return reply->body;
}
} // namespace

Result<int> AskChatBridgePort(std::string_view url)
{
    std::string host;
    const auto body = AskDevServer(url, ChatBridgePath, host);
    if (!body)
        return body.error();
    int port = -1;
    const char* end = body->data() + body->size();
    const auto [at, failed] = std::from_chars(body->data(), end, port);
    // The body must be the bare number: even a newline after it leaves `at` short of `end` and is
    // refused. 0 passes, as it stands for a bridge that is off.
    if (failed != std::errc() || at != end || port < 0 || port > 65535)
        return MakeError("the server at " + host + " answered " + std::string(ChatBridgePath) + " with no port");
    return port;
}

Result<CommandLine> AskStartOptions(std::string_view url)
{
    std::string host;
    const auto body = AskDevServer(url, StartOptionsPath, host);
    if (!body)
        return body.error();
    std::istringstream words(*body);
    std::vector<std::string> given;
    for (std::string word; words >> word;)
        given.push_back(word);
    // Pointers are taken only once `given` is complete, because a growing vector moves its strings
    // and would leave earlier c_str() pointers dangling.
    std::vector<const char*> arguments;
    for (const std::string& word : given)
        arguments.push_back(word.c_str());
    auto line = ParseCommandLine(arguments);
    // The parser's message alone would read like a mistake in the user's own arguments, so the
    // host and path are put in front of it.
    if (!line)
        return MakeError("the server at " + host + " answered " + std::string(StartOptionsPath) +
                         " with no start options: " + line.error().message);
    return line;
}
} // namespace zev::devserver
