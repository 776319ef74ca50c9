#pragma once

#include "engine/assets/asset.h"
#include "engine/base/result.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
/// Bounds applied before anything of a pack is read, so a hostile or broken archive (a zip bomb,
/// millions of entries) is refused with an error instead of exhausting memory.
struct PackLimits
{
    uint64_t maxEntries = 65536;
    uint64_t maxEntryBytes = uint64_t{256} << 20; ///< uncompressed, per entry
    uint64_t maxTotalBytes = uint64_t{2} << 30;   ///< uncompressed, all entries together
    uint64_t maxIndexBytes = uint64_t{16} << 20;  ///< the pack's manifest.json
};

/// A resource pack (asset bundle) opened read-only: a zip archive with a manifest.json naming
/// the pack, its direct dependencies and its assets. Assets are found by short name without
/// regard to ASCII case, the first listed of the asked kind winning; loading one twice hands out
/// the same shared_ptr. One thread at a time: the game uses it on the main thread.
class ResourcePack final
{
public:
    /// Checks every entry name (zip-slip), the entry count and the declared sizes, then reads the
    /// manifest. A missing file gives PackErrorCode::NotFound; a corrupt one, Corrupt.
    [[nodiscard]] static Result<std::shared_ptr<ResourcePack>> Open(const std::filesystem::path& file,
                                                                    const PackLimits& limits = {});
    /// A pack from downloaded bytes, kept in memory while the pack is open; `origin` (the address
    /// they came from, say) names the pack in error messages.
    [[nodiscard]] static Result<std::shared_ptr<ResourcePack>>
    FromBytes(std::vector<uint8_t> bytes, const PackLimits& limits = {}, std::string_view origin = {});
    ~ResourcePack();
    ResourcePack(const ResourcePack&) = delete;
    ResourcePack& operator=(const ResourcePack&) = delete;

    [[nodiscard]] const std::string& name() const;
    [[nodiscard]] const std::vector<std::string>& dependencies() const;

    /// The assets' names as listed, in manifest order; empty once unloaded.
    [[nodiscard]] std::vector<std::string> AssetNames() const;
    /// By short name or by listed name, any kind.
    [[nodiscard]] bool Contains(std::string_view assetName) const;

    /// By short name ("ui_win_main") or by listed name; NotFound when no asset of that kind has
    /// the name, Corrupt when its payload can't be read, Unloaded after Unload.
    [[nodiscard]] Result<std::shared_ptr<const Asset>> LoadAsset(std::string_view assetName, AssetKind kind);
    template <class T> [[nodiscard]] Result<std::shared_ptr<const T>> Load(std::string_view assetName)
    {
        auto asset = LoadAsset(assetName, T::Kind);
        if (!asset)
            return asset.error();
        return std::static_pointer_cast<const T>(std::move(asset).value());
    }
    /// Every asset in manifest order, or the first failure.
    [[nodiscard]] Result<std::vector<std::shared_ptr<const Asset>>> LoadAllAssets();
    [[nodiscard]] Result<std::vector<std::shared_ptr<const Asset>>> LoadAllAssets(AssetKind kind);
    /// The assets at these places of AssetNames' list, in the order given, or the first failure: a cache that
    /// wants a few of a pack's assets decodes only those.
    [[nodiscard]] Result<std::vector<std::shared_ptr<const Asset>>> LoadListedAssets(std::span<const size_t> places);

    /// Closes the archive. With unloadAllLoadedObjects the assets handed out read as unloaded
    /// (Asset::IsUnloaded); without it they stay valid for whoever holds them.
    void Unload(bool unloadAllLoadedObjects);
    [[nodiscard]] bool IsUnloaded() const;

    struct Impl; // keeps <zip.h> out of every includer
    explicit ResourcePack(std::unique_ptr<Impl> impl);

private:
    [[nodiscard]] Result<std::shared_ptr<const Asset>> LoadEntry(size_t entry);
    [[nodiscard]] Result<std::vector<std::shared_ptr<const Asset>>> LoadEntries(std::optional<AssetKind> kind);
    std::unique_ptr<Impl> impl;
};
} // namespace zev
