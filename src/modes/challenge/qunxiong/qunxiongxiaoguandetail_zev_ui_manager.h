#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "modes/stages/stage_detail_window.h"

#include <cstdint>
#include <functional>

namespace zev
{
struct ZevFormation;
struct ZevQunXiongDaGuanInfo;
struct ZevQunXiongXiaoGuanInfo;
namespace ui
{
class Label;
} // namespace ui

/// One qunxiong stage with its chapter's team "ui_win_qunxiongxiaoguandetail": fights with that team or one
/// chosen in the formation window (the stage list starts the battle from event 125) and sweeps a three-star
/// stage. Parameters: [0] the cached chapter record, [1] the stage, [2] the list's reload.
class qunxiongxiaoguandetailZevUIManager final : public StageDetailWindow
{
public:
    static constexpr const char* Group = "QunXiongXiaoGuanDetail";

    Ref<ZevQunXiongDaGuanInfo> daGuan;
    Ref<ZevQunXiongXiaoGuanInfo> xiaoGuan;
    Ref<ZevFormation> formation;
    std::function<void()> onUpdate;
    Handle<ui::Label> daguanName, myFightCapacity, leaveCount;
    Handle<GameObject> saodang, tiaozhan, zhenrong, star1, star2, star3;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void ZevLoadValue();
    void ZevChangeValue() override;
    void ZevUpdateFight() override;
    void ZevOnFormationFight(const VariantList& payload) override;
    [[nodiscard]] bool ZevCheckLeaveCount() const;
    [[nodiscard]] int64_t TeamFight() const;

    void OnTiaoZhanZevClick(const Variant& sender);
    void OnZhenRongZevClick(const Variant& sender);
    void OnSaoDangZevClick(const Variant& sender);
};
} // namespace zev
