#pragma once

// What both damage rows share: the bar's measure and the general's head.

#include "engine/base/handle.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
struct ZevHurtRecordItem;
class GameObject;
/// A bar's share of the battle's best value; 0 when nothing was above 0.
[[nodiscard]] float HurtShare(int64_t value, int64_t maxHurt);

namespace hurt_rows
{
/// The head of a general in both row kinds: icon, frame (a boss's by its table quality, without stars), talent
/// and level.
void BindGeneral(const ZevHurtRecordItem& w, const Handle<ui::Sprite>& icon, const Handle<ui::Sprite>& headFrame,
                 const Handle<ui::Sprite>& talent, const Handle<GameObject>& starRoot, const Handle<ui::Label>& level);
} // namespace hurt_rows
} // namespace zev
