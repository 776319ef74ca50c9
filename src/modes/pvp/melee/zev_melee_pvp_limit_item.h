#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>

namespace zev
{
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// One condition: a row of "pvp_meleecondition" and its value (a number or a general's name).
struct ZevlimitMode
{
    int32_t limitId = 0;
    Text val;
};

/// A condition cell: the row's icon and its description, with the general's title for a named general.
class ZevMeleePvpLimitItem final : public ZevListItemBase<Ref<ZevlimitMode>>
{
public:
    Handle<ui::Sprite> icon;
    Handle<ui::Label> limit;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevlimitMode>& value) override;
};

/// The description text of a condition row.
[[nodiscard]] Text MeleeLimitText(const ZevlimitMode& value);
} // namespace zev
