#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/routine.h"
#include "engine/ui/event_hooks.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/ui_manager.h"

#include <array>
#include <cstdint>
#include <functional>

namespace zev
{
class TextureLoader;
class UI3DFX;
class UIPageTable;
struct ConditionalRewardResp;
struct ZevConditionGiftResp;
struct ZevConditionGiftTab;
struct ZevRewardItem;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A condition pack's row ("ui_item_conditionGift"): click 0 chooses it; labels 0 title, 1 remaining time; objects
/// 0 the red dot (a tier not yet claimed), 1 the check mark.
class ConditionGiftProp final : public ZevCheckedItemBase<Ref<ZevConditionGiftResp>>
{
public:
    Handle<ui::Label> title, time;
    Handle<GameObject> hint;
    Ref<ZevConditionGiftResp> myVal;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevConditionGiftResp>& pack) override;
    /// The row's own remaining time, or the time-out text.
    void ZevUpdateTime();
};

class ConditionGiftList final : public ZevCheckedListBase<Ref<ZevConditionGiftResp>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_conditionGift"); }
    Component& EnsureItem(GameObject& row) override;
};

/// A reward of a tier: label 0 count; sprites 0 icon, 1 frame, 2 skill-book grade, 3 general-token mark; object 0
/// the soul mark; effect 0 the reward's effect. Pressing it shows the item's description.
class ConditionGiftRewardItem final : public ZevListItemBase<Ref<ZevRewardItem>>, public ui::EventReceiver
{
public:
    Handle<ui::Label> count;
    Handle<ui::Sprite> icon, frame, skillBook, token;
    Handle<GameObject> soul;
    Handle<UI3DFX> fx;
    Text itemName;
    bool isNull = true;
    int32_t depth = -1;

    void Awake() override;
    void ZevBindValue(const Ref<ZevRewardItem>& item, const Text& fxName);
    void OnPress(bool isDown) override;
};

/// A list of tier rewards ("ui_item_conditionGiftReward"); the condition gift window places its cells itself.
class ConditionGiftRewardList final : public ZevListBase<Ref<ZevRewardItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_conditionGiftReward"); }
    Component& EnsureItem(GameObject& row) override;
};

/// The condition gifts "ui_win_conditiongift": the offered packs with their remaining time, the chosen pack's
/// tiers (tabs), rewards, worth and details; a tier is paid through the payment road and then claimed. One
/// optional parameter: the pack to show (else the first listed). Parts in the template's containers: objects 0-2
/// reward cells, 4 pay button, 5-7 tier tabs, 8 the pack list, 9 detail button, 10 detail panel, 11 show-skill
/// button, 12 detail arrow; labels 0 pay label, 1-3 tab captions, 4 time, 5 description, 6 worth, 7 detail, 8 list
/// price, 9 bought or claimable; texture 0 the picture; page table 0; effects 0 and 1.
class ConditionGiftZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "ConditionGift";

    std::array<Handle<ConditionGiftRewardItem>, 3> rewards;
    Handle<GameObject> payBtn, detailBtn, detailPanel, showSkillBtn, detailArrow;
    std::array<Handle<GameObject>, 3> tabs;
    Handle<ConditionGiftList> conditionGiftList;
    Handle<ui::Label> payLabel, timeLabel, descLabel, worthLabel, detailLabel, oriPriceLabel, boughtLabel;
    std::array<Handle<ui::Label>, 3> tabLabels;
    Handle<TextureLoader> texture;
    Handle<UIPageTable> pageTable;
    Handle<UI3DFX> fx, fx2;

    List<Ref<ZevConditionGiftResp>> allResps;
    Ref<ZevConditionGiftResp> curResp;
    Ref<ZevConditionGiftTab> curTabItem;
    Ref<ConditionalRewardResp> rewardResp;
    int32_t oldVip = 0;
    Text wuJiangName;
    bool isClose = false;
    Handle<GameObject> viewObj;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevdoUnhide() override;

    void ConditionGiftItemClick(const Ref<ZevConditionGiftResp>& pack);
    void OnPageChange(int32_t index, const Handle<GameObject>& page);
    void OnPayBtnZevClick(const Variant& sender);
    void OnDetailBtnZevClick(const Variant& sender);
    void OnShowSkillBtnZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

    static Routine ShowTime(Handle<ConditionGiftZevUIManager> self);
    static Routine MoveDetail(Handle<ConditionGiftZevUIManager> self, float start, float target);

private:
    void BindPack();
    void SetButton();
    void Claim(bool vipCheck);
    void ZevCheckVip();
    void RestartTime();
};
} // namespace zev
