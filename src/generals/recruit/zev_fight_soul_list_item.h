#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>

namespace zev
{
struct FightSoulItem;
/// One row of the fight-soul bag: the soul is the cache's own object; none in the rows padding a page.
struct ZevCheckedFightSoulItem
{
    bool isChecked = false;
    Ref<FightSoulItem> soulItem;
};

/// A bag row: frame, icon, level (or "x" and the count of an experience soul), value and check mark.
class ZevFightSoulListItem final : public ZevListItemBase<Ref<ZevCheckedFightSoulItem>>
{
public:
    Handle<ui::Sprite> frame, icon;
    Handle<ui::Label> level, value;
    Handle<GameObject> levelBg, checkObj;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevCheckedFightSoulItem>& val) override;
};

/// The value text of a soul: the "fightSoulValTitle_<type>_<sub-type>" format with its value(s);
/// `twoValuesAbove` is the highest type that shows one value.
[[nodiscard]] Text FightSoulValueText(const FightSoulItem& soul, int32_t twoValuesAbove);
} // namespace zev
