/*
 * Shows one needed material by icon, name and owned count, and passes clicks to the page's
 * callback. Awake finds the widgets, ZevBindValue stores the material and the callback before it
 * binds the click, and DoOnClick hands the stored material back. Count text and owned amount come
 * from the functions shared with the framed material cell.
 */
#include "generals/equipment/zev_use_book_mat_item.h"

#include "api/zev_http_wrapper.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "generals/equipment/use_material_cell.h"
#include "generals/equipment/zev_use_mat_prop_item.h"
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

void ZevUseBookMatItem::Awake()
{
    GameObject& object = gameObject();
    // Each container is optional: if the template lacks one, its handles simply stay unset.
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        name = At(labels->labels, 0);
        num = At(labels->labels, 1);
    }
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
        icon = At(sprites->sprites, 0);
    if (auto* clicks = object.GetComponent<OnClickContainer>())
        onClickEvent = At(clicks->onClickWrappers, 0);
}

void ZevUseBookMatItem::ZevBindValue(const Ref<ZevUseMaterial>& mat, MaterialAction addAction)
{
    if (IsEmpty(mat))
    {
        // The material is dropped and the click unbound together, so a blank cell has nothing to
        // hand to the page.
        material = nullptr;
        UnbindClick(*this);
        ClearSprite(icon);
        SetText(num, "");
        return;
    }
    material = mat;
    onAddZevClick = std::move(addAction);
    BindClick(*this);
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), mat->name, false);
    SetText(num, MaterialCountText(OwnedMaterialCount(mat->name), mat->needCount));
    SetText(name, ZevDropHelper::ZevDropTitle(mat->name).str());
}

void ZevUseBookMatItem::DoOnClick()
{
    // Calling an empty std::function throws, so a cell bound without an action ignores the click.
    if (onAddZevClick)
        onAddZevClick(material);
}

ZEV_REGISTER_TYPE(ZevUseBookMatItem);
} // namespace zev
