#pragma once

// The window base of every formation screen: up to five generals placed by tapping, the tab bar, the
// sorted candidate list, the line-up's fight value, the fight button and the optimise action. A class
// template over the candidate entry type; formation_base_zev_ui_manager.cpp instantiates it for the
// entry types of formation_records.h.

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "generals/formation/formation_widgets.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
class UIPageTable;
class UI3DFX;
struct WuJiangBase;
struct ZevFormation;
/// The fight action of the formation windows: it gets the line-up as Variant lists, and travels as
/// Variant::Shared of a shared function.
using FormationFightAction = std::function<void(const VariantList&)>;
/// Whether a general may be chosen; travels like the fight action.
using FormationCondition = std::function<bool(const Ref<WuJiangBase>&)>;

/// Each text as a string Variant, in order; nothing for a null list.
[[nodiscard]] VariantList FormationTexts(const List<Text>& texts);

template <class T> class FormationBaseZevUIManager : public UIManager
{
public:
    using Entry = T;
    using Row = FormationWuJiangExt<T>;
    using RowRef = Ref<Row>;
    using Slot = ZevFormationBaseWuJiang<T>;

    Handle<ui::Label> fight;
    Handle<ui::Button> fightBtn;
    Handle<UI3DFX> leftFX;
    Handle<UI3DFX> rightFX;
    Handle<UIPageTable> pageTable;
    /// Filled by the subclass in LoadTemplateValues, in slot order.
    std::vector<Handle<Slot>> formationWuJiangs;
    /// Set by the subclass in LoadTemplateValues; without one the rows are kept but not shown.
    Handle<ZevFormationBaseList<T>> wuJiangList;
    Ref<FormationResp<T>> formationInfo;
    std::function<void(const List<Variant>&)> onFight;
    Variant onLuaFight;
    std::function<void()> onUpdate;
    bool canNotOptimize = false;
    bool canUnloadAllWuJiang = false;
    int32_t backLevel = 1;
    FormationTab formationTab = FormationTab::All;
    int64_t fightVal = 0;

    void ZevInitOther() override;
    void ZevDoAfterEnable() override;
    /// The screen shows its data once the subclass has it; only the finished action runs here.
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    // Slots the mode screens override (their signatures stay).
    /// Creates the slot widgets and sets the list.
    virtual void LoadTemplateValues() {}
    /// True for rows that cannot be chosen; the base skips locked rows.
    virtual bool isSkipSelect(const RowRef& wuJiang);
    [[nodiscard]] virtual int32_t MaxWuJiangCount() const { return 5; }
    /// A slot tap: takes the general of slot pos down; none (an empty slot) does nothing.
    virtual void OnFormationWuJiangChecked(const Ref<T>& wuJiang, int32_t pos);
    /// Rewrites the fight label with the strategist skills' coefficient; -1 keeps fightVal.
    virtual void ZevLoadFightWithWiseskill(int64_t fightForce);
    /// The enabled look above 0, else the disabled look; the button stays tappable either way.
    virtual void LoadFightBtn(int64_t value);
    /// Sorts the candidate rows in place; the base keeps the builder's order.
    virtual void SortWuJiangList(List<RowRef>& rows);
    /// True when a slot shows a general, else the toast "chooseformationwujiang".
    virtual bool CheckHasFormationWujiang();
    virtual void DoFightClick() {}

    void LoadValue(const Ref<FormationResp<T>>& info);
    void LoadFormation(const Ref<FormationResp<T>>& info);
    void LoadWuJiangList(const Ref<FormationResp<T>>& info);
    [[nodiscard]] List<RowRef> GetWuJiangs(const Ref<FormationResp<T>>& info);
    void UpdateWuJiangList(const Ref<T>& wuJiang);
    [[nodiscard]] static Ref<T> FindFormationWuJiang(const Ref<FormationResp<T>>& info, const Text& name);
    [[nodiscard]] static bool isBattled(const Ref<FormationResp<T>>& info, const Ref<T>& wuJiang);
    [[nodiscard]] bool isOppTab(const Ref<T>& wuJiang) const;
    [[nodiscard]] int32_t GetAutoIndex() const;
    [[nodiscard]] bool IsExistUnlockedWuJiang();
    void CheckFormationWuJiangDown(int32_t index);
    void CheckFormationPos(int32_t index);
    void LoadFightText(float fightCoefficient, int64_t fightForce);
    /// The rows last given to the list (the list shows these same row objects).
    [[nodiscard]] const List<RowRef>& CandidateRows() const { return rows; }
    /// The names the slots show, empty for empty slots.
    [[nodiscard]] List<Text> SlotNames() const;

    void OnFightBtnZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);
    void OnOptimizeBtnZevClick(const Variant& sender);
    void OnWuJiangChecked(const RowRef& row);
    void OnPageChanged(int32_t index, const Handle<GameObject>& target);

    /// The displayed fight of a general: the facade's computed value, the stored one without a facade.
    [[nodiscard]] static int64_t FightOf(const WuJiangBase& wuJiang);

    // The steps the formation windows share.
    /// The fight action a parameter holds (a shared FormationFightAction); none for anything else.
    void TakeFightAction(const Variant& value);
    /// The fight action and the back level (below 1 becomes 1) of parameters 0 and 1.
    void TakeFightParameters(const Pars& pars);
    /// What the openers of the campaign-like screens pass first: the stored line-up (parameter 0) and the
    /// condition (parameter 3); the fight action (parameter 1) and the fight button's caption (a string in
    /// parameter 2, written into `caption`) are taken on the way.
    struct LineUpParameters
    {
        Ref<ZevFormation> formation;
        FormationCondition condition;
    };
    [[nodiscard]] LineUpParameters TakeLineUpParameters(const Pars& pars, ui::Label* caption);
    /// The placed names in slot order (the line-up's own list); empty before the builder answered.
    [[nodiscard]] List<Text> PlacedNames() const;
    /// The fight action gets the values once the line-up check passes; without an action nothing happens,
    /// not even the check's toast.
    void FightWith(VariantList values);
    /// Keeps the builder's line-up and caches the row template into the window's group; then the line-up is
    /// shown and `shown` runs, and last the finished action, which also runs when the window went meanwhile
    /// unless finishWhenGone is false.
    void ShowData(const Ref<FormationResp<T>>& data, std::string rowTemplate, Action shown, Action onFinished,
                  bool finishWhenGone = true);

    /// A row's place among the candidates: lower ranks first.
    using RowRank = int32_t (*)(const Row& row);
    /// Candidates by rank, then by fight (32 bits) descending; ties in no order.
    static void SortByRank(List<RowRef>& rows, RowRank rank);
    /// Candidates by rank, then by fight descending; ties keep the builder's order.
    static void StableSortByRank(List<RowRef>& rows, RowRank rank);
    /// The rank of most windows: unlocked rows first.
    [[nodiscard]] static int32_t LockRank(const Row& row) { return row.isLock ? 1 : 0; }

protected:
    [[nodiscard]] RowRef MakeRow(const Ref<T>& wuJiang) const;

    List<RowRef> rows = List<RowRef>::New();
};
} // namespace zev
