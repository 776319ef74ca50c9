/*
 * Ties a list of dropped items to the component that shows one of them and to the name of the row
 * template.
 */
#pragma once

#include "battle/view/end/zev_battle_end_item_prop.h"
#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct BattleDropItem;
class GameObject;

class ZevBattleEndItemList final : public ListOf<Ref<BattleDropItem>, ZevBattleEndItemProp>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_win_battleend_itemContent"); }
};
} // namespace zev
