#pragma once

#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <cstdint>

namespace zev
{
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// One ranking tab: caption and icon from table "rank", the caption's colour by the check.
class ZevRankBtnItemProp final : public ZevCheckedItemBase<int32_t>
{
public:
    Handle<ui::Sprite> icon;
    Handle<ui::Label> title;

    void Awake() override;
    void ZevDoBindValue(const int32_t& id) override;
    void ZevafterCheck(bool isChecked) override;
};
} // namespace zev
