#pragma once

#include "core/singleton.h"
#include "core/text.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace zev
{
class Atlas;

/// Loads each atlas once through the object cache (as the one asset of a group named like it) and
/// serves it from memory afterwards; every atlas it hands out is also known to the widget toolkit
/// by name. A singleton on the scene object "atlasManager". Main thread only.
class AtlasManager final : public SingletonBehaviour<AtlasManager>
{
public:
    using AtlasCallback = std::function<void(std::shared_ptr<const Atlas>)>;

    /// Delivers the atlas to onFinished (may be empty): inside the call when it is in memory, after
    /// the load otherwise, none for an empty name or an asset that is no atlas. Without an object
    /// cache nothing happens and onFinished is never called.
    void LoadAtlas(const Text& atlasName, AtlasCallback onFinished);
    /// Memory-saving mode only: forgets every atlas and releases, unforced and in order, every group
    /// a load completed (the list itself is kept).
    void clear();

    std::unordered_map<std::string, std::shared_ptr<const Atlas>> atlasMap;
    /// One entry per completed load; a name may appear more than once.
    std::vector<std::string> atlasGroupName;
};

/// A marker that templates carry; it has no behaviour of its own.
class ZevMoveAtlas final : public Behaviour
{
};
} // namespace zev
