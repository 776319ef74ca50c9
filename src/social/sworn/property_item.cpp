/*
 * Shows one added property as a localized name and a signed value.
 */
#include "social/sworn/property_item.h"

#include "city/kit/window_kit.h"
#include "engine/type_registry.h"
#include "protocol/messages/bonds.h"
#include "social/sworn/sworn_widgets.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{
using namespace sworn_widgets;

void PropertyItem::Awake()
{
    type = At(gameObject(), &UILabelContainer::labels, 0);
    num = At(gameObject(), &UILabelContainer::labels, 1);
}

void PropertyItem::ZevDoBindValue(const Ref<AddProperty>& val)
{
    if (!val)
        return;
    SetText(type, Str(kit::Loc("PropertyType_" + std::to_string(val->type))));
    // Types 8 and 9 hold fractions: 0.05 shows as "+5%". Types 0 to 7 show the plain value, so 120
    // becomes "+120". Beyond these the number label keeps its text.
    if (val->type == 8 || val->type == 9)
        SetText(num, "+" + G7(val->addValue * 100) + "%");
    else if (val->type >= 0 && val->type <= 7)
        SetText(num, "+" + G7(val->addValue));
}

ZEV_REGISTER_TYPE(PropertyItem);
} // namespace zev
