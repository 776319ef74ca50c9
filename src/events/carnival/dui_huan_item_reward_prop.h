#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/popups/desc_prop.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
struct RightData;
struct ZevRewardItem;
/// The carnival data the exchange materials count from (the horses and forage the player holds): the carnival
/// window keeps its latest reply's right side here.
struct JiaNianHuaData final
{
    inline static Ref<RightData> current;
};

/// A material of an exchange row: label 2 count; sprites 0 icon, 1 frame; objects 0 soul or chip mark, 1 star
/// holder. `isGet`: the player holds enough of it.
class DuiHuanItemRewardProp final : public ZevItemBase
{
public:
    Handle<ui::Label> labelCount;
    Handle<ui::Sprite> logo, spItemFrame;
    Handle<GameObject> soul, starRoot;
    bool isGet = false;

    void Awake() override;
    void BindValue(const Ref<ZevRewardItem>& item, int32_t logoSize);
    /// How much of the item the player holds, by its id's kind.
    [[nodiscard]] static int64_t OwnedCount(const Text& itemId);
};
} // namespace zev
