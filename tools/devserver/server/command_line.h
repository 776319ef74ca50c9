#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace zev::devserver
{
/// The options of the zev_devserver program.
struct CommandLine
{
    int port = 0;                      ///< 0: any free port
    std::filesystem::path data;        ///< the database's folder; empty keeps everything in memory
    std::filesystem::path res = "res"; ///< the folder holding config/localconfig.json
    bool help = false;                 ///< -h or --help: print the usage and exit
    int32_t reviewTag = 0;             ///< the first connect's review tag (submitTag); 0: no review
    int32_t newRoleLevel = 1;          ///< the level a new role starts at
    int32_t stagesPassed = 0;          ///< the campaign stages a new role counts as passed, in campaign order
    bool prologue = false;             ///< a new role is asked to play the prologue before it is named
    bool testMode = false;             ///< the first connect's test flag: the client's test mode
    bool realName = false;             ///< the logins ask each account for its real-name registration
};

struct DevServerOptions;

/// The sample game the programs play, as zev's in-process server offers it: a new player starts with the sample
/// team, the carnival runs and the tomorrow gift is due a day on.
void UseSampleGame(DevServerOptions& options); // defined with the composition, which knows the features

/// Whether each login asks the account for its real-name registration (by default every account counts as a
/// verified adult); both defined with the composition, which knows the login's options.
void AskForRealNames(DevServerOptions& options, bool ask);
[[nodiscard]] bool AsksForRealNames(const DevServerOptions& options);

/// The options of the command line on top of the sample game: the port, the database's folder, the review tag,
/// the new role's start and its prologue, the real-name registration.
void ApplyCommandLine(const CommandLine& line, DevServerOptions& options);

/// The path a running server answers its start options at (a GET), as StartOptionsLine writes them.
inline constexpr std::string_view StartOptionsPath = "/start-options";

/// The options that shape a new role and the first connect, as the command line that sets them:
/// "--review-tag N --new-role-level N --stages-passed N", "--prologue" when a new role is asked for it,
/// "--test-mode" in test mode and "--real-name" when the logins ask for the real-name registration.
[[nodiscard]] std::string StartOptionsLine(const DevServerOptions& options);

/// The start options of the development server at `url` (its scheme, host and port), as it answers them; an error
/// when nothing answers there or the answer is not such a line (not a development server of this kind).
[[nodiscard]] Result<CommandLine> AskStartOptions(std::string_view url);

/// The path a running server answers the port of its chat bridge at (a GET): the port in decimal, 0 when the bridge
/// is off.
inline constexpr std::string_view ChatBridgePath = "/chat-bridge";

/// The port of the chat bridge beside the development server at `url`, as it answers it (0: the bridge is off); an
/// error when nothing answers there or the answer is not a port (not a development server of this kind).
[[nodiscard]] Result<int> AskChatBridgePort(std::string_view url);

/// The line that starts a server with these start options: "zev_devserver --new-role-level N ..." (the review tag
/// only when not 0, "--prologue", "--test-mode" and "--real-name" only when asked).
[[nodiscard]] std::string MatchingCommandLine(const CommandLine& line);

/// "usage: zev_devserver ..." and what each option does, one text ending in a newline.
[[nodiscard]] std::string_view CommandLineUsage();

/// The arguments after the program's name. An unknown option, an option without its value or a
/// port that is not a whole decimal number of 0 to 65535, a review tag that is not a whole decimal number
/// of 0 to 2147483647, or a new role's level (1 to 100) or stages passed (0 to 30) out of range, is an error that
/// names it.
[[nodiscard]] Result<CommandLine> ParseCommandLine(std::span<const char* const> arguments);

/// A port number: decimal digits only, 0 to 65535.
[[nodiscard]] Result<int> ParsePort(std::string_view text);
} // namespace zev::devserver
