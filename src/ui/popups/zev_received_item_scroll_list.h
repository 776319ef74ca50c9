#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "protocol/messages/shared_records.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
class GameObject;

/// The popup's grids: rows of "ui_item_receiveditem" (changeable) with ZevReceivedItemProp cells,
/// never padded; the empty value is an item with an empty identifier and count 0.
class ZevReceivedItemScrollList final : public ZevListBase<Ref<ZevRewardItem>>
{
public:
    Text templateName = Text("ui_item_receiveditem");

    void SetTemplateName(const Text& name) { templateName = name; }
    [[nodiscard]] Text TemplateName() const override { return templateName; }
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return false; }
    Ref<ZevRewardItem> CreateEmptyItem() override;
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
