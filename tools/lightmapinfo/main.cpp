/*
 * Passes the command line to RecordLightmapInfo and turns its result into an exit code: 0 when
 * recorded, 1 when that failed, 2 for wrong arguments.
 */
#include "lightmap_info_tool.h"

#include <cstdio>
#include <string>
#include <string_view>

int main(int argc, char** argv)
{
    // The program's name counts too, so "--out" and its file raise 3 to 5; a count of 4 is an
    // option without its file.
    if (argc != 3 && argc != 5)
    {
        std::fprintf(stderr,
                     "usage: zev_lightmapinfo <res folder> <scene template below it> [--out <file below it>]\n");
        return 2;
    }
    std::string_view out = zev::DefaultLightmapInfoPath;
    if (argc == 5)
    {
        if (std::string_view(argv[3]) != "--out")
        {
            std::fprintf(stderr, "unknown option %s\n", argv[3]);
            return 2;
        }
        out = argv[4];
    }
    const auto result = zev::RecordLightmapInfo(argv[1], argv[2], out);
    if (!result)
    {
        std::fprintf(stderr, "zev_lightmapinfo: %s\n", result.error().message.c_str());
        return 1;
    }
    return 0;
}
