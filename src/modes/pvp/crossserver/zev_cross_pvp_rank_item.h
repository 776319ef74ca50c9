#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

namespace zev
{
struct ZevCrossRank;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// One row of the cross-server ranking: the medal below rank 4 or the number, the title, the zoned name and the
/// separator of even ranks.
class ZevCrossPvpRankItem final : public ZevListItemBase<Ref<ZevCrossRank>>
{
public:
    Handle<ui::Sprite> background;
    Handle<ui::Label> rank, playerName, valLabel;
    Handle<GameObject> fenge;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevCrossRank>& val) override;
};
} // namespace zev
