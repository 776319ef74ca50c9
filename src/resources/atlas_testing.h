#pragma once

// Test-only: the atlas manager with empty atlases under the names a window's sprites ask for.

#include "engine/assets/asset.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "resources/atlas_manager.h"

#include <initializer_list>
#include <memory>

namespace zev::testing
{
/// An "atlasManager" object holding one empty atlas per name; the engine owns it.
inline AtlasManager& MakeAtlases(Engine& engine, std::initializer_list<const char*> names)
{
    auto& atlases = engine.CreateObject("atlasManager").AddComponent<AtlasManager>();
    for (const char* name : names)
    {
        auto atlas = std::make_shared<Atlas>();
        atlas->name = name;
        atlases.atlasMap[name] = atlas;
    }
    return atlases;
}
} // namespace zev::testing
