#include "app/simulate_packs.h"

#include "engine/platform/fs.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <memory>
#include <signal.h>
#include <span>
#include <sys/stat.h>
#include <system_error>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace zev
{
namespace
{
namespace fs = std::filesystem;

constexpr std::string_view RecordFile = "record";
constexpr std::string_view FilesFolder = "files";
constexpr std::string_view AsideMark = ".aside-";
constexpr std::string_view TablesPrefix = "tables-";
constexpr std::string_view ReadyMark = ".ready";
// A file's times tick coarsely on some file systems: a change within a tick of the last would not show.
constexpr int64_t SourceSettleNs = 2'000'000'000;
// Entries of other contents (other builds, other trees) untouched this long are removed when one is kept.
constexpr auto StaleAfter = std::chrono::hours(24);

struct Fnv
{
    uint64_t value = 0xcbf29ce484222325ull;
    // Eight bytes a step (the packs are read whole at every run), the rest one by one.
    void Add(std::string_view bytes)
    {
        std::size_t i = 0;
        for (; i + 8 <= bytes.size(); i += 8)
        {
            uint64_t word = 0;
            std::memcpy(&word, bytes.data() + i, 8);
            value ^= word;
            value *= 0x100000001b3ull;
            value ^= value >> 29;
        }
        for (; i < bytes.size(); ++i)
        {
            value ^= static_cast<unsigned char>(bytes[i]);
            value *= 0x100000001b3ull;
        }
    }
    void AddNumber(uint64_t n) { Add(std::string_view(reinterpret_cast<const char*>(&n), sizeof n)); }
};

/// A folder of this user's alone, not a link: what the store reads from it is what this user wrote.
bool IsOwnPrivateFolder(const fs::path& folder)
{
    struct stat info
    {
    };
    return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
           (info.st_mode & 077) == 0;
}

/// The pack names that the list holds, as the boot reads it (".zip" lines, trailing blanks dropped).
std::vector<std::string> ListedPacks(std::string_view listed)
{
    std::vector<std::string> packs;
    for (std::size_t start = 0; start < listed.size();)
    {
        const std::size_t end = std::min(listed.find('\n', start), listed.size());
        std::string entry(listed.substr(start, end - start));
        start = end + 1;
        while (!entry.empty() && (entry.back() == '\r' || entry.back() == ' '))
            entry.pop_back();
        if (!entry.empty() && entry.ends_with(".zip"))
            packs.push_back(std::move(entry));
    }
    return packs;
}

/// Closes a directory stream or descriptor at the end of its scope.
struct DirCloser
{
    void operator()(DIR* dir) const { ::closedir(dir); }
};

/// Each entry of the folder open at `at` but "." and "..", as `visit(folder, entry)`, until a visit says false;
/// takes the descriptor. False when the folder cannot be read or a visit failed.
template <typename Visit>
bool EachEntryAt(int at, Visit&& visit)
{
    std::unique_ptr<DIR, DirCloser> dir(::fdopendir(at));
    if (!dir)
    {
        ::close(at);
        return false;
    }
    errno = 0;
    while (const dirent* entry = ::readdir(dir.get()))
    {
        const std::string_view name = entry->d_name;
        if (name != "." && name != ".." && !visit(::dirfd(dir.get()), *entry))
            return false;
        errno = 0;
    }
    return errno == 0;
}

/// Every regular file under the folder `from` opens linked (or, across file systems, copied) to the same place
/// under `to`; the folders made as needed. Links and other kinds of entry are not followed. Walked by descriptors
/// and the entries' own types: a run places its packs this way, and a stat of every entry costs more than the links.
bool LinkTreeAt(int from, int to, const fs::path& fromPath, const fs::path& toPath)
{
    return EachEntryAt(from, [&](int folder, const dirent& entry) {
        const std::string_view name = entry.d_name;
        unsigned char type = entry.d_type;
        if (type == DT_UNKNOWN)
        {
            struct stat info
            {
            };
            if (::fstatat(folder, entry.d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
                return false;
            type = S_ISDIR(info.st_mode) ? DT_DIR : S_ISREG(info.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        if (type == DT_DIR)
        {
            if (::mkdirat(to, entry.d_name, 0755) != 0 && errno != EEXIST)
                return false;
            const int inner = ::openat(folder, entry.d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (inner < 0)
                return false;
            const int innerTo = ::openat(to, entry.d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (innerTo < 0)
            {
                ::close(inner);
                return false;
            }
            const bool linked = LinkTreeAt(inner, innerTo, fromPath / name, toPath / name);
            ::close(innerTo);
            return linked;
        }
        if (type == DT_REG && ::linkat(folder, entry.d_name, to, entry.d_name, 0) != 0)
        {
            std::error_code ec;
            fs::copy_file(fromPath / name, toPath / name, ec);
            if (ec)
                return false;
        }
        return true;
    });
}

bool LinkTree(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    fs::create_directories(to, ec);
    if (ec)
        return false;
    const int fromFd = ::open(from.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fromFd < 0)
        return false;
    const int toFd = ::open(to.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (toFd < 0)
    {
        ::close(fromFd);
        return false;
    }
    const bool linked = LinkTreeAt(fromFd, toFd, from, to);
    ::close(toFd);
    return linked;
}

/// The regular files and folders under the folder `at`, by their paths below it, with each file's device and inode;
/// none when it holds another kind of entry or cannot be read.
bool TreeFilesAt(int at, const std::string& prefix, std::map<std::string, std::pair<dev_t, ino_t>>& files)
{
    return EachEntryAt(at, [&](int folder, const dirent& entry) {
        struct stat info
        {
        };
        if (::fstatat(folder, entry.d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            return false;
        const std::string path = prefix + entry.d_name;
        if (S_ISREG(info.st_mode))
        {
            files.emplace(path, std::pair(info.st_dev, info.st_ino));
            return true;
        }
        if (!S_ISDIR(info.st_mode))
            return false;
        files.emplace(path + "/", std::pair(dev_t{}, ino_t{}));
        const int inner = ::openat(folder, entry.d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        return inner >= 0 && TreeFilesAt(inner, path + "/", files);
    });
}

std::optional<std::map<std::string, std::pair<dev_t, ino_t>>> TreeFiles(const fs::path& folder)
{
    const int at = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    std::map<std::string, std::pair<dev_t, ino_t>> files;
    if (at < 0 || !TreeFilesAt(at, {}, files))
        return std::nullopt;
    return files;
}

int64_t Nanoseconds(const timespec& time)
{
    return static_cast<int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

/// Whether the file was last written long enough ago that a later write would show in its times.
bool SettledFile(const timespec& now, const struct stat& info)
{
    return Nanoseconds(now) - Nanoseconds(info.st_mtim) >= SourceSettleNs;
}

/// What names a settled file: its size, its place on the disk and its times (a rewrite changes the change time).
void AddFileFacts(Fnv& digest, const struct stat& info)
{
    for (const int64_t n : {static_cast<int64_t>(info.st_size), static_cast<int64_t>(info.st_ino),
                            static_cast<int64_t>(info.st_dev), Nanoseconds(info.st_mtim), Nanoseconds(info.st_ctim)})
        digest.AddNumber(static_cast<uint64_t>(n));
}

/// The program's size and modification time: another build may unpack or build differently.
bool AddProgram(Fnv& digest)
{
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return false;
    digest.AddNumber(fs::file_size(program, ec));
    digest.AddNumber(static_cast<uint64_t>(fs::last_write_time(program, ec).time_since_epoch().count()));
    return !ec;
}

std::string Hex(uint64_t value)
{
    char hex[17] = {};
    const auto [end, error] = std::to_chars(hex, hex + 16, value, 16);
    (void)error;
    return std::string(16 - static_cast<std::size_t>(end - hex), '0') + std::string(hex, end);
}

/// Whether the process of a "<key>.aside-<pid>" entry is gone.
bool AsideOfAGoneRun(std::string_view name)
{
    const std::size_t at = name.find(AsideMark);
    if (at == std::string_view::npos)
        return false;
    const std::string_view digits = name.substr(at + AsideMark.size());
    pid_t pid = 0;
    const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    return error == std::errc() && stop == digits.data() + digits.size() && pid > 0 && pid != ::getpid() &&
           ::kill(pid, 0) != 0 && errno == ESRCH;
}
} // namespace

UnpackedPacksStore::UnpackedPacksStore(const fs::path& temporary)
{
    const fs::path own = temporary / ("zev-unpacked-packs-" + std::to_string(::getuid()));
    if (::mkdir(own.c_str(), 0700) != 0 && errno != EEXIST)
        return;
    if (IsOwnPrivateFolder(own))
        folder = own;
}

std::optional<std::string> UnpackedPacksStore::KeyOf(const fs::path& streaming)
{
    const auto listed = Fs::ReadAllText(streaming / "localFiles.txt");
    if (!listed)
        return std::nullopt;
    Fnv digest;
    digest.Add(*listed);
    timespec now{};
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0)
        return std::nullopt;
    for (const std::string& pack : ListedPacks(*listed))
    {
        // A pack that lies as it was written names itself by its file's facts; one written just now by its bytes,
        // since a second write within its time's tick would not show.
        struct stat info
        {
        };
        const fs::path file = streaming / pack;
        if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            return std::nullopt;
        if (SettledFile(now, info))
        {
            digest.AddNumber(0);
            AddFileFacts(digest, info);
            continue;
        }
        const auto bytes = Fs::ReadAllBytes(file);
        if (!bytes)
            return std::nullopt;
        digest.AddNumber(bytes->size() + 1);
        digest.Add(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    }
    if (!AddProgram(digest))
        return std::nullopt;
    return Hex(digest.value);
}

std::optional<std::string> UnpackedPacksStore::TablesKeyOf(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    {
        const std::string ext = it->path().extension().string();
        if (ext == ".csv" || ext == ".json")
            names.push_back(it->path().filename().string());
    }
    if (ec)
        return std::nullopt;
    std::sort(names.begin(), names.end());
    timespec now{};
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0)
        return std::nullopt;
    Fnv digest;
    digest.Add(fs::absolute(folder, ec).string());
    for (const std::string& name : names)
    {
        struct stat info
        {
        };
        // Followed as the reader follows it; another kind of entry is not read as a table either.
        if (::stat((folder / name).c_str(), &info) != 0)
            return std::nullopt;
        if (!S_ISREG(info.st_mode))
            continue;
        if (!SettledFile(now, info))
            return std::nullopt;
        digest.AddNumber(name.size());
        digest.Add(name);
        AddFileFacts(digest, info);
    }
    if (ec || !AddProgram(digest))
        return std::nullopt;
    return std::string(TablesPrefix) + Hex(digest.value);
}

std::optional<std::vector<uint8_t>> UnpackedPacksStore::KeptTables(const std::string& key) const
{
    if (!usable())
        return std::nullopt;
    const fs::path file = folder / key;
    struct stat info
    {
    };
    if (::lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::getuid())
        return std::nullopt;
    auto bytes = Fs::ReadAllBytes(file);
    if (bytes)
    {
        std::error_code ec;
        fs::last_write_time(file, fs::file_time_type::clock::now(), ec); // in use: not stale
    }
    return bytes;
}

void UnpackedPacksStore::KeepTables(const std::string& key, std::span<const uint8_t> root) const
{
    if (usable())
        (void)Fs::WriteAllBytesAtomic(folder / key, root);
}

std::optional<std::pair<std::string, std::string>> UnpackedPacksStore::Place(const std::string& key,
                                                                             const fs::path& persistent) const
{
    if (!usable())
        return std::nullopt;
    const fs::path entry = folder / key;
    const auto record = Fs::ReadAllText(entry / RecordFile);
    if (!record || !IsOwnPrivateFolder(entry))
        return std::nullopt;
    const std::size_t newline = record->find('\n');
    if (newline == std::string::npos || newline == 0)
        return std::nullopt;
    // The links a finished run handed back, taken whole when they are still the entry's files and nothing else.
    const fs::path ready = folder / (key + std::string(ReadyMark));
    if (::rename(ready.c_str(), persistent.c_str()) == 0)
    {
        const auto taken = TreeFiles(persistent);
        if (taken && taken == TreeFiles(entry / FilesFolder))
        {
            std::error_code ec;
            fs::last_write_time(entry, fs::file_time_type::clock::now(), ec); // in use: not stale
            return std::pair(record->substr(0, newline), record->substr(newline + 1));
        }
        std::error_code ec;
        for (fs::directory_iterator it(persistent, ec), end; !ec && it != end; it.increment(ec))
            fs::remove_all(it->path(), ec);
    }
    if (!LinkTree(entry / FilesFolder, persistent))
    {
        std::error_code ec;
        for (fs::directory_iterator it(persistent, ec), end; !ec && it != end; it.increment(ec))
            fs::remove_all(it->path(), ec);
        return std::nullopt;
    }
    std::error_code ec;
    fs::last_write_time(entry, fs::file_time_type::clock::now(), ec); // in use: not stale
    return std::pair(record->substr(0, newline), record->substr(newline + 1));
}

void UnpackedPacksStore::HandBack(const std::string& key, const fs::path& persistent) const
{
    if (!usable())
        return;
    // Refused when another run's are there already: the caller then removes these.
    const fs::path ready = folder / (key + std::string(ReadyMark));
    (void)::rename(persistent.c_str(), ready.c_str());
}

void UnpackedPacksStore::Keep(const std::string& key, const fs::path& persistent, const std::string& recordKey,
                              const std::string& record) const
{
    if (!usable() || recordKey.empty() || recordKey.find('\n') != std::string::npos)
        return;
    std::error_code ec;
    const fs::path entry = folder / key;
    if (fs::exists(entry, ec))
        return;
    // Others' entries that nothing used for a day, and what runs that died left aside.
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    {
        const std::string name = it->path().filename().string();
        std::error_code timeError;
        const auto touched = fs::last_write_time(it->path(), timeError);
        const bool stale = name.find(AsideMark) == std::string::npos && !timeError && now - touched > StaleAfter;
        if (stale || AsideOfAGoneRun(name))
        {
            std::error_code removed;
            fs::remove_all(it->path(), removed);
        }
    }
    const fs::path aside = folder / (key + std::string(AsideMark) + std::to_string(::getpid()));
    fs::remove_all(aside, ec);
    if (::mkdir(aside.c_str(), 0700) != 0)
        return;
    bool whole = true;
    for (fs::directory_iterator it(persistent, ec), end; whole && !ec && it != end; it.increment(ec))
    {
        const std::string name = it->path().filename().string();
        if (name.starts_with("prefs.sqlite") || name.starts_with("."))
            continue; // the run's own preferences, and the unpack's work folder
        const fs::path target = aside / FilesFolder / name;
        std::error_code made;
        fs::create_directories(target.parent_path(), made);
        const fs::file_status status = it->symlink_status(made);
        if (made)
            whole = false;
        else if (fs::is_directory(status))
            whole = LinkTree(it->path(), target);
        else if (fs::is_regular_file(status))
        {
            fs::create_hard_link(it->path(), target, made);
            if (made)
                fs::copy_file(it->path(), target, made);
            whole = !made;
        }
    }
    // Read-only, so that a write through a run's link fails instead of changing every later run's packs.
    for (fs::recursive_directory_iterator it(aside / FilesFolder, ec), end; whole && !ec && it != end; it.increment(ec))
    {
        std::error_code made;
        if (it->symlink_status(made).type() == fs::file_type::regular)
        {
            fs::permissions(it->path(), fs::perms::owner_read, made);
            whole = !made;
        }
    }
    if (whole && !ec)
        whole = static_cast<bool>(Fs::WriteAllText(aside / RecordFile, recordKey + "\n" + record));
    // Renamed whole or not at all; a run that made the same entry meanwhile wins.
    if (!whole || ec || ::rename(aside.c_str(), entry.c_str()) != 0)
        fs::remove_all(aside, ec);
}

void UnpackedPacksStore::Restamp(const std::string& key, const std::string& recordKey, const std::string& record) const
{
    if (!usable())
        return;
    const fs::path entry = folder / key;
    const auto kept = Fs::ReadAllText(entry / RecordFile);
    if (!kept || !IsOwnPrivateFolder(entry) || !kept->starts_with(recordKey + "\n"))
        return;
    const std::string text = recordKey + "\n" + record;
    if (*kept != text)
        (void)Fs::WriteAllBytesAtomic(entry / RecordFile,
                                      std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}
} // namespace zev
