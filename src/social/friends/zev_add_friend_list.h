#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevPlayerRecord;

class ZevAddFriendList final : public ZevListBase<Ref<ZevPlayerRecord>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_addfriend"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
