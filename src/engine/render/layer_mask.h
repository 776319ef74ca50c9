#pragma once

#include <cstdint>
#include <string_view>

namespace zev
{
/// The project's render layers by name: the one table that templates, cameras and game code share.
class LayerMask final
{
public:
    /// The layer number of a name (exact case); −1 for an unknown name.
    [[nodiscard]] static int32_t NameToLayer(std::string_view layerName);
    /// The name of a layer number; empty for a number no layer has.
    [[nodiscard]] static std::string_view LayerToName(int32_t layer);
};
} // namespace zev
