#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/routine.h"
#include "ui/ui_manager.h"

#include <functional>
#include <string>

namespace zev
{
class SkeletonPlayer;
class UI3DFX;
class ZevRewardLabelList;
struct ZevJuBaoPenResp;
namespace ui
{
class Label;
}

/// The treasure bowl "ui_win_jubaopen": a timed gold draw with the money tree, whose "play" blocks input until
/// it ends (or the window is hidden or closed). Parameter: none, or [the opener's refresh]. Parts: objects 0 the
/// running area, 1 the ended area, 2 the draw button, 3 the record list; labels 0-3 period, days, time, needed
/// gold; effect 0 the lantern; the tree at "tree/yaoqianshu/yaoqianshu".
class jubaopenZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "jubaopen";

    Handle<GameObject> timeObj, endObj, lingquBtn;
    Handle<ui::Label> timeLabel, leaveDayLabel, leaveTimeLabel, needGold;
    Handle<ZevRewardLabelList> rewardList;
    Handle<SkeletonPlayer> treeSkeleton;
    Handle<UI3DFX> denglong;
    Ref<ZevJuBaoPenResp> myResp;
    std::function<void()> onUpdate;
    Handle<GameObject> viewObj;
    /// Input is blocked while the tree plays a draw.
    bool drawing = false;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevDoAfterEnable() override;
    void ZevdoUnhide() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ZevLoadValue();
    void ZevInitValue();
    void ZevBindValue();
    void ZevRefreshJuBaoPen();
    void ShowTime();
    void OnGetBtnZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);
    [[nodiscard]] static std::string ZevCompleteZero(int64_t num);

private:
    void OnCountdownFinished(bool ended);
    static Routine syncRewardItems(Handle<jubaopenZevUIManager> self);
    void SetButtonLook();
    void AfterDraw(int32_t won, const List<Text>& names);
    void LowerBlocker();
};
} // namespace zev
