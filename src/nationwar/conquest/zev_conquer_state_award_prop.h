#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <cstdint>

namespace zev
{
class OnClickWrapper;
class ZevConquerStateAwardItem;
struct ZevCityAward;
struct ZevRewardItem;
/// The reward pairs (`awardId[i]`, `num[i]`) of a state or city award, in order; lists of unequal length pair up
/// to the shorter.
[[nodiscard]] List<Ref<ZevRewardItem>> ZevConquerRewardsOf(const List<Text>& awardId, const List<int32_t>& num);

/// A city's rewards with their status: 1 not yet passed, 2 claimable, 3 claimed, anything else locked.
struct ZevCityAwardItem final
{
    Ref<ZevCityAward> cityAward;
    int32_t status = 0;
};

/// A city row ("ui_item_ConquerStateAward"): four reward cells, the status text and the button.
class ZevConquerStateAwardProp final : public ZevListItemBase<Ref<ZevCityAwardItem>>
{
public:
    static constexpr std::size_t CellCount = 4;

    std::array<Handle<ZevConquerStateAwardItem>, CellCount> StateAwarditems;
    Handle<OnClickWrapper> onClickWrapper;
    Handle<GameObject> cityBtn;
    Handle<ui::Sprite> btnSprit;
    Handle<ui::Label> cityReward_label;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevCityAwardItem>& item) override;
};
} // namespace zev
