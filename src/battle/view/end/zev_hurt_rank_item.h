#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
struct ZevRankPlayerInfo;
/// One player in a damage ranking: a medal for the first three, else the rank number.
class ZevHurtRankItem final : public ZevListItemBase<Ref<ZevRankPlayerInfo>>
{
public:
    Handle<ui::Sprite> icon, rankBack;
    Handle<ui::Label> rank, playerName, point;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevRankPlayerInfo>& value) override;
};
} // namespace zev
