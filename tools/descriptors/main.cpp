// Writes the descriptor sets of the field tables, one file per domain ("proto/mail.pb"), under the
// folder given: what scripts load with pb.load through LuaHelper.loadPbFile.
#include "scripting/descriptor_sets.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: zev_descriptor_sets OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    for (const auto& [name, bytes] : zev::DescriptorSetsFromTables())
    {
        const std::filesystem::path file = out / name;
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        std::ofstream stream(file, std::ios::binary | std::ios::trunc);
        stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!stream)
        {
            std::fprintf(stderr, "zev_descriptor_sets: cannot write %s\n", file.string().c_str());
            return 1;
        }
    }
    return 0;
}
