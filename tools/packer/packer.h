#pragma once

#include "engine/base/result.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zev
{
struct PackerOptions
{
    std::filesystem::path source; ///< searched for pack.json files, one bundle each
    std::filesystem::path output; ///< bundles land here under their lower-cased names
    /// The manifest pack's file name, kept exactly: the loader forms it from the platform folder.
    std::string manifestName = "Linux";
};

struct PackerReport
{
    std::vector<std::filesystem::path> written; ///< the bundles in name order, then the manifest pack
};

/// Reads every pack.json under the source, checks all of them (names, files, payloads,
/// dependencies, cycles) before it writes anything, then writes the bundles and the manifest pack.
[[nodiscard]] Result<PackerReport> PackResources(const PackerOptions& options);
} // namespace zev
