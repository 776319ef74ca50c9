// zev: the client program (AppUsage says what it does).
#include "app/app.h"
#include "app/app_arguments.h"
#include "app/local_zone.h"
#include "app/simulate.h"

#include <cstdio>
#include <span>
#include <string>
#include <string_view>

int main(int argc, char** argv)
{
    using namespace zev;
    NameTheLocalZoneOnce();
    // Skips the program's own name, so the parser and the refusal text see only what the user
    // typed.
    const std::span<const char* const> given(argv + 1, argv + argc);
    const auto arguments = ParseAppArguments(given);
    const std::string_view usage = AppUsage();
    if (!arguments)
    {
        const std::string refusal = CommandLineRefusal(given, arguments.error().message);
        std::fwrite(refusal.data(), 1, refusal.size(), stderr);
        return 2;
    }
    // Tested before the command, so asking for help with simulate prints the usage and runs
    // nothing.
    if (arguments->help)
    {
        std::fwrite(usage.data(), 1, usage.size(), stdout);
        return 0;
    }
    // No return follows, so this call has to end the process itself; if it came back, RunProgram
    // would start as well.
    if (arguments->command == AppArguments::Command::Simulate)
        RunSimulationAndEnd(*arguments, stdout, stderr);
    return RunProgram(*arguments, stdout, stderr).exitCode;
}
