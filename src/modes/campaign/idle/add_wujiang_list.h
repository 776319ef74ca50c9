#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>

namespace zev
{
struct GuajiwujiangInfo;
struct LevelData;

class AddWujiangList final : public ZevListBase<Ref<GuajiwujiangInfo>>
{
public:
    std::function<void(const Ref<LevelData>&, int32_t)> onIconEvent;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_guajiwujiang"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<GuajiwujiangInfo>& val, GameObject& row) override;
    /// The row on the object or its nearest ancestor reports its pending request and price.
    void OnLevelup(const Handle<GameObject>& object);
};
} // namespace zev
