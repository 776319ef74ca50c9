/*
 * Presents the selected skill and switches its controls by the skill's state. Awake collects the
 * widgets and hooks up the icon's press helper and the two advance cost items. ZevDoBindValue
 * stores the info, settles the state first and then runs the loaders that depend on it: item, bar
 * and state controls. A cost item's UpdateValue callback leads back into the same bind, so the
 * whole panel is redrawn from the stored info.
 */
#include "generals/recruit/zev_selected_wise_skill_panel.h"

#include "api/generals/wise_skill_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/general_tables.h"
#include "generals/recruit/wise_skill_parts.h"
#include "generals/recruit/zev_selected_wise_skill_item_press_helper.h"
#include "generals/recruit/zev_wise_skill_advance_item.h"
#include "generals/recruit/zev_wise_skill_description_panel.h"
#include "generals/skills/wise_skill_sprites.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/wise_skills.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{

namespace
{
// Reuses a component of type T already on the object and adds one only when there is none, so the
// object does not collect duplicates. An empty object handle gives an empty result.
template <class T> Handle<T> AddTo(const Handle<GameObject>& object)
{
    GameObject* o = object.Get();
    if (!o)
        return {};
    T* existing = o->GetComponent<T>();
    return Handle<T>(existing ? *existing : o->AddComponent<T>());
}

// The panels are held as component handles, while showing and hiding works on their game object;
// null when the panel is gone.
GameObject* ObjectOf(const Handle<ZevWiseSkillDescriptionPanel>& panel)
{
    ZevWiseSkillDescriptionPanel* p = panel.Get();
    return p ? &p->gameObject() : nullptr;
}
} // namespace

void ZevSelectedWiseSkillPanel::Awake()
{
    GameObject& object = gameObject();
    if (auto* objects = object.GetComponent<ObjectListContainer>())
    {
        const auto& pars = objects->pars;
        // The icon, both descriptions and both cost items get their components here in code, so
        // the template need only supply the objects.
        _selectedWiseSkillItem = AddTo<ZevSelectedWiseSkillItemPressHelper>(At(pars, 0));
        if (auto* helper = _selectedWiseSkillItem.Get())
            helper->OnSelectedWiseSkillZevPressAction =
                Weak(*this, &ZevSelectedWiseSkillPanel::ZevOnSelectedWiseSkillZevPress);
        _levelObj = At(pars, 1);
        _intensifyBtn = At(pars, 2);
        _advanceDesPanel = AddTo<ZevWiseSkillDescriptionPanel>(At(pars, 3));
        _advancePanel = At(pars, 4);
        _wiseSkillAdvanceItem1 = AddTo<ZevWiseSkillAdvanceItem>(At(pars, 5));
        _wiseSkillAdvanceItem2 = AddTo<ZevWiseSkillAdvanceItem>(At(pars, 6));
        // Both costs report to the same method, as a change in either one's item count calls for a
        // full redraw.
        for (const auto& item : {_wiseSkillAdvanceItem1, _wiseSkillAdvanceItem2})
            if (ZevWiseSkillAdvanceItem* cost = item.Get())
                cost->UpdateValue = Weak(*this, &ZevSelectedWiseSkillPanel::ZevDoUpdateValue);
        _desPanel = AddTo<ZevWiseSkillDescriptionPanel>(At(pars, 7));
        _activeBtn = At(pars, 8);
        // Entry 9 is not read, so the indexes jump from 8 to 10 and have to stay in step with the
        // template.
        _chip = At(pars, 10);
        _exp = At(pars, 11);
        _managerObj = At(pars, 12);
    }
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        _frame = At(sprites->sprites, 0);
        _icon = At(sprites->sprites, 1);
        _front = At(sprites->sprites, 2);
    }
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        _name = At(labels->labels, 0);
        _level = At(labels->labels, 1);
        _pencentage = At(labels->labels, 2);
        _own = At(labels->labels, 3);
    }
}

// The state has to be loaded before the other three steps, which read _wiseSkillState; run
// earlier, they would draw the new skill with the previous skill's state.
void ZevSelectedWiseSkillPanel::ZevDoBindValue(const ZevWiseSkillInfo& info)
{
    _wiseSkillInfo = info;
    ZevLoadWiseSkillState();
    ZevLoadItemInfo();
    ZevLoadSliderInfo();
    ZevLoadDataByState();
}

// Binds the info already held and requests nothing new, but the item counts are read from the
// facade again on the way, so fragments gained since the last bind show up.
void ZevSelectedWiseSkillPanel::ZevDoUpdateValue()
{
    LogInfo("DoUpdateValue!!!");
    ZevDoBindValue(_wiseSkillInfo);
}

// Missing skill data also keeps the current state, which is inactive until a bind changes it.
void ZevSelectedWiseSkillPanel::ZevLoadWiseSkillState()
{
    const Ref<ZevWiseSkillData>& data = _wiseSkillInfo.skillData;
    // A state the client does not know keeps the one in force.
    if (data && data->state >= 0 && data->state <= 3)
        _wiseSkillState = static_cast<ZevWiseSkillState>(data->state);
}

void ZevSelectedWiseSkillPanel::ZevLoadItemInfo()
{
    const Ref<ZevWiseSkillData>& data = _wiseSkillInfo.skillData;
    if (!data)
        return;
    WiseSkillSprites::BindIcon(data->skillId, _icon.Get(), false);
    ZevStarHelper::ZevBindWiseSkillFrame(_frame.Get(), ZevWiseSkillTbl::getFrameColor(data->skillId), false);
    SetText(_name, ZevWiseSkillTbl::getName(data->skillId).str());
    // An inactive skill has no level to show, so the level holder is hidden and its label left
    // unwritten.
    const bool inactive = _wiseSkillState == ZevWiseSkillState::inactive;
    SetActive(_levelObj, !inactive);
    if (!inactive)
        SetText(_level, std::to_string(data->intensifyLevel));
}

// The check on need also prevents a division by zero. Both operands become float first, as integer
// division would turn 15 of 30 into 0 instead of 0.5. The ratio is not capped here.
float ZevSelectedWiseSkillPanel::Fill(int32_t count, int32_t need)
{
    return need > 0 ? static_cast<float>(count) / static_cast<float>(need) : 1.0f;
}

void ZevSelectedWiseSkillPanel::ZevLoadSliderInfo()
{
    const Ref<ZevWiseSkillData>& data = _wiseSkillInfo.skillData;
    const ZevHttpWrapper* facade = kit::Facade();
    // Without data or facade the badges, labels and bar stay as they were.
    if (!data || !facade)
        return;
    const bool inactive = _wiseSkillState == ZevWiseSkillState::inactive;
    SetActive(_chip, inactive);
    SetActive(_exp, !inactive);
    const Ref<ZevWiseSkill> skill = ZevGetWiseSkill(*facade, data->skillId);
    // The bar starts out full and the maxLevel case leaves it so; the other cases replace the
    // value.
    float fill = 1;
    switch (_wiseSkillState)
    {
    case ZevWiseSkillState::inactive:
    {
        // Progress is counted in activation items: 15 owned of 30 needed prints "15/30" and fills
        // half the bar.
        const int32_t count = ZevGetWiseSkillActiveItemNum(*facade, data->skillId);
        SetText(_own, std::to_string(count) + kit::Loc("wiseSkill_fragment"));
        SetText(_pencentage, std::to_string(count) + "/" + std::to_string(skill->activateItemNum));
        fill = Fill(count, skill->activateItemNum);
        break;
    }
    case ZevWiseSkillState::intensify:
    case ZevWiseSkillState::advance:
    {
        // The need is the level's required experience scaled by the skill's own coefficient: 100 ×
        // 2 gives 200, so 50 experience prints "50/200" and fills a quarter.
        const int32_t need = skill->expCoefficient * ZevGetWiseSkillIntensifyRequiredExp(*facade, data->intensifyLevel);
        SetText(_own, std::to_string(data->intensifyLevel) + kit::Loc("wiseSkill_level"));
        SetText(_pencentage, std::to_string(data->exp) + "/" + std::to_string(need));
        fill = Fill(data->exp, need);
        break;
    }
    case ZevWiseSkillState::maxLevel:
        SetText(_own, std::to_string(data->intensifyLevel) + kit::Loc("wiseSkill_level"));
        SetText(_pencentage, kit::Loc("wiseSkill_maxLevel"));
        break;
    }
    if (ui::Sprite* front = _front.Get())
        front->SetFillAmount(fill);
}

// Each control belongs to one state, so at most one of the three shows and maxLevel shows none.
// The ordinary description is visible in every state but advance, where the cost panel is shown
// instead.
void ZevSelectedWiseSkillPanel::ZevLoadDataByState()
{
    const bool inactive = _wiseSkillState == ZevWiseSkillState::inactive;
    const bool intensify = _wiseSkillState == ZevWiseSkillState::intensify;
    const bool advance = _wiseSkillState == ZevWiseSkillState::advance;
    SetActive(_activeBtn, inactive);
    SetActive(_intensifyBtn, intensify);
    SetActive(_advancePanel, advance);
    if (GameObject* description = ObjectOf(_desPanel))
        description->SetActive(!advance);
    if (advance)
    {
        // The advance description starts hidden; ZevOnSelectedWiseSkillZevPress shows it while the
        // icon is held.
        if (GameObject* advanceDescription = ObjectOf(_advanceDesPanel))
            advanceDescription->SetActive(false);
        ZevLoadAdvanceItemInfo();
        return;
    }
    if (ZevWiseSkillDescriptionPanel* description = _desPanel.Get())
        description->ZevDoBindValue(_wiseSkillInfo);
}

void ZevSelectedWiseSkillPanel::ZevLoadAdvanceItemInfo()
{
    const ZevHttpWrapper* facade = kit::Facade();
    const Ref<ZevAdvanceConsume> cost =
        facade ? ZevGetWiseSkillAdvanceConsume(*facade, _wiseSkillInfo.skillData) : nullptr;
    // A missing facade ends here as well as a missing cost entry, and the two cost items then keep
    // what they last showed.
    if (!cost)
    {
        LogInfo("advance consume configure error!!!");
        return;
    }
    if (ZevWiseSkillAdvanceItem* first = _wiseSkillAdvanceItem1.Get())
        first->ZevDoBindValue(cost->consume1Id, cost->consume1Num);
    if (ZevWiseSkillAdvanceItem* second = _wiseSkillAdvanceItem2.Get())
        second->ZevDoBindValue(cost->consume2Id, cost->consume2Num);
}

// Only the advance state reacts, because the other states already show the description. Pressing
// reveals the advance description and hides _managerObj; releasing reverses both.
void ZevSelectedWiseSkillPanel::ZevOnSelectedWiseSkillZevPress(bool pressed)
{
    if (_wiseSkillState != ZevWiseSkillState::advance)
        return;
    if (GameObject* advanceDescription = ObjectOf(_advanceDesPanel))
    {
        advanceDescription->SetActive(pressed);
        // Filled on each press, so the text follows the latest bound info; ZevLoadDataByState does
        // not fill this panel.
        if (pressed)
            if (ZevWiseSkillDescriptionPanel* panel = _advanceDesPanel.Get())
                panel->ZevDoBindValue(_wiseSkillInfo);
    }
    SetActive(_managerObj, !pressed);
}

ZEV_REGISTER_TYPE(ZevSelectedWiseSkillPanel);
} // namespace zev
