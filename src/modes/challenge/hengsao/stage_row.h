#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>

namespace zev
{
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// The atlas of the stage icons, loaded before an icon is set.
inline constexpr const char* StageIconAtlas = "atlas_hdlt";

/// What the hengsao and qunxiong chapter and stage rows share.
namespace stages
{
/// A column of the mode's table for the row's key.
[[nodiscard]] Text StageColumn(const char* table, const Text& key, const char* column);

/// The icon once its atlas is there; the row may be gone or rebound by then.
void BindStageIcon(const Handle<ui::Sprite>& icon, const Text& sprite);

/// The stage row's look shared by both modes: true when the row is open. A locked row's button takes no click.
bool BindStageRow(GameObject& row, const char* table, const Text& key, int32_t unlockLevel,
                  const Handle<ui::Label>& title, const Handle<ui::Label>& lockedTitle,
                  const Handle<GameObject>& lockedObj);

/// The row's button: the list's drag collider on the row itself must stay on.
template <class Row> GameObject& ButtonOf(Row& row)
{
    OnClickWrapper* button = row.onBtnZevClick.Get();
    return button ? button->gameObject() : row.gameObject();
}
} // namespace stages
} // namespace zev
