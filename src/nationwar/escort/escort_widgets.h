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
struct ZevHuBaoItem;
namespace escort_widgets
{
void SetActive(GameObject* object, bool on);

/// Whether the slot waits for a VIP level (by the record alone without a facade).
[[nodiscard]] bool Locked(const ZevHuBaoItem& item);
} // namespace escort_widgets
} // namespace zev
