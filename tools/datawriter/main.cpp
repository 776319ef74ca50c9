/*
 * Turns the command line into one WriteDataFolder call and reports its result as the exit code: 0
 * when the files are written, 1 when the writer fails and 2 for a wrong command line.
 */
#include "core/settings.h"
#include "data_writer.h"
#include "engine/platform/paths.h"

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <vector>

namespace
{
// Returns the exit code as well, so main can leave with "return Usage()".
int Usage()
{
    std::fprintf(stderr, "usage: zev_datawriter <source folder> <output folder> [--settings <packaged folder>]\n"
                         "Writes the enciphered local data files from their JSON sources; see README.md.\n");
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string_view> args;
    std::filesystem::path settings;
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view arg = argv[i];
        // A "--settings" that comes last has no value, fails this test and falls to the next
        // branch, which answers with the usage text.
        if (arg == "--settings" && i + 1 < argc)
            settings = argv[++i];
        else if (arg.empty() || arg.front() == '-')
            return Usage();
        else
            args.push_back(arg);
    }
    if (args.size() != 2)
        return Usage();
    if (!settings.empty())
    {
        // The pass phrase comes from the same configuration file the client reads.
        auto roots = zev::Paths::Roots();
        // Replaces the packaged root alone; Reload has to follow SetRoots to read from the new
        // folder.
        roots.packaged = settings;
        zev::Paths::SetRoots(roots);
        zev::Settings::Reload();
    }
    auto written = zev::WriteDataFolder(args[0], args[1]);
    if (!written)
    {
        std::fprintf(stderr, "zev_datawriter: %s\n", written.error().message.c_str());
        return 1;
    }
    return 0;
}
