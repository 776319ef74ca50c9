#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "engine/ui/sprite.h"
#include "protocol/messages/equipment.h"
#include "ui/ui_event.h"

namespace zev::use_material
{
/// No material, or one without a name: the cell shows nothing.
[[nodiscard]] inline bool IsEmpty(const Ref<ZevUseMaterial>& mat)
{
    return !mat || mat->name.IsNullOrEmpty();
}

inline void ClearSprite(const Handle<ui::Sprite>& sprite)
{
    if (ui::Sprite* s = sprite.Get())
        s->spriteName.clear();
}

/// The cell's click relay calls its DoOnClick while the cell lives.
template <class Cell> void BindClick(Cell& cell)
{
    Handle<Cell> self(cell);
    if (OnClickWrapper* click = cell.onClickEvent.Get())
        click->onClick = [self](Handle<GameObject>)
        {
            if (Cell* c = self.Get())
                c->DoOnClick();
        };
}

/// Forgets the page's action and the relay's click.
template <class Cell> void UnbindClick(Cell& cell)
{
    cell.onAddZevClick = nullptr;
    if (OnClickWrapper* click = cell.onClickEvent.Get())
        click->onClick = nullptr;
}
} // namespace zev::use_material
