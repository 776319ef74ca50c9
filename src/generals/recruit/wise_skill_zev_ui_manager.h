#pragma once

#include "city/frame/base_zev_ui_manager.h"
#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "generals/recruit/zev_wise_skill_info.h"
#include "generals/skills/wise_skill_rules.h"
#include "protocol/messages/strategist.h"

#include <cstdint>
#include <vector>

namespace zev
{
class Routine;
class SkeletonPlayer;
class WiseSkillIntensifySuccessPanel;
class WiseSkillList;
class ZevSelectedWiseSkillPanel;
class ZevWiseSkillIntesifyItem;
struct WiseSkillPassiveInfo;
struct ZevIntensifyItem;
struct ZevWiseSkillData;
namespace ui
{
class Label;
}

/// The sort rank of a skill, the "rank" of table "WiseSkill" (0 when empty).
[[nodiscard]] int32_t WiseSkillRankID(const ZevWiseSkillData& data);

/// The strategist window "ui_win_WiseSkill": the player's skills by rank, the selected one by its
/// state, and activation, intensifying (eight material cells, three modes) and advancing, with their
/// success panels and the rising fight gain. It shares the facade's strategist lists (sorting sorts the
/// cache) and reads nothing from its parameters. Template objects: 0 list, 1 selected panel,
/// 2 intensify window, 3 intensify cells' parent, 4 activation success, 5 advance success, 6 intensify
/// success, 7 fight gain holder; label 0 the fight gain. Also the static strategist rules.
class WiseSkillZevUIManager final : public BaseZevUIManager, public WiseSkillRules
{
public:
    List<Ref<ZevWiseSkillData>> _wiseSkillDatas;
    std::vector<Handle<ZevWiseSkillIntesifyItem>> _wiseSkillIntesifyItems;
    Ref<ZevWiseSkillData> _currentSkill;
    ZevWiseSkillInfo _curWiseSkillInfo;
    List<Ref<WiseSkillPassiveInfo>> _wiseSkillPassiveInfo;
    Handle<WiseSkillList> _wiseSkillList;
    Handle<ZevSelectedWiseSkillPanel> _selectedWiseSkillPanel;
    Handle<ui::Label> fightAdd;
    Handle<GameObject> _ruleObj;
    Handle<GameObject> _intensifyWindow;
    Handle<GameObject> _intemsifyItemsParent;
    Handle<GameObject> _activeSuccessPanel;
    Handle<GameObject> _advanceSuccessPanel;
    Handle<GameObject> fightAddPanel;
    Handle<WiseSkillIntensifySuccessPanel> _intensifySuccessPanel;
    Handle<SkeletonPlayer> activeSkeleton;
    Handle<SkeletonPlayer> upgradeSkeleton;
    Handle<SkeletonPlayer> intensifySkeleton;
    int32_t oldLevel = 0;
    int64_t oldFight = 0;
    int64_t newFight = 0;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("WiseSkillItem"); }
    void ZevDoEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    [[nodiscard]] const Ref<ZevWiseSkillData>& CurrentWiseSkill() const { return _currentSkill; }
    /// Selects the record and binds the selected panel with it and its passive info.
    void SetCurrentWiseSkill(const Ref<ZevWiseSkillData>& record);
    void OnWiseSkillItemZevClick(const Ref<ZevWiseSkillData>& record);
    /// Sorts the shared list by rank in place and refills the list.
    void InitData();
    void ZevUpdateWiseSkillInfo(const Ref<ZevWiseSkillData>& record);
    [[nodiscard]] bool CheckWiseSkillIsCanActive(const Ref<ZevWiseSkillData>& record) const;
    [[nodiscard]] GameObject* CheckWiseSkillObj() const;
    void ZevShowFightAdd();

    void OnActiveBtnZevClick(const Variant& sender);
    void OnAddBtnZevClick(const Variant& sender);
    void OnConfirmBtnZevClick(const Variant& sender);
    void OnRuleBtnZevClick(const Variant& sender);
    void OnIntensifyBtnZevClick(const Variant& sender);
    void OnCloseIntesifyWindowBtnZevClick(const Variant& sender);
    void OnIntesifyWindowShadeBtnZevClick(const Variant& sender);
    void OnLevelUpOnceBtnZevClick(const Variant& sender);
    void OnOneKeyIntensifyBtnZevClick(const Variant& sender);
    void OnIntesifySuccessShadeBtnZevClick(const Variant& sender);
    void OnLevelupCloseZevClick(const Variant& sender);
    void OnAdvanceBtnZevClick(const Variant& sender);

    void ZevInitIntensifyItemsObj();
    void ZevShowIntensifyWindow(bool show);
    void ZevLoadIntensifyWindowData(const Ref<ZevWiseSkillData>& record);
    void OnIntensifyItemZevClick(const Ref<ZevIntensifyItem>& material, ZevWiseSkillIntesifyItem& cell);
    void ZevIntensifyWiseSkill(EIntensifyReqType mode, const Ref<ZevIntensifyItem>& material,
                               ZevWiseSkillIntesifyItem* cell);
    void ZevSendOneZevKeyIntensifyWiseSkillReq(EIntensifyReqType mode);
    [[nodiscard]] static bool ZevCheckIsOneZevKeyIntensifyItemsNumEnough(const List<Ref<ZevIntensifyItem>>& materials);

    /// Local positions of the eight material cells under their parent.
    static constexpr float IntensifyCellPositions[8][2] = {{-160, 170}, {0, 170},  {160, 170},   {-160, 30},
                                                           {0, 30},     {160, 30}, {-160, -110}, {0, -110}};

private:
    static Routine FightAdd(Handle<WiseSkillZevUIManager> self);
    static void PlayOnce(const Handle<SkeletonPlayer>& player);
};
} // namespace zev
