#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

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

/// One past PVP fight: the opponent, attack or defence, won or lost, the rank (rank mode) or score (point mode)
/// change, the damage-details button and, for a lost defence not yet avenged, the revenge button.
/// Click wrappers: 0 detail, 1 the damage details, 2 revenge.
class ZevFightRecordItem final : public ZevListItemBase<Ref<ZevFightRecord>>
{
public:
    Handle<ui::Label> playerName, level, desp, result, changeValue, resultlabel;
    Handle<ui::Sprite> changeValueIcon;
    Handle<GameObject> revengeObj, hurtObj;
    Handle<OnClickWrapper> onRevengeBtnZevClick;
    /// The win word and the lose word.
    std::array<std::string, 2> resultBattle;
    std::function<void(Ref<ZevFightRecord>)> OnRevengeBtnAction;
    bool ZevIsRank = false;
    /// The localized name of the unit of change (ranks or points).
    Text ZevChangeStr;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevFightRecord>& value) override;
    void ZevDoRevengeClick(Handle<GameObject> obj);
    /// A text split at its first "_": the win word and the lose word; without "_" the whole text wins and the
    /// lose word is empty.
    [[nodiscard]] static std::array<std::string, 2> SplitResultWords(const std::string& text);
};

/// The recycling list of PVP fight records ("ui_item_fightrecord").
class ZevFightRecordList final : public ZevListBase<Ref<ZevFightRecord>>
{
public:
    /// Rows tell rank changes (otherwise score changes, the cross-server mode).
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
