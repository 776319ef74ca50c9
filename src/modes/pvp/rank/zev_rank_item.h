#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <array>

namespace zev
{
struct ZevRankPlayerInfo;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// One ranked player: a medal for ranks 1 to 3 or the number, the head, name, level and the value column when
/// the list has a value format.
class ZevRankItem final : public ZevListItemBase<Ref<ZevRankPlayerInfo>>
{
public:
    Handle<ui::Sprite> background, head;
    std::array<Handle<ui::Sprite>, 3> ranks;
    Handle<ui::Label> playerName, level, valLb, rankLab;
    Text ZevValStrFormat = Text("");

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevRankPlayerInfo>& val) override;
};
} // namespace zev
