#pragma once

#include "engine/base/ascii.h"
#include "engine/base/log.h"
#include "engine/component.h"
#include "engine/component_kind.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/world.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace zev::detail
{
/// The component of the registered kind (a Base) on the instance, added when missing; an empty kind takes
/// the first Base there is. Null, with an error, for a kind that is unknown or not a Base.
template <class Base> Base* GetOrAddKind(GameObject& instance, std::string_view kind)
{
    static_assert(std::is_base_of_v<Component, Base>);
    // A pooled instance usually carries the kind asked for as its only piece: found without a copy of the
    // component list or of any type name, and without a cast per component.
    if (auto* first = static_cast<Base*>(instance.FindComponent(&IsKind<Base>)))
    {
        const TypeInfo* type = first->typeInfo();
        if (kind.empty() || (type && AsciiEqualsIgnoreCase(type->name, kind)))
            return first;
    }
    for (Component* c : instance.Components())
        if (IsKind<Base>(c) && (kind.empty() || AsciiEqualsIgnoreCase(c->TypeName(), kind)))
            return static_cast<Base*>(c);
    if (kind.empty())
        return nullptr;
    Component* added = instance.AddComponent(kind);
    if (!added)
        return nullptr;
    if (auto* b = dynamic_cast<Base*>(added))
        return b;
    LogError(instance.name + ": " + std::string(kind) + " is not a kind of HUD piece");
    instance.world().DestroyImmediate(*added);
    return nullptr;
}
} // namespace zev::detail
