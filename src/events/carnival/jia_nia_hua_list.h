#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct LeftSingledata;

class JiaNiaHuaList final : public ZevCheckedListBase<Ref<LeftSingledata>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_jianianhua"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
