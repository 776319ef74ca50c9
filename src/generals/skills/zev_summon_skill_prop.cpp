/*
 * Drives a skill cell: Awake takes the widgets from the containers, ZevBindValue fills them from
 * the table, and OnPress shows or hides the detail panel. ZevBindValue also records the heights it
 * sized the background with, and LateUpdate resizes again only when the description no longer
 * matches that record. Awake must run before ZevBindValue, since it fills the handles.
 */
#include "generals/skills/zev_summon_skill_prop.h"

#include "core/text.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_container.h"
#include "generals/cards/detail_panel_depth.h"
#include "resources/zev_atlas_helper.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

namespace zev
{
namespace
{

std::string SummonSkillCell(const Text& skill, const char* column)
{
    // A missing table and an unknown skill both give an empty string, so ZevBindValue needs no
    // check of its own.
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("skill"));
    return table && table->HasKey(skill) ? table->Get(skill, Text(column)).str() : std::string();
}

} // namespace

void ZevSummonSkillProp::Awake()
{
    GameObject& object = gameObject();
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        icon = At(sprites->sprites, 0);
        frame = At(sprites->sprites, 1);
        bgSprite = At(sprites->sprites, 2);
    }
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        lbName = At(labels->labels, 0);
        desp = At(labels->labels, 1);
        effect = At(labels->labels, 2);
    }
    // The object list is consulted only when the panel container is absent or its list is empty; a
    // dead first panel handle does not lead there.
    if (auto* panels = object.GetComponent<UIPanelContainer>(); panels && !panels->panels.empty())
    {
        if (ui::Panel* panel = panels->panels.front().Get())
            detailPanel = Handle<GameObject>(panel->gameObject());
    }
    else if (auto* objects = object.GetComponent<ObjectListContainer>())
        detailPanel = At(objects->pars, 0);
    if (GameObject* panel = detailPanel.Get())
        panel->SetActive(false);
}

void ZevSummonSkillProp::ZevBindValue(const Text& skillName, int32_t logoSize, int32_t startHeight)
{
    const bool natural = logoSize == NaturalLogo;
    ZevAtlasHelper::ZevBindSkillSprite(icon.Get(), skillName, natural);
    if (!natural)
    {
        if (ui::Sprite* s = icon.Get())
        {
            s->SetWidth(55);
            s->SetHeight(55);
        }
        if (ui::Sprite* s = frame.Get())
        {
            s->SetWidth(66);
            s->SetHeight(66);
        }
    }
    SetText(lbName, SummonSkillCell(skillName, "title"));
    SetText(desp, SummonSkillCell(skillName, "desp1"));
    SetText(effect, SummonSkillCell(skillName, "effect"));
    bgHeight = startHeight;
    // Read after the text is set, since a growing label changes height with it. With startHeight
    // 65 and a description 20 high the background is 85; if the label grows to 60, LateUpdate
    // makes it 125.
    lbHeight = desp ? desp->height() : 0;
    if (ui::Sprite* back = bgSprite.Get())
        back->SetHeight(lbHeight + bgHeight);
    // A rebind closes the panel even while the cell is pressed.
    if (GameObject* panel = detailPanel.Get())
        panel->SetActive(false);
}

void ZevSummonSkillProp::OnPress(bool isPressed)
{
    if (GameObject* panel = detailPanel.Get())
        HoldDetailPanel(*panel, depth, isPressed);
}

void ZevSummonSkillProp::LateUpdate()
{
    const ui::Label* label = desp.Get();
    if (!label || label->height() == lbHeight)
        return;
    lbHeight = label->height();
    if (ui::Sprite* back = bgSprite.Get())
        back->SetHeight(bgHeight + lbHeight);
}

ZEV_REGISTER_TYPE(ZevSummonSkillProp);
} // namespace zev
