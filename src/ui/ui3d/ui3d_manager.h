#pragma once

#include "core/singleton.h"
#include "engine/base/handle.h"

#include <map>
#include <string>

namespace zev
{
class GameObject;

/// Marks the UI 3D root: everything the windows show in 3D lives under its scene object "UI3DRoot".
/// Created by the root set-up and kept until the process ends.
class UI3DManager final : public SingletonBehaviour<UI3DManager>
{
};

/// The scene objects of the UI 3D layer by scene full name; a scene stays recorded (and under the
/// root) across windows until RecycleAll returns it to the object cache.
class UI3dSceneCache final : public SingletonBehaviour<UI3dSceneCache>
{
public:
    std::map<std::string, Handle<GameObject>, std::less<>> scenes;
};
} // namespace zev
