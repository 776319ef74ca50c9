/*
 * Gives its owner a fresh temporary data root for as long as it lives, then removes it and returns
 * the paths to their defaults.
 */
#include "engine/platform/scoped_data_root.h"

#include "engine/base/log.h"
#include "engine/platform/paths.h"
#include "engine/prefs/prefs_store.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace zev
{
ScopedDataRoot::ScopedDataRoot(std::string_view prefix)
{
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp overwrites the X characters in place, so pattern holds the real folder name
    // afterwards.
    if (::mkdtemp(pattern.data()) == nullptr)
    {
        LogError("cannot create a temporary data root from " + pattern);
        return;
    }
    root = pattern;
    Paths::UseDataRoot(root);
    // UseDataRoot creates only the writable pair.
    std::filesystem::create_directories(Paths::Packaged(), ec);
    std::filesystem::create_directories(Paths::Streaming(), ec);
}

ScopedDataRoot::~ScopedDataRoot()
{
    // Closing saves pending preferences and releases their database, so it must come before the
    // folder is deleted.
    Prefs::Close();
    Paths::ResetRoots();
    std::error_code ec;
    if (!root.empty())
        std::filesystem::remove_all(root, ec);
}
} // namespace zev
