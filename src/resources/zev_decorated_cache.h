#pragma once

#include "core/singleton.h"
#include "engine/base/handle.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
class GameObject;

/// A small pool of inactive, detached scene objects by name, with its own release operations.
/// A singleton component; main thread only.
class ZevDecoratedCache final : public SingletonBehaviour<ZevDecoratedCache>
{
public:
    /// Detaches and deactivates the object and appends it to the list of its name.
    void ZevCache(GameObject& gb);
    /// The last pooled object of the name, taken out (still inactive and detached); null when none.
    [[nodiscard]] GameObject* ZevGet(std::string_view gbName);
    /// Destroys every pooled object.
    void ZevClear();
    /// Hands every pooled object to the object cache.
    void ZevRecycle();

    std::map<std::string, std::vector<Handle<GameObject>>, std::less<>> cache;
};
} // namespace zev
