#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/popups/desc_prop.h"

namespace zev
{
struct ZevRewardItem;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// One reward of a band: icon, quality frame, "x" count, the soul badge; held down, the item's popup. A null
/// value is an empty cell.
class ZevRankRewardItemProp final : public ZevItemBase
{
public:
    Handle<ui::Sprite> icon, frame, soul;
    Handle<ui::Label> count;

    void Awake() override;
    void ZevBindValue(const Ref<ZevRewardItem>& val);
};
} // namespace zev
