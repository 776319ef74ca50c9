#pragma once

#include <string>
#include <vector>

namespace zev
{
/// One baked lightmap slot: the names of its colour and direction textures.
struct LightmapData
{
    std::string lightmapColor;
    std::string lightmapDir;
};

/// The global list of baked lightmaps that renderers index with lightmapIndex. It belongs to the
/// current Engine and empties when that Engine ends. Main thread only.
class LightmapSettings final
{
public:
    [[nodiscard]] static const std::vector<LightmapData>& lightmaps();
    static void SetLightmaps(std::vector<LightmapData> value);
};
} // namespace zev
