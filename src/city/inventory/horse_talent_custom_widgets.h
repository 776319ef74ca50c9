#pragma once

// Widgets of the custom horse panel's templates, taken by position; a missing list or position gives an empty
// handle.

#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "ui/template_containers.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zev::horse_talent_custom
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

inline void SetText(const Handle<ui::Label>& label, const std::string& text)
{
    if (ui::Label* l = label.Get())
        l->SetText(text);
}
} // namespace zev::horse_talent_custom
