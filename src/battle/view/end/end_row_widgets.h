#pragma once

// Widgets of a battle-end row or window taken by position from its template's typed lists; a missing list or
// position gives none.

#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zev::end_rows
{
inline void SetSlider(const Handle<ui::Slider>& slider, float value)
{
    if (ui::Slider* s = slider.Get())
        s->SetValue(value);
}

inline void Size(const Handle<ui::Sprite>& sprite, int32_t side)
{
    if (ui::Sprite* s = sprite.Get())
        s->SetSize(side, side);
}
} // namespace zev::end_rows
