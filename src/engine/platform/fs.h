#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
/// File helpers over the application folders. Texts are UTF-8: a byte-order mark is dropped when
/// read and never written. Failures on outside input are values; nothing here throws.
namespace Fs
{
[[nodiscard]] std::optional<std::vector<uint8_t>> ReadAllBytes(const std::filesystem::path& file);
/// The text without a leading UTF-8 byte-order mark; none when the file cannot be read.
[[nodiscard]] std::optional<std::string> ReadAllText(const std::filesystem::path& file);

/// Creates the file or cuts it to length 0, then writes the bytes.
[[nodiscard]] Result<void> WriteAllBytes(const std::filesystem::path& file, std::span<const uint8_t> bytes);
/// Writes beside the file, flushes to disk and renames over it: readers see the old or the new
/// content, never a part.
[[nodiscard]] Result<void> WriteAllBytesAtomic(const std::filesystem::path& file, std::span<const uint8_t> bytes);
[[nodiscard]] Result<void> WriteAllText(const std::filesystem::path& file, std::string_view text);

[[nodiscard]] bool Exists(const std::filesystem::path& path);
[[nodiscard]] std::optional<uint64_t> FileSize(const std::filesystem::path& file);

/// One entry directly inside a folder.
struct Entry
{
    std::filesystem::path path;
    bool isDirectory = false; // a symbolic link counts as a file, whatever it points to
    uint64_t size = 0;        // 0 for folders
};
/// The entries directly inside dir (files and folders), sorted by name; empty when dir is missing.
[[nodiscard]] std::vector<Entry> ListEntries(const std::filesystem::path& dir);
/// The regular files directly inside dir, sorted by name.
[[nodiscard]] std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& dir);

[[nodiscard]] Result<void> CreateDirs(const std::filesystem::path& dir);
[[nodiscard]] Result<void> DeleteFile(const std::filesystem::path& file);
/// Deletes dir with everything in it. Refuses a path outside the application's data folders (or one
/// of those folders itself); symbolic links inside are removed as links, never followed.
[[nodiscard]] Result<void> DeleteDirRecursive(const std::filesystem::path& dir);
/// Deletes one entry inside the data folders: a file or link by itself, a folder with its contents.
[[nodiscard]] Result<void> DeleteEntry(const std::filesystem::path& path);

/// Whether rel is a plain relative path: not absolute, no "..", backslash, drive letter or NUL.
[[nodiscard]] bool SafeRelative(std::string_view rel);
/// root/rel, or none when rel is not SafeRelative.
[[nodiscard]] std::optional<std::filesystem::path> SafeJoin(const std::filesystem::path& root, std::string_view rel);
} // namespace Fs
} // namespace zev
