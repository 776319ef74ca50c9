#pragma once

#include <string_view>

namespace zev
{
class GameObject;

/// Steps shared by the game scene set-up's Init and its completion.
namespace InitScenePart
{
/// An instance of a template of the group "first": made inactive, activated, given MyUIRoot, then the component
/// of the type. A root kept across scene loads; null (logged by the cache) when the template is not cached.
GameObject* FromFirst(std::string_view templateName, std::string_view typeName);
/// The alert, busy indicator, shade and request-end hooks, and hasTopWindow: bound by Init and again by every
/// completion, to the live instances.
void BindViewHooks();
/// LocalTextHooks::getLocalStr to the localized texts.
void BindLocalStr();
} // namespace InitScenePart
} // namespace zev
