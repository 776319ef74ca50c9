#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>
#include <functional>

namespace zev
{
struct ShouChengwujiangInfo;
struct ShouchengLevelData;

/// The defending generals; a row's level-up press goes to `onIconEvent` with the row's request and price.
class ShouchengAddWujiangList final : public ZevListBase<Ref<ShouChengwujiangInfo>>
{
public:
    std::function<void(const Ref<ShouchengLevelData>& val, int32_t zhi)> onIconEvent;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_shouchengwujiang"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<ShouChengwujiangInfo>& val, GameObject& row) override;
    void OnIconClickEvent(const Handle<GameObject>& sender);
    /// Every bound row recoloured for the silver.
    void CheckColor(int32_t silver);
};
} // namespace zev
