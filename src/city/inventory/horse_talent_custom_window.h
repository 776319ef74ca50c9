#pragma once

#include "city/inventory/horse_talent_custom_item.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"

#include <array>

namespace zev
{
struct ZevHorseTalentCustom;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// The horse a custom horse box offers, or has granted, with its four talents.
class HorseTalentCustomWindow final : public Behaviour
{
public:
    Handle<ui::Label> horseName, btnLabel;
    Handle<ui::Sprite> horseIcon, horseFrame;
    std::array<Handle<HorseTalentCustomItem>, 4> horseTalentCustomItems;
    Ref<ZevHorseTalentCustom> horse;
    bool isReceived = false;

    void Awake() override;
    /// isReceived false for an offered horse, true for a granted one (whose talents play their effects).
    void ZevBindValue(const Ref<ZevHorseTalentCustom>& value, bool received);
};
} // namespace zev
