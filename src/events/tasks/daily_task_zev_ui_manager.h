#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/routine.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <cstdint>

namespace zev
{
class UIPageTable;
class ZevDailyTaskContentList;
class ZevVitalityBoxRewardProp;
struct DailyTaskInfo;
struct ZevDailyTaskVitalityBox;
struct ZevInitTaskVitalityBox;
struct ZevRewardItem;
struct ZevTaskContent;
/// The daily and main tasks "ui_win_dailyTask": claims, go-to windows from table "DailyTask", the day's vitality
/// bar and its four boxes. No parameters; the lists come from the facade's task cache, the boxes from its box
/// cache, so only the two claims send requests.
class dailyTaskZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "DailyTask";
    static constexpr int32_t DailyPage = 1;
    static constexpr int32_t MainPage = 2;
    static constexpr std::array<float, 5> progressVals{0.0f, 0.25f, 0.5f, 0.75f, 1.0f};

    int32_t curType = 0;
    Handle<ZevDailyTaskContentList> currentTaskList;
    Ref<DailyTaskInfo> myResp;
    Ref<ZevInitTaskVitalityBox> myBoxInfo;
    Handle<GameObject> viewObj;
    bool showHint = false;

    Handle<ZevDailyTaskContentList> dailyTaskList, mainTaskList;
    Handle<GameObject> dailyTaskHint, oneTaskHint;
    std::array<Handle<ZevVitalityBoxRewardProp>, 4> rewards;
    Handle<ui::Label> activityPower;
    Handle<ui::Sprite> progress;
    Handle<UIPageTable> pageTable;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevdoUnhide() override;
    void ZevAfterReloadValue() override { ZevLoadValue(false); }
    void ZevDoAfterEnable() override;

    void ZevOnPageChanged(int32_t index, const Handle<GameObject>& target);
    void ZevLoadValue(bool slideIn);
    void ZevShowBoxReward();
    void ZevloadDailyTask(bool slideIn);
    void ZevLoadHint();
    void ZevBindProgress();
    void OnDailyTaskBoxRewardZevClick(const Ref<ZevDailyTaskVitalityBox>& box);
    void onLingjiangZevClick(const Ref<ZevTaskContent>& content);
    void onGotoZevClick(const Ref<ZevTaskContent>& content);
    void OncloseZevClick(const Variant& sender);
    /// The guide's hint condition: false until one second after the first list bind.
    [[nodiscard]] bool ShowHint(const Variant& obj) const;

    [[nodiscard]] static List<Ref<ZevRewardItem>> ZevgetRewardItems(const Ref<ZevTaskContent>& task);
    /// The bar fill: each box threshold at a quarter mark, linear between them; a zero step between two
    /// thresholds stands the bar on the lower mark.
    [[nodiscard]] static float BarFill(const Ref<ZevInitTaskVitalityBox>& boxInfo);

    Routine delayShowHint();

private:
    void OnHintTasksReply(const Ref<DailyTaskInfo>& info);
    bool hintStarted = false;
};
} // namespace zev
