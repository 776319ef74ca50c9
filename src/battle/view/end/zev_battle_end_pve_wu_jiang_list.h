#pragma once

#include "battle/view/end/zev_battle_end_pve_wujiang_prop.h"
#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevBattleEndWuJiang;
class GameObject;

class ZevBattleEndPVEWuJiangList final : public ListOf<Ref<ZevBattleEndWuJiang>, ZevBattleEndPVEWujiangProp>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_win_battleend_pvewujiangContent"); }
    /// Starts every row's kill count-up.
    void ZevplayFx();
    /// Every row shows its final kill texts at once.
    void ZevstopFx();
};
} // namespace zev
