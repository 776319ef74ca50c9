#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "modes/challenge/xian_ren_xiao_guan_prop.h"
#include "modes/stages/stage_detail_window.h"

#include <cstdint>
#include <functional>

namespace zev
{
struct XianRenBattleEndResp;
struct XianRenResp;
struct ZevFormation;
namespace ui
{
class Label;
} // namespace ui

/// One xianren stage "ui_win_xianrenxiaoguandetail": attempts, the mode's saved team and its power, the silver
/// drop; sweeps a beaten stage, fights with the saved team or from the formation window. Both fights go back
/// to the mode window and send it event 125 with [general ids, stage index, skill ids].
/// Parameters: [0] the cached mode record, [1] the stage, [2] the mode window's redraw.
class xianrenxiaoguandetailZevUIManager final : public StageDetailWindow
{
public:
    static constexpr const char* Group = "XianRenXiaoGuanDetail";

    Handle<ui::Label> title, myFightCapacity, leaveCount;
    Handle<GameObject> saodang, tiaozhan, zhenrong, activityObj, rewardObj, rewardWeekActivity;
    Handle<ui::Label> rewardSilver;
    Ref<XianRenResp> myResp;
    XianRenXiaoGuan xiaoGuan;
    std::function<void()> onUpdate;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void ZevLoadValue();
    void ZevUpdateValue() { ZevLoadValue(); }
    void ZevUpdateFight() override;
    /// The saved team's power as the window shows it.
    [[nodiscard]] int64_t TeamFight() const;

    bool ZevInTheBattleTime();
    bool ZevCheckLeaveCount();
    [[nodiscard]] int32_t ZevGetUnlockLevel(int32_t index) const;

    void OnSaoDangZevClick(const Variant& sender);
    void OnStretchZevClick(const Variant& sender);
    void OnSureBtnZevClick(const Variant& sender);
    void OnZhenRongZevClick(const Variant& sender);
    void OnTiaoZhanZevClick(const Variant& sender);
    void ZevOnFormationFight(const VariantList& result) override;

private:
    void Swept(const Ref<XianRenBattleEndResp>& reply);
    [[nodiscard]] const Ref<ZevFormation>& Formation() const;
};
} // namespace zev
