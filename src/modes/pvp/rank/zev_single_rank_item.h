#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

namespace zev
{
struct ZevRankPlayerInfo;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// One row of a single ranking: the medal of places 1 to 3 or the number, the name, the value (the level when
/// the value is 0 or less) and the separator of even ranks. Click wrapper 0 is its detail area.
class ZevSingleRankItem final : public ZevListItemBase<Ref<ZevRankPlayerInfo>>
{
public:
    Handle<ui::Sprite> background;
    Handle<ui::Label> rank, playerName, valLabel;
    Handle<GameObject> fenge;
    Text ZevValStrFormat = Text("");

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevRankPlayerInfo>& val) override;
};
} // namespace zev
