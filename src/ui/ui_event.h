#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"

#include <cstdint>
#include <functional>

namespace zev
{
class GameObject;

namespace ui
{
/// The click debounce of the widget events: true, and the time taken, when at least
/// UIEvent::ClickInterval of real time has passed since clickStartTime (a negative start: never).
bool AcceptClick(float& clickStartTime);
} // namespace ui

/// Raises a window event from a widget: "On" + the object's name + the kind's suffix, through the
/// name map, handed to the widget-event hooks (WidgetEventHooks) (the window manager). OnClick is
/// debounced by 0.1 s of real time; OnNoWaitClick is not. A disabled component raises nothing.
class UIEvent final : public Behaviour, public ui::EventReceiver
{
public:
    enum class Trigger : int32_t
    {
        OnReturnHome = 0,
        OnReturnBack = 1,
        OnTransTo = 2,
        OnShowWindow = 3,
        OnSubmit = 4,
        OnSelect = 5,
        OnClick = 6,
        OnDoubleClick = 7,
        OnHover = 8,
        OnLeave = 9,
        OnPress = 10,
        OnRelease = 11,
        OnInput = 12,
        OnKey = 13,
        OnNoWaitClick = 14,
    };
    static constexpr float ClickInterval = 0.1f; ///< real seconds

    Trigger trigger = Trigger::OnClick;
    std::string WindowName;
    std::string soundName;
    float clickStartTime = -1;

    [[nodiscard]] Text EventName() const;
    [[nodiscard]] Text CheckWindowName() const;

    void OnClick() override;
    void OnDoubleClick() override;
    void OnSubmit() override;
    void OnSelect(bool selected) override;
    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;
    void OnInput(const std::string& text) override;
    void OnKey(int32_t key) override;

private:
    void PlaySound() const;
};

/// A debounced click (0.1 s of real time) that calls an action directly, outside the window flow
/// (the modal shade, list cells, pop-ups). Runs when called directly even on a disabled object.
class OnClickWrapper final : public Behaviour, public ui::EventReceiver
{
public:
    std::function<void(Handle<GameObject>)> onClick;
    std::string soundName;
    float clickStartTime = -1;

    void OnClick() override;
};
} // namespace zev
