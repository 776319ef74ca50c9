#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "modes/stages/stage_detail_window.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>

namespace zev
{
struct ZevBarrier;
struct ZevBarrierDso;
struct ZevBarrierItem;
struct ZevFormation;
struct ZevZlzyFightLimit;
/// The dialog of one open conquest barrier "ui_win_ConquerBarrierdetail": difficulty and name, fights left, the
/// main formation with its power, skills and boss, the drops. It fights at once or through the formation window,
/// buys fights when none are left, and never starts the battle itself: it closes and sends event 125, which the
/// barrier window below answers. Parameters: [0] the barrier's status, [1] the barrier, [2] its drops, [3] the
/// main formation, [4] the fight allowance, [5] the barrier window's action taking the new remaining count.
class ConquerBarrierdetailZevUIManager final : public StageDetailWindow
{
public:
    static constexpr const char* Group = "ConquerBarrierdetail";

    Handle<ui::Label> daguanName, myFightCapacity, leaveCount;
    Handle<GameObject> saodang, tiaozhan, zhenrong, reset;
    Handle<GameObject> star1, star2, star3, activityObj;
    Ref<ZevFormation> formation;
    Ref<ZevBarrierDso> barrierDso;
    Ref<ZevBarrier> barrier;
    Ref<ZevBarrierItem> barrierItem;
    Ref<ZevZlzyFightLimit> fightlimit;
    std::function<void(int32_t)> resetTimes;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevDeActive() override;
    void ZevAfterReloadValue() override;

    void ZevLoadValue(const Ref<ZevBarrierDso>& status, const Ref<ZevFormation>& team);
    void ZevOnFormationFight(const VariantList& obj) override;
    void ZevUpdateFight() override;
    void ZevRestTimes();
    void ZevChangeValue() override {}

    void OnTiaoZhanZevClick(const Variant& sender);
    void OnZhenRongZevClick(const Variant& sender);

    /// The formation's power times the strategist coefficient, as the opening shows it (64-bit) and as a
    /// refresh shows it (saturated to 32 bits).
    [[nodiscard]] static int64_t FightOf(int64_t formationFight, float coefficient);
    [[nodiscard]] static int32_t FightOf32(int64_t formationFight, float coefficient);

private:
    /// What the two fight buttons do without a fight left.
    void NoFightLeft();
};
} // namespace zev
