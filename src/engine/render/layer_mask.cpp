#include "engine/render/layer_mask.h"

#include <array>
#include <utility>

namespace zev
{
namespace
{
// Numbers are fixed: templates store them.
constexpr std::array<std::pair<std::string_view, int32_t>, 25> LayerTable{{
    {"Default", 0},       {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4},     {"UILayer", 5},
    {"BeforeUILayer", 8}, {"NoShow", 9},        {"HudText", 10},       {"Body", 11},     {"Body1", 12},
    {"Weapon", 13},       {"Weapon1", 14},      {"SBody", 15},         {"SBody1", 16},   {"Dialog3D", 17},
    {"UI3DFX", 18},       {"MainScene", 19},    {"Occlusion", 20},     {"Video", 21},    {"mainBackground", 22},
    {"WuJiang", 23},      {"SWeapon", 24},      {"Ground", 25},        {"SDefault", 26}, {"SysNotice", 27},
}};
} // namespace

int32_t LayerMask::NameToLayer(std::string_view layerName)
{
    for (const auto& [name, number] : LayerTable)
        if (name == layerName)
            return number;
    return -1;
}

std::string_view LayerMask::LayerToName(int32_t layer)
{
    for (const auto& [name, number] : LayerTable)
        if (number == layer)
            return name;
    return {};
}
} // namespace zev
