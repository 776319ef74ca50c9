#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "modes/stages/power_stage_detail.h"

#include <cstdint>
#include <optional>

namespace zev
{
struct ZevFormation;
struct ZevXiaoGuan;
namespace ui
{
class Label;
} // namespace ui

/// The campaign stage detail "ui_win_pvexiaoguandetail": one stage of the facade's cache (attempts, power,
/// stars, drops) with the battle team; fights at once or from the formation window (the chapter map starts
/// the battle from event 125), sweeps, and buys attempts. Parameters: [0] the cached stage, [1] the team.
class pvexiaoguandetailZevUIManager final : public PowerStageDetail
{
public:
    static constexpr const char* Group = "PVEXiaoGuanDetail";

    Ref<ZevXiaoGuan> xiaoguanData;
    Handle<GameObject> activityObj;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDeActive() override;

    void ZevLoadValue(const Ref<ZevXiaoGuan>& stage, const Ref<ZevFormation>& team);
    void ZevChangeValue() override;
    void ZevUpdateFight() override;
    void ZevOnFormationFight(const VariantList& team) override;
    /// The team's fight power as the window shows it.
    [[nodiscard]] int64_t TeamFight() const;

    void OnTiaoZhanZevClick(const Variant& sender);
    void OnSaoDangZevClick(const Variant& sender);
    void OnResetZevClick(const Variant& sender);

protected:
    [[nodiscard]] std::optional<int32_t> NeedPower() const override;
};
} // namespace zev
