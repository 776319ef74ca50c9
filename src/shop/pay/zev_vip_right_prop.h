#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"

#include <array>
#include <functional>

namespace zev
{
class OnClickWrapper;
class ZevPayGiftItemRewardProp;
struct ZevVIPLevelGiftItem;
namespace ui
{
class Label;
} // namespace ui

/// The VIP rights page of the recharge window: the level's rights text from table "VipRight", the level pack's
/// two prices, up to four of its rewards and a buy button that hands the pack to the owner's action. Parts when
/// it wakes: labels 0 rights text, 1 list price, 2 price to pay, 3 button caption; objects 0 to 3 the reward
/// cells; click wrapper 0 the button.
class ZevVIPRightProp final : public Behaviour
{
public:
    using BuyAction = std::function<void(const Ref<ZevVIPLevelGiftItem>&)>;

    Handle<ui::Label> content, oriPrice, nowPrice, buyTitle;
    std::array<Handle<ZevPayGiftItemRewardProp>, 4> items;
    Handle<OnClickWrapper> btnZevClick;
    Ref<ZevVIPLevelGiftItem> item;
    BuyAction clickEvent;

    void Awake() override;
    void ZevBindValue(const Ref<ZevVIPLevelGiftItem>& pack, BuyAction action);
    void OnBtnZevClick(Handle<GameObject> sender);
};
} // namespace zev
