/*
 * Fills a skill cell from table "skill" and shows its detail panel while the cell is pressed.
 * Awake takes the widgets from the object's containers and hides the panel; ZevBindValue writes
 * through those handles, so Awake has to come first. Text and size changes skip a widget whose
 * handle is empty.
 */
#include "generals/recruit/summon_skill_prop.h"

#include "core/text.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_container.h"
#include "resources/zev_atlas_helper.h"
#include "ui/template_containers.h"

namespace zev
{
namespace
{
// A container with too few entries gives an empty handle instead of a read past its end.
template <class T> Handle<T> At(const std::vector<Handle<T>>& list, std::size_t i)
{
    return i < list.size() ? list[i] : Handle<T>();
}

std::string SkillCell(const Text& skill, const char* column)
{
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("skill"));
    return table && table->HasKey(skill) ? table->Get(skill, Text(column)).str() : std::string();
}

void Write(const Handle<ui::Label>& label, const std::string& text)
{
    if (ui::Label* l = label.Get())
        l->SetText(text);
}
} // namespace

void ZevSummonSkillProp::Awake()
{
    GameObject& object = gameObject();
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        icon = At(sprites->sprites, 0);
        frame = At(sprites->sprites, 1);
        background = At(sprites->sprites, 2);
    }
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        title = At(labels->labels, 0);
        desc = At(labels->labels, 1);
        effect = At(labels->labels, 2);
    }
    if (auto* objects = object.GetComponent<ObjectListContainer>())
        detail = At(objects->pars, 0);
    if (GameObject* panel = detail.Get())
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
    Write(title, SkillCell(skillName, "title"));
    Write(desc, SkillCell(skillName, "desp1"));
    Write(effect, SkillCell(skillName, "effect"));
    // Comes after the description is written, so the height belongs to the new text. A description
    // 40 high with startHeight 100 gives 140; without the label startHeight alone counts.
    if (ui::Sprite* back = background.Get())
        back->SetHeight((desc ? desc->height() : 0) + startHeight);
    // Binding another skill closes a panel left open by a press.
    if (GameObject* panel = detail.Get())
        panel->SetActive(false);
}

void ZevSummonSkillProp::OnPress(bool isPressed)
{
    if (GameObject* panel = detail.Get())
        panel->SetActive(isPressed);
}

ZEV_REGISTER_TYPE(ZevSummonSkillProp);
} // namespace zev
