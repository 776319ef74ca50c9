#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
class GameObject;
struct ZevRewardItem;

class ZevExploreRewardItemList final : public ZevListBase<Ref<ZevRewardItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_explorereward"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
