#pragma once

#include "engine/base/ascii.h"
#include "engine/base/result.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace zev
{
/// Longest bundle or asset name accepted, in bytes; longer names are refused as hostile.
constexpr size_t MaxPackNameLength = 512;

/// Accepts a relative name of '/'-separated segments and nothing that could leave a root once
/// joined to it: no "..", no absolute path, no backslash, no drive letter or ':', no empty
/// segment, no "." segment, no control character. The error says what was refused and why.
[[nodiscard]] Result<void> CheckPackName(std::string_view name, std::string_view what);

/// The name an asset is found by inside its pack: the last segment without its last extension
/// ("Sources/Product/Ui/ui_win_main.json" gives "ui_win_main", "a/login.pb.bytes" gives "login.pb").
[[nodiscard]] std::string AssetShortName(std::string_view assetName);
/// The same, as a part of assetName.
[[nodiscard]] std::string_view AssetShortNameOf(std::string_view assetName);

/// The file of a bundle under a root: the name is checked first and lower-cased, so the loader
/// and the packer form the same file name on a case-sensitive file system.
[[nodiscard]] Result<std::filesystem::path> BundleFilePath(const std::filesystem::path& root,
                                                           std::string_view bundleName);
} // namespace zev
