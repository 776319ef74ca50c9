/*
 * Reads, writes, lists and deletes files through POSIX calls and the error-code forms of
 * std::filesystem, so that a failed operation comes back as a value. The writers share one loop
 * that finishes partial writes. The two guarded deletions first check the path against the data
 * folders and then hand it to RemoveTree, which itself checks no location. SafeRelative and
 * SafeJoin judge the text of a path only and never look at the disk.
 */
#include "engine/platform/fs.h"

#include "engine/platform/paths.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace zev
{
namespace Fs
{
namespace
{
namespace stdfs = std::filesystem;

// Bounds the recursion of RemoveTree: the starting path has depth 0, so an entry at depth 64 is
// still handled and one at 65 is refused.
constexpr int MaxDepth = 64;
constexpr uint64_t MaxReadBytes = uint64_t{1} << 31;

Error IoError(std::string_view what, const stdfs::path& path, int err)
{
    return MakeError(std::string(what) + " " + path.string() + ": " + std::strerror(err), err);
}

// A write may take fewer bytes than asked, so the loop goes on from what is done: if 10 bytes are
// given and 4 taken, the next call starts at byte 4 with 6 left. An interrupted call is repeated
// with nothing advanced.
Result<void> WriteAllFd(int fd, std::span<const uint8_t> bytes, const stdfs::path& file)
{
    size_t done = 0;
    while (done < bytes.size())
    {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return IoError("cannot write", file, errno);
        }
        done += static_cast<size_t>(n);
    }
    return {};
}

Result<void> RemoveTree(const stdfs::path& path, int depth)
{
    if (depth > MaxDepth)
        return MakeError("folder nesting too deep at " + path.string());
    struct stat st
    {
    };
    // lstat describes a link itself and not its target, so a link to a folder falls through to
    // unlink below. An entry that is already gone counts as deleted.
    if (::lstat(path.c_str(), &st) != 0)
        return errno == ENOENT ? Result<void>() : Result<void>(IoError("cannot inspect", path, errno));
    if (S_ISDIR(st.st_mode))
    {
        std::error_code ec;
        // The names are collected first, so the folder is not changed while it is being iterated.
        std::vector<stdfs::path> children;
        for (stdfs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
            children.push_back(it->path());
        if (ec)
            return IoError("cannot list", path, ec.value());
        // The first failure ends the work; what was deleted before it stays deleted.
        for (const auto& child : children)
            if (auto r = RemoveTree(child, depth + 1); !r)
                return r;
        if (::rmdir(path.c_str()) != 0)
            return IoError("cannot delete folder", path, errno);
        return {};
    }
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return IoError("cannot delete", path, errno);
    return {};
}

// Both sides are resolved before they are compared, so a data folder reached through ".." or a
// link is still recognised as that folder.
bool IsDataFolderRoot(const stdfs::path& path)
{
    std::error_code ec;
    const auto resolved = stdfs::weakly_canonical(stdfs::absolute(path, ec), ec);
    for (const auto& root : {Paths::Persistent(), Paths::Temporary()})
    {
        std::error_code rootEc;
        if (resolved == stdfs::weakly_canonical(stdfs::absolute(root, rootEc), rootEc))
            return true;
    }
    return false;
}
} // namespace

std::optional<std::vector<uint8_t>> ReadAllBytes(const stdfs::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st
    {
    };
    // The open descriptor is examined, not the path, so the checks apply to the very file that is
    // read even if the name is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<uint64_t>(st.st_size) > MaxReadBytes)
    {
        ::close(fd);
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    // The size is only a hint for the allocation. The loop reads until read returns 0, so a file
    // that grows or shrinks meanwhile is still read to its actual end, and the limit is tested
    // again for each block.
    bytes.reserve(static_cast<size_t>(st.st_size));
    uint8_t buffer[65536];
    for (;;)
    {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 || bytes.size() + static_cast<size_t>(n) > MaxReadBytes)
        {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return bytes;
}

std::optional<std::string> ReadAllText(const stdfs::path& file)
{
    auto bytes = ReadAllBytes(file);
    if (!bytes)
        return std::nullopt;
    size_t start = 0;
    if (bytes->size() >= 3 && (*bytes)[0] == 0xEF && (*bytes)[1] == 0xBB && (*bytes)[2] == 0xBF)
        start = 3;
    return std::string(bytes->begin() + static_cast<std::ptrdiff_t>(start), bytes->end());
}

Result<void> WriteAllBytes(const stdfs::path& file, std::span<const uint8_t> bytes)
{
    // Others may read and write the file meanwhile; it is cut to length 0 before the write.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return IoError("cannot open", file, errno);
    auto written = WriteAllFd(fd, bytes, file);
    // A failure to close is reported only when the write succeeded; otherwise the earlier error is
    // the one returned.
    if (::close(fd) != 0 && written)
        return IoError("cannot close", file, errno);
    return written;
}

// The temporary file is in the same folder because rename cannot cross file systems, and the
// process id in its name keeps processes apart. The flush must come before the rename, or a crash
// could leave the new name on content not yet on disk. On failure the temporary file is removed
// and the old file stays.
Result<void> WriteAllBytesAtomic(const stdfs::path& file, std::span<const uint8_t> bytes)
{
    stdfs::path temp = file;
    temp += ".tmp-" + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return IoError("cannot open", temp, errno);
    auto written = WriteAllFd(fd, bytes, temp);
    if (written && ::fsync(fd) != 0)
        written = IoError("cannot flush", temp, errno);
    ::close(fd);
    if (written && ::rename(temp.c_str(), file.c_str()) != 0)
        written = IoError("cannot replace", file, errno);
    if (!written)
        ::unlink(temp.c_str());
    return written;
}

Result<void> WriteAllText(const stdfs::path& file, std::string_view text)
{
    return WriteAllBytes(file, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool Exists(const stdfs::path& path)
{
    std::error_code ec;
    return stdfs::exists(path, ec);
}

std::optional<uint64_t> FileSize(const stdfs::path& file)
{
    std::error_code ec;
    const auto size = stdfs::file_size(file, ec);
    if (ec)
        return std::nullopt;
    return size;
}

std::vector<Entry> ListEntries(const stdfs::path& dir)
{
    std::vector<Entry> entries;
    std::error_code ec;
    for (stdfs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    {
        Entry entry{it->path()};
        std::error_code typeEc;
        // is_directory follows links, so a link to a folder has to be ruled out separately.
        entry.isDirectory = it->is_directory(typeEc) && !it->is_symlink(typeEc);
        if (!entry.isDirectory)
        {
            const auto size = it->file_size(typeEc);
            // A link whose target is missing has no size to read and is listed with 0.
            entry.size = typeEc ? 0 : size;
        }
        entries.push_back(std::move(entry));
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.path < b.path; });
    return entries;
}

std::vector<stdfs::path> ListFiles(const stdfs::path& dir)
{
    std::vector<stdfs::path> files;
    for (const auto& entry : ListEntries(dir))
    {
        std::error_code ec;
        // symlink_status does not follow links, so links are left out here although ListEntries
        // returns them.
        if (stdfs::is_regular_file(stdfs::symlink_status(entry.path, ec)))
            files.push_back(entry.path);
    }
    return files;
}

Result<void> CreateDirs(const stdfs::path& dir)
{
    std::error_code ec;
    stdfs::create_directories(dir, ec);
    if (ec)
        return IoError("cannot create", dir, ec.value());
    return {};
}

// A missing file is a failure here, whereas RemoveTree takes it as done.
Result<void> DeleteFile(const stdfs::path& file)
{
    if (::unlink(file.c_str()) != 0)
        return IoError("cannot delete", file, errno);
    return {};
}

Result<void> DeleteDirRecursive(const stdfs::path& dir)
{
    // The second test refuses the data folders themselves, whose removal would take everything the
    // application keeps.
    if (!Paths::IsInsideDataFolders(dir) || IsDataFolderRoot(dir))
        return MakeError("refused to delete " + dir.string() + ": not inside the application's data folders");
    return RemoveTree(dir, 0);
}

Result<void> DeleteEntry(const stdfs::path& path)
{
    // The entry itself is judged by its parent: a link inside the data folders that points out of
    // them is still deleted, as a link.
    if (!Paths::IsInsideDataFolders(path.parent_path()))
        return MakeError("refused to delete " + path.string() + ": not inside the application's data folders");
    return RemoveTree(path, 0);
}

bool SafeRelative(std::string_view rel)
{
    if (rel.empty() || rel.front() == '/' || rel.find('\\') != std::string_view::npos ||
        rel.find('\0') != std::string_view::npos)
        return false;
    if (rel.size() >= 2 && rel[1] == ':')
        return false;
    size_t start = 0;
    // Only a whole part equal to ".." is refused: "..a/b" splits into "..a" and "b" and passes,
    // while "a/.." fails at its second part. The "<=" lets a trailing slash yield one last empty
    // part, which ends the loop.
    while (start <= rel.size())
    {
        const size_t slash = rel.find('/', start);
        const std::string_view part = rel.substr(start, slash == std::string_view::npos ? rel.npos : slash - start);
        if (part == "..")
            return false;
        if (slash == std::string_view::npos)
            break;
        start = slash + 1;
    }
    return true;
}

std::optional<stdfs::path> SafeJoin(const stdfs::path& root, std::string_view rel)
{
    if (!SafeRelative(rel))
        return std::nullopt;
    return root / stdfs::path(std::string(rel));
}
} // namespace Fs
} // namespace zev
