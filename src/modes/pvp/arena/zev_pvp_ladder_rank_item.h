#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevRankPlayerInfo;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// One ladder row: a medal for ranks 1 to 3 (no number), the number otherwise, the name and the level.
/// Click wrapper 0 is the row's detail area.
class ZevPVPLadderRankItem final : public ZevListItemBase<Ref<ZevRankPlayerInfo>>
{
public:
    Handle<ui::Sprite> icon;
    Handle<ui::Label> rank, playerName, level;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevRankPlayerInfo>& val) override;
};
} // namespace zev
