#pragma once

#include "engine/assets/asset.h"
#include "engine/async_operation.h"
#include "engine/base/result.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zev
{
class ResourcePack;

/// Opening a pack file: the archive is read in the async-completions phase of the next frame, and
/// a routine awaits the operation (`co_await op`). Without an Engine it completes at once.
class PackOpenOperation final : public AsyncOperation
{
public:
    explicit PackOpenOperation(std::filesystem::path file) : file(std::move(file)) {}
    void Poll() override;

    /// The pack, or why it could not be opened; meaningful once done.
    [[nodiscard]] const Result<std::shared_ptr<ResourcePack>>& result() const { return outcome; }

private:
    std::filesystem::path file;
    Result<std::shared_ptr<ResourcePack>> outcome = Error{0, "not opened yet"};
};

/// Loading assets from an open pack: one by name (of a given kind, or of the first kind in
/// AssetKind order that has the name) or all of them in manifest order. The pack is held until done.
class AssetLoadOperation final : public AsyncOperation
{
public:
    /// An empty name loads every asset.
    AssetLoadOperation(std::shared_ptr<ResourcePack> pack, std::string assetName, std::optional<AssetKind> kind)
        : pack(std::move(pack)), assetName(std::move(assetName)), kind(kind)
    {
    }
    /// The assets at these places of the pack's listed names (ResourcePack::AssetNames), in that order.
    AssetLoadOperation(std::shared_ptr<ResourcePack> pack, std::vector<size_t> places)
        : pack(std::move(pack)), places(std::move(places)), listed(true)
    {
    }
    void Poll() override;

    /// The loaded assets (at most one for a load by name); empty when none was found.
    [[nodiscard]] const std::vector<std::shared_ptr<const Asset>>& assets() const { return loaded; }
    /// Empty on success; otherwise why nothing (or not everything) was loaded.
    [[nodiscard]] const std::string& error() const { return failure; }

private:
    std::shared_ptr<ResourcePack> pack;
    std::string assetName;
    std::optional<AssetKind> kind;
    std::vector<size_t> places;
    bool listed = false;
    std::vector<std::shared_ptr<const Asset>> loaded;
    std::string failure;
};

/// Starts the open and has the current Engine poll it.
[[nodiscard]] std::shared_ptr<PackOpenOperation> OpenPackAsync(std::filesystem::path file);
/// Kind none: the first kind, in AssetKind order, that has an asset of that name.
[[nodiscard]] std::shared_ptr<AssetLoadOperation> LoadAssetAsync(std::shared_ptr<ResourcePack> pack,
                                                                 std::string assetName, std::optional<AssetKind> kind);
[[nodiscard]] std::shared_ptr<AssetLoadOperation> LoadAllAssetsAsync(std::shared_ptr<ResourcePack> pack);
/// The assets at these places of the pack's listed names, in that order.
[[nodiscard]] std::shared_ptr<AssetLoadOperation> LoadListedAssetsAsync(std::shared_ptr<ResourcePack> pack,
                                                                        std::vector<size_t> places);
} // namespace zev
