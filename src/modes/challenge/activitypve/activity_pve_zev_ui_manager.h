#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/routine.h"
#include "modes/challenge/activitypve/activity_wujiang_list.h"
#include "modes/challenge/activitypve/activity_xiao_guan_list.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zev
{
class DetailAnimator;
class UI3DFX;
class ZevDropItemList;
struct ActivityItem;
struct ActivityPveInitResp;
struct ActivityXiaoGuan;
struct ActivtySummon;
namespace ui
{
class Label;
class Panel;
} // namespace ui

/// The activity PVE event "ui_win_ActivityPve": the featured generals, the chosen one in 3D with his stage
/// chain, the shared attempts, tickets and time left. A stage's detail window asks for the fight with event 125
/// ([general keys, skill ids]); this window then hands the start request to the battle launcher.
class ActivityPveZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "ActivityPve";
    static constexpr const char* CameraName = "cfwWuJiangDetailCam";

    /// What a challenge or sweep click answers, first failing test first.
    enum class Refusal
    {
        None,
        TimeOut,        ///< "Snowman_TimeOut"
        Locked,         ///< "activityPveLocked": the stage before is not passed
        Level,          ///< "UnLockLevel"
        StageCount,     ///< "activityPveLeaveCountNotEnough"
        NotPassed,      ///< "activityPveLockedSaoDang"
        NoTicket,       ///< "activityPveFightTips"
        Silent,         ///< refused without a word
        ConfirmTicket,  ///< goes ahead once a ticket is spent
    };

    Handle<ui::Label> wuJiangName, leaveCount, ticketCount, leaveTime, topContent, huodongDesp;
    Handle<ui::Panel> bgPanel;
    Handle<ActivityXiaoGuanList> xiaoGuanList;
    Handle<ActivityWujiangList> wuJiangList;
    Handle<GameObject> fingerMove, ruleBtn;
    Handle<ZevDropItemList> rewardList;
    Handle<UI3DFX> leftFX, rightFX;
    Ref<ActivityPveInitResp> ActivityResp;
    Ref<ActivtySummon> wujiangName;
    int32_t currentXiaoGuan = 0;
    Handle<GameObject> obj, cfwCam, ruleObj, emptyObj;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDeActive() override;
    void ZevDoEnable() override;
    void ZevdoHide() override;
    void ZevdoUnhide() override;
    void ZevDoShowUI() override;
    void ZevDoShow3D() override {}
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevAfterReloadValue() override;

    void LoadValue();
    void OnActivityDetail(const Ref<ActivtySummon>& summon);
    void ZevLoadWuJiangDetail(const Ref<ActivityItem>& activityItem);
    void ZevLoad3DModel(const Ref<ActivityItem>& detail);
    void ZevRecycle3DModel();
    static Routine DoAni(std::shared_ptr<DetailAnimator> animator, List<Text> actions);
    static Routine showLeaveTime(Handle<ActivityPveZevUIManager> self);
    [[nodiscard]] static std::string ZevCompleteZero(int64_t num);
    /// The time label's text for that many milliseconds left (the time-out text at 0 and below).
    [[nodiscard]] static Text LeaveTimeText(int64_t ms);
    void OnGuanQiaDetail(const Ref<ActivityXiaoGuan>& guanQia);
    void OnSaoDangClick(const Ref<ActivityXiaoGuan>& guanQia);
    void ZevStartFightClick(const Variant& obj);
    void ZevStartFight(const List<Text>& wuJiangs, const List<Text>& wiseskillIds);
    void ZevChangeValue();
    void OnRuleBtnZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

    /// The challenge's answer for a stage under a reply; `tickets` is the count held, none without the item.
    [[nodiscard]] static Refusal ChallengeRefusal(const ActivityPveInitResp& resp, const ActivityXiaoGuan& stage,
                                                  const ActivityXiaoGuan* prev, int32_t level, const int32_t* tickets);
    [[nodiscard]] static Refusal SweepRefusal(const ActivityPveInitResp& resp, const ActivityXiaoGuan& stage,
                                              int32_t level, const int32_t* tickets);
    /// Whether the stage cell shows the stage locked.
    [[nodiscard]] static bool IsLocked(bool running, const ActivityXiaoGuan& stage, const ActivityXiaoGuan* prev,
                                       int32_t level);

private:
    void OpenDetail(const Ref<ActivityXiaoGuan>& guanQia);
    void Follow(bool on);
    void DropModel();
    bool following = false;
};
} // namespace zev
