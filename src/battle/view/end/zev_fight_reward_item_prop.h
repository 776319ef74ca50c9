#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>

namespace zev
{
struct ZevFightRewardItem;
class GameObject;
namespace ui
{
class Label;
} // namespace ui

/// One fight-power step: the team fight it needs and its claim button, on when the step is unclaimed, the team
/// fight reaches it and claims are left ("gift_CAN_RECEIVE"); claimed steps read "gift_RECEIVED", others
/// "gift_CANNOT_RECEIVE". Click wrapper 0 is the button.
class ZevFightRewardItemProp final : public ZevListItemBase<Ref<ZevFightRewardItem>>
{
public:
    Handle<ui::Label> needFight;
    Handle<GameObject> button;
    int64_t ZevTopFight = 0;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevFightRewardItem>& value) override;
    [[nodiscard]] bool ZevCanClickBtn() override;
    /// Whether the step can be claimed now.
    [[nodiscard]] static bool Claimable(const ZevFightRewardItem& item, int64_t topFight);
};
} // namespace zev
