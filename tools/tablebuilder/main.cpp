/*
 * Turns a folder of CSV and JSON tables into one enciphered root file. The command line is parsed
 * first, then the settings are pointed at another folder if asked, since the pass phrase must be
 * in place before WriteRoot enciphers. After that the tables are read, checked and built into a
 * root in memory, and the output is touched last, so a fault in a source leaves an earlier output
 * file as it was.
 */
#include "core/settings.h"
#include "engine/platform/paths.h"
#include "table_builder.h"

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <vector>

namespace
{
// Gives 2, so a script can tell a wrong command line from a failed build, which gives 1.
int Usage()
{
    std::fprintf(
        stderr,
        "usage: zev_tablebuilder <source folder> <output file> [--settings <packaged folder>] [--check-readers]\n"
        "Builds the enciphered table root from the CSV and JSON tables of the folder; see README.md.\n");
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string_view> args;
    std::filesystem::path settings;
    bool checkReaders = false;
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view arg = argv[i];
        // As the last argument, "--settings" has no value to take; it falls through to the dash
        // test below and ends in the usage text.
        if (arg == "--settings" && i + 1 < argc)
            settings = argv[++i];
        else if (arg == "--check-readers")
            checkReaders = true;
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
        // Replaces just the packaged root and keeps the others; Reload must follow SetRoots to
        // read from the new place.
        roots.packaged = settings;
        zev::Paths::SetRoots(roots);
        zev::Settings::Reload();
    }

    auto tables = zev::ReadTableFolder(args[0]);
    if (!tables)
    {
        std::fprintf(stderr, "zev_tablebuilder: %s\n", tables.error().message.c_str());
        return 1;
    }
    // Repeated keys are a warning: the build goes on and can still return 0.
    for (const auto& table : *tables)
        for (const auto& key : zev::RepeatedRowKeys(table))
            std::fprintf(stderr,
                         "zev_tablebuilder: warning: table %s: the row key \"%s\" appears more than once; "
                         "the client reads this table without rows\n",
                         table.name.c_str(), key.c_str());
    // Prints the whole list before giving up, so one run shows each gap.
    if (checkReaders)
    {
        const auto missing = zev::MissingForReaders(*tables);
        for (const auto& line : missing)
            std::fprintf(stderr, "zev_tablebuilder: %s\n", line.c_str());
        if (!missing.empty())
            return 1;
    }
    auto root = zev::BuildRoot(*tables);
    if (!root)
    {
        std::fprintf(stderr, "zev_tablebuilder: %s\n", root.error().message.c_str());
        return 1;
    }
    const std::filesystem::path output(args[1]);
    // A bare file name such as "out.bin" has no parent path, hence no folder to make.
    if (output.has_parent_path())
        std::filesystem::create_directories(output.parent_path());
    if (auto written = zev::WriteRoot(**root, output); !written)
    {
        std::fprintf(stderr, "zev_tablebuilder: %s: %s\n", output.string().c_str(), written.error().message.c_str());
        return 1;
    }
    std::printf("zev_tablebuilder: wrote %zu tables to %s\n", tables->size(), output.string().c_str());
    return 0;
}
