#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/routine.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
class UIPageTable;
class ZevGoalList;
class ZevGoalTaskList;
class ZevGoalTaskOnSaleList;
class ZevRewardItemProp;
struct ZevGoalTaskItem;
struct ZevGoalTaskLimitBuyItem;
struct ZevGoalTaskResp;
struct ZevRewardItem;
/// The seven-day goal event "ui_win_goaltask": day tabs, the day's tasks (claimed or followed) and its discounted
/// offers, and the total reward from day 7. No parameters; it shows once "InitGoalTask" answered (a failed load
/// never finishes the opening, so the framework's time-out discards the window).
class goaltaskZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "GoalTask";
    static constexpr int32_t Days = 7;

    Ref<ZevGoalTaskResp> myResp;
    int32_t curDay = 0;
    Handle<GameObject> viewObj, ruleObj;

    Handle<ZevGoalList> goalList;
    Handle<ZevGoalTaskList> goalTaskList;
    Handle<ZevRewardItemProp> totalReward;
    Handle<ZevGoalTaskOnSaleList> OnSaleList;
    Handle<GameObject> box;
    Handle<ui::Label> expireTime, totalDesp, precent;
    Handle<ui::Slider> progress;
    Handle<UIPageTable> pageTable;
    Handle<ui::Panel> taskPanel, onSalePanel;
    Handle<GameObject> denglong;
    /// The text of the selected day tab's time, formed each second; no label shows it yet.
    Text dayTimeText;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevAfterReloadValue() override { ZevLoadValue(); }
    void ZevDoEnable() override;
    void ZevDeActive() override;
    void ZevDoAfterEnable() override;

    void ZevLoadValue();
    void ZevshowTaskPanel();
    void ZevShowOnSalePanel();
    void ZevOnPageChanged(int32_t index, const Handle<GameObject>& target);
    void onGoalZevClick(int32_t day);
    void onRewardZevClick(const Ref<ZevGoalTaskItem>& item);
    void ZevonClickItem(const Ref<ZevGoalTaskLimitBuyItem>& item);
    void OnBoxZevClick(const Variant& sender);
    void OnRuleZevClick(const Variant& sender);
    void OnclosebtnZevClick(const Variant& sender);
    bool ZevCheckMoney(int32_t price, int32_t needVal);

    [[nodiscard]] static List<Ref<ZevRewardItem>> ZevgetRewardItems(const Ref<ZevGoalTaskLimitBuyItem>& item);
    [[nodiscard]] static Text ZevCompleteZero(int64_t num);
    /// The tab shown at opening: the current day when it lies in 0 to 7, else 7.
    [[nodiscard]] static int32_t OpeningDay(int32_t currentDay);
    /// p × 100 in single precision, to the nearest whole number with halves to the even one, then "%".
    [[nodiscard]] static Text PercentText(float p);
    /// The progress of `total` done among `taskCount` tasks; 0 without tasks.
    [[nodiscard]] static float Progress(int32_t total, int32_t taskCount);

    Routine ShowTodayExpireTime();

private:
    void RefreshShownPage();
    void KeepView(const Handle<GameObject>& view);
};
} // namespace zev
