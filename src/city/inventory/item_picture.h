#pragma once

#include "core/text.h"
#include "engine/base/handle.h"

namespace zev
{
class GameObject;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// How an item id is pictured in a cell: its frame and marks, decided by the id's prefix.
struct ItemLook final
{
    Text frame;             ///< frame sprite name
    bool headFrame = false; ///< a head frame (souls, jiangling) rather than an item frame
    bool soulMark = false;
    Text soulMarkSprite; ///< the chip binder's own sprite for the soul mark; empty keeps the template's
    Text skillBook;      ///< the skill-book mark's sprite; empty hides it
    bool jianglingMark = false;
};

/// The look of an id; `withJiangling` false leaves the jiangling step out (its frame and mark).
[[nodiscard]] ItemLook LookOf(const Text& itemId, bool withJiangling = true);

/// The widgets of one item picture; any may be absent.
struct ItemPicture final
{
    Handle<ui::Sprite> icon;
    Handle<ui::Sprite> frame;
    Handle<ui::Sprite> skillBook;
    Handle<ui::Sprite> jiangling;
    Handle<GameObject> soulMark;

    /// Icon, frame and marks of the id (steps shared by every inventory cell). An empty id shows the empty
    /// frame, clears the icon and hides the marks.
    void Bind(const Text& itemId, bool withJiangling = true) const;
    /// The empty cell: empty frame, icon cleared, marks hidden.
    void Clear() const;
};
} // namespace zev
