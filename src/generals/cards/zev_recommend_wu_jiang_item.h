#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <vector>

namespace zev
{
/// One recommended general: icon and title, and a detail panel shown while the cell is pressed.
/// Sprite 0 icon, label 0 title, panel 0 the detail panel (hidden when the cell wakes).
class ZevRecommendWuJiangItem final : public Behaviour, public ui::EventReceiver
{
public:
    Handle<ui::Sprite> icon;
    Handle<ui::Label> wuJiangTitle;
    Handle<ui::Panel> detailPanel;
    int32_t depth = -1; ///< taken at the first press

    void Awake() override;
    void ZevBindValue(const Text& wuJiangName);
    void OnPress(bool isDown) override;
};
} // namespace zev
