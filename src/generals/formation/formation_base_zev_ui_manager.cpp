/*
 * Runs a formation screen around one shared record, formationInfo, whose name list is the line-up.
 * ShowData stores the record and LoadValue draws it: LoadFormation fills the slots and sums the
 * fight, LoadWuJiangList builds the candidate rows for the current tab. A tap on a slot or a
 * candidate changes the name list first, then redraws the slots and refreshes that one row.
 * ZevInitOther has to run before data is shown, since it resolves the widgets and lets the
 * subclass create slots and list. Subclasses steer the flow through the virtual hooks for locking,
 * sorting and fighting.
 */
#include "generals/formation/formation_base_zev_ui_manager.h"

#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/util/zev_sort.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "generals/formation/formation_optimize.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "ui/controls/ui_page_table.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_button_helper.h"
#include "ui/template_containers.h"
#include "ui/zev_loading.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zev
{
namespace
{
using kit::Facade;

const WuJiangBase* GeneralOf(const FormationWuJiangEx* entry)
{
    return entry ? entry->wuJiang.get() : nullptr;
}

int32_t IndexOf(const List<Text>& names, const Text& name)
{
    if (!names)
        return -1;
    for (size_t i = 0; i < names->size(); ++i)
        if ((*names)[i] == name)
            return static_cast<int32_t>(i);
    return -1;
}

/// The fight a candidate row sorts by, in the width the order asks for.
template <class Wide, class Row> Wide SortFightOf(const Row& row)
{
    const WuJiangBase* general = row.wuJiangEx ? row.wuJiangEx->wuJiang.get() : nullptr;
    if (!general)
        return 0;
    const ZevHttpWrapper* facade = Facade();
    // int64_t is wider than int32_t and takes GetFight; int32_t takes Fight. The choice is made at
    // compile time, so each sort order uses one of the two.
    if constexpr (sizeof(Wide) > sizeof(int32_t))
        return facade ? general->GetFight(facade->WuJiangSource()) : general->fight;
    else
        return facade ? general->Fight(facade->WuJiangSource()) : general->fight;
}

// Both comparators return a negative number when a comes first. With equal ranks, fights of 500
// and 300 give -1, so the 500 stands ahead. The list must hold no null row, and ranks must be
// small enough that their difference fits int32_t.
template <class Wide, class RowRef, class Rank> ZevSort<RowRef> RankThenFight(Rank rank)
{
    return ZevSort<RowRef>::By([rank](const RowRef& a, const RowRef& b) { return rank(*a) - rank(*b); },
                               [](const RowRef& a, const RowRef& b)
                               {
                                   const Wide fa = SortFightOf<Wide>(*a);
                                   const Wide fb = SortFightOf<Wide>(*b);
                                   // Compared rather than subtracted, because a 64-bit difference
                                   // cut down to int could change its sign.
                                   return fa == fb ? 0 : (fa > fb ? -1 : 1);
                               });
}
} // namespace

VariantList FormationTexts(const List<Text>& texts)
{
    VariantList values;
    if (texts)
        for (const Text& text : *texts)
            values.emplace_back(text.str());
    return values;
}

template <class T> int64_t FormationBaseZevUIManager<T>::FightOf(const WuJiangBase& wuJiang)
{
    if (const ZevHttpWrapper* facade = Facade())
        return wuJiang.GetFight(facade->WuJiangSource());
    return wuJiang.fight;
}

template <class T> void FormationBaseZevUIManager<T>::TakeFightAction(const Variant& value)
{
    // Cleared first, so a value of another kind leaves no action from an earlier opening behind.
    onFight = {};
    // An empty std::function is refused too, since calling one throws. The lambda holds the shared
    // pointer, so the opener's action lives as long as onFight does.
    if (const auto action = value.AsShared<FormationFightAction>(); action && *action)
        onFight = [action](const List<Variant>& values) { (*action)(values.ToVector()); };
}

template <class T> void FormationBaseZevUIManager<T>::TakeFightParameters(const Pars& pars)
{
    const size_t count = pars.Count();
    TakeFightAction(count > 0 ? (*pars)[0] : Variant());
    backLevel = std::max(1, count > 1 ? (*pars)[1].AsInt(1) : 1);
}

template <class T>
typename FormationBaseZevUIManager<T>::LineUpParameters
FormationBaseZevUIManager<T>::TakeLineUpParameters(const Pars& pars, ui::Label* caption)
{
    const size_t count = pars.Count();
    const Variant stored = count > 0 ? (*pars)[0] : Variant();
    const Variant text = count > 2 ? (*pars)[2] : Variant();
    const Variant check = count > 3 ? (*pars)[3] : Variant();
    // The action sits at index 1 here, not at 0 as in TakeFightParameters, because the stored
    // line-up comes first.
    TakeFightAction(count > 1 ? (*pars)[1] : Variant());
    if (caption && text.kind() == Variant::Kind::String)
        caption->SetText(text.AsString());
    const auto condition = check.AsShared<FormationCondition>();
    // Without a condition the returned function is empty, and a caller must test it before the
    // call.
    return {stored.AsShared<ZevFormation>(), condition ? *condition : FormationCondition()};
}

template <class T> List<Text> FormationBaseZevUIManager<T>::PlacedNames() const
{
    return formationInfo && formationInfo->formationWuJiangs ? formationInfo->formationWuJiangs : List<Text>::New();
}

template <class T> void FormationBaseZevUIManager<T>::FightWith(VariantList values)
{
    if (!onFight)
        return;
    if (CheckHasFormationWujiang())
        onFight(List<Variant>(std::move(values)));
}

template <class T>
void FormationBaseZevUIManager<T>::ShowData(const Ref<FormationResp<T>>& data, std::string rowTemplate, Action shown,
                                            Action onFinished, bool finishWhenGone)
{
    // Stored before the caching starts, because the show step reads formationInfo when it runs. If
    // ShowData is called again meanwhile, the earlier step shows the newer record too.
    formationInfo = data;
    auto show = [this, shown, onFinished]
    {
        LoadValue(formationInfo);
        if (shown)
            shown();
        if (onFinished)
            onFinished();
    };
    Action whenGone = finishWhenGone ? onFinished : Action();
    Action step = WhileAliveOr(*this, std::move(show),
                               [whenGone]
                               {
                                   if (whenGone)
                                       whenGone();
                               });
    // With a cache the step is handed over as its completion callback; without one it runs at
    // once, so the screen still shows and the finished action is not lost.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, ZevgroupName().str(), nullptr, std::move(step), {std::move(rowTemplate)});
    else
        step();
}

template <class T> void FormationBaseZevUIManager<T>::SortByRank(List<RowRef>& list, RowRank rank)
{
    if (list)
        std::sort(list->begin(), list->end(), RankThenFight<int32_t, RowRef>(rank));
}

template <class T> void FormationBaseZevUIManager<T>::StableSortByRank(List<RowRef>& list, RowRank rank)
{
    if (list)
        std::stable_sort(list->begin(), list->end(), RankThenFight<int64_t, RowRef>(rank));
}

template <class T> void FormationBaseZevUIManager<T>::ZevInitOther()
{
    UIManager::ZevInitOther();
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    GameObject& object = gameObject();
    if (auto* labels = object.GetComponent<UILabelContainer>())
        fight = At(labels->labels, 0);
    if (auto* buttons = object.GetComponent<UIButtonContainer>())
        fightBtn = At(buttons->buttons, 0);
    if (auto* fxs = object.GetComponent<UI3DFxContainer>())
    {
        leftFX = At(fxs->ui3dFx, 0);
        rightFX = At(fxs->ui3dFx, 1);
    }
    if (auto* tables = object.GetComponent<UIPageTableContainer>())
        pageTable = At(tables->pageTables, 0);
    if (UIPageTable* tabs = pageTable.Get())
        tabs->doOnShow = Weak(*this, &FormationBaseZevUIManager::OnPageChanged);
    // Has to come before the list is wired below: the subclass sets wuJiangList in here, and with
    // an empty handle the tap callback would not be attached.
    LoadTemplateValues();
    if (ZevFormationBaseList<T>* list = wuJiangList.Get())
        list->SetOnDetailZevClick(Weak(*this, &FormationBaseZevUIManager::OnWuJiangChecked));
}

template <class T> void FormationBaseZevUIManager<T>::ZevDoAfterEnable()
{
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
}

template <class T> void FormationBaseZevUIManager<T>::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    (void)pars;
    if (onFinished)
        onFinished();
}

template <class T> bool FormationBaseZevUIManager<T>::isSkipSelect(const RowRef& wuJiang)
{
    return wuJiang && wuJiang->isLock;
}

template <class T> void FormationBaseZevUIManager<T>::OnFormationWuJiangChecked(const Ref<T>& wuJiang, int32_t pos)
{
    if (!wuJiang)
        return;
    // The name leaves the line-up first, so that the redraw and the row refresh both see the new
    // state. With A, B, C placed, a tap on slot 1 leaves A, C, and C moves up into slot 1.
    CheckFormationWuJiangDown(pos);
    LoadFormation(formationInfo);
    UpdateWuJiangList(wuJiang);
}

template <class T> void FormationBaseZevUIManager<T>::ZevLoadFightWithWiseskill(int64_t fightForce)
{
    (void)fightForce;
}

template <class T> void FormationBaseZevUIManager<T>::LoadFightBtn(int64_t value)
{
    if (ui::Button* button = fightBtn.Get())
        ZevButtonHelper::ZevSetButtonEnabledYellowExt(button, value > 0, true);
}

template <class T> void FormationBaseZevUIManager<T>::SortWuJiangList(List<RowRef>& list)
{
    (void)list;
}

template <class T> List<Text> FormationBaseZevUIManager<T>::SlotNames() const
{
    List<Text> names = List<Text>::New();
    for (const Handle<Slot>& slot : formationWuJiangs)
        names.Add(slot ? slot->ZevwuJiangName() : Text(""));
    return names;
}

template <class T> bool FormationBaseZevUIManager<T>::CheckHasFormationWujiang()
{
    return ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckFormationWuJiang(SlotNames()));
}

template <class T> void FormationBaseZevUIManager<T>::LoadValue(const Ref<FormationResp<T>>& info)
{
    // Reset before the rows are built, since isOppTab filters by this field; a full reload thus
    // comes back to all generals.
    formationTab = FormationTab::All;
    LoadFormation(info);
    LoadWuJiangList(info);
}

template <class T> void FormationBaseZevUIManager<T>::LoadFormation(const Ref<FormationResp<T>>& info)
{
    // The sum is rebuilt from zero on each call, so drawing twice does not count a general twice.
    fightVal = 0;
    const typename Slot::ClickAction click = Weak(*this, &FormationBaseZevUIManager::OnFormationWuJiangChecked);
    const List<Text> names = info ? info->formationWuJiangs : List<Text>();
    for (size_t i = 0; i < formationWuJiangs.size(); ++i)
    {
        // Stays null past the end of the line-up and for a name that no candidate carries. Null is
        // bound as well, so a slot vacated by a removal is updated: with two names and five slots,
        // slots 2 to 4 get null.
        Ref<T> candidate;
        if (names && i < names->size())
            candidate = FindFormationWuJiang(info, (*names)[i]);
        if (Slot* slot = formationWuJiangs[i].Get())
            slot->ZevBindValue(candidate, click);
        if (const WuJiangBase* general = GeneralOf(candidate.get()))
            fightVal += FightOf(*general);
    }
    if (ui::Label* label = fight.Get())
        label->SetText(std::to_string(fightVal));
    // Runs after the plain sum is written, so that an override can replace that text through
    // LoadFightText; the base hook leaves it as it is.
    ZevLoadFightWithWiseskill(-1);
    LoadFightBtn(fightVal);
}

template <class T>
typename FormationBaseZevUIManager<T>::RowRef FormationBaseZevUIManager<T>::MakeRow(const Ref<T>& wuJiang) const
{
    auto row = MakeRef<Row>();
    row->wuJiangEx = wuJiang;
    row->isLock = false;
    row->isSelected = isBattled(formationInfo, wuJiang);
    return row;
}

template <class T>
List<typename FormationBaseZevUIManager<T>::RowRef>
FormationBaseZevUIManager<T>::GetWuJiangs(const Ref<FormationResp<T>>& info)
{
    List<RowRef> list = List<RowRef>::New();
    if (info && info->wuJiangs)
        for (const Ref<T>& candidate : *info->wuJiangs)
            if (candidate && isOppTab(candidate))
            {
                auto row = MakeRef<Row>();
                row->wuJiangEx = candidate;
                row->isSelected = isBattled(info, candidate);
                list.Add(row);
            }
    SortWuJiangList(list);
    return list;
}

template <class T> void FormationBaseZevUIManager<T>::LoadWuJiangList(const Ref<FormationResp<T>>& info)
{
    rows = GetWuJiangs(info);
    if (ZevFormationBaseList<T>* list = wuJiangList.Get())
    {
        list->UpdateList(rows, 0, false);
        list->Reposition();
    }
}

template <class T> void FormationBaseZevUIManager<T>::UpdateWuJiangList(const Ref<T>& wuJiang)
{
    const WuJiangBase* general = GeneralOf(wuJiang.get());
    if (!general)
        return;
    ZevFormationBaseList<T>* list = wuJiangList.Get();
    // The list's rows when it has them (it adds filler rows), else the rows it was given.
    const List<RowRef>& shown = list && list->ZevData() ? list->ZevData() : rows;
    if (!shown)
        return;
    for (const RowRef& row : *shown)
    {
        const WuJiangBase* rowGeneral = row ? GeneralOf(row->wuJiangEx.get()) : nullptr;
        // Matched by name, not by entry pointer, so an entry from another record for the same
        // general still finds its row.
        if (!rowGeneral || rowGeneral->name != general->name)
            continue;
        // Copied into the existing object instead of replacing it, because the list and rows can
        // share this row; a new object would reach only one of them.
        row->CopyFrom(MakeRow(wuJiang));
        if (list)
            list->ZevUpdateValue(row);
        return;
    }
}

template <class T>
Ref<T> FormationBaseZevUIManager<T>::FindFormationWuJiang(const Ref<FormationResp<T>>& info, const Text& name)
{
    if (!info || !info->wuJiangs)
        return {};
    for (const Ref<T>& candidate : *info->wuJiangs)
        if (const WuJiangBase* general = GeneralOf(candidate.get()); general && general->name == name)
            return candidate;
    return {};
}

template <class T>
bool FormationBaseZevUIManager<T>::isBattled(const Ref<FormationResp<T>>& info, const Ref<T>& wuJiang)
{
    const WuJiangBase* general = GeneralOf(wuJiang.get());
    return general && info && IndexOf(info->formationWuJiangs, general->name) >= 0;
}

template <class T> bool FormationBaseZevUIManager<T>::isOppTab(const Ref<T>& wuJiang) const
{
    const WuJiangBase* general = GeneralOf(wuJiang.get());
    if (!general)
        return false;
    switch (formationTab)
    {
    case FormationTab::Front:
        return general->posType == 0;
    case FormationTab::Back:
        return general->posType == 1;
    case FormationTab::All:
        break;
    }
    return true;
}

// The line-up has no gaps, so the number of names is also the index of the next free slot: 3
// placed gives 3. At the maximum, 5 in the base, it gives -1.
template <class T> int32_t FormationBaseZevUIManager<T>::GetAutoIndex() const
{
    const int32_t placed = formationInfo && formationInfo->formationWuJiangs
                               ? static_cast<int32_t>(formationInfo->formationWuJiangs->size())
                               : 0;
    return placed < MaxWuJiangCount() ? placed : -1;
}

// Looks for a general that could still be added. isSkipSelect takes a row, so each candidate is
// wrapped in a temporary one that never reaches the list. Only the current tab counts: a free back
// general is not found while Front is open.
template <class T> bool FormationBaseZevUIManager<T>::IsExistUnlockedWuJiang()
{
    if (!formationInfo || !formationInfo->wuJiangs)
        return false;
    for (const Ref<T>& candidate : *formationInfo->wuJiangs)
    {
        if (!candidate || isBattled(formationInfo, candidate) || !isOppTab(candidate))
            continue;
        auto row = MakeRef<Row>();
        row->wuJiangEx = candidate;
        if (!isSkipSelect(row))
            return true;
    }
    return false;
}

template <class T> void FormationBaseZevUIManager<T>::CheckFormationWuJiangDown(int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= formationWuJiangs.size() || !formationInfo)
        return;
    // The name comes from what the slot shows and is then looked up in the line-up, so an empty
    // slot removes nothing.
    const Slot* slot = formationWuJiangs[static_cast<size_t>(index)].Get();
    const Text name = slot ? slot->ZevwuJiangName() : Text("");
    if (name.IsNullOrEmpty())
        return;
    List<Text>& names = formationInfo->formationWuJiangs;
    const int32_t at = IndexOf(names, name);
    if (at >= 0)
        names->erase(names->begin() + at);
}

template <class T> void FormationBaseZevUIManager<T>::CheckFormationPos(int32_t index)
{
    for (const Handle<Slot>& handle : formationWuJiangs)
        if (Slot* slot = handle.Get())
            slot->SetZevisChecked(slot->formationPos == index);
}

template <class T> void FormationBaseZevUIManager<T>::LoadFightText(float fightCoefficient, int64_t fightForce)
{
    // Here -1 stands for the line-up's own sum. The cast below drops the fraction: 1001 with a
    // coefficient of 1.5 gives 1501.5 and shows 1501.
    const int64_t value = fightForce == -1 ? fightVal : fightForce;
    // In double: a single-precision sum would show 123456789 as 123456792.
    const auto shown = static_cast<int64_t>(static_cast<double>(value) * static_cast<double>(fightCoefficient));
    if (ui::Label* label = fight.Get())
        label->SetText(std::to_string(shown));
}

template <class T> void FormationBaseZevUIManager<T>::OnFightBtnZevClick(const Variant& sender)
{
    (void)sender;
    DoFightClick();
}

template <class T> void FormationBaseZevUIManager<T>::OnCloseBtnZevClick(const Variant& sender)
{
    (void)sender;
    ZevReturnBack(Handle<GameObject>(gameObject()), {});
}

template <class T> void FormationBaseZevUIManager<T>::OnOptimizeBtnZevClick(const Variant& sender)
{
    (void)sender;
    if (canNotOptimize)
    {
        kit::Toast("CanNotOptimize");
        return;
    }
    if (!formationInfo || !formationInfo->formationWuJiangs || formationInfo->formationWuJiangs->empty())
    {
        kit::Toast("haveNoFormationTips");
        return;
    }
    // Read at the confirm: the line-up may have changed while the alert was up.
    auto teams = [this]() -> std::optional<std::vector<List<Text>>>
    {
        if (!formationInfo)
            return std::nullopt;
        return std::vector<List<Text>>{formationInfo->formationWuJiangs};
    };
    ConfirmOptimize(*this, std::move(teams),
                    WhileAlive(*this,
                               [this]
                               {
                                   // Redraws everything from formationInfo, which also puts the
                                   // tab filter back to All; onUpdate follows, so it meets the new
                                   // state.
                                   LoadValue(formationInfo);
                                   if (onUpdate)
                                       onUpdate();
                               }));
}

template <class T> void FormationBaseZevUIManager<T>::OnWuJiangChecked(const RowRef& row)
{
    // A skipped row ends here without a toast, even when its general is placed; a tap on the slot
    // does not pass this test and can still take the general down.
    if (!row || isSkipSelect(row))
        return;
    const WuJiangBase* general = GeneralOf(row->wuJiangEx.get());
    if (!general || !formationInfo)
        return;
    // A reference, so that the list made for a null one is stored in the record and not in a local
    // copy.
    List<Text>& names = formationInfo->formationWuJiangs;
    if (!names)
        names = List<Text>::New();
    if (row->isSelected)
    {
        OnFormationWuJiangChecked(row->wuJiangEx, IndexOf(names, general->name));
        return;
    }
    if (static_cast<int32_t>(names->size()) < MaxWuJiangCount())
    {
        names.Add(general->name);
        LoadFormation(formationInfo);
        // Counted after the new name went in, so it points at the first empty slot, and
        // OnFormationWuJiangChecked takes nothing down there; it redraws and refreshes the row.
        // Adding a third general gives 3. Adding a fifth gives -1, and then the row alone is
        // refreshed.
        const int32_t pos = GetAutoIndex();
        if (pos == -1)
            UpdateWuJiangList(row->wuJiangEx);
        else
            OnFormationWuJiangChecked(row->wuJiangEx, pos);
        return;
    }
    kit::Toast("formationwujiangfull");
}

template <class T> void FormationBaseZevUIManager<T>::OnPageChanged(int32_t index, const Handle<GameObject>& target)
{
    (void)target;
    if (index == static_cast<int32_t>(formationTab))
        return;
    if (index == 2)
        formationTab = FormationTab::Back;
    else if (index == 1)
        formationTab = FormationTab::Front;
    else if (index == 0)
        formationTab = FormationTab::All;
    // Runs after the filter has changed, because the rows are chosen by it. An index outside 0 to
    // 2 keeps the old filter but still rebuilds the rows.
    LoadWuJiangList(formationInfo);
}

// The member bodies live in this source file, so each entry type needs a line here; a window over
// another type would compile but not link.
template class FormationBaseZevUIManager<FormationWuJiangEx>;
template class FormationBaseZevUIManager<TongTianWuJiangEx>;
template class FormationBaseZevUIManager<AlwaysAttackWuJiangEx>;
template class FormationBaseZevUIManager<ZevMeleePVPWuJiangEx>;
} // namespace zev
