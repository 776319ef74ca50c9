#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
/// The key of a level scene: its map name and special level.
struct SceneIndex
{
    std::string mapName;
    int32_t specId = 0;

    SceneIndex(std::string mapName_, int32_t specId_) : mapName(std::move(mapName_)), specId(specId_) {}
    bool operator==(const SceneIndex&) const = default;
    /// "[SceneIndex] : mapName {0} specId {1}".
    [[nodiscard]] std::string ToString() const
    {
        return "[SceneIndex] : mapName " + mapName + " specId " + std::to_string(specId);
    }
    [[nodiscard]] std::size_t Hash() const { return std::hash<std::string>{}(mapName + std::to_string(specId)); }
};
} // namespace zev

template <> struct std::hash<zev::SceneIndex>
{
    std::size_t operator()(const zev::SceneIndex& key) const noexcept { return key.Hash(); }
};
