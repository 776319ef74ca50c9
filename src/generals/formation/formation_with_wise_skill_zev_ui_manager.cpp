/*
 * Adds strategist skills to the formation screens: it loads the owned skills, lets the player
 * choose some, and adds the choice to the fight text and to the saved formation. ShowWithSkills
 * hands ZevInitWiseSkill to the base as a callback; that waits for the row templates and the skill
 * reply, then ZevLoadWiseSkills fills _wiseSkillDatas with the skills on offer and
 * _formationSkillDatas with the chosen ones. Taps edit _formationSkillDatas, and ZevLoadData and
 * ZevLoadAddBtnData then redraw the list's check marks and the slots from it. _formationState
 * decides what a tap means: outside the list a slot opens it, inside it a filled slot gives up its
 * skill.
 */
#include "generals/formation/formation_with_wise_skill_zev_ui_manager.h"

#include "api/generals/formation_api.h"
#include "api/generals/wise_skill_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/static_reset.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "generals/formation/zev_wise_skill_formation_item.h"
#include "generals/skills/wise_skill_rules.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/wise_skills.h"
#include "resources/object_cache.h"
#include "ui/controls/ui_page_table.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"

#include <algorithm>
#include <string>
#include <utility>

namespace zev
{
namespace
{
using kit::Facade;

// A null list contains nothing, so callers may pass an absent list.
bool Contains(const List<Text>& ids, const Text& id)
{
    return ids && std::find(ids->begin(), ids->end(), id) != ids->end();
}

/// The slots hold three skills; a stored formation with more keeps the first three.
constexpr size_t SkillSlots = 3;

// Being a template, this gives each entry type its own list, so skills taken by one kind of
// formation do not disappear from the choice of another.
template <class T> struct OtherIds
{
    inline static List<Text> ids = List<Text>::New();
    static void Reset() { ids = List<Text>::New(); }
    inline static StaticReset statics{&OtherIds::Reset};
};
} // namespace

// Merges the two forms in which a formation may carry its skills, records and plain ids, in order
// of first appearance. Null records, empty ids and repeats are dropped: records A, B with plain
// ids B, "", C give A, B, C. The result is never null.
List<Text> StoredSkillIds(const List<Ref<ZevWiseSkillData>>& datas, const List<Text>& plain)
{
    List<Text> ids = List<Text>::New();
    auto add = [&ids](const Text& id)
    {
        if (!id.IsNullOrEmpty() && !Contains(ids, id))
            ids.Add(id);
    };
    if (datas)
        for (const Ref<ZevWiseSkillData>& data : *datas)
            if (data)
                add(data->skillId);
    if (plain)
        for (const Text& id : *plain)
            add(id);
    return ids;
}

// Returns the shared list itself, so a caller can fill it before the skills load. Arm comes first,
// so the reset is in place before anyone changes the list.
template <class T> List<Text>& FormationWithWiseSkillZevUIManager<T>::OtherFormationWiseSkillId()
{
    OtherIds<T>::statics.Arm();
    return OtherIds<T>::ids;
}

// Wires the skill page after the base has set up its own part. A missing widget leaves its handle
// empty, and the later methods skip it, so a window without the skill page still works as a plain
// formation screen.
template <class T> void FormationWithWiseSkillZevUIManager<T>::ZevInitOther()
{
    FormationBaseZevUIManager<T>::ZevInitOther();
    GameObject& window = this->gameObject();
    const std::vector<ObjectListContainer*> lists = window.GetComponents<ObjectListContainer>();
    // The skill page hangs on the window's second object list; with only one list there is no page
    // and nothing below is wired.
    GameObject* page = lists.size() > 1 ? At(lists[1]->pars, 0).Get() : nullptr;
    if (!page)
        return;
    if (auto* tables = page->GetComponent<UIPageTableContainer>())
        _wiseSkillPageTable = At(tables->pageTables, 0);
    // Weak callbacks are used here and below because the widgets keep them and may fire after this
    // manager is gone.
    if (UIPageTable* tabs = _wiseSkillPageTable.Get())
        tabs->doOnShow = Weak(*this, &FormationWithWiseSkillZevUIManager::ZevOnWiseSkillPageChanged);
    auto* objects = page->GetComponent<ObjectListContainer>();
    if (!objects)
        return;
    if (GameObject* listObject = At(objects->pars, 0).Get())
    {
        auto* list = listObject->GetComponent<ZevWiseSkillFormationItemList>();
        if (!list)
            list = &listObject->AddComponent<ZevWiseSkillFormationItemList>();
        list->SetOnDetailZevClick(
            Weak(*this, &FormationWithWiseSkillZevUIManager::ZevOnWiseSkillFormationItemZevClick));
        _wiseSkillFormationItemList = Handle<ZevWiseSkillFormationItemList>(*list);
    }
    _wiseSkillTabsObj = At(objects->pars, 2);
    _wiseSkillBtnsObj = At(objects->pars, 3);
    // The slots are objects 4 to 6 of the page, so i = 2 reads object 6; the boss slot follows as
    // object 7.
    for (int32_t i = 0; i < 3; ++i)
        if (GameObject* slotObject = At(objects->pars, 4 + static_cast<size_t>(i)).Get())
        {
            auto* slot = slotObject->GetComponent<ZevFormationAddWiseSkillItem>();
            if (!slot)
                slot = &slotObject->AddComponent<ZevFormationAddWiseSkillItem>();
            // Set before any bind, since the slot uses its index to look up its open level.
            slot->Index = i;
            slot->OnAddBtnZevClickAction = Weak(*this, &FormationWithWiseSkillZevUIManager::OnAddItemZevClick);
            _addWiseSkillItems.emplace_back(*slot);
        }
    if (GameObject* bossObject = objects->pars.size() > 7 ? objects->pars[7].Get() : nullptr)
    {
        auto* boss = bossObject->GetComponent<ZevFormationAddBossItem>();
        if (!boss)
            boss = &bossObject->AddComponent<ZevFormationAddBossItem>();
        bossItem = Handle<ZevFormationAddBossItem>(*boss);
    }
}

// The list of taken skills is shared by all screens of this entry type. Without clearing it, the
// next one to open would still hide the skills that were excluded here.
template <class T> void FormationWithWiseSkillZevUIManager<T>::ZevDeActive()
{
    FormationBaseZevUIManager<T>::ZevDeActive();
    OtherFormationWiseSkillId()->clear();
}

template <class T>
void FormationWithWiseSkillZevUIManager<T>::OnFormationWuJiangChecked(const Ref<T>& wuJiang, int32_t pos)
{
    // While the strategist list is open, a tap on a formation slot only closes it. The base
    // handler is not reached, so the placed generals stay as they are.
    if (_formationState == ZevFormationState::WiseSkill)
    {
        ZevShowWiseSkillWindowAndLoadData(false);
        return;
    }
    FormationBaseZevUIManager<T>::OnFormationWuJiangChecked(wuJiang, pos);
}

// Works the coefficient out from the current choice, so _formationSkillDatas must be up to date.
// Taps in the list do not call this; the text follows when the list is opened or closed.
template <class T> void FormationWithWiseSkillZevUIManager<T>::ZevLoadFightWithWiseskill(int64_t fightForce)
{
    const float coefficient = WiseSkillRules::GetWiseskillFightAddCoefficient(ZevGetFormationWiseSkillIds());
    this->LoadFightText(coefficient, fightForce);
}

// Loads in two steps that may both finish later: first the row templates, then the skill reply.
// Both callbacks are guarded by WhileAlive, as the window can close in between.
template <class T>
void FormationWithWiseSkillZevUIManager<T>::ZevInitWiseSkill(const List<Text>& formationWiseSkillId, float initPosX,
                                                             float targetPosX)
{
    (void)initPosX;
    (void)targetPosX;
    // The callbacks capture this local and not the reference parameter, which may no longer exist
    // when they run.
    const List<Text> ids = formationWiseSkillId;
    auto load =
        WhileAlive(*this,
                   [this, ids]
                   {
                       ZevHttpWrapper* facade = Facade();
                       ZEV_FAIL_NULL(facade);
                       // A reload starts outside the skill list, so the first tap on a slot opens
                       // it.
                       _formationState = ZevFormationState::Formation;
                       ZevCheckWiseSkillResp(*facade, WhileAlive(*this,
                                                                 [this, ids](const Ref<ZevInitWiseSkillResp>& reply)
                                                                 {
                                                                     // Without a reply the two skill lists keep what they
                                                                     // held.
                                                                     if (reply)
                                                                         ZevLoadWiseSkills(reply->wiseSkillDatas, ids);
                                                                 }));
                   });
    // Cached templates answer inside the call, so a screen reopened over its group loads at once.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, this->ZevgroupName().str(), nullptr, std::move(load),
                           {"ui_item_WiseSkillFormation", "ui_item_AddWiseSkill"});
    else
        load();
}

// Splits the owned skills into those on offer and those already placed. A stored id that is not
// owned, or is taken by another formation, finds no record and drops out.
template <class T>
void FormationWithWiseSkillZevUIManager<T>::ZevLoadWiseSkills(const List<Ref<ZevWiseSkillData>>& owned,
                                                              const List<Text>& formationWiseSkillId)
{
    const List<Text>& others = OtherFormationWiseSkillId();
    _wiseSkillDatas = List<Ref<ZevWiseSkillData>>::New();
    if (owned)
        for (const Ref<ZevWiseSkillData>& data : *owned)
            if (data && !Contains(others, data->skillId))
                _wiseSkillDatas.Add(data);
    _formationSkillDatas = List<Ref<ZevWiseSkillData>>::New();
    // The slots follow the order of the owned skills, not that of the stored ids: owned A, B, C
    // with stored C, A fills the slots with A, C. Both lists hold the same records, which IsChosen
    // relies on.
    for (const Ref<ZevWiseSkillData>& data : *_wiseSkillDatas)
        if (Contains(formationWiseSkillId, data->skillId))
        {
            // A fourth match is logged and left out of the choice but stays in _wiseSkillDatas, so
            // the list still offers it.
            if (_formationSkillDatas->size() == SkillSlots)
            {
                LogInfo("formation skill beyond the slots left out: " + data->skillId.str());
                continue;
            }
            _formationSkillDatas.Add(data);
        }
    // Slots first, then the fight text; both read the choice completed above.
    ZevLoadAddBtnData();
    ZevLoadFightWithWiseskill(-1);
}

// Swaps the list of generals for the strategist list, or back. Opening starts at the All tab;
// closing keeps the chosen skills.
template <class T> void FormationWithWiseSkillZevUIManager<T>::ZevShowWiseSkillWindowAndLoadData(bool isTrue)
{
    auto show = [](const Handle<GameObject>& object, bool shown)
    {
        if (GameObject* o = object.Get())
            o->SetActive(shown);
    };
    if (ZevFormationBaseList<T>* list = this->wuJiangList.Get())
        list->gameObject().SetActive(!isTrue);
    if (ZevWiseSkillFormationItemList* list = _wiseSkillFormationItemList.Get())
        list->gameObject().SetActive(isTrue);
    show(_wiseSkillTabsObj, isTrue);
    if (isTrue)
    {
        _formationState = ZevFormationState::WiseSkill;
        // Recorded before loading, so a tab event for All that follows is taken as no change and
        // does not load the list again.
        _wiseSkillFormationTab = ZevWiseSkillFormationTab::All;
        ZevLoadWiseSkillListDatasByTab(ZevWiseSkillFormationTab::All);
    }
    else
        _formationState = ZevFormationState::Formation;
    ZevLoadFightWithWiseskill(-1);
}

// Gives the chosen ids in slot order. The fight coefficient, the request arguments and the save
// all use this, so they agree on the choice.
template <class T> List<Text> FormationWithWiseSkillZevUIManager<T>::ZevGetFormationWiseSkillIds() const
{
    List<Text> ids = List<Text>::New();
    for (const Ref<ZevWiseSkillData>& data : *_formationSkillDatas)
        if (data)
            ids.Add(data->skillId);
    return ids;
}

// Counts how many skills may be chosen at the player's level, never fewer than one, also while the
// player info or the reply is missing.
template <class T> int32_t FormationWithWiseSkillZevUIManager<T>::ZevGetOpenAddBtnNum() const
{
    const ZevHttpWrapper* facade = Facade();
    int32_t open = 1;
    if (facade && facade->ZevPlayerInfo() && ZevCheckWiseSkillResp(*facade))
    {
        const int32_t level = facade->ZevPlayerInfo()->Level;
        const List<int32_t>& levels = ZevGetWiseSkillOpenLevels(*facade);
        // The last level reached wins: with levels 1, 30 and 50, a player at 35 passes the first
        // two and gets 2. This counts correctly only while the levels ascend.
        if (levels)
            for (size_t i = 0; i < levels->size(); ++i)
                if (level >= (*levels)[i])
                    open = static_cast<int32_t>(i) + 1;
    }
    LogInfo("openNum = " + std::to_string(open));
    return open;
}

template <class T> bool FormationWithWiseSkillZevUIManager<T>::ZevCheckIsOpen(int32_t index)
{
    return ZevFormationAddWiseSkillItem::IsOpen(index);
}

// Filters the offered skills by tab into _resultDatas, sorts them and fills the list. The choice
// is not touched, so a chosen skill stays chosen on a tab that does not show it.
template <class T>
void FormationWithWiseSkillZevUIManager<T>::ZevLoadWiseSkillListDatasByTab(ZevWiseSkillFormationTab tab)
{
    const ZevHttpWrapper* facade = Facade();
    _resultDatas = List<Ref<ZevWiseSkillData>>::New();
    for (const Ref<ZevWiseSkillData>& data : *_wiseSkillDatas)
    {
        const Ref<ZevWiseSkill> skill = facade ? ZevGetWiseSkill(*facade, data->skillId) : nullptr;
        // A skill without a static record lists as a start skill.
        const int32_t type = skill && skill->type >= 0 ? skill->type : 0;
        bool fits = false;
        // A tab's number is the skill type plus one: Start (1) takes type 0, Damage (3) type 2. A
        // skill of any other type appears under All alone.
        switch (tab)
        {
        case ZevWiseSkillFormationTab::All:
            fits = true;
            break;
        case ZevWiseSkillFormationTab::Start:
            fits = type == 0;
            break;
        case ZevWiseSkillFormationTab::Middle:
            fits = type == 1;
            break;
        case ZevWiseSkillFormationTab::Damage:
            fits = type == 2;
            break;
        default:
            LogInfo("error tab,wiseskillId = " + data->skillId.str());
            break;
        }
        if (fits)
            _resultDatas.Add(data);
    }
    ZevSortWiseskillDataList(_resultDatas);
    if (ZevWiseSkillFormationItemList* list = _wiseSkillFormationItemList.Get())
    {
        list->UpdateList(_resultDatas, 0, false);
        list->Reposition();
    }
    // Comes after UpdateList, because the check marks are set on rows that must already hold their
    // new values.
    ZevLoadData();
}

// Higher intensify level first, then the id in ascending order: B at 5, A at 5 and C at 9 become
// C, A, B. Ids compare as text, so "10" comes before "2". The comparison reads the records without
// a null test, which holds because ZevLoadWiseSkills keeps no null ones.
template <class T>
void FormationWithWiseSkillZevUIManager<T>::ZevSortWiseskillDataList(List<Ref<ZevWiseSkillData>>& datas)
{
    if (!datas)
        return;
    std::stable_sort(datas->begin(), datas->end(),
                     [](const Ref<ZevWiseSkillData>& a, const Ref<ZevWiseSkillData>& b)
                     {
                         if (a->intensifyLevel != b->intensifyLevel)
                             return a->intensifyLevel > b->intensifyLevel;
                         return a->skillId.str() < b->skillId.str();
                     });
}

// Compares references and not ids, so data must be a record from _wiseSkillDatas; a separate
// record with the same id would not count as chosen.
template <class T> bool FormationWithWiseSkillZevUIManager<T>::IsChosen(const Ref<ZevWiseSkillData>& data) const
{
    return std::find(_formationSkillDatas->begin(), _formationSkillDatas->end(), data) != _formationSkillDatas->end();
}

// Closes the gap and keeps the order: removing B from A, B, C leaves A, C, and C moves to the
// second slot at the next redraw. A record that is not chosen changes nothing.
template <class T> void FormationWithWiseSkillZevUIManager<T>::RemoveChosen(const Ref<ZevWiseSkillData>& data)
{
    auto& chosen = *_formationSkillDatas;
    chosen.erase(std::remove(chosen.begin(), chosen.end(), data), chosen.end());
}

// Sets the check mark on each list row from the current choice, without rebinding the rows.
template <class T> void FormationWithWiseSkillZevUIManager<T>::ZevLoadData()
{
    ZevWiseSkillFormationItemList* list = _wiseSkillFormationItemList.Get();
    if (!list)
        return;
    for (const Handle<GameObject>& row : list->ZevItems())
    {
        GameObject* object = row.Get();
        auto* item = object ? object->GetComponent<ZevWiseSkillFormationItem>() : nullptr;
        if (!item || !item->val)
            continue;
        // Filler rows have a record too, but it is not in _resultDatas, so they are passed over.
        if (std::find(_resultDatas->begin(), _resultDatas->end(), item->val) != _resultDatas->end())
            item->SetZevChecked(IsChosen(item->val));
    }
}

// Empties all slots before filling them from the front. Otherwise, going from three skills to two
// would leave the third slot showing its old skill.
template <class T> void FormationWithWiseSkillZevUIManager<T>::ZevLoadAddBtnData()
{
    for (const Handle<ZevFormationAddWiseSkillItem>& slot : _addWiseSkillItems)
        if (ZevFormationAddWiseSkillItem* item = slot.Get())
            item->ZevDoBindValue(nullptr);
    for (size_t i = 0; i < _formationSkillDatas->size() && i < _addWiseSkillItems.size(); ++i)
        if (ZevFormationAddWiseSkillItem* item = _addWiseSkillItems[i].Get())
            item->ZevDoBindValue((*_formationSkillDatas)[i]);
    // The boss comes from the main battle formation, whichever formation this screen edits;
    // without one the slot gets an empty id and shows its add sign.
    if (ZevFormationAddBossItem* boss = bossItem.Get())
    {
        const ZevHttpWrapper* facade = Facade();
        const Ref<ZevFormation> main = facade ? BattleFormation(*facade) : nullptr;
        boss->ZevDoBindValue(main ? main->bossID : Text(""));
    }
}

// Toggles a skill of the list. Removing works at any count, adding needs a free open slot, and the
// early returns leave choice and display as they were.
template <class T>
void FormationWithWiseSkillZevUIManager<T>::ZevOnWiseSkillFormationItemZevClick(const Ref<ZevWiseSkillData>& data)
{
    if (!data)
        return;
    if (data->state == 0)
    {
        kit::Toast("wiseSkill_lock");
        return;
    }
    // Counted before the toggle. With two open slots, one chosen skill leaves room, two bring the
    // message that the maximum is reached, and three, more than are open, are just logged.
    const auto chosen = static_cast<int32_t>(_formationSkillDatas->size());
    const int32_t open = ZevGetOpenAddBtnNum();
    if (IsChosen(data))
        RemoveChosen(data);
    else if (chosen < open)
        _formationSkillDatas.Add(data);
    else if (chosen == open)
    {
        kit::ToastText(Text(kit::Loc("wiseSkill_maxNum") + "!"));
        return;
    }
    else
    {
        LogInfo("_formationSkillDatas.Count error : " + std::to_string(chosen));
        return;
    }
    ZevLoadData();
    ZevLoadAddBtnData();
}

// Only open slots get here, because the slot answers a tap on a closed one itself. With the list
// closed, a filled slot also opens it and keeps its skill.
template <class T> void FormationWithWiseSkillZevUIManager<T>::OnAddItemZevClick(ZevFormationAddWiseSkillItem& item)
{
    if (_formationState == ZevFormationState::Formation)
    {
        ZevShowWiseSkillWindowAndLoadData(true);
        return;
    }
    if (!item.Data)
    {
        LogInfo("item.Data is null!!!");
        return;
    }
    // The removal has to finish before ZevLoadAddBtnData, which rebinds the slots and overwrites
    // item.Data.
    RemoveChosen(item.Data);
    ZevLoadData();
    ZevLoadAddBtnData();
}

template <class T>
void FormationWithWiseSkillZevUIManager<T>::ZevOnWiseSkillPageChanged(int32_t index, const Handle<GameObject>& target)
{
    (void)target;
    // The tab already shown is not loaded again.
    if (index == static_cast<int32_t>(_wiseSkillFormationTab))
        return;
    // The range matches the four tab values, so the cast cannot produce an unknown one. Any other
    // index keeps the current tab, which is then loaded again.
    if (index >= 0 && index <= 3)
        _wiseSkillFormationTab = static_cast<ZevWiseSkillFormationTab>(index);
    else
        LogInfo("error index !!!");
    ZevLoadWiseSkillListDatasByTab(_wiseSkillFormationTab);
}

// Has nothing to commit beyond closing the list, since each tap has already changed
// _formationSkillDatas.
template <class T> void FormationWithWiseSkillZevUIManager<T>::OnSureZevClick(const Variant& sender)
{
    (void)sender;
    ZevShowWiseSkillWindowAndLoadData(false);
}

// Closes exactly as OnSureZevClick does, so choices made in the list are kept here too.
template <class T> void FormationWithWiseSkillZevUIManager<T>::OnwiseSkillcloseBtnZevClick(const Variant& sender)
{
    (void)sender;
    ZevShowWiseSkillWindowAndLoadData(false);
}

// Gives names first, then skills. The variant below puts the back level between them, so skills
// sit at position 1 here and at 2 there.
template <class T> VariantList FormationWithWiseSkillZevUIManager<T>::NamesAndSkills() const
{
    return {Variant(FormationTexts(this->PlacedNames())), Variant(FormationTexts(ZevGetFormationWiseSkillIds()))};
}

template <class T> VariantList FormationWithWiseSkillZevUIManager<T>::NamesBackLevelAndSkills() const
{
    return {Variant(FormationTexts(this->PlacedNames())), Variant(this->backLevel),
            Variant(FormationTexts(ZevGetFormationWiseSkillIds()))};
}

template <class T>
void FormationWithWiseSkillZevUIManager<T>::ShowWithSkills(const Ref<FormationResp<T>>& data, std::string rowTemplate,
                                                           const List<Text>& skillIds, float initPosX, float targetPosX,
                                                           UIManager::Action onFinished)
{
    // Passed on as a callback, so the base decides when the skills load. The ids and positions are
    // captured by value because the call may outlast this function's arguments.
    auto skills = [this, skillIds, initPosX, targetPosX] { ZevInitWiseSkill(skillIds, initPosX, targetPosX); };
    this->ShowData(data, std::move(rowTemplate), std::move(skills), std::move(onFinished));
}

// Sends the placed generals and the chosen skills together, and passes the same step back for both
// callbacks of the request. That lambda captures nothing of this screen, so it can still run after
// the screen has closed.
template <class T> void FormationWithWiseSkillZevUIManager<T>::SaveAndStepBack()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // Back from whichever window is on top when the answer comes.
    auto back = []
    {
        const UIController* controller = UIController::instance();
        if (UIManager* current = controller ? controller->uiManager.Get() : nullptr)
            current->ZevReturnBack(Handle<GameObject>(current->gameObject()), nullptr);
    };
    // Without formation info an empty list of names is sent, not null.
    const List<Text> names = this->formationInfo ? this->formationInfo->formationWuJiangs : List<Text>::New();
    ZevChangeFormation(*facade, names, ZevGetFormationWiseSkillIds(), back, back);
}

// Finds the list row of a general who is not placed yet. When none matches, the first row is
// returned even though it shows someone else; the handle is empty only without a list or rows.
template <class T>
Handle<GameObject> FormationWithWiseSkillZevUIManager<T>::CheckWuJiangObj(const Text& wuJiangName) const
{
    const ZevFormationBaseList<T>* list = this->wuJiangList.Get();
    if (!list)
        return {};
    const std::vector<Handle<GameObject>> rows = list->ZevItems();
    // Only the first ten rows are searched, so a match in the eleventh also ends in the first row.
    for (size_t i = 0; i < rows.size() && i < 10; ++i)
    {
        const GameObject* object = rows[i].Get();
        const auto* item = object ? object->GetComponent<ZevFormationBaseListItem<T>>() : nullptr;
        const FormationWuJiangExt<T>* row = item ? item->val.get() : nullptr;
        const WuJiangBase* general = row && row->wuJiangEx ? row->wuJiangEx->wuJiang.get() : nullptr;
        if (general && general->name == wuJiangName && !row->isSelected)
            return rows[i];
    }
    return rows.empty() ? Handle<GameObject>() : rows[0];
}

// The member bodies are in this source file, so a screen for another entry type needs its own line
// here to link.
template class FormationWithWiseSkillZevUIManager<FormationWuJiangEx>;
template class FormationWithWiseSkillZevUIManager<TongTianWuJiangEx>;
template class FormationWithWiseSkillZevUIManager<AlwaysAttackWuJiangEx>;
template class FormationWithWiseSkillZevUIManager<ZevMeleePVPWuJiangEx>;
} // namespace zev
