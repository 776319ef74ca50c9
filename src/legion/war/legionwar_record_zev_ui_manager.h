#pragma once

// The guild war's fight records per lane and side, and one record's detail.

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <array>
#include <cstdint>
#include <memory>

namespace zev
{
class GameObject;
class UIPageTable;
class ZevLegionWarBattleWuJiangProp;
class ZevSetRecords;
struct ZevInitLegionWarResp;
struct ZevLegionWarFightRecord;
struct ZevLegionWarFightRecordResp;
struct ZevLegionWarLegionDetail;
struct ZevLegionWarPosDetail;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A record row: labels 0-3 own name and level, enemy name and level; sprites 0 own head, 1 enemy head, 2 the
/// result; click wrapper 0 the detail click.
class ZevlegionwarBattleRecordItem final : public ZevListItemBase<Ref<ZevLegionWarFightRecord>>
{
public:
    Handle<ui::Label> friendNameLbl, friendLevelLbl, enemyNameLbl, enemyLevelLbl;
    Handle<ui::Sprite> friendIcon, enemyIcon, isWinIcon;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevLegionWarFightRecord>& record) override;
};

class ZevlegionwarBattleRecordList final : public ZevListBase<Ref<ZevLegionWarFightRecord>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_legionwarBattleRecord"); }
    Component& EnsureItem(GameObject& row) override;
};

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

/// "ui_win_LegionwarRecordDetail". Pars: [0] the record. Labels 0-7 own name and level, enemy name and level,
/// own and enemy VIP, win, lose; sprites 0-1 the heads; objects 0-4 own generals, 5-9 the enemy's.
class LegionwarRecordDetailZevUIManager final : public UIManager
{
public:
    Ref<ZevLegionWarFightRecord> record;
    Handle<ui::Label> friendNameLbl, friendLevelLbl, enemyNameLbl, enemyLevelLbl, friendVipLevel, enemyVipLevel, win,
        lose;
    Handle<ui::Sprite> friendIcon, enemyIcon;
    std::array<Handle<ZevLegionWarBattleWuJiangProp>, 5> wuJiangs, enemyWuJiangs;

    void ZevInitOther() override;
    void ZevDoAfterEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevBindrecordue();
    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
