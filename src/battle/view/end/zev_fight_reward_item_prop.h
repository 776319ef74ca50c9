#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <vector>

namespace zev
{
struct ZevFightRewardItem;
class ZevPayGiftItemRewardProp;
/// One fight-power step of the reward centre ("ui_item_fightreward"): its four reward cells (objects 0 to 3), the
/// title with the fight it needs (label 0), the claims left of a limited step (label 1, blank for a step of
/// 100000000 claims or more: unlimited) and the claim button (button 0, its background sprite 0, its text
/// label 2), on when the step is unclaimed, the team fight reaches it and claims are left. Click wrapper 0 is the
/// button.
class ZevFightRewardItemProp final : public ZevListItemBase<Ref<ZevFightRewardItem>>
{
public:
    /// A claim limit from this on means no limit: the claims label stays blank.
    static constexpr int32_t UnlimitedClaims = 100000000;

    Handle<ui::Button> btnGet;
    Handle<ui::Sprite> spGetBtn;
    Handle<ui::Label> lbTitle;
    Handle<ui::Label> leaveCount;
    std::vector<Handle<ZevPayGiftItemRewardProp>> cells;
    int64_t TopFight = 0;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevFightRewardItem>& value) override;
    [[nodiscard]] bool ZevCanClickBtn() override;
    /// Whether the step can be claimed now.
    [[nodiscard]] static bool Claimable(const ZevFightRewardItem& item, int64_t topFight);
};
} // namespace zev
