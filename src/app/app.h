#pragma once

#include "app/app_arguments.h"
#include "devserver/server/connections.h"

#include <cstdio>
#include <optional>

namespace zev
{
/// How a run of the program ended.
struct RunOutcome
{
    int exitCode = 0; ///< 0 done, 1 a failure (said on the error stream)
    /// The in-process development server's connections once it stopped; none with --server.
    std::optional<devserver::ConnectionCounts> devServer;
};

/// One run of the zev program with parsed arguments: the local configuration from `res`, the
/// development server in-process unless a server was given, then first connect, login and the main
/// data. The client (its engine and its connections) ends before the server stops. Writes what it
/// shows to `out` and failures to `err`. Main thread; sets the packaged folder to `res`.
[[nodiscard]] RunOutcome RunProgram(const AppArguments& arguments, std::FILE* out, std::FILE* err);
} // namespace zev
