#pragma once

#include "engine/assets/asset.h"
#include "engine/base/result.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace zev
{
/// Deepest JSON nesting accepted in a template payload.
constexpr int32_t MaxTemplateDepth = 256;

/// Reads a payload into the description of its kind; the error names the kind and the field.
/// Name and path are left for the caller to set.
[[nodiscard]] Result<std::shared_ptr<Asset>> DecodeAsset(AssetKind kind, std::span<const uint8_t> payload);

/// The payload that DecodeAsset reads back into an equal description.
[[nodiscard]] std::vector<uint8_t> EncodeAsset(const Asset& asset);
} // namespace zev
