// zev_devserver: the development game server as a program of its own.
//   zev_devserver [--port N] [--data DIR] [--res DIR]
// --port: 0 or absent picks a free port; --data: the folder of its database (absent: in memory);
// --res: the packaged folder holding config/localconfig.json (default "res", for the source tree).
#include "devserver/dev_server.h"
#include "engine/platform/paths.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

int main(int argc, char** argv)
{
    using namespace zev;
    int port = 0;
    std::filesystem::path data;
    std::filesystem::path res = "res";
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--port" && hasValue)
            port = std::atoi(argv[++i]);
        else if (arg == "--data" && hasValue)
            data = argv[++i];
        else if (arg == "--res" && hasValue)
            res = argv[++i];
        else
        {
            std::fprintf(stderr, "usage: zev_devserver [--port N] [--data DIR] [--res DIR]\n");
            return 2;
        }
    }
    if (port < 0 || port > 65535)
    {
        std::fprintf(stderr, "zev_devserver: no such port\n");
        return 2;
    }

    // Block the stop signals before any thread starts, so that only sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    auto roots = Paths::Roots();
    roots.packaged = res;
    Paths::SetRoots(roots);
    auto options = devserver::DevServerOptions::FromSettings();
    if (!options)
    {
        std::fprintf(stderr, "zev_devserver: %s\n", options.error().message.c_str());
        return 1;
    }
    options->port = port;
    options->dataFolder = data;
    devserver::DevServer server(std::move(*options));
    const auto started = server.Start();
    if (!started)
    {
        std::fprintf(stderr, "zev_devserver: %s\n", started.error().message.c_str());
        return 1;
    }
    std::printf("zev_devserver: listening on %s (%s)\n", server.Url().c_str(),
                data.empty() ? "data in memory" : ("data in " + data.string()).c_str());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    server.Stop();
    std::printf("zev_devserver: stopped\n");
    return 0;
}
