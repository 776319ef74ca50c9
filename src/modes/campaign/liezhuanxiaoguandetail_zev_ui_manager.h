#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "modes/stages/power_stage_detail.h"

#include <cstdint>
#include <functional>
#include <optional>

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
class liezhuanxiaoguandetailZevUIManager final : public PowerStageDetail
{
public:
    static constexpr const char* Group = "LieZhuanXiaoGuanDetail";

    Text wuJiangName;
    Ref<ZevLieZhuanXiaoGuan> xiaoguanData;
    std::function<void()> onUpdate;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void LoadValue();
    void ZevChangeValue() override;
    void ZevUpdateFight() override;
    void ZevOnFormationFight(const VariantList& team) override;

    void OnTiaoZhanZevClick(const Variant& sender);
    void OnSaoDangZevClick(const Variant& sender);
    void OnResetZevClick(const Variant& sender);

protected:
    [[nodiscard]] std::optional<int32_t> NeedPower() const override;

private:
    void ReportPower() const;
};
} // namespace zev
