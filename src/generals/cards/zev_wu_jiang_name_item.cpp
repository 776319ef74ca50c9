/*
 * Shows the title of a general in a list cell: Awake takes the first click wrapper and the first
 * label, each only if its container has one, and binding writes the title and leaves the
 * identifier undrawn.
 */
#include "generals/cards/zev_wu_jiang_name_item.h"

#include "city/city_hooks.h"
#include "core/anim/my_tween.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "ui/template_containers.h"

namespace zev
{
void ZevWuJiangNameItem::Awake()
{
    if (auto* clicks = gameObject().GetComponent<OnClickContainer>(); clicks && !clicks->onClickWrappers.empty())
        onDetailZevClick = clicks->onClickWrappers[0];
    if (auto* labels = gameObject().GetComponent<UILabelContainer>(); labels && !labels->labels.empty())
        title = labels->labels[0];
}

void ZevWuJiangNameItem::ZevDoBindValue(const WuJiangName& value)
{
    if (ui::Label* label = title.Get())
        label->SetText(value.title.str());
}

ZEV_REGISTER_TYPE(ZevWuJiangNameItem);
} // namespace zev
