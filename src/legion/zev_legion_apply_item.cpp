/*
 * Fills one row of the applications to join a legion: Awake stores the widgets and the two click
 * areas by position, and ZevDoBindValue writes the applicant's head, name and level.
 */
#include "legion/zev_legion_apply_item.h"

#include "engine/type_registry.h"
#include "legion/legion_common.h"
#include "protocol/messages/legion.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"

namespace zev
{
using legion::ClickAt;
using legion::LabelAt;
using legion::SetPlayerText;

void ZevLegionApplyItem::Awake()
{
    const GameObject& root = gameObject();
    head = legion::SpriteAt(root, 0);
    nickName = LabelAt(root, 0);
    level = LabelAt(root, 1);
    onDetailZevClick = ClickAt(root, 0);
    onBtnZevClick = ClickAt(root, 1);
}

void ZevLegionApplyItem::ZevDoBindValue(const Ref<ZevApplyRecord>& val)
{
    if (!val)
        return;
    // Without a head texture the sprite is left as it is; name and level are still written.
    if (!val->headTexture.IsNullOrEmpty())
        ZevAtlasHelper::ZevBindDropSprite(head.Get(), val->headTexture, false);
    SetPlayerText(nickName, val->nickName.str());
    SetText(level, ZevStarHelper::ZevLevelFormat(val->level).str());
}

ZEV_REGISTER_TYPE(ZevLegionApplyItem);
} // namespace zev
