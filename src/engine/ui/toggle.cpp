/*
 * Switches a toggle's state, its sprite's alpha and its group together: clicks and the initial
 * value both go through Set, which clears the group before lighting this one.
 */
#include "engine/ui/toggle.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/property_codecs.h"
#include "engine/ui/widget.h"
#include "engine/world.h"

namespace zev::ui
{
void Toggle::Set(bool value, bool notify)
{
    if (value == state)
        return;
    // The nested calls pass false, so they skip this loop and cannot recurse further. Their
    // handlers run while this toggle still reads off.
    if (value && group != 0)
        for (Toggle* other : gameObject().world().FindAllOfType<Toggle>())
            if (other != this && other->group == group && other->state)
                other->Set(false, notify);
    state = value;
    if (Widget* w = activeSprite.Get())
        w->alpha = value ? 1.0f : 0.0f;
    if (notify)
        onChange(this);
}

void Toggle::Awake()
{
    // The template's initial value, shown without a change notification.
    Set(initialValue, false);
    // Set returns early when initialValue is false, so the sprite is hidden here.
    if (Widget* w = activeSprite.Get())
        w->alpha = state ? 1.0f : 0.0f;
}

void Toggle::OnClick()
{
    if (!enabled())
        return;
    if (group != 0 && state && !allowNone)
        return;
    Set(!state);
}

ZEV_REGISTER_TYPE_AS(Toggle, "ui.Toggle")
    .Property("group", &Toggle::group)
    .Property("allowNone", &Toggle::allowNone)
    .Property("initialValue", &Toggle::initialValue)
    .Property("activeSprite", &Toggle::activeSprite);
} // namespace zev::ui
