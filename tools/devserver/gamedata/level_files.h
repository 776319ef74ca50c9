#pragma once

#include "core/ref.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace zev
{
struct LevelInfo;
} // namespace zev

namespace zev::devserver
{
/// The first level of the level folder's file `name`; null when there is no folder, no such file, a file over
/// `maxBytes`, one that does not parse or one without a first level.
[[nodiscard]] Ref<LevelInfo> FirstLevelIn(const std::filesystem::path& folder, std::string_view name,
                                          std::uintmax_t maxBytes);

/// The arena level ("level_pvp.json") the duel modes fight with; an empty record without one.
[[nodiscard]] Ref<LevelInfo> ArenaLevelIn(const std::filesystem::path& folder);
} // namespace zev::devserver
