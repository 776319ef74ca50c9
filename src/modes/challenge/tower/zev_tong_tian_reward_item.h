#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

namespace zev
{
struct BattleDropItem;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A reward row ("ui_item_tongtianrewarditem"): sprite 0 the frame, sprite 1 the icon, label 0 the name, label 1
/// the count.
class ZevTongTianRewardItem final : public ZevListItemBase<Ref<BattleDropItem>>
{
public:
    Handle<ui::Sprite> frame, fightSoulIcon;
    Handle<ui::Label> soulName, count;

    void Awake() override;
    void ZevDoBindValue(const Ref<BattleDropItem>& item) override;
};
} // namespace zev
