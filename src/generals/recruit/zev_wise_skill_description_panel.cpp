/*
 * Fills a skill's description block from its record and passive bonuses. BindOn gets or adds the
 * component on an object and passes the data to ZevDoBindValue, which looks up the child widgets
 * on the first bind and rewrites their texts on later ones. The background height measured on that
 * first bind is the base for all later heights, so the panel can be bound again for another skill
 * without growing each time.
 */
#include "generals/recruit/zev_wise_skill_description_panel.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "gamedata/tables/general_tables.h"
#include "generals/recruit/wise_skill_parts.h"
#include "generals/skills/wise_skill_rules.h"
#include "generals/skills/wise_skill_sprites.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/wise_skills.h"
#include "ui/widget_setters.h"

namespace zev
{
using wiseparts::Child;

void ZevWiseSkillDescriptionPanel::ZevDoBindValue(const ZevWiseSkillInfo& info)
{
    GameObject& root = gameObject();
    if (!_hasInitUi)
    {
        _hasInitUi = true;
        _type = Child<ui::Sprite>(root, "Sprite_type");
        _triggerContent = Child<ui::Label>(root, "Label_triggerContent");
        _effectContent = Child<ui::Label>(root, "Label_effectContent");
        _curAttributeContent = Child<ui::Label>(root, "fromObj/Label_attributeContent");
        _nextAttributeContent = Child<ui::Label>(root, "toObj/Label_attributeContent");
        _bgWidget = Child<ui::Widget>(root, "dragWidget");
        if (GameObject* to = wiseparts::ChildObject(root, "toObj"))
            _toObj = Handle<GameObject>(*to);
        if (auto* view = root.GetComponentInChildren<ui::ScrollView>(true))
            _scrollView = Handle<ui::ScrollView>(*view);
        // The template height has to be read here, before the end of this method changes it. Read
        // on each bind, it would already contain the previous skill's bonus height.
        if (ui::Widget* bg = _bgWidget.Get())
            _startHeight = bg->height();
    }
    // The view goes back to its start even when the data is missing and the texts below stay as
    // they were.
    if (ui::ScrollView* view = _scrollView.Get())
        view->ResetToStart();
    const Ref<ZevWiseSkillData>& data = info.skillData;
    if (!data)
        return;
    WiseSkillSprites::BindType(data->skillId, _type.Get(), false);
    if (ui::Label* trigger = _triggerContent.Get())
        trigger->SetText(ZevWiseSkillTbl::getTrigger(data->skillId).str());
    if (ui::Label* effect = _effectContent.Get())
        effect->SetText(WiseSkillRules::GetWiseSkillDes(data).str());
    // Without passive info the skill shows no bonus lines.
    const Ref<WiseSkillPassiveInfo>& passive = info.skillPassiveInfo;
    const List<Ref<WiseSkillPassiveItem>> now = passive ? passive->passsiveItems : List<Ref<WiseSkillPassiveItem>>();
    const List<Ref<WiseSkillPassiveItem>> next =
        passive ? passive->nextPasssiveItems : List<Ref<WiseSkillPassiveItem>>();
    if (ui::Label* current = _curAttributeContent.Get())
        current->SetText(WiseSkillRules::GetWiseSkillCurAttributeDes(now).str());
    SetActive(_toObj, next.Count() > 0);
    // With no next stage the label keeps its old text, which stays out of sight because its holder
    // was just hidden.
    if (ui::Label* later = _nextAttributeContent.Get(); later && next.Count() > 0)
        later->SetText(WiseSkillRules::GetWiseSkillNextAttributeDes(next).str());
    if (ui::Widget* bg = _bgWidget.Get())
    {
        // Measured after the label got its new text. A start height of 200 and a label 48 high
        // give 248; a missing label adds nothing.
        const ui::Label* current = _curAttributeContent.Get();
        bg->SetHeight(_startHeight + (current ? current->height() : 0));
    }
}

void ZevWiseSkillDescriptionPanel::BindOn(GameObject* object, const ZevWiseSkillInfo& info)
{
    if (!object)
        return;
    auto* panel = object->GetComponent<ZevWiseSkillDescriptionPanel>();
    // An existing panel is reused, as it holds the looked-up widgets and the start height.
    if (!panel)
        panel = &object->AddComponent<ZevWiseSkillDescriptionPanel>();
    panel->ZevDoBindValue(info);
}

ZEV_REGISTER_TYPE(ZevWiseSkillDescriptionPanel);
} // namespace zev
