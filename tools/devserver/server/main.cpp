// zev_devserver: the development game server as a program of its own (CommandLineUsage says how).
#include "core/settings.h"
#include "devserver/server/command_line.h"
#include "devserver/server/dev_server.h"
#include "engine/platform/paths.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

// The exit code tells a script what happened: 2 for a command line that doesn't parse, 1 for a
// missing settings file, unreadable options or a failed start, 0 after the help text or a stop by
// signal.
int main(int argc, char** argv)
{
    using namespace zev;
    const auto line = devserver::ParseCommandLine(std::span<const char* const>(argv + 1, argv + argc));
    if (!line)
    {
        const std::string_view usage = devserver::CommandLineUsage();
        // With no newline in the usage, find gives npos and substr takes the whole text. A view
        // need not end in a null, hence the explicit lengths in the prints.
        const std::string_view firstLine = usage.substr(0, usage.find('\n'));
        std::fprintf(stderr, "zev_devserver: %s\n%.*s (--help says more)\n", line.error().message.c_str(),
                     static_cast<int>(firstLine.size()), firstLine.data());
        return 2;
    }
    if (line->help)
    {
        std::printf("%.*s", static_cast<int>(devserver::CommandLineUsage().size()),
                    devserver::CommandLineUsage().data());
        return 0;
    }

    // Block the stop signals before any thread starts, so that only sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // The error_code overload doesn't throw: a path that can't be examined counts as a missing
    // file and gets the same message.
    std::error_code missing;
    if (!std::filesystem::is_regular_file(line->res / Settings::FileName, missing))
    {
        std::fprintf(stderr,
                     "zev_devserver: there is no %s in \"%s\": run it from the repository's root, or pass "
                     "--res DIR naming the folder that holds it (the repository's res/)\n",
                     Settings::FileName, line->res.string().c_str());
        return 1;
    }
    // Only the packaged root changes; the others keep their values. SetRoots comes before
    // FromSettings, so that settings looked up through Paths come from the folder just checked.
    auto roots = Paths::Roots();
    roots.packaged = line->res;
    Paths::SetRoots(roots);
    auto options = devserver::DevServerOptions::FromSettings();
    if (!options)
    {
        std::fprintf(stderr, "zev_devserver: %s\n", options.error().message.c_str());
        return 1;
    }
    // Applied after the settings are loaded, so the command line has the last word.
    devserver::ApplyCommandLine(*line, *options);
    devserver::DevServer server(std::move(*options));
    const auto started = server.Start();
    if (!started)
    {
        std::fprintf(stderr, "zev_devserver: %s\n", started.error().message.c_str());
        return 1;
    }
    std::printf("zev_devserver: listening on %s (%s; a new role starts at level %d with %d stages passed%s%s)\n",
                server.Url().c_str(),
                line->data.empty() ? "data in memory" : ("data in " + line->data.string()).c_str(), line->newRoleLevel,
                line->stagesPassed, line->prologue ? ", at the prologue" : "",
                line->realName ? "; each login asks for the real-name registration" : "");
    // Stdout to a pipe is normally fully buffered; without the flush, a program waiting for this
    // line would not see it while the server runs.
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    server.Stop();
    std::printf("zev_devserver: stopped\n");
    return 0;
}
