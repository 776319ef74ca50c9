/*
 * Turns a scene template into recorded lightmap slots, one step at a time, where each step here
 * that fails returns its own code: 1 for a path outside the folder, 2 for an unreadable scene, 3
 * for a template that is refused and 4 for an output folder that cannot be created.
 */
#include "lightmap_info_tool.h"

#include "engine/engine.h"
#include "engine/platform/fs.h"
#include "engine/template.h"
#include "engine/world.h"
#include "resources/lightmap_wrapper.h"

#include <string>

namespace zev
{
Result<void> RecordLightmapInfo(const std::filesystem::path& resRoot, std::string_view sceneRelative,
                                std::string_view outRelative)
{
    const auto scenePath = Fs::SafeJoin(resRoot, sceneRelative);
    const auto outPath = Fs::SafeJoin(resRoot, outRelative);
    if (!scenePath || !outPath)
        return Error{1, "paths must stay inside " + resRoot.string() + ": " + std::string(sceneRelative) + ", " +
                            std::string(outRelative)};
    const auto json = Fs::ReadAllText(*scenePath);
    if (!json)
        return Error{2, scenePath->string() + ": cannot be read"};
    auto tpl = Template::FromJson(*json, scenePath->string());
    if (!tpl)
        return Error{3, tpl.error().message};

    Engine engine;
    GameObject& scene = engine.world().Instantiate(*tpl.value());
    scene.name = tpl.value()->name(); // recorded under the template's own name, as the game looks it up
    // The scene has been built by now, so a bad template returns earlier and leaves no new folder
    // behind.
    if (!Fs::CreateDirs(outPath->parent_path()))
        return Error{4, outPath->parent_path().string() + ": cannot be created"};
    return LightmapWrapper::SaveLightmapInfo(scene, *outPath);
}
} // namespace zev
