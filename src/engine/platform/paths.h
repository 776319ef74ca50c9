#pragma once

#include <filesystem>

namespace zev
{
/// The four application folders. Packaged and streaming are read-only; persistent and temporary are
/// writable and together make up the application's data folders.
struct AppFolders
{
    std::filesystem::path packaged;
    std::filesystem::path streaming;
    std::filesystem::path persistent;
    std::filesystem::path temporary;
};

/// Where the application's folders are. Defaults: the install's share/zev/ for the read-only pair,
/// $XDG_DATA_HOME/zev/ for persistent data; ZEV_DATA_ROOT (or UseDataRoot) puts all four under one
/// root, which is what tests do with a fresh temporary directory. Main thread only.
class Paths final
{
public:
    [[nodiscard]] static std::filesystem::path Packaged();
    [[nodiscard]] static std::filesystem::path Streaming();
    [[nodiscard]] static std::filesystem::path Persistent();
    [[nodiscard]] static std::filesystem::path Temporary();

    [[nodiscard]] static AppFolders Roots();
    static void SetRoots(AppFolders roots);
    /// root/packaged, root/streaming, root/persistent and root/temporary; the writable two are created.
    static void UseDataRoot(const std::filesystem::path& root);
    /// Back to the defaults (or ZEV_DATA_ROOT).
    static void ResetRoots();

    /// Whether path lies inside the persistent or the temporary folder (or is one of them), judged
    /// after resolving symbolic links, so a link cannot lead out of them.
    [[nodiscard]] static bool IsInsideDataFolders(const std::filesystem::path& path);
};
} // namespace zev
