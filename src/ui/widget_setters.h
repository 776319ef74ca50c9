#pragma once

#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"

#include <cstdint>
#include <string>

namespace zev
{
class Text;

// The null-safe setters the window files fill their widgets with: a missing widget (an absent
// template entry, an object already gone) is passed over.

void SetText(const Handle<ui::Label>& label, const std::string& text);
/// A null text shows as empty.
void SetText(const Handle<ui::Label>& label, const Text& text);
/// Beside the two above, so that a literal picks neither by conversion.
void SetText(const Handle<ui::Label>& label, const char* text);
/// A number in decimals.
void SetText(const Handle<ui::Label>& label, int64_t number);

void SetActive(const Handle<GameObject>& object, bool active);

/// Shows or hides the widget's object.
template <class W> void SetActive(const Handle<W>& widget, bool active)
{
    if (W* w = widget.Get())
        w->gameObject().SetActive(active);
}
} // namespace zev
