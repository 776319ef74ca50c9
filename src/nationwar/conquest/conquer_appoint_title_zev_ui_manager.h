#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>

namespace zev
{
class OnClickWrapper;
struct ZevRespAppointedManager;
struct ZevWujiangTeamInfo;
struct ZevWujiangTeamInfoResp;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A candidate row of the appoint list: the general, his title, the city he governs and the ban mark; the
/// removal row (no general) says it removes the governor.
class ZevCityManagerItem final : public ZevListItemBase<Ref<ZevWujiangTeamInfo>>
{
public:
    Handle<ui::Label> wujiangName;
    Handle<ui::Label> titlelevel;
    Handle<ui::Label> cityName;
    Handle<ui::Sprite> logo;
    Handle<ui::Sprite> spItemFrame;
    Handle<ui::Sprite> ban;
    Handle<OnClickWrapper> onClickWrapper;
    int32_t banCountryID = 0;

    [[nodiscard]] int32_t ZevBanCountryID() const { return banCountryID; }
    void SetZevBanCountryID(int32_t value) { banCountryID = value; }

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevWujiangTeamInfo>& value) override;
};

/// The candidate list of the appoint window; tells each row the state's banned country before binding it.
class ZevCityManagerScrollList final : public ZevListBase<Ref<ZevWujiangTeamInfo>>
{
public:
    int32_t banCountryID = 0;

    [[nodiscard]] int32_t ZevBanCountryID() const { return banCountryID; }
    void SetZevBanCountryID(int32_t value) { banCountryID = value; }

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_conquerCityManager"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<ZevWujiangTeamInfo>& val, GameObject& row) override;
};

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
