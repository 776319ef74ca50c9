#pragma once

#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "modes/stages/stage_detail_window.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace zev
{
class ZevHttpWrapper;
namespace ui
{
class Label;
} // namespace ui

/// A stage detail whose fights need the stage's power (campaign, biography): the team, the counts' labels, the
/// sweep, fight, formation and reset buttons and the three stars. While enabled, the top bar's refresh shows the
/// stage again; a reload of the player's data takes the window back to the one below.
class PowerStageDetail : public StageDetailWindow
{
public:
    Ref<ZevFormation> formation;
    Handle<ui::Label> daguanName, myFightCapacity, leaveCount, power;
    Handle<GameObject> saodang, tiaozhan, zhenrong, reset;
    Handle<GameObject> star1, star2, star3;

    void ZevDoEnable() override;
    void ZevAfterReloadValue() override;

    /// The formation window on the team, once the player has the stage's power.
    void OnZhenRongZevClick(const Variant& sender);

protected:
    /// The power the shown stage needs; none before a stage is shown.
    [[nodiscard]] virtual std::optional<int32_t> NeedPower() const = 0;
    /// A stage is shown and the player has its power (else the refusal's toast).
    [[nodiscard]] bool HasStagePower() const;

    /// What the window shows of one stage.
    struct StageFigures
    {
        int32_t left = 0;
        int32_t total = 0;
        int32_t power = 0;
        bool passed = false;
        int32_t star = 0;
        /// More attempts can be bought today.
        bool canBuy = false;
    };
    /// The counts, power and stars beside the team's `fight`: with no attempt left only the reset button; else
    /// fight, formation and the sweep (hidden where the store hides submitting, drawn enabled from three stars).
    /// Then the drops and the team's cards.
    void ShowStage(const StageFigures& stage, int64_t fight, const List<Text>& drops, const List<Text>& team);
    /// With the power and the sweep's checks passed, the sweep window of `kind` on `stage`, given the window's
    /// refresh and then `extra`.
    void OpenSweep(int32_t star, int32_t kind, Variant stage, const Pars& extra, bool before3D);
    /// Sends one purchase of attempts; its answer says whether it went through.
    using AttemptPurchase = std::function<void(ZevHttpWrapper&, std::function<void(bool)>)>;
    /// The purchase alert with `hint` at `price`; once accepted, `buy` sends it, and its success reports the spend
    /// under `reason` and shows the new counts.
    void OfferAttempts(const Text& hint, int32_t price, Text reason, AttemptPurchase buy);
};
} // namespace zev
