/*
 * Shows a quenching material with its icon, frame and owned count. The count is not taken from the
 * bound record: ZevDoBindValue looks it up through the facade, so a row has to be bound again
 * before a changed stock shows. The check mark and detail click that Awake assigns belong to the
 * checked-item base.
 */
#include "generals/equipment/zev_exclusive_quenching_material_item.h"

#include "api/city/inventory_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/layer_manager.h"
#include "core/util/utils.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/equipment/forge_rules.h"
#include "generals/recruit/wise_skill_parts.h"
#include "protocol/messages/equipment.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
namespace
{
int32_t OwnedMaterial(const Text& itemId)
{
    const ZevHttpWrapper* facade = kit::Facade();
    // With no facade the count falls back to 0, so the row can still be drawn; a 0 on screen does
    // not by itself prove that the player has none.
    return facade ? ZevGetPackageItemNum(*facade, itemId) : 0;
}
} // namespace

void ZevExclusiveQuenchingMaterialItem::Awake()
{
    GameObject& object = gameObject();
    // Each container is optional: if the template lacks one, its handles are left as they were and
    // the remaining lookups still run.
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        _icon = At(sprites->sprites, 0);
        _frame = At(sprites->sprites, 1);
    }
    if (auto* labels = object.GetComponent<UILabelContainer>())
        _num = At(labels->labels, 0);
    if (auto* objects = object.GetComponent<ObjectListContainer>())
        checkObj = At(objects->pars, 0);
    if (auto* clicks = object.GetComponent<OnClickContainer>())
        onDetailZevClick = At(clicks->onClickWrappers, 0);
}

void ZevExclusiveQuenchingMaterialItem::ZevDoBindValue(const Ref<QuenchingMaterialItem>& material)
{
    // A null record leaves the previous material's frame, icon and count in place.
    if (!material)
        return;
    ZevStarHelper::ZevBindItemFrame(_frame.Get(), ZevDropHelper::ZevDropColor(material->itemId), false);
    ZevAtlasHelper::ZevBindDropSprite(_icon.Get(), material->itemId, false);
    SetText(_num, std::to_string(OwnedMaterial(material->itemId)));
}

ZEV_REGISTER_TYPE(ZevExclusiveQuenchingMaterialItem);
} // namespace zev
