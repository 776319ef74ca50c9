#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "events/jiangli/panel_steps.h"

namespace zev
{
class UIPageTable;
struct ZevDayPayLittleItem;
struct ZevDayPayLittleResp;
namespace ui
{
class Label;
}

/// The small daily pay gifts "ui_win_dayPayLittle": up to three tabs, each a recharge threshold with rewards.
/// Parameter: the opener's refresh. Parts: labels 0 title 1, 1 title 2, 2 description, 3 button text, 4-6 the tab
/// prices; objects 0-3 reward cells, 4 the button; effects 0, 1; page table 0.
class DayPayLittleZevUIManager final : public jiangli::GiftPackWindow
{
public:
    static constexpr const char* Group = "DayPayLittle";

    Handle<ui::Label> title1, title2, desc, btnLabel;
    std::array<Handle<ui::Label>, 3> priceLabels;
    jiangli::Cells cells;
    Handle<GameObject> btn;
    Handle<UIPageTable> pageTable;
    Ref<ZevDayPayLittleResp> myResp;
    Ref<ZevDayPayLittleItem> curTabItem;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevAfterReloadValue() override;

    void Draw();
    void OnPageChange(int32_t index, const Handle<GameObject>& page);
    void OnPayBtnZevClick(const Variant& sender);

private:
    void SetButton();
};
} // namespace zev
