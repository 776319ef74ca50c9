#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <cstdint>

namespace zev
{
struct GuajiPlayersInfo;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A row of the idle ranking: medal or number, name and stage in the rank's colour, a separator on even
/// ranks. Parts: sprite 0 the medal; labels 0 rank, 1 name, 2 stage; object 0 the separator.
class GuajiRankItem final : public ZevListItemBase<Ref<GuajiPlayersInfo>>
{
public:
    Handle<ui::Sprite> background;
    Handle<ui::Label> rank, playerName, guanqia;
    Handle<GameObject> fenge;

    void Awake() override;
    void ZevDoBindValue(const Ref<GuajiPlayersInfo>& info) override;
    /// The colour of a rank: gold, violet and green for the first three, white below.
    [[nodiscard]] static const char* RankColour(int32_t r);
};
} // namespace zev
