#pragma once

// What the received-item cell and the stand-alone reward cell share: widgets taken by position, shown or hidden,
// and the amount and star texts of an item.

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "protocol/messages/shared_records.h"
#include "ui/widget_setters.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zev::received_items
{
template <class W> GameObject* ObjectOf(const Handle<W>& widget)
{
    W* w = widget.Get();
    return w ? &w->gameObject() : nullptr;
}

/// "x" and the item's count (0 without an item).
Text Amount(const Ref<ZevRewardItem>& item);

/// A centred row of small stars, as many as the general's initial stars, at the name's depth.
void ShowGeneralStars(const Handle<GameObject>& starRoot, const Handle<ui::Label>& lbName, const Text& general);
} // namespace zev::received_items
