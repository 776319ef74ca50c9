/*
 * Fills strategist sprites from two sources: the icon's atlas and sprite name come from the static
 * skill table, the type mark from the cached skill response. BindType chains two lookups, id to
 * type and then type to sprite name. A missing facade, response or skill arrives there as -1 and
 * ends as an empty name.
 */
#include "generals/skills/wise_skill_sprites.h"

#include "api/generals/wise_skill_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "gamedata/tables/general_tables.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/strategist.h"
#include "resources/zev_atlas_helper.h"

namespace zev
{
void WiseSkillSprites::BindIcon(const Text& skillId, ui::Sprite* sprite, bool normalSize)
{
    if (!sprite)
        return;
    ZevAtlasHelper::ZevBindSprite(sprite, ZevWiseSkillTbl::getAtlasName(skillId), ZevWiseSkillTbl::getIcon(skillId),
                                  normalSize);
}

Text WiseSkillSprites::TypeSpriteName(int32_t type)
{
    // The marks do not run in step with the types (type 1 takes 03, type 2 takes 02), so the name
    // cannot be computed from the number.
    switch (type)
    {
    case 0:
        return Text("ui_com_jsj01");
    case 1:
        return Text("ui_com_jsj03");
    case 2:
        return Text("ui_com_jsj02");
    default:
        return Text("");
    }
}

int32_t WiseSkillSprites::CachedType(const Text& skillId)
{
    const ZevHttpWrapper* facade = kit::Facade();
    const Ref<ZevInitWiseSkillResp>& resp = facade ? ZevCheckWiseSkillResp(*facade) : nullptr;
    if (!resp)
        return -1;
    // The first entry with the id decides; null entries are skipped.
    for (const auto& skill : resp->wiseSkills)
        if (skill && skill->skillId == skillId)
            return skill->type;
    return -1;
}

void WiseSkillSprites::BindType(const Text& skillId, ui::Sprite* sprite, bool)
{
    if (!sprite)
        return;
    // Never at natural size: the mark keeps the size its slot gives it.
    ZevAtlasHelper::ZevBindSprite(sprite, Text("atlas_wiseskill"), TypeSpriteName(CachedType(skillId)), false);
}
} // namespace zev
