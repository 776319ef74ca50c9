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
    /// Also refuses sources whose templates name an asset the client would not find (asset_check.h).
    bool checkAssets = false;
    /// With checkAssets, also refuses the *.csv tables of this folder whose asset cells name an
    /// asset the client would not find; empty checks no tables.
    std::filesystem::path tables;
};

struct PackerReport
{
    std::vector<std::filesystem::path> written; ///< the bundles in name order, then the manifest pack
};

/// Reads every pack.json under the source, checks all of them (names, files, payloads,
/// dependencies, cycles) before it writes anything, then writes the bundles and the manifest pack.
[[nodiscard]] Result<PackerReport> PackResources(const PackerOptions& options);

/// Shipping: the packed bundles zipped into the packs an install carries in its streaming folder.
struct ShipOptions
{
    std::filesystem::path output;    ///< the packer's output folder (bundles and the manifest pack)
    std::filesystem::path streaming; ///< gets "<version>-1-<digest>.zip" … and "localFiles.txt"
    std::string version;             ///< the install version text ("1.0.0")
    int packCount = 2;               ///< the files are dealt round-robin over this many packs
};

/// Zips every file of the output folder (by name order) into the shipped packs, entry names
/// relative to the output folder, and lists the packs in "localFiles.txt".
[[nodiscard]] Result<std::vector<std::filesystem::path>> ShipPacks(const ShipOptions& options);
} // namespace zev
