#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zev
{
/// The options of the zev program.
struct AppArguments
{
    enum class Command
    {
        Run,      ///< connect, log in and load the main data
        Simulate, ///< "simulate LEVEL": one battle headless, its result out
    };
    Command command = Command::Run;
    std::string server;                ///< the server's address; empty starts the development server in-process
    std::filesystem::path res = "res"; ///< the folder holding config/localconfig.json (and, to simulate, tables/)
    bool help = false;                 ///< -h or --help: print the usage and exit
    /// The folder of the client's whole state (key store, preferences, unpacked packs); empty: ZEV_DATA_ROOT when
    /// set, else the user's data folder. A simulation keeps a folder of its own in the temporary folder of this one.
    std::filesystem::path data;
    /// A session script played after the main city (run only); empty: none.
    std::filesystem::path session;
    bool json = false;   ///< --json: the session's steps as one JSON object per line (run only)
    bool hooks = false;  ///< --hooks: at the run's end, every hook with the line that bound it (run only)
    std::string account; ///< --account: log in as this earlier account of the data folder; empty: register one

    // simulate only
    std::filesystem::path level;  ///< a local level file, or its readable JSON source (".json")
    std::filesystem::path inputs; ///< recorded inputs (a JSON list); empty: none
    std::optional<int32_t> seed;  ///< replaces the level's randomSeed
    std::filesystem::path out;    ///< where the result JSON goes; empty: the output stream
};

/// One option of the command line as the parser takes it: its name, whether a value follows it, and the commands
/// that take it.
struct AppOption
{
    std::string_view name;
    bool takesValue = false;
    bool run = false;
    bool simulate = false;
};
/// Every option the parser takes.
[[nodiscard]] std::span<const AppOption> AppOptions();

/// "usage: zev ..." and what the program and each option do, one text ending in a newline.
[[nodiscard]] std::string_view AppUsage();
/// The usage line of the command: "usage: zev [--server URL] ..." or "usage: zev simulate LEVEL ...".
[[nodiscard]] std::string_view CommandUsageLine(AppArguments::Command command);

/// What zev prints for a refused command line: the error, then the usage line of the command it was for
/// (simulate's after a simulate error).
[[nodiscard]] std::string CommandLineRefusal(std::span<const char* const> arguments, std::string_view message);

/// The server address as --server takes it: "http://host:port/" (a host name or IPv4 address, a port of 1 to
/// 65535, a path ending in "/"); an error naming what is wrong with it.
[[nodiscard]] Result<void> CheckServerAddress(std::string_view address);

/// The arguments after the program's name. An unknown option or an option without its value is an
/// error that names it.
[[nodiscard]] Result<AppArguments> ParseAppArguments(std::span<const char* const> arguments);
} // namespace zev
