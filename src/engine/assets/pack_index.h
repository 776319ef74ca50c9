#pragma once

#include "engine/assets/asset.h"
#include "engine/base/result.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
/// The zip entry every pack carries first: its name, direct dependencies and asset entries.
constexpr std::string_view PackIndexEntry = "manifest.json";
/// The format the writer writes; the reader refuses a newer one.
constexpr int32_t PackFormatVersion = 1;
/// The same index in a form read without a parse: the writer puts it beside the JSON (which stays the source
/// a person reads), and a reader takes it when the pack has it. It opens with PackBinaryIndexMagic.
constexpr std::string_view PackBinaryIndexEntry = "manifest.bin";
constexpr std::string_view PackBinaryIndexMagic = "ZPI1";

/// One asset of a pack: the name it is listed by, its kind, and the zip entry of its payload.
struct PackEntry
{
    std::string name;
    AssetKind kind = AssetKind::Text;
    std::string path;
};

struct PackIndex
{
    std::string name;
    std::vector<std::string> dependencies;
    std::vector<PackEntry> entries;
};

/// Checks the JSON shape and every name (CheckPackName); the error names the field and entry.
[[nodiscard]] Result<PackIndex> DecodePackIndex(std::span<const uint8_t> bytes);
[[nodiscard]] std::string EncodePackIndex(const PackIndex& index);
/// The binary form, checked as the JSON's is: every name, the kinds, and that nothing is left over or cut short.
[[nodiscard]] Result<PackIndex> DecodeBinaryPackIndex(std::span<const uint8_t> bytes);
[[nodiscard]] std::vector<uint8_t> EncodeBinaryPackIndex(const PackIndex& index);
} // namespace zev
