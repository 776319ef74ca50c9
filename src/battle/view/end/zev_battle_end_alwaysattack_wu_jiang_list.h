/*
 * Ties a list of always-attack generals to the component that shows one of them and to the name of
 * the row template, and lets a caller start the rows' count-ups together.
 */
#pragma once

#include "battle/view/end/zev_battle_end_always_attack_wu_jiang_prop.h"
#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevAlwaysAttackWuJiang;
class GameObject;

class ZevBattleEndAlwaysattackWuJiangList final
    : public ListOf<Ref<ZevAlwaysAttackWuJiang>, ZevBattleEndAlwaysAttackWuJiangProp>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_win_battleend_alwaysattackwujiang"); }
    /// Starts every row's kill count-up.
    void ZevplayFx();
};
} // namespace zev
