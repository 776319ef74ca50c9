#pragma once

#include "core/ref.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct ZevRankPlayerInfo;
/// One row of a points ranking: a medal for the first three places, else the number; the player's
/// name and points; the background on even ranks. Parts: sprites 0 medal, 1 background; labels 0 rank,
/// 1 name, 2 points; click wrapper 0 the detail area.
class ZevPointRankItem final : public ZevListItemBase<Ref<ZevRankPlayerInfo>>
{
public:
    Handle<ui::Sprite> icon, back;
    Handle<ui::Label> rank, playerName, point;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevRankPlayerInfo>& val) override;
};
} // namespace zev
