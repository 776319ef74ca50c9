#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct CountryWarRankBtnInfo;
/// A ranking-type button ("ui_item_rankBtn"): label 0 the title; sprites 0 the icon, 1 the check mark; click 0.
class CountryWarRankBtnItem final : public ZevCheckedItemBase<Ref<CountryWarRankBtnInfo>>
{
public:
    Handle<ui::Sprite> m_RankIcon;
    Handle<ui::Label> m_RankTitle;

    void Awake() override;
    void ZevDoBindValue(const Ref<CountryWarRankBtnInfo>& val) override;
    void ZevafterCheck(bool isChecked) override;
};
} // namespace zev
