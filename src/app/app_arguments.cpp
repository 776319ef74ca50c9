#include "app/app_arguments.h"

namespace zev
{
std::string_view AppUsage()
{
    return "usage: zev [--server URL] [--res DIR]\n"
           "  Without --server, starts the development server in-process on a free loopback port; then\n"
           "  connects, logs in as a new account, prints the zones and the session, loads the main data\n"
           "  and prints the player.\n"
           "  --server URL  the game server to talk to instead (\"http://host:port/\")\n"
           "  --res DIR     the folder holding config/localconfig.json (default \"res\", the source tree's)\n"
           "  -h, --help    this text\n";
}

Result<AppArguments> ParseAppArguments(std::span<const char* const> arguments)
{
    AppArguments parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string_view arg = arguments[i];
        if (arg == "-h" || arg == "--help")
        {
            parsed.help = true;
            continue;
        }
        if (arg != "--server" && arg != "--res")
            return MakeError("unknown option \"" + std::string(arg) + "\"");
        if (i + 1 == arguments.size())
            return MakeError(std::string(arg) + " needs a value");
        const std::string_view value = arguments[++i];
        if (value.empty())
            return MakeError(std::string(arg) + " needs a value, not an empty text");
        if (arg == "--server")
            parsed.server = value;
        else
            parsed.res = value;
    }
    return parsed;
}
} // namespace zev
