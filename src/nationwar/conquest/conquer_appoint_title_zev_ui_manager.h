#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>

namespace zev
{
class ZevCityManagerScrollList;
struct ZevRespAppointedManager;
struct ZevWujiangTeamInfo;
struct ZevWujiangTeamInfoResp;

/// The appoint window "ui_win_ConquerAppointTitle": picks the governor of one city of a conquered state, moves
/// one from another city (after a confirm) or removes the current one. Parameters: [0] the state, [1] the city,
/// [2] the state's banned country, [3] the player's general team records, [4] the map's refresh action, [5]
/// whether the city has a governor now.
class ConquerAppointTitleZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "ConquerAppointTitle";

    Handle<ZevCityManagerScrollList> cityMangerScrollList;
    Ref<ZevWujiangTeamInfoResp> wujiangTeamInfo;
    std::function<void(int32_t)> appointEvent;
    int32_t currentStateID = 0;
    int32_t currentAppointCityID = 0;
    int32_t banCountryId = 0;
    bool isExitWujiang = false;

    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void OnCityMangerZevClick(const Ref<ZevWujiangTeamInfo>& wuJiangManager);
    void ZevAppointWujiang(const Ref<ZevWujiangTeamInfo>& wuJiangManager);
    /// The list as shown: sorted (banned last, free first, by city, higher titles first; stable), the first
    /// record without a general dropped, and the removal row first when the city has a governor.
    [[nodiscard]] List<Ref<ZevWujiangTeamInfo>> ZevSortWujiang(const List<Ref<ZevWujiangTeamInfo>>& list) const;
    static void CreateEmptyType(List<Ref<ZevWujiangTeamInfo>>& list, int32_t index);

    void OncloseManagerBtnZevClick(const Variant& sender);
    void OncloseManagerStretchZevClick(const Variant& sender);

private:
    void OnAppointReply(bool removal, const Ref<ZevRespAppointedManager>& reply);
};
} // namespace zev
