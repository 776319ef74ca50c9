#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct ZevBattleEndWuJiang;
/// A general's head, name and level after the battle.
class ZevBattleEndWujiangProp final : public ZevListItemBase<Ref<ZevBattleEndWuJiang>>
{
public:
    Handle<ui::Sprite> logo, spHeadFrame;
    Handle<ui::Label> lbName, level;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevBattleEndWuJiang>& w) override;
};
} // namespace zev
