/*
 * Redirects the application's folders to a temporary directory and puts the environment back
 * afterwards.
 */
#include "testing/scoped_data_root.h"

#include "engine/platform/paths.h"
#include "engine/prefs/prefs_store.h"

#include <cstdlib>
#include <system_error>

namespace zev
{
ScopedDataRoot::ScopedDataRoot(std::string_view prefix) : dir(prefix)
{
    if (const char* root = std::getenv("ZEV_DATA_ROOT"))
        environmentRoot = root;
    ::unsetenv("ZEV_DATA_ROOT");
    if (dir.path().empty())
        return;
    Paths::UseDataRoot(dir.path());
    std::error_code ec;
    std::filesystem::create_directories(Paths::Packaged(), ec);
    std::filesystem::create_directories(Paths::Streaming(), ec);
}

ScopedDataRoot::~ScopedDataRoot()
{
    // Closed while its directory still exists; the member dir removes it after this body.
    Prefs::Close();
    if (environmentRoot)
        ::setenv("ZEV_DATA_ROOT", environmentRoot->c_str(), 1);
    Paths::ResetRoots();
}
} // namespace zev
