#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevBattleEndWuJiang;
class GameObject;

class ZevBattleEndPVEWuJiangList final : public ZevListBase<Ref<ZevBattleEndWuJiang>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_win_battleend_pvewujiangContent"); }
    Component& EnsureItem(GameObject& row) override;
    /// Starts every row's kill count-up.
    void ZevplayFx();
    /// Every row shows its final kill texts at once.
    void ZevstopFx();
};
} // namespace zev
