#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/ui/event_hooks.h"
#include "ui/lists/zev_list_base.h"

#include <array>
#include <cstdint>

namespace zev
{
class OnClickWrapper;
struct ZevCityAward;
struct ZevConquerRank;
struct ZevRewardItem;
namespace ui
{
class Label;
class Panel;
class Sprite;
} // namespace ui

/// The reward pairs (`awardId[i]`, `num[i]`) of a state or city award, in order; lists of unequal length pair up
/// to the shorter.
[[nodiscard]] List<Ref<ZevRewardItem>> ZevConquerRewardsOf(const List<Text>& awardId, const List<int32_t>& num);

/// A ranked player's row ("ui_item_ConquerRank"): the place (a badge for the first three), the head picture and
/// its frame, "zone, name", the level and the power.
class ZevConquerRankItem final : public ZevListItemBase<Ref<ZevConquerRank>>
{
public:
    static constexpr int32_t BadgedPlaces = 3;

    Handle<ui::Sprite> background;
    Handle<ui::Sprite> head;
    Handle<ui::Sprite> rankBack;
    Handle<ui::Sprite> frame;
    Handle<ui::Label> rank;
    Handle<ui::Label> playerName;
    Handle<ui::Label> level;
    Handle<ui::Label> valLb;
    Handle<GameObject> fx;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevConquerRank>& entry) override;
};

class ZevConquerRankList final : public ZevListBase<Ref<ZevConquerRank>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_ConquerRank"); }
    Component& EnsureItem(GameObject& row) override;
};

/// One reward cell of the state award window and of its city rows: icon, name, description, count, the frame by
/// kind, the stars of a general and the marks of souls, chips and skill books; pressing shows the item's detail.
/// A name beginning "[" displays as the common material while the detail keeps the name as received.
class ZevConquerStateAwardItem final : public Behaviour, public ui::EventReceiver
{
public:
    Handle<ui::Sprite> logo;
    Handle<ui::Sprite> itemFrame;
    Handle<ui::Sprite> soul;
    Handle<ui::Panel> detailPanel;
    Handle<ui::Label> lbName;
    Handle<ui::Label> lbDesc;
    Handle<ui::Label> count;
    Handle<GameObject> starRoot;
    Handle<GameObject> jiangling;
    Text itemName = Text("");
    int32_t depth = -1;
    bool isNull = true;

    void Awake() override;
    /// `isReceived` does not change the display.
    void ZevBindValue(const Ref<ZevRewardItem>& val, bool isReceived);
    void OnPress(bool isDown) override;
};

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

class ZevConquerStateAwardList final : public ZevListBase<Ref<ZevCityAwardItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_ConquerStateAward"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
