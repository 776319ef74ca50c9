/*
 * Counts the generals of one star level and shows that count and the percentage it adds. Both
 * methods look the labels up again on each call, so neither depends on the other having run first.
 */
#include "social/sworn/addition_item.h"

#include "city/kit/window_kit.h"
#include "engine/type_registry.h"
#include "protocol/messages/generals.h"
#include "social/sworn/sworn_widgets.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{
using namespace sworn_widgets;

float AdditionItem::BindValue(const List<Ref<WuJiangBase>>& generals, int32_t index, float buff)
{
    num = At(gameObject(), &UILabelContainer::labels, 0);
    account = At(gameObject(), &UILabelContainer::labels, 1);
    int32_t n = 0;
    // Index 0 counts the one-star generals; null entries add nothing.
    for (const Ref<WuJiangBase>& g : generals)
        n += g && g->star == index + 1 ? 1 : 0;
    SetText(account, std::to_string(n) + Str(kit::Loc("Buffs_Num")));
    // Three generals with a buff of 0.25 give 75.
    const float result = static_cast<float>(n) * buff * 100;
    SetText(num, G7(result) + Str(kit::Loc("%")));
    return result;
}

void AdditionItem::BindEmpty()
{
    num = At(gameObject(), &UILabelContainer::labels, 0);
    account = At(gameObject(), &UILabelContainer::labels, 1);
    SetText(num, "");
    SetText(account, "");
}

ZEV_REGISTER_TYPE(AdditionItem);
} // namespace zev
