#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevAlwaysAttackWuJiang;
class GameObject;

class ZevBattleEndAlwaysattackWuJiangList final : public ZevListBase<Ref<ZevAlwaysAttackWuJiang>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_win_battleend_alwaysattackwujiang"); }
    Component& EnsureItem(GameObject& row) override;
    /// Starts every row's kill count-up.
    void ZevplayFx();
};
} // namespace zev
