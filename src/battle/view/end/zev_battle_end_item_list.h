#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct BattleDropItem;
class GameObject;

class ZevBattleEndItemList final : public ZevListBase<Ref<BattleDropItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_win_battleend_itemContent"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
