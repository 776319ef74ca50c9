/*
 * Creates a uniquely named directory and deletes it with its contents on destruction.
 */
#include "testing/scoped_temp_dir.h"

#include "engine/base/log.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace zev
{
ScopedTempDir::ScopedTempDir(std::string_view prefix)
{
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp replaces the X characters inside pattern itself, so afterwards pattern holds the
    // real name.
    if (::mkdtemp(pattern.data()) == nullptr)
    {
        LogError("cannot create a temporary directory from " + pattern);
        return;
    }
    dir = pattern;
}

ScopedTempDir::~ScopedTempDir()
{
    std::error_code ec;
    if (!dir.empty())
        std::filesystem::remove_all(dir, ec);
}
} // namespace zev
