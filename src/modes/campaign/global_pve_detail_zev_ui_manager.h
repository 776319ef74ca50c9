#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "modes/stages/stage_detail_window.h"

#include <cstdint>

namespace zev
{
struct ZevFormation;
struct ZevGlobalPVEInfoResp;
namespace ui
{
class Label;
} // namespace ui

/// The event stage "ui_win_globalpvedetail" that a script opens: the stage's name and rewards with the battle
/// team; fights at once or from the formation window with the event's own start message, without a power
/// check. No sweep, attempts or purchases. Parameters: [0] the "initGeneralBattle" reply, [1] the team.
class GlobalPVEDetailZevUIManager final : public StageDetailWindow
{
public:
    static constexpr const char* WindowName = "ui_win_globalpvedetail";
    static constexpr const char* Group = "GlobalPVEDetail";

    Ref<ZevGlobalPVEInfoResp> LevelInfo;
    Ref<ZevFormation> formation;
    Handle<ui::Label> daguanName, myFightCapacity, leaveCount, power;
    Handle<GameObject> saodang, tiaozhan, zhenrong, reset;

    GlobalPVEDetailZevUIManager();

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevAfterReloadValue() override;

    void ZevLoadValue();
    void ZevUpdateFight() override;
    void ZevOnFormationFight(const VariantList& team) override;
    void SendFightReq(const VariantList& team);
    [[nodiscard]] int32_t TeamFight() const;

    void OnTiaoZhanZevClick(const Variant& sender);
    void OnZhenRongZevClick(const Variant& sender);

private:
    /// Raises the cover; once it is up, goes back `levels` windows from the top and starts the battle.
    void StartThroughCover(int32_t levels, VariantList team);
};
} // namespace zev
