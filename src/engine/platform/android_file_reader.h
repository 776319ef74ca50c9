#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace zev
{
/// Stand-in for the Android helper that reads files inside the installed application package:
/// here the package is the packaged folder. Paths are relative to it; one that would leave it
/// (absolute, "..") counts as missing.
class AndroidFileReader final
{
public:
    [[nodiscard]] static bool FileExist(std::string_view path);
    /// The file's bytes; empty when it is missing or unreadable.
    [[nodiscard]] static std::vector<uint8_t> ReadFile(std::string_view path);
};
} // namespace zev
