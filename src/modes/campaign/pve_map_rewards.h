#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace zev
{
class GameObject;
class ZevRewardItemProp;
struct ZevPassReward;
struct ZevRewardItem;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A star box of the chapter map. Parts from the box's containers: sprite 0 the box icon; labels 0 the star count,
/// 1 the hint; objects 0 the effect, 1 the reward panel (shown while pressed), 2 to 5 its reward cells.
class ZevPVEStarRewardProp final : public Behaviour, public ui::EventReceiver
{
public:
    using ClickAction = std::function<void(int32_t star, int32_t status)>;
    static constexpr size_t Cells = 4;

    int32_t star = 0;
    int32_t status = 0;
    ClickAction clickAction;
    /// Panel depth of the reward panel; fixed at the first press.
    int32_t depth = -1;

    Handle<ui::Sprite> boxIcon;
    Handle<ui::Label> starCount, hint;
    Handle<GameObject> effect, rewardPanel;
    std::vector<Handle<ZevRewardItemProp>> cells;

    void Awake() override;
    /// A claimable box (status 1) glows and takes clicks; a closed or opened one takes none.
    void BindValue(const List<Ref<ZevRewardItem>>& items, int32_t star, int32_t status, ClickAction action,
                   int32_t index);
    void OnPress(bool isDown) override;
    void OnClick() override { DoClick(); }
    void DoClick();
};

/// A pass reward row. Parts from the row's containers: sprites 0 the frame, 1 the icon; label 0 the description;
/// objects 0 the star row, 1 the detail panel (shown while pressed), 2 the effect, 3 the taken mark, 4 to 7 the
/// detail's reward cells.
class ZevPassRewardProp final : public Behaviour, public ui::EventReceiver
{
public:
    using ClickAction = std::function<void(const Ref<ZevPassReward>&)>;
    static constexpr size_t Cells = 4;

    Ref<ZevPassReward> myVal;
    ClickAction clickAction;
    int32_t depth = -1;
    /// The row is due and not taken: a click takes it.
    bool canTake = false;

    Handle<ui::Sprite> frame, icon;
    Handle<ui::Label> description;
    Handle<GameObject> starRow, detailPanel, effect, takenMark;
    std::vector<Handle<ZevRewardItemProp>> cells;

    void Awake() override;
    /// difficulty 0 normal, 1 hard, 2 hell; curLevelId the level number the caller measures progress by.
    void ZevBindValue(int32_t index, const Ref<ZevPassReward>& val, ClickAction action, int32_t difficulty,
                      int32_t curLevelId);
    void OnPress(bool isDown) override;
    void OnClick() override { DoClick(); }
    void DoClick();
};

/// An item with a description. Parts: sprites 0 the icon, 1 the frame, 2 the soul mark; label 0 the description.
class ZevPVERewardItemProp final : public Behaviour
{
public:
    Handle<ui::Sprite> icon, frame, soulMark;
    Handle<ui::Label> description;

    void Awake() override;
    void ZevBindValue(const Text& itemId, const Text& desc);
};

/// The chapter reward ids of a "pve_daguan" cell "a,b,c": none for an empty cell or one with a part that is not a
/// number (logged), never a part of the list.
[[nodiscard]] std::optional<std::vector<int32_t>> ZevParseRewardIds(const Text& cell, int32_t chapter);
} // namespace zev
