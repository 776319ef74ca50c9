#pragma once

#include <string_view>

namespace zev
{
class Component;

/// Fills the hooks a component of a higher layer serves, right after the scene set-up adds it by
/// type name; the set-up names only the type, so no lower layer includes the class.
using TypeBinder = void (*)(Component&);

/// One binder per registered type name (ASCII case folded, as the type registry folds it).
/// Registration is static, beside the class, like the type's own registration:
///   inline const bool boundAtStart = TypeBinders::Register("ChatManager", &BindChatManager);
namespace TypeBinders
{
/// A second registration of one name replaces the first (the later one is logged).
bool Register(std::string_view typeName, TypeBinder binder);
/// Runs the binder of the type name on the component; false when no binder is registered.
bool Bind(std::string_view typeName, Component& component);
[[nodiscard]] bool Has(std::string_view typeName);
} // namespace TypeBinders
} // namespace zev
