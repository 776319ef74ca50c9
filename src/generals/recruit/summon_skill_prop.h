#pragma once

#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"

#include <cstdint>

namespace zev
{
class GameObject;
class Text;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A skill cell of the summon detail: icon, title, first description and effect from table "skill";
/// the detail panel shows only while the cell is pressed. Widgets by position: sprites 0 icon,
/// 1 frame, 2 background; labels 0 title, 1 description, 2 effect; objects 0 the detail panel.
class ZevSummonSkillProp final : public Behaviour, public ui::EventReceiver
{
public:
    /// The icon size that keeps the icon at its natural size; any other gives icon 55 and frame 66.
    static constexpr int32_t NaturalLogo = 77;

    Handle<ui::Sprite> icon;
    Handle<ui::Sprite> frame;
    Handle<ui::Sprite> background;
    Handle<ui::Label> title;
    Handle<ui::Label> desc;
    Handle<ui::Label> effect;
    Handle<GameObject> detail;

    void Awake() override;
    /// The background's height is the description's height plus startHeight.
    void ZevBindValue(const Text& skillName, int32_t logoSize, int32_t startHeight);
    void OnPress(bool isPressed) override;
};
} // namespace zev
