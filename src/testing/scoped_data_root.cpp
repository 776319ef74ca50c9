#include "testing/scoped_data_root.h"

#include "engine/platform/paths.h"
#include "engine/prefs/prefs_store.h"

#include <system_error>

namespace zev
{
ScopedDataRoot::ScopedDataRoot(std::string_view prefix) : dir(prefix)
{
    if (dir.path().empty())
        return;
    Paths::UseDataRoot(dir.path());
    std::error_code ec;
    std::filesystem::create_directories(Paths::Packaged(), ec);
    std::filesystem::create_directories(Paths::Streaming(), ec);
}

ScopedDataRoot::~ScopedDataRoot()
{
    Prefs::Close();
    Paths::ResetRoots();
}
} // namespace zev
