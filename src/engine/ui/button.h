#pragma once

#include "engine/base/handle.h"
#include "engine/base/vector.h"
#include "engine/component.h"
#include "engine/ui/color.h"
#include "engine/ui/event_hooks.h"
#include "engine/ui/multicast.h"

#include <cstdint>
#include <string>

namespace zev
{
class GameObject;
}

namespace zev::ui
{
enum class ButtonState : uint8_t
{
    Normal,
    Hover,
    Pressed,
    Disabled,
};

/// A clickable widget: per-state colours and sprites of its target's widget, applied at once, and
/// onClick. isEnabled reads the component and its box collider; setting it toggles both.
class Button : public Behaviour, public EventReceiver
{
public:
    /// The object whose widget shows the states; the button's own object when unset.
    Handle<GameObject> tweenTarget;
    Color defaultColor = Color::White();
    Color hover{0.88f, 0.88f, 0.88f, 1};
    Color pressed{0.72f, 0.72f, 0.72f, 1};
    Color disabledColor{0.5f, 0.5f, 0.5f, 1};
    // Sprite names per state; an empty one keeps the normal sprite.
    std::string normalSprite;
    std::string hoverSprite;
    std::string pressedSprite;
    std::string disabledSprite;
    Multicast<GameObject*> onClick;

    [[nodiscard]] bool isEnabled() const;
    void SetIsEnabled(bool value);
    [[nodiscard]] ButtonState state() const { return current; }
    /// Shows the state's colour and sprite on the target now.
    void SetState(ButtonState value);

    void Awake() override;
    void OnEnable() override;
    void OnClick() override;
    void OnPress(bool isPressed) override;
    void OnHover(bool isOver) override;

private:
    [[nodiscard]] GameObject& Target() const;
    ButtonState current = ButtonState::Normal;
    bool hovered = false;
};

/// Scales its target when pressed (1.05) or hovered (1.1), over 0.2 s of real time.
class PressScale : public Behaviour, public EventReceiver
{
public:
    Handle<GameObject> tweenTarget;
    Vector3 hover{1.1f, 1.1f, 1.1f};
    Vector3 pressed{1.05f, 1.05f, 1.05f};
    float duration = 0.2f;

    void Awake() override;
    void OnPress(bool isPressed) override;
    void OnHover(bool isOver) override;

private:
    [[nodiscard]] GameObject& Target() const;
    Vector3 baseScale = Vector3::one();
    bool hovered = false;
};
} // namespace zev::ui
