#pragma once

#include "engine/base/result.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace zev::devserver
{
class Database;

/// The longest item name a sample state takes.
inline constexpr std::size_t MaxSampleItemNameBytes = 64;

/// {"specialDrop": ITEM}: from now on the drop guide of ITEM also lists the sample's table-defined source (the row
/// that opens the idle mode), which otherwise only the third chapter's material lists. One item at a time: a later
/// state's item takes the place of the earlier one. Kept as a claim of kind "devSample", as the chat type is.
[[nodiscard]] Result<std::string> SetSampleSpecialDrop(Database& database, int64_t accountId, const std::string& zone,
                                                       const std::string& item);

/// Whether a sample state named ITEM for the table-defined source.
[[nodiscard]] Result<bool> HasSampleSpecialDrop(Database& database, int64_t accountId, const std::string& zone,
                                                const std::string& item);

/// {"stageDrop": ITEM}: from now on the drop guide of ITEM also lists the first chapter's stages, as the first
/// chapter's material does, so that a window's own guide leads to a stage to fight or sweep. One item at a time, kept
/// as the table-defined source's item is.
[[nodiscard]] Result<std::string> SetSampleStageDrop(Database& database, int64_t accountId, const std::string& zone,
                                                     const std::string& item);

/// Whether a sample state named ITEM for the first chapter's stages.
[[nodiscard]] Result<bool> HasSampleStageDrop(Database& database, int64_t accountId, const std::string& zone,
                                              const std::string& item);
} // namespace zev::devserver
