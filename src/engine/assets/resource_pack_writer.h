#pragma once

#include "engine/assets/asset.h"
#include "engine/base/result.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
/// Builds one resource pack: names and payloads are checked as they are added (a payload must
/// load back as its kind), so a pack that is written can be opened. The same input always gives
/// the same bytes.
class ResourcePackWriter final
{
public:
    explicit ResourcePackWriter(std::string packName);

    [[nodiscard]] Result<void> AddDependency(std::string_view bundleName);
    /// The payload as the pack stores it: JSON text for templates and descriptions, raw bytes for text.
    [[nodiscard]] Result<void> AddAsset(std::string_view assetName, AssetKind kind, std::vector<uint8_t> payload);
    [[nodiscard]] Result<void> AddAsset(std::string_view assetName, const Asset& description);

    [[nodiscard]] Result<std::vector<uint8_t>> ToBytes() const;
    /// Writes beside the file first and renames into place when complete, so a reader never sees
    /// half a pack and a failure leaves any earlier file as it was. Creates missing folders.
    [[nodiscard]] Result<void> WriteFile(const std::filesystem::path& file) const;

private:
    struct Payload
    {
        std::string name;
        AssetKind kind;
        std::string entry;
        std::vector<uint8_t> bytes;
    };

    std::string packName;
    std::vector<std::string> dependencies;
    std::vector<Payload> payloads;
};
} // namespace zev
