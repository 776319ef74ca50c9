#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "legion/war/zevlegionwar_battle_record_list.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <memory>

namespace zev
{
class GameObject;
class UIPageTable;
class ZevSetRecords;
struct ZevInitLegionWarResp;
struct ZevLegionWarFightRecord;
struct ZevLegionWarFightRecordResp;
struct ZevLegionWarLegionDetail;
struct ZevLegionWarPosDetail;
/// "ui_win_legionWarBattleRecord". Pars: [0] the "LegionWarFightRecord" answer, [1] the war state. Labels 0-5
/// own name, own teams left, own level, enemy name, enemy teams left, enemy level; sprites 0-1 the legions'
/// flags; page tables 0 the lanes, 1 the sides; object 0 the list.
class legionWarBattleRecordZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "legionWarBattleRecord";

    Ref<ZevLegionWarFightRecordResp> recordInfo;
    Ref<ZevInitLegionWarResp> legionInfo;
    std::shared_ptr<ZevSetRecords> records;
    int32_t curPosTabIndex = 1;
    int32_t curTypeTabIndex = 1;
    Handle<ZevlegionwarBattleRecordList> recordList;
    Handle<ui::Label> myLegionName, myLegionLeaveTeam, myLegionLevel, enemyLegionName, enemyLegionLeaveTeam,
        enemyLegionLevel;
    Handle<ui::Sprite> myLegionIcon, enemyLegionIcon;
    Handle<UIPageTable> posTab, typeTab;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoAfterEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void ZevLoadValue();
    void ZevPosTabOnPageChange(int32_t index, const Handle<GameObject>& target);
    void ZevTypeTabOnPageChange(int32_t index, const Handle<GameObject>& target);
    void ZevQueryDetail(const Ref<ZevLegionWarFightRecord>& record);
    void OnCloseBtnZevClick(const Variant& sender);

    /// The legion's entry for the lane; none when it has none.
    [[nodiscard]] static Ref<ZevLegionWarPosDetail> LaneDetail(const Ref<ZevLegionWarLegionDetail>& legion,
                                                               int32_t lane);
};
} // namespace zev
