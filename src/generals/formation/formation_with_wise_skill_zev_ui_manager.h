#pragma once

// The formation window base with the strategist skills that go into battle with the line-up: three
// strategist slots, the strategist page listing the player's skills by tab, and the boss slot.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "generals/formation/formation_base_zev_ui_manager.h"
#include "generals/formation/zev_formation_add_boss_item.h"
#include "generals/formation/zev_formation_add_wise_skill_item.h"
#include "generals/formation/zev_wise_skill_formation_item_list.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zev
{
struct ZevWiseSkillData;

/// The strategist skills a stored line-up names: its records' ids first, then the plain ids the records did not
/// name; no empty or repeated id.
[[nodiscard]] List<Text> StoredSkillIds(const List<Ref<ZevWiseSkillData>>& datas, const List<Text>& plain = {});

template <class T> class FormationWithWiseSkillZevUIManager : public FormationBaseZevUIManager<T>
{
public:
    /// Skill ids that the opener's other line-ups use: they neither list nor count here. One list per
    /// entry type, cleared when such a screen closes for good and when the Engine ends.
    [[nodiscard]] static List<Text>& OtherFormationWiseSkillId();

    Handle<UIPageTable> _wiseSkillPageTable;
    ZevWiseSkillFormationTab _wiseSkillFormationTab = ZevWiseSkillFormationTab::All;
    Handle<ZevWiseSkillFormationItemList> _wiseSkillFormationItemList;
    ZevFormationState _formationState = ZevFormationState::Formation;
    List<Ref<ZevWiseSkillData>> _wiseSkillDatas = List<Ref<ZevWiseSkillData>>::New();
    List<Ref<ZevWiseSkillData>> _resultDatas = List<Ref<ZevWiseSkillData>>::New();
    List<Ref<ZevWiseSkillData>> _formationSkillDatas = List<Ref<ZevWiseSkillData>>::New();
    std::vector<Handle<ZevFormationAddWiseSkillItem>> _addWiseSkillItems;
    Handle<GameObject> _addWiseSkillItemParent;
    Handle<GameObject> _wiseSkillTabsObj;
    Handle<GameObject> _wiseSkillBtnsObj;
    Handle<ZevFormationAddBossItem> bossItem;

    void ZevInitOther() override;
    void ZevDeActive() override;
    /// On the strategist page a slot tap only returns to the general list.
    void OnFormationWuJiangChecked(const Ref<T>& wuJiang, int32_t pos) override;
    void ZevLoadFightWithWiseskill(int64_t fightForce) override;

    /// Loads the player's skills and chooses the owned ones among ids (at most one per slot).
    void ZevInitWiseSkill(const List<Text>& formationWiseSkillId, float initPosX, float targetPosX);
    /// Chooses from the reply's skills directly (ZevInitWiseSkill's step once the reply is there).
    void ZevLoadWiseSkills(const List<Ref<ZevWiseSkillData>>& owned, const List<Text>& formationWiseSkillId);
    void ZevShowWiseSkillWindowAndLoadData(bool isTrue);
    [[nodiscard]] List<Text> ZevGetFormationWiseSkillIds() const;
    [[nodiscard]] const List<Ref<ZevWiseSkillData>>& ZevGetFormationWiseSkillDatas() const
    {
        return _formationSkillDatas;
    }
    [[nodiscard]] int32_t ZevGetOpenAddBtnNum() const;
    [[nodiscard]] static bool ZevCheckIsOpen(int32_t index);
    void ZevLoadWiseSkillListDatasByTab(ZevWiseSkillFormationTab tab);
    static void ZevSortWiseskillDataList(List<Ref<ZevWiseSkillData>>& datas);
    void ZevLoadData();
    void ZevLoadAddBtnData();
    void ZevOnWiseSkillFormationItemZevClick(const Ref<ZevWiseSkillData>& data);
    void OnAddItemZevClick(ZevFormationAddWiseSkillItem& item);
    void ZevOnWiseSkillPageChanged(int32_t index, const Handle<GameObject>& target);
    void OnSureZevClick(const Variant& sender);
    void OnwiseSkillcloseBtnZevClick(const Variant& sender);
    /// Among the first ten rows of the general list, the first showing that general unselected; else row 0
    /// (none without rows). For callers that reach window methods by name.
    [[nodiscard]] Handle<GameObject> CheckWuJiangObj(const Text& wuJiangName) const;

    // The steps the formation windows with strategist skills share.
    /// [placed names, strategist-skill ids], each a list of string Variants.
    [[nodiscard]] VariantList NamesAndSkills() const;
    /// [placed names, back level, strategist-skill ids].
    [[nodiscard]] VariantList NamesBackLevelAndSkills() const;
    /// ShowData whose shown step chooses the strategist skills among skillIds.
    void ShowWithSkills(const Ref<FormationResp<T>>& data, std::string rowTemplate, const List<Text>& skillIds,
                        float initPosX, float targetPosX, UIManager::Action onFinished);
    /// Saves the line-up with its strategist skills, then steps back from the top window whether the save
    /// worked or not (the facade shows a failure).
    void SaveAndStepBack();

private:
    [[nodiscard]] bool IsChosen(const Ref<ZevWiseSkillData>& data) const;
    void RemoveChosen(const Ref<ZevWiseSkillData>& data);
};
} // namespace zev
