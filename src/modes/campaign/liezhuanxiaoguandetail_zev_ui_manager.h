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
struct ZevLieZhuanXiaoGuan;
namespace ui
{
class Label;
} // namespace ui

/// The biography stage detail "ui_win_liezhuanxiaoguandetail": one cached biography stage (attempts, power,
/// stars, drops) with the battle team; fights at once or from the formation window (the biographies window
/// starts the battle from event 125), sweeps, and buys attempts. Parameters: [0] the general, [1] the
/// cached stage, [2] the team, [3] the opener's reload action.
class liezhuanxiaoguandetailZevUIManager final : public StageDetailWindow
{
public:
    static constexpr const char* Group = "LieZhuanXiaoGuanDetail";

    Text wuJiangName;
    Ref<ZevLieZhuanXiaoGuan> xiaoguanData;
    Ref<ZevFormation> formation;
    std::function<void()> onUpdate;
    Handle<ui::Label> daguanName, myFightCapacity, leaveCount, power;
    Handle<GameObject> saodang, tiaozhan, zhenrong, reset;
    Handle<GameObject> star1, star2, star3;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevDeActive() override;
    void ZevAfterReloadValue() override;

    void LoadValue();
    void ZevChangeValue() override;
    void ZevUpdateFight() override;
    void ZevOnFormationFight(const VariantList& team) override;

    void OnTiaoZhanZevClick(const Variant& sender);
    void OnZhenRongZevClick(const Variant& sender);
    void OnSaoDangZevClick(const Variant& sender);
    void OnResetZevClick(const Variant& sender);

private:
    void ReportPower() const;
};
} // namespace zev
