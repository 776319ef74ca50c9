#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zev
{
class Routine;
struct ZevBoxRewardItem;
class ZevBoxRewardProp;
class ZevPointRankList;
struct ZevRouletteItem;
class ZevRouletteItemProp;
struct ZevRouletteResp;
/// The roulette event "ui_win_roulette": one or ten spins with a running light, the cells renewed by time or
/// for silver, six boxes along the spin count, the points ranking and its rank rewards. Its record is the
/// facade's roulette cache, which the facade's clock counts down; the window closes itself when the event ends.
class rouletteZevUIManager final : public UIManager
{
public:
    std::vector<Handle<ZevRouletteItemProp>> items; // the 12 cells
    std::vector<Handle<ZevBoxRewardProp>> rewards;  // the 6 boxes
    Handle<ZevPointRankList> rankList;
    Handle<GameObject> freeObj, nextFreeTimeObj, moneyObj, stretch;
    Handle<ui::Label> refreshTime, refreshActivityTime, integralLimit, nextFreeTime, money, tenMoney, myRank, myCount,
        refreshSilver;
    Handle<ui::Sprite> progress;
    Ref<ZevRouletteResp> myResp;
    Handle<GameObject> viewObj;
    bool canRefresh = true; // an automatic renewal may be sent; held back during a spin's animation
    List<Text> allWuJiangNames = List<Text>::New();
    Text dayStr;
    static constexpr std::array<float, 7> progressVals{0.f, 0.09f, 0.26f, 0.42f, 0.6f, 0.76f, 1.f};
    static constexpr int32_t Cells = 12;

    rouletteZevUIManager() { resetTopWindow = true; }

    [[nodiscard]] Text ZevgroupName() override { return Text("roulette"); }
    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevAfterReloadValue() override;
    void ZevDoShowUI() override;

    void ZevInitValue(Action onFinished);
    void ZevLoadValue();
    void ZevUpdateValue();
    void ZevBindProgress();
    void ZevBindFreeTime();
    void ZevClearItems();
    void ZevUpdateItems(int32_t index);
    void ZevRefreshRoulette();
    [[nodiscard]] bool IsFree() const;

    /// The light's cell index at step i: past 12 it wraps (13 is 1), 12 itself stays.
    [[nodiscard]] static int32_t StepIndex(int32_t i);
    /// The wait after step i of steps, growing from 0.05 s towards 0.3 s.
    [[nodiscard]] static float StepWait(int32_t i, int32_t steps);
    /// The bar's fill for the boxes and the spin count, or a negative value when the bar stays as it is.
    [[nodiscard]] static float ProgressFill(const List<Ref<ZevBoxRewardItem>>& boxes, int32_t count);

    void OnRouletteBtnZevClick(const Variant& sender);
    void OnRouletteTenBtnZevClick(const Variant& sender);
    void OnRefreshBtnZevClick(const Variant& sender);
    void OnRewardZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);
    void OnRouletteRewardZevClick(const Ref<ZevBoxRewardItem>& box);

private:
    void Spin(bool isOne);
    void StartTimers();
    static Routine Refresh(Handle<rouletteZevUIManager> self);
    static Routine ShowFreeTime(Handle<rouletteZevUIManager> self);
    static Routine ShowRefreshTime(Handle<rouletteZevUIManager> self);
    static Routine ShowActivityRefreshTime(Handle<rouletteZevUIManager> self);
    static Routine ShowRoulette(Handle<rouletteZevUIManager> self, List<Ref<ZevRouletteItem>> rusultItems);
};
} // namespace zev
