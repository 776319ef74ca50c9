#include "generals/recruit/wise_skill_intensify_success_panel.h"

#include "api/generals/wise_skill_api.h"
#include "api/zev_http_wrapper.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/general_tables.h"
#include "generals/recruit/wise_skill_parts.h"
#include "generals/recruit/wise_skill_sprites.h"
#include "generals/recruit/zev_wise_skill_description_panel.h"
#include "protocol/messages/wise_skills.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
namespace
{
ZevWiseSkillInfo CachedInfo(const Text& skillId)
{
    ZevWiseSkillInfo info;
    if (const ZevHttpWrapper* facade = ZevHttpWrapper::instance())
    {
        info.skillData = ZevGetWiseskillData(*facade, skillId);
        info.skillPassiveInfo = ZevGetWiseskillPassiveInfo(*facade, skillId);
    }
    return info;
}

void BindLook(const Text& skillId, const Handle<ui::Sprite>& icon, const Handle<ui::Sprite>& frame,
              const Handle<ui::Label>& name)
{
    WiseSkillSprites::BindIcon(skillId, icon.Get(), false);
    ZevStarHelper::ZevBindWiseSkillFrame(frame.Get(), ZevWiseSkillTbl::getFrameColor(skillId), false);
    SetText(name, ZevWiseSkillTbl::getName(skillId).str());
}

// Sprites frame and icon, labels from the first, object 2 the description.
template <class Panel> void TakeParts(Panel& panel)
{
    GameObject& object = panel.gameObject();
    if (auto* sprites = object.template GetComponent<UISpriteContainer>())
    {
        panel._frame = At(sprites->sprites, 0);
        panel._icon = At(sprites->sprites, 1);
    }
    if (auto* labels = object.template GetComponent<UILabelContainer>())
        panel._name = At(labels->labels, 0);
    if (auto* objects = object.template GetComponent<ObjectListContainer>())
        panel._desPanel = At(objects->pars, 2);
}
} // namespace

void WiseSkillIntensifySuccessPanel::Awake()
{
    TakeParts(*this);
    if (auto* labels = gameObject().GetComponent<UILabelContainer>())
        _level = At(labels->labels, 1);
}

void WiseSkillIntensifySuccessPanel::ZevBindValue(const Text& skillId)
{
    const ZevWiseSkillInfo info = CachedInfo(skillId);
    if (info.skillData)
        SetText(_level, std::to_string(info.skillData->intensifyLevel));
    BindLook(skillId, _icon, _frame, _name);
    ZevWiseSkillDescriptionPanel::BindOn(_desPanel.Get(), info);
}

ZEV_REGISTER_TYPE(WiseSkillIntensifySuccessPanel);
} // namespace zev
