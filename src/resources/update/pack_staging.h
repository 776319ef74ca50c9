#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zev::Client::Library
{
/// The folder, directly inside an unpack target, that holds the packs being installed.
inline constexpr std::string_view StagingFolderName = ".unpacking";

/// Whether an entry name lies in the staging folder (a pack may not write there).
[[nodiscard]] bool IsStagingEntry(std::string_view entryName);

/// Whether an entry can be installed below target (ending with '/'): each part of its name within
/// NAME_MAX and the whole path within PATH_MAX, and, where target lies in the persistent folder, not
/// one of the client's own files there (the preferences, the key, the update records, the download
/// folders, the staging folder). The failure names the entry.
[[nodiscard]] Result<void> CheckInstallable(std::string_view target, std::string_view entryName);

/// One pack being installed into a target folder, so that a killed process never leaves part of a
/// file under its final name. Entries are written whole under "<target>/.unpacking/<pack>/";
/// Install then writes the pack's journal and renames each entry into place. A kill before the
/// journal leaves only staged files, which the next start drops (the old content stays); a kill
/// after it is finished by the next start (RecoverStagedPacks). Used by one worker at a time.
class PackStaging final
{
public:
    /// target ends with '/'; packName is a bare file name.
    PackStaging(std::string target, std::string packName);
    ~PackStaging(); // drops what was staged, unless the journal was written
    PackStaging(const PackStaging&) = delete;
    PackStaging& operator=(const PackStaging&) = delete;

    /// Clears what an earlier try of this pack left staged and makes its folder.
    [[nodiscard]] Result<void> Begin();
    void AddFolder(std::string name);
    [[nodiscard]] Result<void> OpenFile(std::string name);
    /// A non-zero injectedError fails the write as that errno would (tests of a full disk).
    [[nodiscard]] Result<void> Write(std::span<const uint8_t> bytes, int injectedError = 0);
    [[nodiscard]] Result<void> CloseFile();

    /// Flushes every staged file to disk, writes the journal, then moves every entry into place;
    /// `installed` is called after each with the count so far. The output paths (target + name)
    /// of the files, in entry order. On a failure after the journal the rest is left to the next
    /// start.
    [[nodiscard]] Result<std::vector<std::string>> Install(bool up, const std::function<void(int32_t)>& installed);
    /// The pack is in place and whatever it records is written: the journal and staging go.
    void Finish();

private:
    struct Staged
    {
        std::string name;
        bool isDirectory = false;
    };
    std::string target;
    std::string packName;
    std::vector<Staged> entries;
    int fd = -1;
    bool journaled = false;
};

/// How many starts try to finish one interrupted install before its journal and staging are dropped.
inline constexpr int32_t MaxRecoveryTries = 3;

/// At start, before anything unpacks into target (ending with '/'): each pack whose journal is
/// staged is moved into place (a pack that still cannot be after MaxRecoveryTries starts is dropped,
/// so that no start fails for good), beforeFinish is called with its output paths and whether it was a
/// foreground update (so its records can be written), and its staging goes; every other staged
/// file is dropped. The names of the packs finished.
std::vector<std::string>
RecoverStagedPacks(const std::string& target,
                   const std::function<void(const std::vector<std::string>& paths, bool up)>& beforeFinish);
} // namespace zev::Client::Library
