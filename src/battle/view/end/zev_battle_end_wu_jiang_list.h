#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevBattleEndWuJiang;
class GameObject;

class ZevBattleEndWuJiangList final : public ZevListBase<Ref<ZevBattleEndWuJiang>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_win_battleend_wujiangContent"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
