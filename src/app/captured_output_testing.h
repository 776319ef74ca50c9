#pragma once

// The program tests' reading of what a run printed to a temporary file (app, simulate, table boot).

#include "app/app.h"
#include "app/app_arguments.h"

#include <cstdio>
#include <string>

namespace zev::testing
{
/// Everything written to file, which is then closed.
inline std::string ReadAll(std::FILE* file)
{
    std::string text;
    std::rewind(file);
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, got);
    std::fclose(file);
    return text;
}

/// How a run of the whole program ended, and what it printed on each stream.
struct CapturedRun
{
    RunOutcome outcome;
    std::string out;
    std::string err;
};

/// zev with these arguments, as main runs it, its two streams captured.
inline CapturedRun RunCaptured(const AppArguments& arguments)
{
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    CapturedRun run;
    run.outcome = RunProgram(arguments, out, err);
    run.out = ReadAll(out);
    run.err = ReadAll(err);
    return run;
}
} // namespace zev::testing
