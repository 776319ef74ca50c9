#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "protocol/messages/shared_records.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zev
{
class ZevCountryDailyTaskList;
class ZevVitalityBoxRewardProp;
struct ZevDailyTaskVitalityBox;
struct ZevInitCountryDailyTask;
struct ZevInitTaskVitalityBox;
/// The country's daily tasks "ui_win_CountryDailyTask", opened over the shade by the war map without
/// parameters; it loads its record with "initCWDailyTask" and shows only once that arrived. Slots: objects 0 the
/// task list, 1 the chest parent; label 0 the vitality; sprite 0 the bar.
class CountryDailyTaskZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "CountryDailyTask";

    Handle<ui::Sprite> progress;
    Handle<ui::Label> activityPower;
    Handle<GameObject> rewardsParent;
    Ref<ZevInitCountryDailyTask> initDailyTask;
    Handle<ZevCountryDailyTaskList> dailyTaskList;
    std::vector<Handle<ZevVitalityBoxRewardProp>> rewards;
    Handle<GameObject> viewObj;

    CountryDailyTaskZevUIManager() { ShowShadow = true; }

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoAfterEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void OnReturnBackZevClick(const Variant& sender);
    void ZevLoadTaskList(const List<Ref<ZevTaskContent>>& tasks);
    void SetVitalityBoxReward(const Ref<ZevInitTaskVitalityBox>& box);
    void ZevBindProgress(const Ref<ZevInitTaskVitalityBox>& box);
    void ZevShowBoxReward(const List<Ref<ZevDailyTaskVitalityBox>>& boxes);
    [[nodiscard]] float GetBoxPos(int32_t count, int32_t index) const;
    [[nodiscard]] static std::vector<float> GetProgressVals(int32_t count);
    void OnDailyTaskBoxRewardZevClick(const Ref<ZevDailyTaskVitalityBox>& box);
    void onLingjiangZevClick(const Ref<ZevTaskContent>& task);
    void onGotoZevClick(const Ref<ZevTaskContent>& task);
};
} // namespace zev
