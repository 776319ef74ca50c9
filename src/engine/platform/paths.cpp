/*
 * Works out the application's folders once and keeps them in a single process-wide slot that the
 * getters read. The slot is filled from the environment at the first question, or earlier by a
 * caller that sets its own folders; emptying it makes the next question read the environment
 * again. The containment test compares fully resolved paths with the two writable folders.
 */
#include "engine/platform/paths.h"

#include <cstdlib>
#include <optional>
#include <system_error>

namespace zev
{
namespace
{
namespace fs = std::filesystem;

AppFolders UnderRoot(const fs::path& root)
{
    return AppFolders{root / "packaged", root / "streaming", root / "persistent", root / "temporary"};
}

AppFolders Defaults()
{
    // An empty variable counts as unset, here and for the two below.
    if (const char* root = std::getenv("ZEV_DATA_ROOT"); root != nullptr && *root != '\0')
        return UnderRoot(root);
    std::error_code ec;
    // The executable's folder's parent is the install prefix: /opt/zev/bin/game gives
    // /opt/zev/share/zev. If the link cannot be read, the path is relative to the working
    // directory.
    fs::path share = fs::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "share" / "zev";
    if (ec)
        share = fs::path("share") / "zev";
    fs::path data;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
        data = fs::path(xdg) / "zev";
    else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        data = fs::path(home) / ".local" / "share" / "zev";
    else
        data = fs::temp_directory_path(ec) / "zev-data";
    return AppFolders{share, share / "StreamingAssets", data, fs::temp_directory_path(ec) / "zev"};
}

std::optional<AppFolders>& TheFolders()
{
    static std::optional<AppFolders> current;
    return current;
}

const AppFolders& Folders()
{
    auto& current = TheFolders();
    if (!current)
        current = Defaults();
    return *current;
}

// Component-wise prefix test on resolved paths.
bool IsWithin(const fs::path& path, const fs::path& root)
{
    auto p = path.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++p)
    {
        // Tested before the end of path, so that root "/data/" (components "/", "data", "") also
        // contains "/data" itself.
        if (r->empty() && std::next(r) == root.end())
            return true; // a trailing separator
        if (p == path.end() || *p != *r)
            return false;
    }
    return true;
}
} // namespace

fs::path Paths::Packaged()
{
    return Folders().packaged;
}

fs::path Paths::Streaming()
{
    return Folders().streaming;
}

fs::path Paths::Persistent()
{
    return Folders().persistent;
}

fs::path Paths::Temporary()
{
    return Folders().temporary;
}

AppFolders Paths::Roots()
{
    return Folders();
}

void Paths::SetRoots(AppFolders roots)
{
    TheFolders() = std::move(roots);
}

void Paths::UseDataRoot(const fs::path& root)
{
    AppFolders folders = UnderRoot(root);
    std::error_code ec;
    fs::create_directories(folders.persistent, ec);
    fs::create_directories(folders.temporary, ec);
    TheFolders() = std::move(folders);
}

void Paths::ResetRoots()
{
    TheFolders().reset();
}

bool Paths::IsInsideDataFolders(const fs::path& path)
{
    std::error_code ec;
    // weakly_canonical resolves the part that exists and normalises the rest, so a file not yet
    // created can be judged too.
    const fs::path resolved = fs::weakly_canonical(fs::absolute(path, ec), ec);
    if (ec)
        return false;
    for (const fs::path& root : {Persistent(), Temporary()})
    {
        std::error_code rootEc;
        const fs::path resolvedRoot = fs::weakly_canonical(fs::absolute(root, rootEc), rootEc);
        // An empty root has no components and would match every path, hence the check.
        if (!rootEc && !resolvedRoot.empty() && IsWithin(resolved, resolvedRoot))
            return true;
    }
    return false;
}
} // namespace zev
