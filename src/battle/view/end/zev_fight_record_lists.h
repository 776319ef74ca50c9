#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>
#include <functional>

namespace zev
{
struct ZevFightRecord;
struct ZevFightRewardItem;
class OnClickWrapper;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// One past PVP fight: the opponent, when it was, won or lost and, on a ranked ladder, the rank change.
/// Click wrappers: 0 detail, 1 button (the fight's damage statistics), 2 revenge.
class ZevFightRecordItemProp final : public ZevListItemBase<Ref<ZevFightRecord>>
{
public:
    Handle<ui::Label> oppName, time, rankChange;
    Handle<ui::Sprite> winMark, loseMark;
    Handle<OnClickWrapper> onRevengeZevClick;
    bool isRank = false;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevFightRecord>& value) override;
};

/// The recycling list of PVP fight records ("ui_item_fightrecord").
class ZevFightRecordList final : public ZevListBase<Ref<ZevFightRecord>>
{
public:
    /// Rows tell the rank change of a ranked ladder.
    bool ZevIsRank = false;
    /// Run by a row's revenge button with its record.
    std::function<void(Ref<ZevFightRecord>)> OnRevengeAction;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_fightrecord"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<ZevFightRecord>& val, GameObject& row) override;
};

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

/// The recycling list of fight-power steps ("ui_item_fightreward"); ZevTopFight goes to every row.
class ZevFightRewardList final : public ZevListBase<Ref<ZevFightRewardItem>>
{
public:
    int64_t ZevTopFight = 0;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_fightreward"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<ZevFightRewardItem>& val, GameObject& row) override;
};
} // namespace zev
