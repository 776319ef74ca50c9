/*
 * Binds a list of battle-end generals to ZevBattleEndWujiangProp rows through ListOf, adding only
 * the name of its template.
 */
#pragma once

#include "battle/view/end/zev_battle_end_wujiang_prop.h"
#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevBattleEndWuJiang;
class GameObject;

class ZevBattleEndWuJiangList final : public ListOf<Ref<ZevBattleEndWuJiang>, ZevBattleEndWujiangProp>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_win_battleend_wujiangContent"); }
};
} // namespace zev
