/*
 * Shows one flag in the flag chooser; each entry brings its own atlas name, so binding needs no
 * table lookup.
 */
#include "legion/zev_legion_flag_item.h"

#include "engine/type_registry.h"
#include "legion/legion_common.h"
#include "resources/zev_atlas_helper.h"

namespace zev
{
void ZevLegionFlagItem::Awake()
{
    const GameObject& root = gameObject();
    icon = legion::SpriteAt(root, 0);
    onDetailZevClick = legion::ClickAt(root, 0);
    checkObj = legion::ObjectAt(root, 0);
}

void ZevLegionFlagItem::ZevDoBindValue(const Ref<ZevLegionFlag>& flag)
{
    // A null flag leaves the icon as it was.
    if (flag)
        ZevAtlasHelper::ZevBindSprite(icon.Get(), flag->atlasName, flag->name, true);
}

ZEV_REGISTER_TYPE(ZevLegionFlagItem);
} // namespace zev
