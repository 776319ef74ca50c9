#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>

namespace zev
{
struct ShouChengPlayersInfo;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A ranking row ("ui_item_shoucheng"): sprite 0 the medal, labels 0-2 place, name and stage, object 0 the badge.
class ShouchengRankItem final : public ZevListItemBase<Ref<ShouChengPlayersInfo>>
{
public:
    Handle<ui::Sprite> background;
    Handle<ui::Label> rank, playerName, guanqia;
    Handle<GameObject> yuanqiu;

    void Awake() override;
    void ZevDoBindValue(const Ref<ShouChengPlayersInfo>& info) override;
    /// The colour of a place: the three medals' own, "333333" for the rest.
    [[nodiscard]] static const char* ColorOf(int32_t place);
};
} // namespace zev
