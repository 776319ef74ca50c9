#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "modes/campaign/idle/add_wujiang_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>

namespace zev
{
struct GuajiwujiangInfo;
struct LevelData;

class AddWujiangList final : public ListOf<Ref<GuajiwujiangInfo>, AddWujiangItem>
{
public:
    std::function<void(const Ref<LevelData>&, int32_t)> onIconEvent;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_guajiwujiang"); }
    /// The row on the object or its nearest ancestor reports its pending request and price.
    void OnLevelup(const Handle<GameObject>& object);

protected:
    void BindCell(const Ref<GuajiwujiangInfo>& value, AddWujiangItem& cell) override;
};
} // namespace zev
