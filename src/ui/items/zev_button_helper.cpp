/*
 * Puts buttons into an enabled or disabled look by changing their collider, sprite name and label
 * colours. The styled setters choose a Style and end in Apply, the colour-named ones by way of
 * Anniu with its fixed sprite pair. The two setters without sprite names bypass Apply and change
 * only the touch or toolkit state.
 */
#include "ui/items/zev_button_helper.h"

#include "engine/game_object.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

#include <optional>

namespace zev
{
namespace
{
// Scales 0 to 255 channels to 0 to 1, so 85 becomes about 0.333; alpha is always opaque.
ui::Color Rgb(int32_t r, int32_t g, int32_t b)
{
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

// Shared by all three styles; only the enabled colour differs.
const ui::Color DisabledLabel = Rgb(177, 169, 168);

// What differs between the looks. The two effect colours are set together or not at all, because
// Apply tests only enabledEffect before it reads either of them.
struct Style
{
    ui::Color enabledLabel;
    bool colliderInChildrenOnly = false;
    std::optional<ui::Color> enabledEffect;
    std::optional<ui::Color> disabledEffect;
};

// enable alone picks the sprite and colours, while forceEnabled affects nothing but the collider.
void Apply(GameObject* button, bool enable, const Text& enableSprite, const Text& disableSprite, bool forceEnabled,
           const Style& style)
{
    if (!button)
        return;
    // This search skips inactive objects, unlike the sprite and label searches below, which pass
    // true to include them.
    ui::BoxCollider* collider = button->GetComponentInChildren<ui::BoxCollider>();
    // The fallback finds a collider on the button itself even while the button is inactive.
    if (!collider && !style.colliderInChildrenOnly)
        collider = button->GetComponent<ui::BoxCollider>();
    // With enable false and forceEnabled true, the collider stays on under the disabled look.
    if (collider)
        collider->SetEnabled(enable || forceEnabled);
    if (auto* sprite = button->GetComponentInChildren<ui::Sprite>(true))
    {
        const Text& name = enable ? enableSprite : disableSprite;
        // A null name becomes an empty string, so the old sprite name is not kept.
        sprite->spriteName = name.IsNull() ? std::string() : name.str();
    }
    if (auto* label = button->GetComponentInChildren<ui::Label>(true))
    {
        label->color = enable ? style.enabledLabel : DisabledLabel;
        // Styles without effect colours leave the label's effect colour as it was.
        if (style.enabledEffect)
            label->effectColor = enable ? *style.enabledEffect : *style.disabledEffect;
    }
}

const Style Standard{Rgb(85, 43, 11), false, std::nullopt, std::nullopt};
const Style Light{Rgb(226, 201, 183), false, std::nullopt, std::nullopt};
const Style Art{Rgb(253, 252, 206), true, Rgb(171, 83, 11), Rgb(118, 71, 60)};

// The one place that names the sprite pair, so a change here reaches all ten colour-named setters.
void Anniu(GameObject* button, bool enable, bool forceEnabled)
{
    Apply(button, enable, Text("ui_com_anniu1"), Text("ui_com_anniu2"), forceEnabled, Standard);
}

// Passes null on as null, which Apply then ignores.
GameObject* ObjectOf(ui::Button* button)
{
    return button ? &button->gameObject() : nullptr;
}
} // namespace

void ZevButtonHelper::ZevSetButtonEnabled(GameObject* button, bool enable, const Text& enableSprite,
                                          const Text& disableSprite, bool forceEnabled)
{
    Apply(button, enable, enableSprite, disableSprite, forceEnabled, Standard);
}

void ZevButtonHelper::ZevSetButtonSpeEnabled(GameObject* button, bool enable, const Text& enableSprite,
                                             const Text& disableSprite, bool forceEnabled)
{
    Apply(button, enable, enableSprite, disableSprite, forceEnabled, Light);
}

void ZevButtonHelper::ZevSetArtButtonEnabled(GameObject* button, bool enable, const Text& enableSprite,
                                             const Text& disableSprite, bool forceEnabled)
{
    Apply(button, enable, enableSprite, disableSprite, forceEnabled, Art);
}

void ZevButtonHelper::ZevSetButtonEnabledOrange(GameObject* button, bool enable, bool forceEnabled)
{
    Anniu(button, enable, forceEnabled);
}

void ZevButtonHelper::ZevSetButtonEnabledYellow(GameObject* button, bool enable, bool forceEnabled)
{
    Anniu(button, enable, forceEnabled);
}

void ZevButtonHelper::ZevSetButtonEnabledPink(GameObject* button, bool enable, bool forceEnabled)
{
    Anniu(button, enable, forceEnabled);
}

void ZevButtonHelper::ZevSetButtonEnabledYellowExt(GameObject* button, bool enable, bool forceEnabled)
{
    Anniu(button, enable, forceEnabled);
}

void ZevButtonHelper::ZevSetButtonEnabledOrangeExt(GameObject* button, bool enable, bool forceEnabled)
{
    Anniu(button, enable, forceEnabled);
}

void ZevButtonHelper::ZevSetButtonEnabledOrange(ui::Button* button, bool enable, bool forceEnabled)
{
    Anniu(ObjectOf(button), enable, forceEnabled);
}

void ZevButtonHelper::ZevSetButtonEnabledYellow(ui::Button* button, bool enable, bool forceEnabled)
{
    Anniu(ObjectOf(button), enable, forceEnabled);
}

void ZevButtonHelper::ZevSetButtonEnabledPink(ui::Button* button, bool enable, bool forceEnabled)
{
    Anniu(ObjectOf(button), enable, forceEnabled);
}

void ZevButtonHelper::ZevSetButtonEnabledYellowExt(ui::Button* button, bool enable, bool forceEnabled)
{
    Anniu(ObjectOf(button), enable, forceEnabled);
}

void ZevButtonHelper::ZevSetButtonEnabledOrangeExt(ui::Button* button, bool enable, bool forceEnabled)
{
    Anniu(ObjectOf(button), enable, forceEnabled);
}

void ZevButtonHelper::ZevSetButtonEnabled(ui::Button* btn, bool isEnabled)
{
    if (btn)
        btn->SetIsEnabled(isEnabled);
}

// Has no fallback to the object's own collider, so on an inactive button the search finds none and
// nothing changes.
void ZevButtonHelper::ZevSetButtonEnabled(GameObject* btn, bool isEnabled)
{
    if (!btn)
        return;
    if (auto* collider = btn->GetComponentInChildren<ui::BoxCollider>())
        collider->SetEnabled(isEnabled);
}
} // namespace zev
