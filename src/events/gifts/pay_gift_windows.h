#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "events/jiangli/panel_steps.h"
#include "ui/ui_manager.h"

#include <functional>

namespace zev
{
class UIPageTable;
class ZevReceivedItemScrollList;
struct ZevDayPayLittleItem;
struct ZevDayPayLittleResp;
struct ZevFirstPayGiftResp;
namespace ui
{
class Label;
}

/// The first-recharge gift "ui_win_firstpaygift": its rewards and one button (recharge, claim, claimed).
/// Parameters: [the opener's refresh], or [none, true] from the battle end, which hides the skill button.
/// Parts: label 0 the button text; objects 0 the button, 1 the reward area, 2 the skill button; effects 0, 1.
class firstpaygiftZevUIManager final : public jiangli::GiftPackWindow
{
public:
    static constexpr const char* Group = "firstpaygift";

    Handle<ui::Label> btnLabel;
    Handle<GameObject> btn, showSkillBtn;
    Handle<ZevReceivedItemScrollList> rewardList;
    Ref<ZevFirstPayGiftResp> firstPayGiftResp;
    Text wuJiangName;
    bool bShowSkillBtn = true;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShowUI() override;

    void BindValue();
    void SetButton();
    void OnPayBtnZevClick(const Variant& sender);
    void OnShowSkillBtnZevClick(const Variant& sender);
};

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

/// The main city's popup frame "ui_win_dailypayjl" around the reward centre's daily recharge panel. Parameter: the
/// panel's update hook. Object 0 receives the panel, which is kept for later openings of the frame.
class dailypayjlZevUIManager final : public UIManager
{
public:
    Handle<GameObject> container, panelObj;
    std::function<void()> onUpdate;

    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;
    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
