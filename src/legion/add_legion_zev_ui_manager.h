#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/routine.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <map>
#include <string>

namespace zev
{
class ZevLegionList;
struct ZevAddLegionInfo;
struct ZevAddLegionResp;
struct ZevLegion;
struct ZevLegionDetail;
namespace legion
{
/// A waiting time in milliseconds as "HH:MM:SS" with the total hours (at least two digits).
[[nodiscard]] std::string CountdownText(int64_t milliseconds);
/// Sends a player without a legion to the platform's or the game's payment, as the join and create windows do.
void RechargeRoute(UIManager& window, const Variant& updateAction);
} // namespace legion

/// The join window "ui_win_addLegion" of a player without a legion: the offered legions, a search, the chosen
/// legion's detail, applying and withdrawing, the founding of a legion and the wait before joining again.
/// Parameters: [0] the ZevAddLegionResp of "InitLegion", [1] the boxed waiting time in milliseconds, [2] an
/// update action handed on to the creation and payment windows.
class addLegionZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "AddLegion";

    List<Ref<ZevLegion>> allLegions;
    List<Ref<ZevLegion>> legions; ///< the very list of allLegions until a search shows a filtered copy
    List<Ref<ZevLegion>> searchLegions;
    Ref<ZevLegionDetail> detail;
    Ref<ZevAddLegionInfo> info;
    int64_t remainingTime = 0;
    Variant updateAction;
    std::map<int32_t, Ref<ZevLegionDetail>> details;

    Handle<ui::Sprite> icon;
    Handle<ui::Label> needLevel, declaration, appliedCount, cond, addTitle, timeLabel;
    Handle<ui::Input> legionId;
    Handle<GameObject> addBtn, scrollView, noLegion, timeObj;
    Handle<ZevLegionList> legionList;

    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevDoDisable() override;

    void ZevBindAll();
    void ZevBindAppliedCount();
    void ZevBindDetail();
    void ZevBindList();
    void ZevRefreshRows();
    void OnLegionDetail(const Ref<ZevLegion>& legion);
    void OnSearchInputChanged();

    void OnAddZevClick(const Variant& sender);
    void OnCreateZevClick(const Variant& sender);
    void OnShowDescZevClick(const Variant& sender);
    void OnSearchZevClick(const Variant& sender);
    void OnCloseZevClick(const Variant& sender);

    /// The countdown routine "ShowTime"; `stepFirst` counts one second off before it shows the time.
    Routine ShowTime(bool stepFirst);

private:
    void OnSearchEvent(ui::Input* input);
    void StartCountdown(bool stepFirst);
    void RemoveLegion(const Ref<ZevLegion>& legion, bool fromAll);
    double disabledAt = -1; ///< real time the countdown stopped at for a disable; negative while none did
};
} // namespace zev
