#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "generals/recruit/wise_skill_display_zev_ui_manager.h"

#include <cstdint>
#include <vector>

namespace zev
{
class WuJiangItem;
class ZevDropItemList;
struct ZevFormation;
struct ZevGlobalPVEInfoResp;
namespace ui
{
class Label;
} // namespace ui

/// The event stage "ui_win_globalpvedetail" that a script opens: the stage's name and rewards with the battle
/// team; fights at once or from the formation window with the event's own start message, without a power
/// check. No sweep, attempts or purchases. Parameters: [0] the "initGeneralBattle" reply, [1] the team.
class GlobalPVEDetailZevUIManager final : public WiseSkillDisplayZevUIManager
{
public:
    static constexpr const char* WindowName = "ui_win_globalpvedetail";
    static constexpr const char* Group = "GlobalPVEDetail";

    Ref<ZevGlobalPVEInfoResp> LevelInfo;
    Ref<ZevFormation> formation;
    Handle<ui::Label> daguanName, myFightCapacity, leaveCount, power;
    Handle<ZevDropItemList> itemList;
    std::vector<Handle<WuJiangItem>> wuJiangs;
    Handle<GameObject> saodang, tiaozhan, zhenrong, reset;

    GlobalPVEDetailZevUIManager();

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShowUI() override;
    void ZevDoAfterEnable() override;
    void ZevAfterReloadValue() override;

    void ZevLoadValue();
    void ZevUpdateFight();
    void ZevOnFormationFight(const VariantList& team);
    void SendFightReq(const VariantList& team);
    [[nodiscard]] int32_t TeamFight() const;

    void OnCloseBtnZevClick(const Variant& sender);
    void OnTiaoZhanZevClick(const Variant& sender);
    void OnZhenRongZevClick(const Variant& sender);

private:
    /// Raises the cover; once it is up, goes back `levels` windows from the top and starts the battle.
    void FightThroughCover(int32_t levels, VariantList team);
};
} // namespace zev
