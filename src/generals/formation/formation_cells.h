#pragma once

// What the strategist and boss cells of the formation screens share.

#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "ui/ui_event.h"

#include <cstdint>

namespace zev
{
/// The player's level; 0 before the facade has a player.
[[nodiscard]] int32_t FormationPlayerLevel();

/// A click wrapper on the component's object (added when the template lacks one) that calls the component's
/// OnClick while the component lives.
template <class C> void ClickCallsOnClick(C& component)
{
    GameObject& object = component.gameObject();
    OnClickWrapper* click = object.template GetComponent<OnClickWrapper>();
    if (!click)
        click = &object.template AddComponent<OnClickWrapper>();
    const Handle<C> self(component);
    click->onClick = [self](Handle<GameObject>)
    {
        if (C* item = self.Get())
            item->OnClick();
    };
}
} // namespace zev
