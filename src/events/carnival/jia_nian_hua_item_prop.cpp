/*
 * Looks up a hub row's widgets in Awake and fills them from an activity record on each bind. The
 * lookups go by index, so the row template's widget order and Awake must change together.
 */
#include "events/carnival/jia_nian_hua_item_prop.h"

#include "engine/type_registry.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/carnival.h"
#include "ui/widget_setters.h"

namespace zev
{
using namespace events;

void JiaNianHuaItemProp::Awake()
{
    GameObject& root = gameObject();
    onDetailZevClick = ClickAt(root, 0);
    intro = services::LabelAt(root, 0);
    iconName = services::LabelAt(root, 1);
    iconBackground = services::SpriteAt(root, 1);
    isGet = services::ObjectAt(root, 0);
    checkObj = services::ObjectAt(root, 1);
}

void JiaNianHuaItemProp::ZevDoBindValue(const Ref<LeftSingledata>& val)
{
    // Without a record the row keeps showing its former values.
    if (!val)
        return;
    SetActive(isGet, val->IsGet);
    SetText(intro, val->activityIntro);
    SetText(iconName, val->iconName);
    SetSprite(iconBackground, val->iconBackground.str(), false);
}

ZEV_REGISTER_TYPE(JiaNianHuaItemProp);
} // namespace zev
