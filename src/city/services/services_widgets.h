#pragma once

// The widgets of a template, taken by position from its typed lists; a missing list or position gives an
// empty handle, so a window with an older template keeps working without the part.

#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "ui/template_containers.h"

#include <cstddef>

namespace zev::services
{
template <class Container, class Member> auto At(GameObject& root, Member Container::*list, std::size_t index)
{
    const Container* container = root.GetComponent<Container>();
    using HandleT = typename Member::value_type;
    if (!container || index >= (container->*list).size())
        return HandleT();
    return (container->*list)[index];
}

inline Handle<ui::Label> LabelAt(GameObject& root, std::size_t i)
{
    return At(root, &UILabelContainer::labels, i);
}
inline Handle<ui::Sprite> SpriteAt(GameObject& root, std::size_t i)
{
    return At(root, &UISpriteContainer::sprites, i);
}
inline Handle<GameObject> ObjectAt(GameObject& root, std::size_t i)
{
    return At(root, &ObjectListContainer::pars, i);
}
inline Handle<ui::Input> InputAt(GameObject& root, std::size_t i)
{
    return At(root, &UIInputContainer::inputs, i);
}
inline Handle<ui::Slider> SliderAt(GameObject& root, std::size_t i)
{
    return At(root, &UISliderContainer::sliders, i);
}
inline Handle<ui::Panel> PanelAt(GameObject& root, std::size_t i)
{
    return At(root, &UIPanelContainer::panels, i);
}
inline Handle<ui::Grid> GridAt(GameObject& root, std::size_t i)
{
    return At(root, &UIGridContainer::grids, i);
}

/// Shows or hides an object that may be gone.
inline void SetShown(const Handle<GameObject>& object, bool shown)
{
    if (GameObject* o = object.Get())
        o->SetActive(shown);
}
} // namespace zev::services
