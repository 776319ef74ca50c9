#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>

namespace zev
{
struct BuyResp;
namespace ui
{
class Label;
} // namespace ui

/// The buy power dialog "ui_win_buypower": a parcel of power for gold within the VIP level's daily count,
/// with the time to the next point and to full power. Parts by position: labels 0 description, 1 today's
/// count, 2 next point, 3 full power; button 0 buy; objects 0 next-point row, 1 full-power row, 2 full hint,
/// 3 activity mark. Parameter 0, when given, is the opener's refresh (else the top bar's).
class buypowerZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "buyPower";
    /// A point of power comes back every six minutes.
    static constexpr int64_t PointMs = 360000;

    Ref<BuyResp> buyResp;
    std::function<void()> onUpdate;
    Handle<ui::Label> descLabel, countLabel, nextLabel, fullLabel;
    Handle<GameObject> buyBtn, nextRow, fullRow, fullHint, activityMark;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevDoAfterEnable() override;
    void ZevAfterReloadValue() override;

    /// The day's power purchases of the player's VIP level; 0 without a row.
    [[nodiscard]] static int32_t Limit();
    /// The next point's and full power's milliseconds from the facade's countdown.
    [[nodiscard]] static int64_t FullPowerMs(int64_t nextPointMs, int32_t power, int32_t maxPower);

    void InitValue();
    /// Writes both times; false (and the full hint) once power is full.
    bool ShowTime();
    void UpdateValue();

    void OnBuyBtnZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

private:
    static Routine ShowPowerTime(Handle<buypowerZevUIManager> self);
};
} // namespace zev
