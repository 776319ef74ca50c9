// zev: the client program (AppUsage says what it does).
#include "app/app.h"
#include "app/app_arguments.h"
#include "app/simulate.h"

#include <cstdio>
#include <span>
#include <string_view>

int main(int argc, char** argv)
{
    using namespace zev;
    const auto arguments = ParseAppArguments(std::span<const char* const>(argv + 1, argv + argc));
    const std::string_view usage = AppUsage();
    if (!arguments)
    {
        const std::string_view firstLine = usage.substr(0, usage.find('\n'));
        std::fprintf(stderr, "zev: %s\n%.*s (--help says more)\n", arguments.error().message.c_str(),
                     static_cast<int>(firstLine.size()), firstLine.data());
        return 2;
    }
    if (arguments->help)
    {
        std::fwrite(usage.data(), 1, usage.size(), stdout);
        return 0;
    }
    if (arguments->command == AppArguments::Command::Simulate)
        return RunSimulation(*arguments, stdout, stderr);
    return RunProgram(*arguments, stdout, stderr).exitCode;
}
