#pragma once

#include "engine/base/handle.h"

#include <string>

namespace zev
{
/// A data-asset object that lives outside the scene (the data-asset singletons). Owned by the World:
/// Awake runs at creation (World::CreateData), OnDestroy when it is destroyed or the Engine ends.
class DataObject : public Object
{
public:
    std::string name;

    [[nodiscard]] std::string DisplayName() const override { return name; }
    virtual void Awake() {}
    virtual void OnDestroy() {}
};
} // namespace zev
