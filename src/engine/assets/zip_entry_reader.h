#pragma once

#include "engine/assets/resource_pack.h"
#include "engine/base/result.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
/// One entry of a zip archive, as the entry reader hands it out.
struct ZipEntry
{
    /// '/'-separated, with "." and empty segments and a folder's trailing '/' dropped; it passed
    /// Fs::SafeRelative (no absolute name, "..", backslash, drive letter or NUL).
    std::string name;
    bool isDirectory = false;
    uint64_t size = 0; ///< declared uncompressed size; never read past
};

/// A forward-only stream of a zip archive's entries in archive order, for the unzip workers. Every
/// name, the entry count and the declared sizes are checked (PackLimits) when it opens, so a hostile
/// archive fails before anything is written. One thread at a time.
class ZipEntryReader final
{
public:
    [[nodiscard]] static Result<std::unique_ptr<ZipEntryReader>> Open(const std::filesystem::path& file,
                                                                      const PackLimits& limits = {});
    /// The bytes are kept while the reader lives; `origin` names the archive in errors.
    [[nodiscard]] static Result<std::unique_ptr<ZipEntryReader>>
    FromBytes(std::shared_ptr<const std::vector<uint8_t>> bytes, std::string_view origin,
              const PackLimits& limits = {});
    ~ZipEntryReader();
    ZipEntryReader(const ZipEntryReader&) = delete;
    ZipEntryReader& operator=(const ZipEntryReader&) = delete;

    /// Moves to the next entry; false after the last. The previous entry's data is skipped.
    [[nodiscard]] Result<bool> Next(ZipEntry& entry);
    /// Up to buffer.size() bytes of the current entry's data; 0 at its end. A checksum mismatch, a
    /// truncated entry or more data than declared is an error.
    [[nodiscard]] Result<size_t> Read(std::span<uint8_t> buffer);
    /// The archive's own length in bytes (compressed), the unit of unpack progress.
    [[nodiscard]] uint64_t archiveSize() const;
    [[nodiscard]] const std::string& label() const;

    struct Impl; // keeps <zip.h> out of every includer
    explicit ZipEntryReader(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> impl;
};

/// The name with "." and empty segments dropped and a trailing '/' removed, or an error when it
/// is not a safe relative name. An archive's own root folder entry ("./") gives the empty name.
[[nodiscard]] Result<std::string> NormaliseZipEntryName(std::string_view name);
} // namespace zev
