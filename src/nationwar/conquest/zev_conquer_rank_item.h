#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
struct ZevConquerRank;
/// A ranked player's row ("ui_item_ConquerRank"): the place (a badge for the first three), the head picture and
/// its frame, "zone, name", the level and the power.
class ZevConquerRankItem final : public ZevListItemBase<Ref<ZevConquerRank>>
{
public:
    static constexpr int32_t BadgedPlaces = 3;

    Handle<ui::Sprite> background;
    Handle<ui::Sprite> head;
    Handle<ui::Sprite> rankBack;
    Handle<ui::Sprite> frame;
    Handle<ui::Label> rank;
    Handle<ui::Label> playerName;
    Handle<ui::Label> level;
    Handle<ui::Label> valLb;
    Handle<GameObject> fx;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevConquerRank>& entry) override;
};
} // namespace zev
