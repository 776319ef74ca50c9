#pragma once

#include "engine/assets/asset.h"
#include "engine/base/result.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zev
{
/// The name of the Manifest asset inside the manifest pack.
constexpr std::string_view ManifestAssetName = "BundleManifest";

/// One bundle of the manifest with its direct dependencies, in their listed order.
struct ManifestBundle
{
    std::string name;
    std::vector<std::string> dependencies;
};

/// The bundle manifest held by the manifest pack: every bundle name with its dependencies. Names
/// are lower-cased (they are the bundles' file names) and looked up without regard to ASCII case.
class Manifest final : public Asset
{
public:
    static constexpr AssetKind Kind = AssetKind::Manifest;
    [[nodiscard]] AssetKind kind() const override { return Kind; }

    /// Refuses unsafe or duplicate names, dependencies on bundles it does not list, and cycles.
    [[nodiscard]] static Result<std::shared_ptr<Manifest>> Create(std::vector<ManifestBundle> bundles);

    [[nodiscard]] const std::vector<ManifestBundle>& bundles() const { return list; }
    [[nodiscard]] bool Contains(std::string_view bundleName) const;

    /// Direct and indirect dependencies, each once, every bundle after its own dependencies and
    /// otherwise in listed order, without the bundle itself; empty for a bundle it does not list.
    [[nodiscard]] std::vector<std::string> AllDependencies(std::string_view bundleName) const;

private:
    std::vector<ManifestBundle> list;
    std::unordered_map<std::string, size_t> index; // lower-case name → position in list
};
} // namespace zev
