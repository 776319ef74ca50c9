#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/routine.h"
#include "ui/panels/zev_jiangli_ui_base.h"

#include <functional>
#include <vector>

namespace zev
{
class SkeletonPlayer;
struct ZevCaiShenResp;
struct ZevCaiShenRewardItem;
namespace ui
{
class Label;
}

/// The reward centre's god-of-wealth tab ("ui_win_caishen"): a timed gold draw with the money tree; input stays
/// free while the tree plays. Parts: objects 0 the running area, 1 the ended area, 2 the draw button; the first
/// label container's labels 0-3 period, days, time, needed gold; every label of the second one a record.
class caishenZevUIManager final : public ZevJiangLiUIBase<caishenZevUIManager>
{
public:
    static constexpr const char* PanelTemplate = "ui_win_caishen";

    Handle<GameObject> timeObj, endObj, lingquBtn;
    Handle<ui::Label> timeLabel, leaveDayLabel, leaveTimeLabel, needGold;
    std::vector<Handle<ui::Label>> rewardLabels;
    Handle<SkeletonPlayer> treeSkeleton;
    Ref<ZevCaiShenResp> myResp;

    static void Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                     std::function<void(GameObject*)> cacheObj);

    void Awake() override;
    void ZevLoadValue() override;
    void ZevInitValue();
    void ZevRefreshCaiShen();
    void ZevBindValue();
    [[nodiscard]] static std::string ZevgetRewardText(const Ref<ZevCaiShenRewardItem>& record);
    void ShowTime();
    void OnGetBtnZevClick(const Variant& sender);

private:
    void OnCountdownFinished(bool ended);
    static Routine syncRewardItems(Handle<caishenZevUIManager> self);
};
} // namespace zev
