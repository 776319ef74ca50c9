#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "ui/widgets_fwd.h"

namespace zev
{
/// A legion flag: an icon of table "skill" (column "iconFullName") and the atlas it is drawn from.
struct ZevLegionFlag final
{
    Text name;
    Text atlasName;
};

/// One flag entry per row of table "skill", in table order; empty (logged) without the table.
[[nodiscard]] List<Ref<ZevLegionFlag>> ZevLegionFlags();

/// Draws a flag (or a legion icon) by its name alone, at its natural size: the atlas is column "atlasName"
/// of table "skill" at the row named by the flag without its first 9 characters. A shorter flag, or one
/// whose row is missing, shows the empty frame "ui_com_wupinbai2" of "atlas_general" and logs one line.
void ZevBindLegionFlag(ui::Sprite* sprite, const Text& flag);
} // namespace zev
