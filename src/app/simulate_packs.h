#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zev
{
/// The shipped packs as a first unpack left them, kept per content so that later simulations link them instead of
/// unpacking them again. The store is a folder of this user's in the temporary folder (mode 0700, not a link); each
/// entry is named by a digest of the streaming folder's pack list, the listed packs' files (their sizes, inodes and
/// times, or their bytes while just written) and the program's file,
/// and is made aside and renamed into place whole. Main thread.
class UnpackedPacksStore final
{
public:
    /// The store under `temporary`; unusable (every call does nothing) when its folder cannot be made safely.
    explicit UnpackedPacksStore(const std::filesystem::path& temporary);

    /// The entry's name for the packs that `streaming` lists; none when the list or a listed pack cannot be read.
    [[nodiscard]] static std::optional<std::string> KeyOf(const std::filesystem::path& streaming);

    /// Links (or copies) the entry's files into the empty folder `persistent`, or takes a folder a run handed back
    /// in its place, and returns the unpack record that goes with them
    /// (its preference key and value); none when there is no whole entry, or when placing it failed (then
    /// `persistent` holds none of it).
    [[nodiscard]] std::optional<std::pair<std::string, std::string>>
    Place(const std::string& key, const std::filesystem::path& persistent) const;
    /// Hands the folder that Place filled (and the run may have changed) back to the store at the run's end, for
    /// the next Place of `key` to take whole instead of linking every file again: it does so only while the folder
    /// holds the entry's own files (the same inodes) and nothing else. Leaves it where it is when another run's
    /// folder waits there already.
    void HandBack(const std::string& key, const std::filesystem::path& persistent) const;
    /// Keeps the files that the unpack put into `persistent` (all but the preferences and the unpack's own work
    /// folder) with their record, as the entry for `key`; an entry already there stays.
    void Keep(const std::string& key, const std::filesystem::path& persistent, const std::string& recordKey,
              const std::string& record) const;

    /// Writes `record` over the record of the entry for `key` when that record is kept under `recordKey`: the files'
    /// check stamps them as it finds them sound, so later runs need not read them again.
    void Restamp(const std::string& key, const std::string& recordKey, const std::string& record) const;

    /// The entry's name for the table root built from the readable sources directly in `folder` (its *.csv and
    /// *.json files): a digest of each one's name, size, inode and change times, and of the program's file. None
    /// when a source cannot be looked at, or was written too recently for its time to show a later write.
    [[nodiscard]] static std::optional<std::string> TablesKeyOf(const std::filesystem::path& folder);
    /// The root record kept for `key` (its plain bytes); none when there is none.
    [[nodiscard]] std::optional<std::vector<uint8_t>> KeptTables(const std::string& key) const;
    /// Keeps a root record built for `key`, written aside and renamed into place.
    void KeepTables(const std::string& key, std::span<const uint8_t> root) const;

    [[nodiscard]] bool usable() const { return !folder.empty(); }

private:
    std::filesystem::path folder;
};
} // namespace zev
