#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct Descendant;
/// An unmarried descendant's row: stage, state, master, quality, and the growing countdown of a named newborn.
class ZevUnderageDescendantItem final : public ZevCheckedItemBase<Ref<Descendant>>
{
public:
    Handle<ui::Label> childName, quality, curState, master, stage, qualityNum, timer, progressNum;
    Handle<GameObject> progress_0, progress_1;
    Handle<ui::Sprite> icon, frame;
    Ref<Descendant> data;

    void Awake() override;
    void ZevDoBindValue(const Ref<Descendant>& d) override;
    /// Restarts the countdown; a descendant without time left empties the timer and binds the row again.
    void ShowTime();

private:
    Routine ShowChildTime(Handle<ZevUnderageDescendantItem> self, Ref<Descendant> d);
};
} // namespace zev
