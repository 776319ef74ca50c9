#pragma once

// The widgets of a template, taken by position from its typed lists; a missing list or position gives an
// empty handle, so a window with an older template keeps working without the part.

#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "ui/template_containers.h"

#include <cstddef>

namespace zev::services
{
using zev::At;
using zev::LabelAt;
using zev::ObjectAt;
using zev::SpriteAt;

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

} // namespace zev::services
