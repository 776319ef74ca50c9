#pragma once

#include "core/list.h"
#include "core/text.h"
#include "engine/base/result.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"

#include <filesystem>
#include <vector>

namespace zev
{
class GameObject;

/// Sets the engine's scene lightmaps from cached lightmap textures and gives the renderers of a
/// created scene back their lightmap slots from "lmInfo". Every operation respects the graphics
/// level: with lightmaps off no lightmap is set. Textures come from the object cache, so callers
/// cache them first. Main thread only.
class LightmapWrapper final
{
public:
    /// The scene's own lightmaps for a time of day: one, or n when its name holds "lm" + digit n.
    static void Bind(const GameObject& scene, LightmapTime time);
    /// One lightmap per texture name, in list order.
    static void Bind(const List<Text>& lightmapFullNames);
    static void Clear();
    /// Restores the renderers' lightmap index and scale-offset of a created scene, matched by position.
    static void SetupLightmap(GameObject& scene);
    /// Authoring: records the scene's renderers under its name into the file at path (read first
    /// when it exists and parses), replacing any earlier list of that name.
    [[nodiscard]] static Result<void> SaveLightmapInfo(GameObject& scene, const std::filesystem::path& path);
    /// Binds the scene set-up's lightmap hook to SetupLightmap.
    static void BindSceneSetupHook();
};
} // namespace zev
