/*
 * Drives the look and click of a button and the scaling of a press effect from UI events. Button's
 * press, hover and enable paths end in SetState, which writes colour and sprite to the target,
 * while PressScale starts a scale tween on its own target. Awake has to run before these events,
 * since it captures the look and scale that later states return to.
 */
#include "engine/ui/button.h"

#include "engine/game_object.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/property_codecs.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"

namespace zev::ui
{
GameObject& Button::Target() const
{
    GameObject* t = tweenTarget.Get();
    return t ? *t : gameObject();
}

bool Button::isEnabled() const
{
    if (!enabled())
        return false;
    const auto* box = GetComponent<BoxCollider>();
    // A missing collider counts as enabled, so a button without one depends on its own flag alone.
    return !box || box->enabled();
}

void Button::SetIsEnabled(bool value)
{
    // The collider goes first, so an OnEnable that runs inside SetEnabled already finds
    // isEnabled() true.
    if (auto* box = GetComponent<BoxCollider>())
        box->SetEnabled(value);
    SetEnabled(value);
    SetState(value ? (hovered ? ButtonState::Hover : ButtonState::Normal) : ButtonState::Disabled);
}

void Button::SetState(ButtonState value)
{
    current = value;
    GameObject& target = Target();
    if (auto* w = target.GetComponent<Widget>())
    {
        switch (value)
        {
        case ButtonState::Normal:
            w->color = defaultColor;
            break;
        case ButtonState::Hover:
            w->color = hover;
            break;
        case ButtonState::Pressed:
            w->color = pressed;
            break;
        case ButtonState::Disabled:
            w->color = disabledColor;
            break;
        }
    }
    if (auto* s = target.GetComponent<Sprite>())
    {
        const std::string* name = &normalSprite;
        if (value == ButtonState::Hover && !hoverSprite.empty())
            name = &hoverSprite;
        else if (value == ButtonState::Pressed && !pressedSprite.empty())
            name = &pressedSprite;
        else if (value == ButtonState::Disabled && !disabledSprite.empty())
            name = &disabledSprite;
        // Without a sprite for the state the normal one is shown, and with that empty too the
        // sprite stays as it is.
        if (!name->empty())
            s->spriteName = *name;
    }
}

void Button::Awake()
{
    GameObject& target = Target();
    // Overwrites a defaultColor set earlier, while a normalSprite already given is kept.
    if (const auto* w = target.GetComponent<Widget>())
        defaultColor = w->color;
    if (const auto* s = target.GetComponent<Sprite>(); s && normalSprite.empty())
        normalSprite = s->spriteName;
}

void Button::OnEnable()
{
    if (isEnabled())
        SetState(hovered ? ButtonState::Hover : ButtonState::Normal);
}

void Button::OnClick()
{
    if (isEnabled())
        onClick(&gameObject());
}

void Button::OnPress(bool isPressed)
{
    if (isEnabled())
        SetState(isPressed ? ButtonState::Pressed : (hovered ? ButtonState::Hover : ButtonState::Normal));
}

void Button::OnHover(bool isOver)
{
    // Recorded even while disabled, so re-enabling under the pointer shows Hover rather than
    // Normal.
    hovered = isOver;
    if (isEnabled())
        SetState(isOver ? ButtonState::Hover : ButtonState::Normal);
}

GameObject& PressScale::Target() const
{
    GameObject* t = tweenTarget.Get();
    return t ? *t : gameObject();
}

void PressScale::Awake()
{
    baseScale = Target().transform().localScale();
}

void PressScale::OnPress(bool isPressed)
{
    if (!enabled())
        return;
    const Vector3 factor = isPressed ? pressed : (hovered ? hover : Vector3::one());
    // The goal is computed from the scale captured in Awake, not the current one, so repeated
    // presses don't build up: a base of 2 goes to 2.1 when pressed and back to 2 on release, or to
    // 2.2 if still hovered.
    TweenScale::Start(Target(), duration, Vector3::Scale(baseScale, factor)).ignoreTimeScale = true;
}

void PressScale::OnHover(bool isOver)
{
    hovered = isOver;
    if (!enabled())
        return;
    TweenScale::Start(Target(), duration, Vector3::Scale(baseScale, isOver ? hover : Vector3::one())).ignoreTimeScale =
        true;
}

ZEV_REGISTER_TYPE_AS(Button, "ui.Button")
    .Property("tweenTarget", &Button::tweenTarget)
    .Property("defaultColor", &Button::defaultColor)
    .Property("hover", &Button::hover)
    .Property("pressed", &Button::pressed)
    .Property("disabledColor", &Button::disabledColor)
    .Property("normalSprite", &Button::normalSprite)
    .Property("hoverSprite", &Button::hoverSprite)
    .Property("pressedSprite", &Button::pressedSprite)
    .Property("disabledSprite", &Button::disabledSprite);
ZEV_REGISTER_TYPE_AS(PressScale, "ui.PressScale")
    .Property("tweenTarget", &PressScale::tweenTarget)
    .Property("hover", &PressScale::hover)
    .Property("pressed", &PressScale::pressed)
    .Property("duration", &PressScale::duration);
} // namespace zev::ui
