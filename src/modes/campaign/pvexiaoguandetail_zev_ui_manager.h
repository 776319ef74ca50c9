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
struct ZevXiaoGuan;
namespace ui
{
class Label;
} // namespace ui

/// The campaign stage detail "ui_win_pvexiaoguandetail": one stage of the facade's cache (attempts, power,
/// stars, drops) with the battle team; fights at once or from the formation window (the chapter map starts
/// the battle from event 125), sweeps, and buys attempts. Parameters: [0] the cached stage, [1] the team.
class pvexiaoguandetailZevUIManager final : public WiseSkillDisplayZevUIManager
{
public:
    static constexpr const char* Group = "PVEXiaoGuanDetail";

    Ref<ZevXiaoGuan> xiaoguanData;
    Ref<ZevFormation> formation;
    Handle<ui::Label> daguanName, myFightCapacity, leaveCount, power;
    Handle<ZevDropItemList> itemList;
    std::vector<Handle<WuJiangItem>> wuJiangs;
    Handle<GameObject> saodang, tiaozhan, zhenrong, reset;
    Handle<GameObject> star1, star2, star3;
    Handle<GameObject> activityObj;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShowUI() override;
    void ZevDoEnable() override;
    void ZevDoAfterEnable() override;
    void ZevDeActive() override;
    void ZevAfterReloadValue() override;

    void ZevLoadValue(const Ref<ZevXiaoGuan>& stage, const Ref<ZevFormation>& team);
    void ZevChangeValue();
    void ZevUpdateFight();
    void ZevOnFormationFight(const VariantList& team);
    /// The team's fight power as the window shows it.
    [[nodiscard]] int64_t TeamFight() const;

    void OnCloseBtnZevClick(const Variant& sender);
    void OnTiaoZhanZevClick(const Variant& sender);
    void OnZhenRongZevClick(const Variant& sender);
    void OnSaoDangZevClick(const Variant& sender);
    void OnResetZevClick(const Variant& sender);

private:
    /// Raises the battle cover, then goes back `levels` windows and sends event 125 with `payload`.
    void FightThroughCover(int32_t levels, Variant payload);
};
} // namespace zev
