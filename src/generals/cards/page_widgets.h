#pragma once

// Widgets of a page template taken by position from its typed lists; a missing list or position gives none. The
// readers of the toolkit's own lists come from the template containers.

#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"
#include "ui/widget_setters.h"

#include <cstddef>
#include <string>

namespace zev::page_widgets
{
using zev::At;
using zev::LabelAt;
using zev::ObjectAt;
using zev::SpriteAt;

inline Handle<OnClickWrapper> ClickAt(const GameObject& o, std::size_t i)
{
    return At(o, &OnClickContainer::onClickWrappers, i);
}
inline Handle<UI3DFX> FxAt(const GameObject& o, std::size_t i)
{
    return At(o, &UI3DFxContainer::ui3dFx, i);
}

/// The component T on the object, added when missing.
template <class T> Handle<T> Attach(const Handle<GameObject>& object)
{
    GameObject* o = object.Get();
    if (!o)
        return {};
    T* found = o->GetComponent<T>();
    return Handle<T>(found ? *found : o->AddComponent<T>());
}
} // namespace zev::page_widgets
