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
    /// A session script played after the main city (run only); empty: none.
    std::filesystem::path session;

    // simulate only
    std::filesystem::path level;  ///< a local level file, or its readable JSON source (".json")
    std::filesystem::path inputs; ///< recorded inputs (a JSON list); empty: none
    std::optional<int32_t> seed;  ///< replaces the level's randomSeed
    std::filesystem::path out;    ///< where the result JSON goes; empty: the output stream
};

/// "usage: zev ..." and what the program and each option do, one text ending in a newline.
[[nodiscard]] std::string_view AppUsage();

/// The arguments after the program's name. An unknown option or an option without its value is an
/// error that names it.
[[nodiscard]] Result<AppArguments> ParseAppArguments(std::span<const char* const> arguments);
} // namespace zev
