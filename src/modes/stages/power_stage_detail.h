#pragma once

#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "modes/stages/stage_detail_window.h"

#include <cstdint>
#include <optional>

namespace zev
{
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
};
} // namespace zev
