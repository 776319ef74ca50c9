#pragma once

// Binding helpers that the escort windows and their slots share: template slots by index (a missing slot is an
// empty handle) and null-safe showing and texts.

#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"
#include "ui/widgets_fwd.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zev
{
class WuJiangItem;
struct ZevHuBaoItem;
namespace escort_widgets
{
void SetActive(GameObject* object, bool on);

/// Whether the slot waits for a VIP level (by the record alone without a facade).
[[nodiscard]] bool Locked(const ZevHuBaoItem& item);
/// The general cards on the root's objects first .. first + count - 1, added where a slot has none; a missing
/// slot gives an empty handle, so the card at i stays the slot at first + i.
[[nodiscard]] std::vector<Handle<WuJiangItem>> GeneralCards(const GameObject& root, std::size_t first,
                                                            std::size_t count);
} // namespace escort_widgets
} // namespace zev
