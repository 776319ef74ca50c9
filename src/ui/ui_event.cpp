/*
 * Turns the input notifications of a widget into named window events. Each UIEvent callback first
 * checks that the component is enabled and that its trigger matches, then plays the sound and
 * passes the object and EventName to the matching WidgetEventHooks entry. OnClickWrapper skips the
 * naming and the window hooks and runs a stored action instead. Both use AcceptClick for the
 * debounce, each with its own clickStartTime, so clicks on one widget do not block another.
 */
#include "ui/ui_event.h"

#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "ui/name_map_helper.h"
#include "ui/sound_hooks.h"
#include "ui/widget_event_hooks.h"
#include "ui/window_hooks.h"

namespace zev
{
namespace
{
// The three click kinds share one suffix, so a SureBtn raises OnSureBtnZevClick for a single, a
// double or an undebounced click. Kinds without a suffix, such as OnTransTo, give null, which
// EventName must test before it joins the strings.
const char* Suffix(UIEvent::Trigger trigger)
{
    switch (trigger)
    {
    case UIEvent::Trigger::OnSubmit:
        return "ZevSubmit";
    case UIEvent::Trigger::OnSelect:
        return "ZevSelect";
    case UIEvent::Trigger::OnClick:
    case UIEvent::Trigger::OnDoubleClick:
    case UIEvent::Trigger::OnNoWaitClick:
        return "ZevClick";
    case UIEvent::Trigger::OnHover:
        return "ZevHover";
    case UIEvent::Trigger::OnLeave:
        return "ZevLeave";
    case UIEvent::Trigger::OnPress:
        return "ZevPress";
    case UIEvent::Trigger::OnRelease:
        return "ZevRelease";
    case UIEvent::Trigger::OnInput:
        return "ZevInput";
    case UIEvent::Trigger::OnKey:
        return "ZevKey";
    default:
        return nullptr;
    }
}

void HideHints(bool pointerEffect)
{
    WindowHooks::hideFloatHint();
    if (pointerEffect)
        WindowHooks::HideGoToEffect();
}
} // namespace

// A refused click leaves clickStartTime alone, so steady tapping still gets through: with clicks
// at 10.00, 10.05 and 10.11 the second is refused and the third is accepted, being 0.11 s after
// the first.
bool ui::AcceptClick(float& clickStartTime)
{
    const float now = Time::realTime();
    if (clickStartTime >= 0 && now - clickStartTime < UIEvent::ClickInterval)
        return false;
    clickStartTime = now;
    return true;
}

// For a kind without a suffix the bare object name is looked up in the name map, without the
// leading "On".
Text UIEvent::EventName() const
{
    const char* suffix = Suffix(trigger);
    const std::string raw = suffix ? "On" + name() + suffix : name();
    return NameMapHelper::instance()->loadValue(Text(raw));
}

Text UIEvent::CheckWindowName() const
{
    return Text(WindowName.empty() ? name() : WindowName);
}

void UIEvent::PlaySound() const
{
    if (!soundName.empty())
        SoundHooks::playUISound(Text(soundName));
}

// The debounce comes before the sound and the hints, so a refused click has no effect at all. The
// undebounced kind hides the float hint but leaves the go-to pointer showing. Other kinds return
// before the hook is reached.
void UIEvent::OnClick()
{
    if (!enabled())
        return;
    if (trigger == Trigger::OnClick)
    {
        if (!ui::AcceptClick(clickStartTime))
            return;
        PlaySound();
        HideHints(true);
    }
    else if (trigger == Trigger::OnNoWaitClick)
    {
        PlaySound();
        HideHints(false);
    }
    else
        return;
    WidgetEventHooks::OnClick(Handle<GameObject>(gameObject()), EventName());
}

// Double clicks pass neither through AcceptClick nor through HideHints, so the hints stay as they
// are.
void UIEvent::OnDoubleClick()
{
    if (!enabled() || trigger != Trigger::OnDoubleClick)
        return;
    PlaySound();
    WidgetEventHooks::OnDoubleClick(Handle<GameObject>(gameObject()), EventName());
}

void UIEvent::OnSubmit()
{
    if (!enabled() || trigger != Trigger::OnSubmit)
        return;
    PlaySound();
    WidgetEventHooks::OnSubmit(Handle<GameObject>(gameObject()), EventName());
}

void UIEvent::OnSelect(bool selected)
{
    if (!enabled() || trigger != Trigger::OnSelect)
        return;
    PlaySound();
    WidgetEventHooks::OnSelect(Handle<GameObject>(gameObject()), EventName(), selected);
}

// One callback serves two kinds: OnHover reacts to the pointer coming in and OnLeave to it going
// out. A widget has one trigger, so it raises one of the two and ignores the other half.
void UIEvent::OnHover(bool isOver)
{
    if (!enabled())
        return;
    if (trigger == Trigger::OnHover && isOver)
    {
        PlaySound();
        WidgetEventHooks::OnHover(Handle<GameObject>(gameObject()), EventName());
    }
    else if (trigger == Trigger::OnLeave && !isOver)
    {
        PlaySound();
        WidgetEventHooks::OnLeave(Handle<GameObject>(gameObject()), EventName());
    }
}

// Split like OnHover: the flag picks the half, and the trigger must ask for that half.
void UIEvent::OnPress(bool isPressed)
{
    if (!enabled())
        return;
    if (trigger == Trigger::OnPress && isPressed)
    {
        PlaySound();
        WidgetEventHooks::OnPress(Handle<GameObject>(gameObject()), EventName());
    }
    else if (trigger == Trigger::OnRelease && !isPressed)
    {
        PlaySound();
        WidgetEventHooks::OnRelease(Handle<GameObject>(gameObject()), EventName());
    }
}

void UIEvent::OnInput(const std::string& text)
{
    if (!enabled() || trigger != Trigger::OnInput)
        return;
    PlaySound();
    WidgetEventHooks::OnInput(Handle<GameObject>(gameObject()), EventName(), Text(text));
}

void UIEvent::OnKey(int32_t key)
{
    if (!enabled() || trigger != Trigger::OnKey)
        return;
    PlaySound();
    WidgetEventHooks::OnKey(Handle<GameObject>(gameObject()), EventName(), key);
}

// There is no enabled() test here, unlike in UIEvent. The test for an empty action comes before
// AcceptClick, so a click without an action does not start the debounce interval.
void OnClickWrapper::OnClick()
{
    if (!onClick)
        return;
    if (!ui::AcceptClick(clickStartTime))
        return;
    HideHints(true);
    onClick(Handle<GameObject>(gameObject()));
    if (!soundName.empty())
        SoundHooks::playUISound(Text(soundName));
}

// The strings are the names under which the fields are registered, so renaming a C++ field must
// leave them unchanged. The action of OnClickWrapper is not registered and has to be set from
// code.
ZEV_REGISTER_TYPE(UIEvent)
    .Property("trigger", &UIEvent::trigger)
    .Property("WindowName", &UIEvent::WindowName)
    .Property("soundName", &UIEvent::soundName);
ZEV_REGISTER_TYPE(OnClickWrapper).Property("soundName", &OnClickWrapper::soundName);
} // namespace zev
