#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "legion/zev_legion_activity_list.h"
#include "ui/ui_manager.h"

namespace zev
{
struct ZevLegionActivity;
struct ZevLegionInfo;
struct ZevSelfInfo;

/// The legion's activity hub "ui_win_legionActivity": the tiles of table "legionActivities", each opening the
/// legion boss, the guild war or the legion hunt. Parameters: [0] ZevLegionInfo, [1] ZevSelfInfo.
class LegionActivityZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "LegionActivity";

    Handle<ZevLegionActivityList> activityList;
    List<Ref<ZevLegionActivity>> activities = List<Ref<ZevLegionActivity>>::New();
    Ref<ZevLegionInfo> legionInfo;
    Ref<ZevSelfInfo> selfInfo;

    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;

    void OnActivityZevClick(const Ref<ZevLegionActivity>& activity);
    void OnLegionPVEZevClick(const Variant& sender);
    void OnLegionPVPZevClick(const Variant& sender);
    void OnLegionHuntingZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

private:
    void ShowActivities();
    [[nodiscard]] Handle<GameObject> Self() { return Handle<GameObject>(gameObject()); }
};
} // namespace zev
