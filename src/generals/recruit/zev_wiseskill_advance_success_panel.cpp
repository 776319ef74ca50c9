/*
 * Shows a skill side by side before and after an advance. Awake takes the two labels and two item
 * objects from the template, and BindValue fills them from the two records. Each side is handled
 * separately, so a missing record leaves just its own side unchanged.
 */
#include "generals/recruit/zev_wiseskill_advance_success_panel.h"

#include "api/zev_http_wrapper.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/general_tables.h"
#include "generals/recruit/wise_skill_parts.h"
#include "generals/recruit/zev_wise_skill_description_panel.h"
#include "generals/skills/wise_skill_sprites.h"
#include "protocol/messages/wise_skills.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
namespace
{
// Icon, frame colour and name depend on the id alone, so they come out the same for both records
// of one skill.
void BindLook(const Text& skillId, const Handle<ui::Sprite>& icon, const Handle<ui::Sprite>& frame,
              const Handle<ui::Label>& name)
{
    WiseSkillSprites::BindIcon(skillId, icon.Get(), false);
    ZevStarHelper::ZevBindWiseSkillFrame(frame.Get(), ZevWiseSkillTbl::getFrameColor(skillId), false);
    SetText(name, ZevWiseSkillTbl::getName(skillId).str());
}
} // namespace

void ZevWiseskillAdvanceSuccessPanel::Awake()
{
    GameObject& object = gameObject();
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        _levelPre = At(labels->labels, 0);
        _levelLater = At(labels->labels, 1);
    }
    if (auto* objects = object.GetComponent<ObjectListContainer>())
    {
        _wiseskillItemPre = At(objects->pars, 0);
        _wiseskillItemLater = At(objects->pars, 1);
    }
}

void ZevWiseskillAdvanceSuccessPanel::BindValue(const Ref<ZevWiseSkillData>& before, const Ref<ZevWiseSkillData>& after)
{
    LoadItemInfo(_wiseskillItemPre.Get(), before);
    LoadItemInfo(_wiseskillItemLater.Get(), after);
    // The cap follows from the stage: stage 0 gives 10, stage 2 gives 30. An advance from stage 1
    // to 2 therefore reads 20, then 30.
    if (before)
        SetText(_levelPre, std::to_string(10 * (before->advanceLevel + 1)));
    if (after)
        SetText(_levelLater, std::to_string(10 * (after->advanceLevel + 1)));
}

void ZevWiseskillAdvanceSuccessPanel::LoadItemInfo(GameObject* item, const Ref<ZevWiseSkillData>& data)
{
    // Both are needed, so callers may pass an empty handle's object or a null record.
    if (!item || !data)
        return;
    BindLook(data->skillId, wiseparts::Child<ui::Sprite>(*item, "Sprite_icon"),
             wiseparts::Child<ui::Sprite>(*item, "Sprite_frame"),
             wiseparts::Child<ui::Label>(*item, "Label_wiseskillName"));
    // This is the level reached, not the cap that BindValue derives from the stage.
    SetText(wiseparts::Child<ui::Label>(*item, "levelObj/Label_level"), std::to_string(data->intensifyLevel));
}

ZEV_REGISTER_TYPE(ZevWiseskillAdvanceSuccessPanel);
} // namespace zev
