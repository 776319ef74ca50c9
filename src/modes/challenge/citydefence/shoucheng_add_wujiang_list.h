#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "modes/challenge/citydefence/shoucheng_add_wujiang_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>
#include <functional>

namespace zev
{
struct ShouChengwujiangInfo;
struct ShouchengLevelData;

/// The defending generals; a row's level-up press goes to `onIconEvent` with the row's request and price.
class ShouchengAddWujiangList final : public ListOf<Ref<ShouChengwujiangInfo>, ShouchengAddWujiangItem>
{
public:
    std::function<void(const Ref<ShouchengLevelData>& val, int32_t zhi)> onIconEvent;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_shouchengwujiang"); }
    void OnIconClickEvent(const Handle<GameObject>& sender);
    /// Every bound row recoloured for the silver.
    void CheckColor(int32_t silver);

protected:
    void PrepareCell(const Ref<ShouChengwujiangInfo>& value, ShouchengAddWujiangItem& cell) override;
};
} // namespace zev
