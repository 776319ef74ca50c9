#pragma once

#include "engine/base/result.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace zev
{
/// The options of the zev program.
struct AppArguments
{
    std::string server;                ///< the server's address; empty starts the development server in-process
    std::filesystem::path res = "res"; ///< the folder holding config/localconfig.json
    bool help = false;                 ///< -h or --help: print the usage and exit
};

/// "usage: zev ..." and what the program and each option do, one text ending in a newline.
[[nodiscard]] std::string_view AppUsage();

/// The arguments after the program's name. An unknown option or an option without its value is an
/// error that names it.
[[nodiscard]] Result<AppArguments> ParseAppArguments(std::span<const char* const> arguments);
} // namespace zev
