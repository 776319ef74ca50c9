#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <cstdint>

namespace zev
{
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// One possible drop of the current floor: sprite 0 the frame, sprite 1 the icon, label 0 the name.
class ZevTongTianDropItemProp final : public Behaviour
{
public:
    Handle<ui::Sprite> frame, fightSoulIcon;
    Handle<ui::Label> itemName;
    bool isFightSoul = false;

    void Awake() override;
    void ZevBindValue(const Text& dropName);
    /// The last character of the id as a digit; 0 when it is none.
    [[nodiscard]] static int32_t StarOf(const Text& dropName);
};
} // namespace zev
