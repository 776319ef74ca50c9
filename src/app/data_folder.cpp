/*
 * Resolves the folders a run works with and keeps a second run out of a writable one. The two path
 * functions only compute a path and create nothing. Taking a hold creates the folder, opens the
 * lock file in it and asks for an exclusive lock without waiting, so a caller gets either a hold
 * or an error text at once. The open descriptor is the hold: moving hands it on, and closing it
 * gives the folder up.
 */
#include "app/data_folder.h"

#include "app/app_arguments.h"
#include "app/failure_text.h"
#include "engine/platform/fs.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace zev
{
std::filesystem::path NamedDataFolder(const AppArguments& arguments)
{
    if (!arguments.data.empty())
        return arguments.data;
    const char* fromEnvironment = std::getenv("ZEV_DATA_ROOT");
    // A variable that is set but empty counts as unset.
    return fromEnvironment != nullptr && *fromEnvironment != '\0' ? std::filesystem::path(fromEnvironment)
                                                                  : std::filesystem::path();
}

std::filesystem::path InstalledStreaming()
{
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    // With the program at /opt/zev/bin/zev, the two parent steps give /opt/zev. If the link cannot
    // be read, the path is relative to the working directory.
    return (ec ? std::filesystem::path() : program.parent_path().parent_path()) / "share" / "zev" / "StreamingAssets";
}

Result<DataFolderHold> DataFolderHold::Take(const std::filesystem::path& folder)
{
    const std::filesystem::path file = folder / FileName;
    std::error_code made;
    // A failure here is not reported on its own; the open below then fails and gives the reason.
    std::filesystem::create_directories(folder, made); // the user's default folder may not exist yet
    // O_CLOEXEC keeps the lock from living on in a program this process starts, and O_NOFOLLOW
    // refuses a lock file that is a symbolic link.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return MakeError("the data folder \"" + EscapedText(folder.string()) +
                         "\" cannot be held: " + EscapedText(file.string()) + ": " + std::strerror(errno));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        // Copied first, since the read and the close below may change errno.
        const int why = errno;
        char held[32] = {};
        const ssize_t read = ::pread(fd, held, sizeof held - 1, 0);
        ::close(fd);
        if (why != EWOULDBLOCK)
            return MakeError("the data folder \"" + EscapedText(folder.string()) +
                             "\" cannot be held: " + EscapedText(file.string()) + ": " + std::strerror(why));
        std::string holder(held, read > 0 ? static_cast<std::size_t>(read) : 0);
        // "4711\n" becomes "4711"; an empty file, a failed read or text with no leading digit
        // gives an empty holder, and the message then names no process.
        holder = holder.substr(0, holder.find_first_not_of("0123456789"));
        return MakeError("the data folder \"" + EscapedText(folder.string()) + "\" is in use by another zev run" +
                         (holder.empty() ? std::string() : " (process " + holder + ")") +
                         ": wait for it to end, or give this run a folder of its own with --data DIR");
    }
    // The holder's id, for the refusal another run prints; the lock itself is what counts.
    const std::string id = std::to_string(::getpid()) + "\n";
    // Reached only with the lock taken, so a refused run never overwrites the holder's id.
    [[maybe_unused]] const bool written =
        ::ftruncate(fd, 0) == 0 && ::pwrite(fd, id.data(), id.size(), 0) == static_cast<ssize_t>(id.size());
    return DataFolderHold(fd);
}

DataFolderHold::DataFolderHold(DataFolderHold&& other) noexcept : fd(std::exchange(other.fd, -1)) {}

DataFolderHold& DataFolderHold::operator=(DataFolderHold&& other) noexcept
{
    // Without this test, a self-move would close the descriptor and then keep its stale number.
    if (this != &other)
    {
        if (fd >= 0)
            ::close(fd);
        fd = std::exchange(other.fd, -1);
    }
    return *this;
}

DataFolderHold::~DataFolderHold()
{
    if (fd >= 0)
        ::close(fd); // drops the lock; the file stays, so that no run locks a file another has just unlinked
}
} // namespace zev
