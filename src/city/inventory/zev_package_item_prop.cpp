/*
 * Draws an item cell with its title and count. Awake lets TakeCellParts collect the common parts,
 * then adds the picture's extra marks by sprite position; binding writes the title, the count and
 * the picture.
 */
#include "city/inventory/zev_package_item_prop.h"

#include "city/inventory/package_cell_parts.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "protocol/messages/inventory.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{
using namespace package_cells;

void ZevPackageItemProp::Awake()
{
    TakeCellParts(*this, 1, &nameLabel);
    // This cell's sprites: icon, frame, soul mark, skill book, jiangling.
    if (auto* sprites = gameObject().GetComponent<UISpriteContainer>())
    {
        const Handle<ui::Sprite> soul = At(sprites->sprites, 2);
        // The picture holds the soul mark as an object, not as a sprite, hence the conversion; an
        // absent sprite gives an empty handle.
        picture.soulMark = soul ? Handle<GameObject>(soul->gameObject()) : Handle<GameObject>();
        picture.skillBook = At(sprites->sprites, 3);
        picture.jiangling = At(sprites->sprites, 4);
    }
}

void ZevPackageItemProp::ZevDoBindValue(const Ref<ZevPackageItemInfo>& item)
{
    if (!item)
        return;
    Write(nameLabel, ZevDropHelper::ZevDropTitle(item->itemId).str());
    Write(countLabel, "x" + std::to_string(item->count));
    picture.Bind(item->itemId);
}

ZEV_REGISTER_TYPE(ZevPackageItemProp);
} // namespace zev
