/*
 * Loads templates and finds textures by a path relative to the packaged folder. A path is tested
 * by Contained before the disk is touched, then turned into a file name by TemplateFile or
 * TextureFile. Each failure is logged here and comes back as null or false, so callers get no
 * reason beyond the log.
 */
#include "engine/assets/packaged_assets.h"

#include "engine/base/log.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/template.h"
#include "engine/world.h"

#include <string>

namespace zev
{
namespace
{
/// Only relative paths inside the packaged folder: ".." or a root would reach elsewhere.
bool Contained(std::string_view path)
{
    const std::filesystem::path p{std::string(path)};
    if (path.empty() || p.is_absolute() || p.has_root_name())
        return false;
    // Whole path components are compared, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : p)
        if (part == "..")
            return false;
    return true;
}
} // namespace

std::filesystem::path PackagedAssets::TemplateFile(std::string_view path)
{
    // The extension is appended to the text, not substituted: "ui/main.v2" becomes
    // "ui/main.v2.json".
    return Paths::Packaged() / (std::string(path) + ".json");
}

std::filesystem::path PackagedAssets::TextureFile(std::string_view path)
{
    return Paths::Packaged() / (std::string(path) + ".png");
}

GameObject* PackagedAssets::InstantiateTemplate(World& world, std::string_view path)
{
    if (!Contained(path))
    {
        LogError("PackagedAssets: \"" + std::string(path) + "\" is not a packaged path");
        return nullptr;
    }
    const auto text = Fs::ReadAllText(TemplateFile(path));
    if (!text)
    {
        LogError("PackagedAssets: no packaged template \"" + std::string(path) + "\"");
        return nullptr;
    }
    auto tpl = Template::FromJson(*text, path);
    if (!tpl)
    {
        LogError("PackagedAssets: " + tpl.error().message);
        return nullptr;
    }
    return &world.Instantiate(**tpl);
}

bool PackagedAssets::HasTexture(std::string_view path)
{
    // Passing an error code keeps is_regular_file from throwing; a file that can't be queried
    // counts as absent.
    std::error_code ec;
    if (Contained(path) && std::filesystem::is_regular_file(TextureFile(path), ec))
        return true;
    LogError("PackagedAssets: no packaged texture \"" + std::string(path) + "\"");
    return false;
}
} // namespace zev
