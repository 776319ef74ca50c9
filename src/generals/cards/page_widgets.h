#pragma once

// Widgets of a page template taken by position from its typed lists; a missing list or position gives none.

#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <cstddef>
#include <string>

namespace zev::page_widgets
{
template <class C, class T> Handle<T> At(const GameObject& object, std::size_t i, std::vector<Handle<T>> C::*list)
{
    if (auto* container = object.GetComponent<C>())
        if (i < (container->*list).size())
            return (container->*list)[i];
    return {};
}

inline Handle<ui::Label> LabelAt(const GameObject& o, std::size_t i)
{
    return At(o, i, &UILabelContainer::labels);
}
inline Handle<ui::Sprite> SpriteAt(const GameObject& o, std::size_t i)
{
    return At(o, i, &UISpriteContainer::sprites);
}
inline Handle<GameObject> ObjectAt(const GameObject& o, std::size_t i)
{
    return At(o, i, &ObjectListContainer::pars);
}
inline Handle<OnClickWrapper> ClickAt(const GameObject& o, std::size_t i)
{
    return At(o, i, &OnClickContainer::onClickWrappers);
}
inline Handle<UI3DFX> FxAt(const GameObject& o, std::size_t i)
{
    return At(o, i, &UI3DFxContainer::ui3dFx);
}

inline void SetText(const Handle<ui::Label>& label, const std::string& text)
{
    if (ui::Label* l = label.Get())
        l->SetText(text);
}
inline void SetActive(const Handle<GameObject>& object, bool active)
{
    if (GameObject* o = object.Get())
        o->SetActive(active);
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
