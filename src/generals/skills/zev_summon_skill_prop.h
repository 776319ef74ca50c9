#pragma once

#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
class GameObject;
class Text;
/// A skill cell: icon, title, first description and effect from table "skill", over a background that
/// grows with the description; the detail panel shows only while the cell is pressed. Used by the summon
/// and reward-general windows and the store detail. Widgets by position: sprites 0 icon, 1 frame,
/// 2 background; labels 0 title, 1 description, 2 effect; panel 0 the detail panel (templates without a
/// panel list give it as object 0).
class ZevSummonSkillProp final : public Behaviour, public ui::EventReceiver
{
public:
    /// The icon size that keeps the icon at its natural size; any other gives icon 55 and frame 66.
    static constexpr int32_t NaturalLogo = 77;

    Handle<ui::Sprite> icon;
    Handle<ui::Sprite> frame;
    Handle<ui::Sprite> bgSprite;
    Handle<ui::Label> lbName;
    Handle<ui::Label> desp;
    Handle<ui::Label> effect;
    Handle<GameObject> detailPanel;
    int32_t depth = -1;   ///< the detail panel's depth, taken at the first press
    int32_t bgHeight = 0; ///< the background's height above the description's
    int32_t lbHeight = 0; ///< the description's height when the background was last sized

    void Awake() override;
    /// The background's height is the description's height plus startHeight.
    void ZevBindValue(const Text& skillName, int32_t logoSize, int32_t startHeight);
    void OnPress(bool isPressed) override;
    /// A description that changed height since (a text set later, a font change) resizes the background.
    void LateUpdate() override;
};
} // namespace zev
