#pragma once

#include "battle/view/end/battle_end_manager.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"

namespace zev
{
struct BattleDropItem;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// One fight-soul drop of the end screen: sprite 0 the frame, sprite 1 the icon, label 0 the name, label 1 the
/// count.
class ZevTongTianBattleendDropItemProp final : public Behaviour
{
public:
    Handle<ui::Sprite> frame, fightSoulIcon;
    Handle<ui::Label> soulName, count;

    void Awake() override;
    void ZevBindValue(const Ref<BattleDropItem>& item);
};
} // namespace zev
