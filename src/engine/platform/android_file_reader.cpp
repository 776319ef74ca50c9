#include "engine/platform/android_file_reader.h"

#include "engine/platform/fs.h"
#include "engine/platform/paths.h"

#include <system_error>

namespace zev
{
bool AndroidFileReader::FileExist(std::string_view path)
{
    const auto file = Fs::SafeJoin(Paths::Packaged(), path);
    std::error_code ec;
    return file && std::filesystem::is_regular_file(*file, ec);
}

std::vector<uint8_t> AndroidFileReader::ReadFile(std::string_view path)
{
    const auto file = Fs::SafeJoin(Paths::Packaged(), path);
    if (!file)
        return {};
    auto bytes = Fs::ReadAllBytes(*file);
    return bytes ? std::move(*bytes) : std::vector<uint8_t>{};
}
} // namespace zev
