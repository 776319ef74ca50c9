#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <array>
#include <cstdint>

namespace zev
{
class ZevPayGiftItemRewardProp;
struct KuafuRank;
struct ZevRewardItem;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A row of the donation ranking ("ui_item_donaterank"): one place with its donor, or a band of places, with the
/// rewards. Sprites 0 the place's medal, 1 the head; labels 0 the place, 1 the name; reward cells on objects 0 to
/// 2; object 4 the head's frame; click wrapper 0 the detail area.
class donateItemProp final : public ZevListItemBase<Ref<KuafuRank>>
{
public:
    Handle<ui::Sprite> background, head;
    Handle<ui::Label> rank, name;
    std::array<Handle<ZevPayGiftItemRewardProp>, 3> items;
    Handle<GameObject> headObj;

    void Awake() override;
    void ZevDoBindValue(const Ref<KuafuRank>& val) override;
};

class donateRankList final : public ZevListBase<Ref<KuafuRank>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_donaterank"); }
    Component& EnsureItem(GameObject& row) override;
};

/// The ranking of a donation event, "ui_win_donaterank": the bands and places with their rewards, the player's
/// own place and rewards. Parameters: [0] the list of KuafuRank, [1] the own place (below 1: not ranked), [2] the
/// own place's rewards, or null.
class donaterankZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "donaterank";

    Handle<donateRankList> rankList;
    std::array<Handle<ZevPayGiftItemRewardProp>, 3> items;
    Handle<ui::Label> myRank;
    Handle<ui::Sprite> myHead;
    List<Ref<KuafuRank>> players;
    int32_t myRanking = 0;
    List<Ref<ZevRewardItem>> personalRankRewards; ///< null: no own rewards

    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevInitOther() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    /// Binds the shade and lays the list out again from its start.
    void ZevDoAfterEnable() override;

    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
