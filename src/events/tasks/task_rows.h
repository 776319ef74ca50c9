#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"
#include "ui/popups/desc_prop.h"

#include <array>
#include <cstdint>

namespace zev
{
struct ZevGoalTaskItem;
struct ZevGoalTaskLimitBuyItem;
struct ZevGoalTaskResp;
struct ZevRewardItem;
struct ZevTaskContent;
namespace ui
{
class Button;
class Label;
class Sprite;
} // namespace ui

/// A daily task ("ui_win_dailyTask_content"): click 0 claims (detail), click 1 goes (button); labels 0 title,
/// 1 description, 2 progress, 3 rewards, 4 activity points, 5 go label; sprite 0 icon; objects 0 claim mark,
/// 1 go button.
class ZevDailyTaskContentProp final : public ZevListItemBase<Ref<ZevTaskContent>>
{
public:
    Handle<ui::Label> title, desc, time, rewards, activityPower, gotoLb;
    Handle<ui::Sprite> logo;
    Handle<GameObject> lingjiangObj, gotoObj;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevTaskContent>& task) override;
};

class ZevDailyTaskContentList final : public ZevListBase<Ref<ZevTaskContent>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_win_dailyTask_content"); }
    Component& EnsureItem(GameObject& row) override;
};

/// A day tab of the goal window ("ui_item_goal"): click 0 selects; object 0 check mark, 1 red dot, 2 finished
/// mark; label 0 title.
class ZevGoalItemProp final : public ZevCheckedItemBase<int32_t>
{
public:
    Handle<ui::Label> title;
    Handle<GameObject> hint, finished;

    void Awake() override;
    void ZevDoBindValue(const int32_t& day) override;
    /// The tab's red dot and finished mark from the goal state; whether the red dot shows.
    bool ZevLoadHint(const Ref<ZevGoalTaskResp>& resp);
};

class ZevGoalList final : public ZevCheckedListBase<int32_t>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_goal"); }
    Component& EnsureItem(GameObject& row) override;
    /// Every tab's check; whether any tab shows its red dot.
    bool ZevLoadHint(const Ref<ZevGoalTaskResp>& resp);
};

/// A reward of a goal task or goods: label 2 count, sprite 0 icon, sprite 1 frame, object 0 soul mark,
/// object 1 star holder.
class ZevGoalTaskItemRewardProp final : public ZevItemBase
{
public:
    Handle<ui::Label> labelCount;
    Handle<ui::Sprite> logo, spItemFrame;
    Handle<GameObject> soul, starRoot;

    void Awake() override;
    void ZevBindValue(const Ref<ZevRewardItem>& item);
};

/// A goal task ("ui_item_goaltask"): click 0 is the button; labels 0 title, 1 progress, 2 go label, 3 state
/// text; button 0; sprite 0 button icon; objects 0 and 1 the reward cells.
class ZevGoalTaskItemProp final : public ZevListItemBase<Ref<ZevGoalTaskItem>>
{
public:
    Handle<ui::Label> title, count, GotoLB, exception;
    Handle<ui::Button> btn;
    Handle<ui::Sprite> btnIcon;
    std::array<Handle<ZevGoalTaskItemRewardProp>, 2> cells;
    int32_t ZevCurrentDay = 0;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevGoalTaskItem>& task) override;
};

class ZevGoalTaskList final : public ZevListBase<Ref<ZevGoalTaskItem>>
{
public:
    int32_t ZevCurrentDay = 0;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_goaltask"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<ZevGoalTaskItem>& val, GameObject& row) override;
};

/// Discounted goods of the goal window ("ui_item_goalTaskOnSale"): click 0 is the button; sprite 0 button
/// background; object 0 the goods cell; labels 0 count, 1 times, 2 discount, 3 price, 4 name; button 0.
class ZevGoalTaskOnSaleItemProp final : public ZevListItemBase<Ref<ZevGoalTaskLimitBuyItem>>
{
public:
    Handle<ui::Sprite> btnBg;
    Handle<ZevGoalTaskItemRewardProp> cell;
    Handle<ui::Label> countLabel, times, disCount, totalPrice, nameLabel;
    Handle<ui::Button> buyBtn;
    int32_t ZevCurrentDay = 0;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevGoalTaskLimitBuyItem>& goods) override;
};

class ZevGoalTaskOnSaleList final : public ZevListBase<Ref<ZevGoalTaskLimitBuyItem>>
{
public:
    int32_t ZevCurrentDay = 0;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_goalTaskOnSale"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<ZevGoalTaskLimitBuyItem>& val, GameObject& row) override;
};
} // namespace zev
