/*
 * Shows one needed material in a quality frame and supplies the count helpers that the book page's
 * cell uses too. A bind either blanks the cell or stores the material and callback, hooks the
 * click and draws the icon, count and frame. A click later passes the stored material to the
 * callback.
 */
#include "generals/equipment/zev_use_mat_prop_item.h"

#include "api/city/inventory_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "generals/equipment/use_material_cell.h"
#include "generals/recruit/wise_skill_parts.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/inventory.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"
#include "ui/widget_setters.h"

namespace zev
{
using namespace use_material;

std::string MaterialCountText(int32_t owned, int32_t needed)
{
    const std::string have = std::to_string(owned);
    const std::string need = std::to_string(needed);
    // This test comes first, so owning none is red even when none is needed. Owning 0 of 5 gives
    // "[e52c2c]0[e2c9b7]/5[-]".
    if (owned <= 0)
        return "[e52c2c]" + have + "[e2c9b7]/" + need + "[-]";
    // Owning 3 of 5 gives "[e52c2c]3[-][e2c9b7]/5[-]": the red run is closed before the slash.
    // Owning exactly 5 falls through to the green form.
    if (owned < needed)
        return "[e52c2c]" + have + "[-][e2c9b7]/" + need + "[-]";
    return "[86c23d]" + have + "[e2c9b7]/" + need + "[-]";
}

int32_t OwnedMaterialCount(const Text& itemId)
{
    const ZevHttpWrapper* facade = kit::Facade();
    // Without a facade the lookup is skipped and the empty reference leads to the same 0 as an
    // item the player does not have.
    const Ref<ZevPackageItemInfo> item = facade ? ZevGetPackageItem(*facade, itemId) : Ref<ZevPackageItemInfo>();
    return item ? item->count : 0;
}

void ZevUseMatPropItem::Awake()
{
    GameObject& object = gameObject();
    if (auto* labels = object.GetComponent<UILabelContainer>())
        num = At(labels->labels, 3);
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        icon = At(sprites->sprites, 0);
        frame = At(sprites->sprites, 1);
    }
    if (auto* clicks = object.GetComponent<OnClickContainer>())
        onClickEvent = At(clicks->onClickWrappers, 0);
}

void ZevUseMatPropItem::ZevBindValue(const Ref<ZevUseMaterial>& mat, MaterialAction addAction)
{
    if (IsEmpty(mat))
    {
        // The flag is inherited from the item base and must be set on both paths, since the same
        // cell can go from blank to filled and back.
        isNull = true;
        material = nullptr;
        UnbindClick(*this);
        ClearSprite(icon);
        if (ui::Sprite* f = frame.Get())
            f->spriteName = "ui_com_wupinbai2";
        SetText(num, "");
        return;
    }
    isNull = false;
    material = mat;
    onAddZevClick = std::move(addAction);
    BindClick(*this);
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), mat->name, false);
    SetText(num, MaterialCountText(OwnedMaterialCount(mat->name), mat->needCount));
    ZevStarHelper::ZevBindItemFrame(frame.Get(), ZevDropHelper::ZevDropColor(mat->name), false);
    // The inherited name follows the bound material, so it has to be renewed with each filled
    // bind.
    itemName = mat->name;
}

void ZevUseMatPropItem::DoOnClick()
{
    if (onAddZevClick)
        onAddZevClick(material);
}

ZEV_REGISTER_TYPE(ZevUseMatPropItem);
} // namespace zev
