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
#include <string>
#include <vector>

namespace zev
{
class CountryVitalityBoxRewardProp;
struct ZevCountryTaskVitalityBox;
struct ZevInitCountryTaskVitalityBox;
struct ZevSingleTaskVitalityBox;
struct ZevTaskVitalityBox;
/// The country task "ui_win_CountryTask", opened over the shade by the war map with [0] the "initCountryTask"
/// reply: the country's bar and the player's bar with their chests, the task's texts from table "CountryTask"
/// and the activity's countdown (one routine per window, on real time). Claims copy the reply into the window's
/// record in place. Slots: objects 0 and 1 the chest parents; labels 0 title, 1 time left, 2 description,
/// 3 subtitle, 4 country value, 5 country target, 6 own value; sprites 0 and 1 the bars (equal widths).
class CountryTaskZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "CountryTask";
    static constexpr const char* CountdownName = "ActivityLeaveTimeShow";

    Handle<ui::Sprite> progress, singleProgress;
    Handle<GameObject> rewardsParent, sigleRewardsParent;
    Handle<ui::Label> title, leaveTime, desc, subTitle, activityPower, totalactivity, singleActivityPower;
    std::vector<Handle<CountryVitalityBoxRewardProp>> rewards, singleRewards;
    Ref<ZevInitCountryTaskVitalityBox> boxInfo;
    Handle<GameObject> viewObj;
    float startTime = 0; // seconds of real time

    CountryTaskZevUIManager() { ShowShadow = true; }

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoAfterEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void OnReturnBackZevClick(const Variant& sender);
    void SetVitalityBoxReward(const Ref<ZevInitCountryTaskVitalityBox>& info);
    void SetCountryTaskBoxView(const Ref<ZevCountryTaskVitalityBox>& record);
    void SetSingleBoxView(const Ref<ZevSingleTaskVitalityBox>& record);
    void ZevBindCountryProgress(const Ref<ZevCountryTaskVitalityBox>& record);
    void ZevBindSingleProgress(const Ref<ZevSingleTaskVitalityBox>& record);
    void ZevSetCountryInfo(const List<Ref<ZevTaskVitalityBox>>& boxes);
    void ZevSetSingleInfo(const List<Ref<ZevTaskVitalityBox>>& boxes);
    [[nodiscard]] float GetBoxPos(int32_t count, int32_t index) const;
    [[nodiscard]] static std::vector<float> GetProgressVals(int32_t count);
    void OnCountryTaskBoxRewardZevClick(const Ref<ZevTaskVitalityBox>& box);
    void OnSingleTaskBoxRewardZevClick(const Ref<ZevTaskVitalityBox>& box);
    Routine ActivityLeaveTimeShow(int64_t time);
    [[nodiscard]] static std::string CompleteZero(int32_t n);
    /// The countdown's text of a time left in milliseconds: total hours, minutes, seconds.
    [[nodiscard]] static std::string LeaveTimeText(int64_t ms);

private:
    [[nodiscard]] bool ActivityOver() const;
    void MakeBoxes(std::vector<Handle<CountryVitalityBoxRewardProp>>& row, const Handle<GameObject>& parent,
                   int32_t count);
    void ShowClaimed(const Ref<ZevTaskVitalityBox>& box, const List<Text>& names);
};
} // namespace zev
