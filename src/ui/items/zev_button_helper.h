#pragma once

#include "core/text.h"

namespace zev
{
class GameObject;
namespace ui
{
class Button;
}

/// Switches buttons between their enabled and disabled looks: the touch collider, the first
/// sprite's name and the first label's colour (the art style also its effect colour). A disabled
/// look may stay touchable (forceEnabled). Parts a button lacks are skipped; a null button is
/// ignored. Main thread only.
class ZevButtonHelper final
{
public:
    /// Standard style: label 85, 43, 11 enabled, 177, 169, 168 disabled.
    static void ZevSetButtonEnabled(GameObject* button, bool enable, const Text& enableSprite,
                                    const Text& disableSprite, bool forceEnabled);
    /// Light style: label 226, 201, 183 enabled.
    static void ZevSetButtonSpeEnabled(GameObject* button, bool enable, const Text& enableSprite,
                                       const Text& disableSprite, bool forceEnabled);
    /// Art style: label 253, 252, 206 enabled; effect 171, 83, 11 / 118, 71, 60. Its collider is
    /// sought only in the object and below.
    static void ZevSetArtButtonEnabled(GameObject* button, bool enable, const Text& enableSprite,
                                       const Text& disableSprite, bool forceEnabled);

    // The standard style with "ui_com_anniu1" / "ui_com_anniu2"; all five look alike.
    static void ZevSetButtonEnabledOrange(GameObject* button, bool enable, bool forceEnabled);
    static void ZevSetButtonEnabledYellow(GameObject* button, bool enable, bool forceEnabled);
    static void ZevSetButtonEnabledPink(GameObject* button, bool enable, bool forceEnabled);
    static void ZevSetButtonEnabledYellowExt(GameObject* button, bool enable, bool forceEnabled);
    static void ZevSetButtonEnabledOrangeExt(GameObject* button, bool enable, bool forceEnabled);
    static void ZevSetButtonEnabledOrange(ui::Button* button, bool enable, bool forceEnabled);
    static void ZevSetButtonEnabledYellow(ui::Button* button, bool enable, bool forceEnabled);
    static void ZevSetButtonEnabledPink(ui::Button* button, bool enable, bool forceEnabled);
    static void ZevSetButtonEnabledYellowExt(ui::Button* button, bool enable, bool forceEnabled);
    static void ZevSetButtonEnabledOrangeExt(ui::Button* button, bool enable, bool forceEnabled);

    /// The toolkit button's own enabled state (its colour states apply).
    static void ZevSetButtonEnabled(ui::Button* btn, bool isEnabled);
    /// Only the first box collider in the object or below.
    static void ZevSetButtonEnabled(GameObject* btn, bool isEnabled);
};
} // namespace zev
