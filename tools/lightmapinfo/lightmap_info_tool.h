#pragma once

#include "engine/base/result.h"

#include <filesystem>
#include <string_view>

namespace zev
{
/// Where the tool writes by default, below the resource folder: the readable source of the local
/// resource bundle that carries "lmInfo".
inline constexpr std::string_view DefaultLightmapInfoPath = "packs/localresource_config/lmInfo.bytes";

/// Builds the scene of a template file (JSON, as packs hold them) in its own Engine and records
/// its renderers' lightmap slots under the scene's name into the file resRoot/outRelative, keeping
/// the other scenes of that file. Both paths must stay inside resRoot; a file in place that does
/// not parse is left as it is and reported.
[[nodiscard]] Result<void> RecordLightmapInfo(const std::filesystem::path& resRoot, std::string_view sceneRelative,
                                              std::string_view outRelative = DefaultLightmapInfoPath);
} // namespace zev
