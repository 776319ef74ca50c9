#pragma once

// What the legion windows share: widget look-ups by container index, texts, the one-button warning of
// components that are not windows and actions carried in window parameters.

#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/game_object.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"
#include "ui/widgets_fwd.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace zev
{
class OnClickWrapper;
class UIPageTable;

namespace legion
{
using zev::LabelAt;
using zev::ObjectAt;
using zev::SpriteAt;
Handle<ui::Input> InputAt(const GameObject& root, std::size_t i);
Handle<ui::Slider> SliderAt(const GameObject& root, std::size_t i);
Handle<OnClickWrapper> ClickAt(const GameObject& root, std::size_t i);
Handle<UIPageTable> PageTableAt(const GameObject& root, std::size_t i);

/// The component on the object, added when it has none.
template <class T> Handle<T> Ensure(const Handle<GameObject>& object)
{
    GameObject* o = object.Get();
    if (!o)
        return {};
    if (T* existing = o->GetComponent<T>())
        return Handle<T>(*existing);
    return Handle<T>(o->AddComponent<T>());
}

/// A label showing what another player typed: shown as typed, never as colour markup.
void SetPlayerText(const Handle<ui::Label>& label, const std::string& text);
[[nodiscard]] std::string InputText(const Handle<ui::Input>& input);

/// The alert service's one-button warning titled "tip" with the caption "sure", for the legion's panels.
void Warning(const Text& content, std::function<void()> onSure = {});

using kit::Facade;
/// The player's id, or empty before the main data arrived.
[[nodiscard]] Text PlayerId();

/// A window parameter that carries a callback of any signature, and the callback back (empty when the
/// parameter carries none of that signature).
template <class F> Variant FunctionPar(std::function<F> action)
{
    if (!action)
        return Variant();
    return Variant::Shared(std::make_shared<std::function<F>>(std::move(action)));
}
template <class F> std::function<F> ParFunction(const Variant& par)
{
    const auto held = par.AsShared<std::function<F>>();
    return held ? *held : std::function<F>();
}
} // namespace legion
} // namespace zev
