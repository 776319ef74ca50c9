#pragma once

#include "engine/base/result.h"

#include <filesystem>

namespace zev
{
struct AppArguments;

/// The data folder a run names: --data, else $ZEV_DATA_ROOT; empty when it names none (the user's default folders).
[[nodiscard]] std::filesystem::path NamedDataFolder(const AppArguments& arguments);

/// The packs an install ships: share/zev/StreamingAssets beside the program's folder. The engine's own reading of
/// ZEV_DATA_ROOT looks for them under that root; a data folder holds only what the client writes.
[[nodiscard]] std::filesystem::path InstalledStreaming();

/// One run's hold on a writable folder: while it lives, a second run that asks for the same folder is refused,
/// since two runs unpacking and writing preferences into one folder spoil each other's files. The hold is a lock
/// on a file in the folder, which the system drops with the process, so a killed run leaves nothing to clear.
class DataFolderHold final
{
public:
    /// The hold on `folder`; an error saying that another run holds it (with that run's process id when known),
    /// or why the lock could not be taken.
    [[nodiscard]] static Result<DataFolderHold> Take(const std::filesystem::path& folder);

    DataFolderHold(DataFolderHold&& other) noexcept;
    DataFolderHold& operator=(DataFolderHold&& other) noexcept;
    DataFolderHold(const DataFolderHold&) = delete;
    DataFolderHold& operator=(const DataFolderHold&) = delete;
    ~DataFolderHold();

    static constexpr const char* FileName = "zev.lock";

private:
    explicit DataFolderHold(int fd) : fd(fd) {}
    int fd = -1;
};
} // namespace zev
