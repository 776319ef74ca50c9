#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zev
{
/// Writes a plain zip archive: the packer's shipped packs and test fixtures. Entry names are
/// written exactly as given, hostile ones included (fixtures need them); readers check them.
class ZipWriter final
{
public:
    /// A name ending in '/' is a folder entry.
    void Add(std::string name, std::vector<uint8_t> bytes = {});
    /// Stored (no compression) is quicker to write and to read; deflate is smaller.
    bool compress = true;
    /// Written beside the file and renamed into place; missing folders are created.
    [[nodiscard]] Result<void> WriteFile(const std::filesystem::path& file) const;

private:
    struct Entry
    {
        std::string name;
        std::vector<uint8_t> bytes;
    };
    std::vector<Entry> entries;
};
} // namespace zev
