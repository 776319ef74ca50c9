#include "generals/formation/tongtianformation_zev_ui_manager.h"

#include "api/modes/tower_api.h"
#include "api/zev_http_wrapper.h"
#include "core/util/zev_sort.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "generals/formation/always_attackformation_zev_ui_manager.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/tower.h"
#include "protocol/messages/wise_skills.h"
#include "resources/object_cache.h"
#include "ui/template_containers.h"

#include <algorithm>
#include <memory>

namespace zev
{
namespace
{

template <class Item> Item& Ensure(GameObject& object)
{
    if (Item* item = object.GetComponent<Item>())
        return *item;
    return object.AddComponent<Item>();
}

/// Objects 0 of the window: the list; 1 to 5: the slots at positions 0 to 4.
template <class ListT, class SlotT>
void TakeWidgets(GameObject& window, Handle<ListT>& list, std::vector<Handle<SlotT>>& slots)
{
    const std::vector<ObjectListContainer*> containers = window.GetComponents<ObjectListContainer>();
    if (containers.empty())
        return;
    const std::vector<Handle<GameObject>>& objects = containers[0]->pars;
    if (GameObject* listObject = At(objects, 0).Get())
        list = Handle<ListT>(Ensure<ListT>(*listObject));
    slots.clear();
    for (int32_t pos = 0; pos < 5; ++pos)
        if (GameObject* slotObject = At(objects, static_cast<size_t>(pos) + 1).Get())
        {
            auto& slot = Ensure<SlotT>(*slotObject);
            slot.formationPos = pos;
            slots.emplace_back(slot);
        }
}

template <class Screen> void FillTemplateValues(Screen& screen)
{
    screen.formationWuJiangs.clear();
    for (const auto& slot : screen.formationWuJs)
        if (auto* s = slot.Get())
            screen.formationWuJiangs.emplace_back(*s);
    if (auto* l = screen.list.Get())
        screen.wuJiangList = decltype(screen.wuJiangList)(*l);
}

template <class Row> bool SkipDead(const Row& row)
{
    return row && (row->isLock || (row->wuJiangEx && row->wuJiangEx->isDead));
}

template <class Row> int32_t FightOfRow(const Row& row)
{
    const WuJiangBase* general = row->wuJiangEx ? row->wuJiangEx->wuJiang.get() : nullptr;
    if (!general)
        return 0;
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    return facade ? general->Fight(facade->WuJiangSource()) : general->fight;
}

/// Alive unlocked, alive locked, dead unlocked, dead locked; then fight descending; ties in no order.
template <class Row> void SortAliveFirst(List<Row>& rows)
{
    if (!rows)
        return;
    const auto order = ZevSort<Row>::By(
        [](const Row& a, const Row& b)
        {
            auto key = [](const Row& r)
            { return (r->wuJiangEx && r->wuJiangEx->isDead ? 2 : 0) + (r->isLock ? 1 : 0); };
            return key(a) - key(b);
        },
        [](const Row& a, const Row& b)
        {
            const int32_t fa = FightOfRow(a);
            const int32_t fb = FightOfRow(b);
            return fa == fb ? 0 : (fa > fb ? -1 : 1);
        });
    std::sort(rows->begin(), rows->end(), order);
}

List<Text> IdsOf(const List<Ref<ZevWiseSkillData>>& datas, const List<Text>& plain = {})

{
    List<Text> ids = List<Text>::New();
    auto add = [&ids](const Text& id)
    {
        if (!id.IsNullOrEmpty() && std::find(ids->begin(), ids->end(), id) == ids->end())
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

VariantList TextsOf(const List<Text>& texts)
{
    VariantList values;
    if (texts)
        for (const Text& text : *texts)
            values.emplace_back(text.str());
    return values;
}

/// Reads [fight action, back level] into the screen.
template <class Screen> void ReadParameters(Screen& screen, const UIManager::Pars& pars)
{
    const size_t count = pars.Count();
    const Variant fight = count > 0 ? (*pars)[0] : Variant();
    screen.onFight = {};
    if (const auto action = fight.AsShared<ModeFormationFight>(); action && *action)
        screen.onFight = [action](const List<Variant>& values) { (*action)(values ? *values : VariantList()); };
    screen.backLevel = std::max(1, count > 1 ? (*pars)[1].AsInt(1) : 1);
}

/// With the builder's data: the row template cached into the screen's group, then the line-up and skills.
template <class Screen, class Data>
void ShowData(Screen& screen, const Ref<Data>& data, List<Text> skillIds, UIManager::Action onFinished,
              const char* rowTemplate)
{
    screen.formationInfo = data;
    const Handle<Screen> self(screen);
    auto shown = [self, skillIds, onFinished]
    {
        if (Screen* s = self.Get())
        {
            s->LoadValue(s->formationInfo);
            s->ZevInitWiseSkill(skillIds, 0, 0);
        }
        if (onFinished)
            onFinished();
    };
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, screen.ZevgroupName().str(), nullptr, std::move(shown), {rowTemplate});
    else
        shown();
}

template <class Screen> VariantList ModeFightValues(const Screen& screen)
{
    return {Variant(TextsOf(screen.formationInfo ? screen.formationInfo->formationWuJiangs : List<Text>())),
            Variant(screen.backLevel), Variant(TextsOf(screen.ZevGetFormationWiseSkillIds()))};
}

template <class Screen> void ModeFight(Screen& screen)
{
    // Without a fight action the button does nothing, not even the confirm check's toast.
    if (!screen.onFight)
        return;
    if (screen.CheckHasFormationWujiang())
        screen.onFight(List<Variant>(ModeFightValues(screen)));
}
} // namespace

void tongtianformationZevUIManager::ZevInitOther()
{
    TakeWidgets(gameObject(), list, formationWuJs);
    FormationWithWiseSkillZevUIManager::ZevInitOther();
}

void tongtianformationZevUIManager::LoadTemplateValues()
{
    FillTemplateValues(*this);
}

void tongtianformationZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    ReadParameters(*this, pars);
    const Variant update = pars.Count() > 2 ? (*pars)[2] : Variant();
    const auto action = update.AsShared<std::function<void()>>();
    onUpdate = action ? *action : std::function<void()>();
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
    {
        LogWarning("tongtianformationZevUIManager: no facade to build the formation from");
        if (onFinished)
            onFinished();
        return;
    }
    const Ref<ZevTongTianInfo> info = ZevGetTongTianInfo(*facade);
    const Ref<ZevFormation> stored = info ? info->formation : nullptr;
    const List<Text> ids = stored ? IdsOf(stored->wiseSkillDatas, stored->wiseSkillIds) : List<Text>::New();
    ZevTongTianFormation(*facade,
                         WhileAlive(*this, [this, ids, onFinished](const Ref<FormationResp<TongTianWuJiangEx>>& data)
                                    { ShowData(*this, data, ids, onFinished, "ui_item_tongtianformationwujiang"); }),
                         onFinished);
}

void tongtianformationZevUIManager::TakeFightParameters(const Pars& pars)
{
    ReadParameters(*this, pars);
}

void tongtianformationZevUIManager::ShowFormation(const Ref<FormationResp<TongTianWuJiangEx>>& data,
                                                  const List<Text>& skillIds, Action onFinished)
{
    ShowData(*this, data, skillIds, std::move(onFinished), "ui_item_tongtianformationwujiang");
}

bool tongtianformationZevUIManager::isSkipSelect(const RowRef& wuJiang)
{
    return SkipDead(wuJiang);
}

void tongtianformationZevUIManager::SortWuJiangList(List<RowRef>& rows)
{
    SortAliveFirst(rows);
}

void tongtianformationZevUIManager::DoFightClick()
{
    ModeFight(*this);
}

VariantList tongtianformationZevUIManager::FightValues() const
{
    return ModeFightValues(*this);
}

void tongtianformationZevUIManager::OnwiseSkillcloseBtnZevClick(const Variant& sender)
{
    (void)sender;
    ZevShowWiseSkillWindowAndLoadData(false);
}

ZEV_REGISTER_TYPE(tongtianformationZevUIManager)
    .Base<UIManager>()
    .Handler("OnFightBtnZevClick", &tongtianformationZevUIManager::OnFightBtnZevClick)
    .Handler("OnCloseBtnZevClick", &tongtianformationZevUIManager::OnCloseBtnZevClick)
    .Handler("OnOptimizeBtnZevClick", &tongtianformationZevUIManager::OnOptimizeBtnZevClick)
    .Handler("OnSureZevClick", &tongtianformationZevUIManager::OnSureZevClick)
    .Handler("OnwiseSkillcloseBtnZevClick", &tongtianformationZevUIManager::OnwiseSkillcloseBtnZevClick);
} // namespace zev
