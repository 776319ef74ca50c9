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
struct ZevDaGuanIndex;

class ZevExploreDaGuanList final : public ZevCheckedListBase<Ref<ZevDaGuanIndex>>
{
public:
    static constexpr const char* pveDaguan_icon = "icon";
    static constexpr const char* pveDaguan_disableicon = "disableicon";

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_exploredaguan"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
