/*
 * Turns the command line into PackerOptions and ShipOptions, packs the source folder, then zips
 * the result for an install when --ship was given. Shipping reads the output folder that packing
 * has just filled, so it runs second and is skipped when packing fails. The exit code is 2 for a
 * bad command line, 1 for a failed step and 0 otherwise.
 */
#include "packer.h"

#include <cstdio>
#include <string_view>
#include <vector>

namespace
{
int Usage()
{
    std::fprintf(stderr, "usage: zev_packer <source folder> <output folder> [--manifest <name>]\n"
                         "                  [--check-assets [--tables <folder>]]\n"
                         "                  [--ship <streaming folder> --version <install version>]\n"
                         "Packs every bundle described by a pack.json under the source folder; see README.md.\n");
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    zev::PackerOptions options;
    zev::ShipOptions ship;
    std::vector<std::string_view> folders;
    // A flag without its value, such as a trailing --manifest, fails the i + 1 < argc test, falls
    // through to the leading-dash branch and ends in Usage.
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view arg = argv[i];
        if (arg == "--manifest" && i + 1 < argc)
            options.manifestName = argv[++i];
        else if (arg == "--tables" && i + 1 < argc)
            options.tables = argv[++i];
        else if (arg == "--check-assets")
            options.checkAssets = true;
        else if (arg == "--ship" && i + 1 < argc)
            ship.streaming = argv[++i];
        else if (arg == "--version" && i + 1 < argc)
            ship.version = argv[++i];
        else if (arg.empty() || arg.front() == '-')
            return Usage();
        else
            folders.push_back(arg);
    }
    // --ship and --version go together: when one is set and the other is empty, the two sides
    // differ.
    if (folders.size() != 2 || ship.streaming.empty() != ship.version.empty())
        return Usage();
    options.source = folders[0];
    options.output = folders[1];

    const auto report = zev::PackResources(options);
    if (!report)
    {
        std::fprintf(stderr, "zev_packer: %s\n", report.error().message.c_str());
        return 1;
    }
    std::printf("zev_packer: wrote %zu packs to %s\n", report->written.size(), options.output.string().c_str());
    if (!ship.streaming.empty())
    {
        ship.output = options.output;
        const auto shipped = zev::ShipPacks(ship);
        if (!shipped)
        {
            std::fprintf(stderr, "zev_packer: %s\n", shipped.error().message.c_str());
            return 1;
        }
        // ShipPacks returns localFiles.txt after the zips, so one is taken off: two zips give
        // three paths.
        std::printf("zev_packer: shipped %zu packs to %s\n", shipped->size() - 1, ship.streaming.string().c_str());
    }
    return 0;
}
