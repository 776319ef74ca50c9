/*
 * Installs a pack in two phases, so that an interruption leaves the target untouched or leaves a
 * journal to continue from. PackStaging writes each file into a staging folder under the target;
 * Install flushes them, writes the journal and renames the files into place, and Finish clears up.
 * The calls run Begin, then AddFolder or OpenFile, Write and CloseFile for each entry, then
 * Install and Finish. RecoverStagedPacks repeats the renames from journals left behind. Names are
 * appended to the target as plain text, so the target must end in "/".
 */
#include "resources/update/pack_staging.h"

#include "engine/base/log.h"
#include "engine/platform/fs.h"
#include "engine/platform/key_store.h"
#include "engine/platform/paths.h"
#include "engine/prefs/prefs_store.h"
#include "resources/resource_settings.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace zev::Client::Library
{
namespace
{
namespace stdfs = std::filesystem;

// The journal lies beside the pack's staging folder: "a.zip" is staged in the folder "a.zip" and
// described by "a.zip.journal".
constexpr std::string_view JournalSuffix = ".journal";

// Guards making and removing the staging folder itself, which several workers share.
std::mutex& StagingLock()
{
    static std::mutex lock;
    return lock;
}

// An entry's name is relative to the target, and its position in the list is the name of its
// staged file, so the order must survive the journal unchanged.
struct Entry
{
    std::string name;
    bool isDirectory = false;
};

stdfs::path StagingRoot(const std::string& target)
{
    return stdfs::path(target + std::string(StagingFolderName));
}

// Folders use up a number too: for the entries "a" (a folder), "a/x" and "b", the staged files are
// "1" and "2". Numbers keep the staging flat, whatever folders the entry names contain.
stdfs::path StagedFile(const stdfs::path& packDir, size_t index)
{
    return packDir / std::to_string(index);
}

Error IoError(std::string_view what, const std::string& path, int err)
{
    return MakeError(std::string(what) + " " + path + ": " + std::strerror(err), err);
}

// The staged files' own data and the folder that names them, not the whole file system: a flush of the file
// system waits for every other program's writes as well. The writeback of each file began as it closed, and the
// first file's flush commits the names of all of them, so the later ones find little left to wait for.
Result<void> FlushStaged(const stdfs::path& dir, const std::vector<Entry>& entries)
{
    const auto flush = [](const stdfs::path& path, int flags) -> Result<void>
    {
        const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
        if (fd < 0)
            return IoError("cannot open", path.string(), errno);
        const int flushed = (flags & O_DIRECTORY) != 0 ? ::fsync(fd) : ::fdatasync(fd);
        // Saved at once, because close may overwrite errno.
        const int err = errno;
        ::close(fd);
        if (flushed != 0)
            return IoError("cannot flush", path.string(), err);
        return {};
    };
    // Folder entries have no staged file to flush.
    for (size_t i = 0; i < entries.size(); ++i)
        if (!entries[i].isDirectory)
            if (auto flushed = flush(StagedFile(dir, i), O_RDONLY | O_NOFOLLOW); !flushed)
                return flushed.error();
    // The folder's own flush makes the names of the staged files durable, not just their contents.
    return flush(dir, O_RDONLY | O_DIRECTORY);
}

// Looks at a link itself and not at what it points to. A failed lookup yields a type that is
// neither a directory nor a regular file.
stdfs::file_type TypeAt(const stdfs::path& path)
{
    std::error_code ec;
    return stdfs::symlink_status(path, ec).type();
}

void RemoveRootIfEmpty(const std::string& target)
{
    // Under the lock, this cannot fall between another worker's making of the staging root and of
    // its pack folder inside it.
    std::lock_guard guard(StagingLock());
    (void)::rmdir(StagingRoot(target).c_str()); // fails, as it should, while another pack is staged
}

// Below the target only: a folder where the file goes, a file or link where a folder goes. Links
// are removed as links, so nothing is written through one.
Result<void> ClearTheWay(const std::string& target, const Entry& entry)
{
    const stdfs::path out(target + entry.name);
    const auto atOut = TypeAt(out);
    // A regular file where a file goes is not in the way, since the rename replaces it in one
    // step. A directory "a" where a file "a" goes must be deleted first, and so must a file "a"
    // where a folder "a" goes.
    const bool inTheWay =
        atOut == stdfs::file_type::symlink ||
        (atOut == stdfs::file_type::directory ? !entry.isDirectory
                                              : entry.isDirectory && atOut != stdfs::file_type::not_found);
    if (inTheWay)
        if (auto deleted = Fs::DeleteEntry(out); !deleted)
            return deleted.error();
    for (size_t slash = entry.name.rfind('/'); slash != std::string::npos && slash > 0;
         slash = entry.name.rfind('/', slash - 1))
    {
        const stdfs::path ancestor(target + entry.name.substr(0, slash));
        const auto type = TypeAt(ancestor);
        if (type != stdfs::file_type::directory && type != stdfs::file_type::not_found)
            if (auto deleted = Fs::DeleteEntry(ancestor); !deleted)
                return deleted.error();
    }
    const size_t lastSlash = entry.name.rfind('/');
    // The folder that must exist is the entry itself for a folder, the target for a file without a
    // slash, and otherwise the parent: "a/b/c.txt" needs "a/b".
    const stdfs::path folder = entry.isDirectory                ? out
                               : lastSlash == std::string::npos ? stdfs::path(target)
                                                                : stdfs::path(target + entry.name.substr(0, lastSlash));
    return Fs::CreateDirs(folder);
}

// Moves the staged entries into place in entry order. A staged file already gone was moved by an
// earlier, interrupted try, so running this again finishes the same pack.
Result<std::vector<std::string>> InstallEntries(const std::string& target, const stdfs::path& packDir,
                                                const std::vector<Entry>& entries,
                                                const std::function<void(int32_t)>& installed)
{
    // Collects the files only, including those an earlier try had already moved, so a repeated run
    // still returns the pack's complete list.
    std::vector<std::string> paths;
    int32_t files = 0;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const Entry& entry = entries[i];
        const std::string out = target + entry.name;
        if (entry.isDirectory)
        {
            if (auto cleared = ClearTheWay(target, entry); !cleared)
                return cleared.error();
            continue;
        }
        const stdfs::path staged = StagedFile(packDir, i);
        if (TypeAt(staged) == stdfs::file_type::regular)
        {
            if (auto cleared = ClearTheWay(target, entry); !cleared)
                return cleared.error();
            // A rename works only within one file system, which is why the staging lies under the
            // target. A reader of the old file sees either the old or the new content, never a
            // mixture.
            if (::rename(staged.c_str(), out.c_str()) != 0)
                return IoError("cannot move into place", out, errno);
        }
        paths.push_back(out);
        // The callback receives a running count, 1 for the first file; folders are not counted.
        if (installed)
            installed(++files);
    }
    return paths;
}

// `tries`: the starts that could not finish the install so far.
std::string JournalText(const std::vector<Entry>& entries, bool up, int32_t tries = 0)
{
    nlohmann::json list = nlohmann::json::array();
    for (const auto& entry : entries)
        list.push_back({{"name", entry.name}, {"folder", entry.isDirectory}});
    nlohmann::json journal{{"up", up}, {"entries", std::move(list)}};
    // A first journal carries no count, and ReadJournal takes a missing one as 0.
    if (tries > 0)
        journal["tries"] = tries;
    return journal.dump();
}

struct Journal
{
    std::vector<Entry> entries;
    bool up = false;
    int32_t tries = 0;
};

// None when the journal is not one this code wrote whole.
std::optional<Journal> ReadJournal(const stdfs::path& file, const std::string& target)
{
    const auto text = Fs::ReadAllText(file);
    if (!text)
        return std::nullopt;
    // With exceptions turned off, broken text comes back as a discarded value, which the next test
    // catches.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("up") || !json["up"].is_boolean() ||
        !json.contains("entries") || !json["entries"].is_array())
        return std::nullopt;
    std::vector<Entry> entries;
    for (const auto& item : json["entries"])
    {
        if (!item.is_object() || !item.contains("name") || !item["name"].is_string() || !item.contains("folder") ||
            !item["folder"].is_boolean())
            return std::nullopt;
        Entry entry{item["name"].get<std::string>(), item["folder"].get<bool>()};
        // The names come from disk and will be joined to the target, so they pass the checks
        // again. One bad name refuses the whole journal, because skipping an entry would shift the
        // numbers of the staged files after it.
        if (!Fs::SafeRelative(entry.name) || IsStagingEntry(entry.name) || !CheckInstallable(target, entry.name))
            return std::nullopt;
        entries.push_back(std::move(entry));
    }
    int32_t tries = 0;
    if (json.contains("tries"))
    {
        if (!json["tries"].is_number_integer())
            return std::nullopt;
        // Clamped while still 64 bits wide, so a huge count cannot wrap when narrowed; -3 becomes
        // 0.
        tries = static_cast<int32_t>(std::clamp<int64_t>(json["tries"].get<int64_t>(), 0, MaxRecoveryTries));
    }
    return Journal{std::move(entries), json["up"].get<bool>(), tries};
}

// Changes A to Z only and ignores the locale, so the bytes of UTF-8 characters pass through as
// they are.
std::string AsciiLowerOf(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// The first part of a name in the persistent folder that is the client's own: its files there
// (the preferences with their side files and moved-aside copies, the key with its temporary and
// refused copies) and the update's records and folders.
bool IsClientOwnName(std::string_view first)
{
    // The comparison ignores ASCII case. The two file names below match as prefixes, which covers
    // longer names made from them, and must themselves be lower-case to match. The update's names
    // must match whole: "Download" is refused, "download2" is not.
    const std::string lower = AsciiLowerOf(first);
    for (std::string_view prefix : {std::string_view(Prefs::FileName), std::string_view(KeyStore::KeyFileName)})
        if (lower.starts_with(prefix))
            return true;
    const std::string download = ResourceSettings::DownloadPath().filename().string();
    const std::string backDownload = ResourceSettings::BackUpdatePath().filename().string();
    for (std::string_view own : {ResourceSettings::HaveUpFile_CONF, ResourceSettings::Basic_CONF,
                                 std::string_view(download), std::string_view(backDownload), StagingFolderName})
        if (lower == AsciiLowerOf(own))
            return true;
    return false;
}
} // namespace

// Checks lengths and reserved names without touching the disk. Whether the name stays below the
// target is a separate question, which ReadJournal puts to Fs::SafeRelative.
Result<void> CheckInstallable(std::string_view target, std::string_view entryName)
{
    const std::string shown(entryName.substr(0, 80));
    // PATH_MAX counts the terminating null, so a path of exactly that length is already too long;
    // NAME_MAX below does not count it, hence the plain greater-than there.
    if (target.size() + entryName.size() >= PATH_MAX)
        return MakeError("the entry " + shown + "… makes a path past " + std::to_string(PATH_MAX) + " bytes");
    for (size_t start = 0; start < entryName.size();)
    {
        // For the last part find returns npos, which min turns into the length; start then passes
        // the end and the loop stops.
        const size_t end = std::min(entryName.find('/', start), entryName.size());
        if (end - start > NAME_MAX)
            return MakeError("the entry " + shown + "… has a name part past " + std::to_string(NAME_MAX) + " bytes");
        start = end + 1;
    }
    // The name as it lies in the persistent folder, when the target is inside it.
    std::string persistent = Paths::Persistent().lexically_normal().generic_string();
    if (!persistent.empty() && persistent.back() != '/')
        persistent += '/';
    // Both sides end in "/", so a sibling folder whose name merely begins like the persistent
    // folder's does not match.
    const std::string folder = stdfs::path(std::string(target) + "/").lexically_normal().generic_string();
    if (folder.starts_with(persistent))
    {
        // With the persistent folder as target, "download/x" has the first part "download" and is
        // refused. With its subfolder "sub/" as target, the first part is "sub" whatever the entry
        // is called.
        const std::string inPersistent = folder.substr(persistent.size()) + std::string(entryName);
        const std::string first = inPersistent.substr(0, inPersistent.find('/'));
        if (IsClientOwnName(first))
            return MakeError("the entry " + shown + " names the client's own " + first);
    }
    return {};
}

bool IsStagingEntry(std::string_view entryName)
{
    // The character after the prefix must be a slash or the end, so a longer name that only begins
    // the same way is not taken for the staging folder.
    return entryName.starts_with(StagingFolderName) &&
           (entryName.size() == StagingFolderName.size() || entryName[StagingFolderName.size()] == '/');
}

PackStaging::PackStaging(std::string target, std::string packName)
    : target(std::move(target)), packName(std::move(packName))
{
}

PackStaging::~PackStaging()
{
    if (fd >= 0)
        ::close(fd);
    // From here on the journal refers to the staged files, so they are left for Finish or for the
    // next start.
    if (journaled)
        return;
    if (Fs::SafeRelative(packName) && packName.find('/') == std::string::npos)
        (void)Fs::DeleteEntry(StagingRoot(target) / packName);
    RemoveRootIfEmpty(target);
}

Result<void> PackStaging::Begin()
{
    // The name becomes a folder and the stem of the journal's name, so it must be a single path
    // part. "." would mean the staging root itself, which is shared with other packs.
    if (!Fs::SafeRelative(packName) || packName.find('/') != std::string::npos || packName == ".")
        return MakeError("the pack name '" + packName + "' is not a plain file name");
    const stdfs::path root = StagingRoot(target);
    if (Fs::Exists(root / (packName + std::string(JournalSuffix))))
        return MakeError("an earlier install of " + packName + " is unfinished; the next start finishes it");
    // Held until the pack folder exists; otherwise another worker could remove the still empty
    // root in between. The delete clears numbered files left by a run that never reached its
    // journal.
    std::lock_guard guard(StagingLock());
    if (auto deleted = Fs::DeleteEntry(root / packName); !deleted)
        return deleted.error();
    return Fs::CreateDirs(root / packName);
}

void PackStaging::AddFolder(std::string name)
{
    // Only recorded here; the folder is made in the target during Install.
    entries.push_back({std::move(name), true});
}

Result<void> PackStaging::OpenFile(std::string name)
{
    // The number is taken before the entry is added, so it equals the entry's index. Only one file
    // can be open at a time: fd holds a single descriptor, which CloseFile must release before the
    // next call.
    const stdfs::path file = StagedFile(StagingRoot(target) / packName, entries.size());
    entries.push_back({std::move(name), false});
    fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
        return IoError("cannot create the staged copy of", entries.back().name, errno);
    return {};
}

Result<void> PackStaging::Write(std::span<const uint8_t> bytes, int injectedError)
{
    const std::string& name = entries.back().name;
    // A nonzero injectedError takes the path of a failed write with that error number, and nothing
    // is written.
    if (injectedError != 0)
        return IoError("cannot write", name, injectedError);
    size_t done = 0;
    while (done < bytes.size())
    {
        // write may take fewer bytes than asked: if 60 of 100 are taken, the next round starts at
        // 60. An interrupted call is repeated, and an empty span writes nothing.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return IoError("cannot write", name, errno);
        done += static_cast<size_t>(n);
    }
    return {};
}

Result<void> PackStaging::CloseFile()
{
    const int file = fd;
    // Cleared before the close, so the destructor does not close the same descriptor again, even
    // when the close reports an error.
    fd = -1;
    // The disk starts on it now; Install waits for it before the journal names it.
    (void)::sync_file_range(file, 0, 0, SYNC_FILE_RANGE_WRITE);
    if (::close(file) != 0)
        return IoError("cannot finish writing", entries.back().name, errno);
    return {};
}

Result<std::vector<std::string>> PackStaging::Install(bool up, const std::function<void(int32_t)>& installed)
{
    std::vector<Entry> list;
    list.reserve(entries.size());
    for (const auto& entry : entries)
        list.push_back({entry.name, entry.isDirectory});
    const std::string text = JournalText(list, up);
    const auto bytes = std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    const stdfs::path root = StagingRoot(target);
    // The journal may only name staged data that a power cut keeps.
    if (auto flushed = FlushStaged(root / packName, list); !flushed)
        return flushed.error();
    // Written atomically, so the next start finds a whole journal or none. If this fails, nothing
    // in the target has changed and the destructor drops the staged files.
    if (auto written = Fs::WriteAllBytesAtomic(root / (packName + std::string(JournalSuffix)), bytes); !written)
        return written.error();
    // Set before the renames, so that an install failing halfway keeps the files it still has to
    // move.
    journaled = true;
    return InstallEntries(target, root / packName, list, installed);
}

// Call it after a successful Install. Failures are only logged, since the pack's files are already
// in place; if the staged copy cannot be deleted, the journal stays with it.
void PackStaging::Finish()
{
    const stdfs::path root = StagingRoot(target);
    // The journal goes last: until then the next start can finish the pack again.
    if (auto deleted = Fs::DeleteEntry(root / packName); !deleted)
        LogWarning("Unzip: the staged copy of " + packName + " stays: " + deleted.error().message);
    else if (auto gone = Fs::DeleteFile(root / (packName + std::string(JournalSuffix))); !gone)
        LogWarning("Unzip: the journal of " + packName + " stays: " + gone.error().message);
    RemoveRootIfEmpty(target);
}

// Run this before any pack is staged for the same target: the last loop deletes every entry in the
// staging folder that it did not decide to keep, including the folder of a pack still being
// unpacked.
std::vector<std::string>
RecoverStagedPacks(const std::string& target,
                   const std::function<void(const std::vector<std::string>& paths, bool up)>& beforeFinish)
{
    std::vector<std::string> finished;
    const stdfs::path root = StagingRoot(target);
    if (TypeAt(root) != stdfs::file_type::directory)
        return finished;
    std::vector<std::string> kept; // journals of packs that could not be finished, with their staging
    for (const auto& item : Fs::ListEntries(root))
    {
        const std::string name = item.path.filename().string();
        // A file called just ".journal" would give an empty pack name, so it is passed over here
        // and deleted below.
        if (item.isDirectory || !name.ends_with(JournalSuffix) || name.size() == JournalSuffix.size())
            continue;
        const std::string pack = name.substr(0, name.size() - JournalSuffix.size());
        const auto journal = ReadJournal(item.path, target);
        if (!journal)
        {
            LogError("Unzip: the journal of " + pack + " is damaged; its staged files are dropped");
            // Not added to kept, so the last loop deletes the journal together with its staged
            // folder.
            continue;
        }
        auto installed = InstallEntries(target, root / pack, journal->entries, {});
        if (!installed)
        {
            // The count includes this failure, and the pack is given up when it reaches
            // MaxRecoveryTries; until then the new count goes into the journal for the next start.
            const int32_t tries = journal->tries + 1;
            if (tries >= MaxRecoveryTries)
            {
                LogError("Unzip: the interrupted install of " + pack + " failed " + std::to_string(tries) +
                         " starts in a row (" + installed.error().message +
                         "); it is dropped and stays unrecorded, so a later update installs it again");
                continue;
            }
            LogError("Unzip: the interrupted install of " + pack + " cannot be finished: " + installed.error().message);
            const std::string text = JournalText(journal->entries, journal->up, tries);
            const auto bytes = std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
            if (auto counted = Fs::WriteAllBytesAtomic(item.path, bytes); !counted)
                LogError("Unzip: " + counted.error().message);
            // Kept even when the new count could not be saved; the next start then counts from the
            // old one.
            kept.push_back(name);
            kept.push_back(pack);
            continue;
        }
        // Called while the journal still exists, so an interruption here repeats the pack at the
        // next start. The callback must therefore cope with receiving the same paths twice.
        if (beforeFinish)
            beforeFinish(*installed, journal->up);
        finished.push_back(pack);
        LogInfo("Unzip: the interrupted install of " + pack + " is finished");
    }
    // The folder is listed afresh and cleared of finished packs, damaged journals and folders
    // without a journal. Only names in kept survive, and then the root stays too.
    for (const auto& item : Fs::ListEntries(root))
    {
        const std::string name = item.path.filename().string();
        if (std::find(kept.begin(), kept.end(), name) != kept.end())
            continue;
        // A finished pack's folder goes without a warning, because its files have already been
        // moved out.
        if (item.isDirectory && std::find(finished.begin(), finished.end(), name) == finished.end())
            LogWarning("Unzip: the half-unpacked " + name + " is dropped; the files it would replace stay");
        if (auto deleted = Fs::DeleteEntry(item.path); !deleted)
            LogError("Unzip: " + deleted.error().message);
    }
    RemoveRootIfEmpty(target);
    return finished;
}
} // namespace zev::Client::Library
