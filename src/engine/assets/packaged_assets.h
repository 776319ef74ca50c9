#pragma once

// The least form of loading by a packaged path: a template "<path>.json" or a texture file "<path>.png" read
// from Paths::Packaged(). Missing or unreadable files are logged and give nothing.

#include <filesystem>
#include <string_view>

namespace zev
{
class GameObject;
class World;

class PackagedAssets final
{
public:
    PackagedAssets() = delete;

    /// An instance of the packaged template, inactive as templates come; null when there is none.
    static GameObject* InstantiateTemplate(World& world, std::string_view path);
    /// Whether the packaged texture exists; logs the ones that do not.
    static bool HasTexture(std::string_view path);
    [[nodiscard]] static std::filesystem::path TemplateFile(std::string_view path);
    [[nodiscard]] static std::filesystem::path TextureFile(std::string_view path);
};
} // namespace zev
