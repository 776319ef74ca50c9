#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace zev
{
/// Reads files inside the installed application package through the asset helper's bridge calls, which the
/// platform's defaults answer from the packaged folder. Paths are relative to it; one that would leave it
/// (absolute, "..") counts as missing.
class AndroidFileReader final
{
public:
    [[nodiscard]] static bool FileExist(std::string_view path);
    /// The file's bytes; empty when it is missing or unreadable.
    [[nodiscard]] static std::vector<uint8_t> ReadFile(std::string_view path);
};
} // namespace zev
