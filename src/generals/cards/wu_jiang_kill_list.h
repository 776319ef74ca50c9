#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/lists/zev_checked_list_base.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
struct ZevKillDetail;
struct ZevWuJiang;

/// The list of a general's battle-spirit steps; every row learns the general it shows.
class WuJiangKillList final : public ZevCheckedListBase<Ref<ZevKillDetail>>
{
public:
    Ref<ZevWuJiang> wuJiang;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_wujiangkill"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<ZevKillDetail>& val, GameObject& row) override;
    /// The first row showing the step of that level plays its effect.
    void playFx(int32_t level);
};
} // namespace zev
