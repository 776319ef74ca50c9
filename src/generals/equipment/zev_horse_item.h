#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "generals/equipment/horse_rules.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
/// A stall cell: the horse's picture, frame, level, name, grade and rider, its pick mark and hinder mark; a
/// value without a horse name is an empty filler.
class ZevHorseItem final : public ZevListItemBase<Ref<ZevHorseItemVal>>
{
public:
    Handle<ui::Sprite> icon, frame, bgSprite;
    Handle<ui::Label> level, horseName, quality, ownerLb;
    Handle<GameObject> checkObj, hinder;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevHorseItemVal>& value) override;
};

/// The shown name of a horse: "[colour]" + the awake mark + its "horseChName" + "[-]".
[[nodiscard]] std::string HorseNameText(const Text& horseName, int32_t star, bool isAwake);
} // namespace zev
