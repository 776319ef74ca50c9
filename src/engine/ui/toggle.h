#pragma once

#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "engine/ui/multicast.h"

#include <cstdint>

namespace zev::ui
{
class Widget;

/// An on/off control. Toggles of one non-zero group on active objects exclude each other; a group
/// may not become empty by a click unless allowNone is set.
class Toggle : public Behaviour, public EventReceiver
{
public:
    int32_t group = 0;
    bool allowNone = false;
    bool initialValue = false;
    /// Shown (alpha 1) while on, hidden (alpha 0) while off.
    Handle<Widget> activeSprite;
    Multicast<Toggle*> onChange;

    [[nodiscard]] bool value() const { return state; }
    /// Turns the group's others off first (each notifying as asked), then this one.
    void Set(bool value, bool notify = true);

    void Awake() override;
    void OnClick() override;

private:
    bool state = false;
};
} // namespace zev::ui
