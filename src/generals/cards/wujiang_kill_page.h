#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/lists/zev_checked_list_base.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
class OnClickWrapper;
class UI3DFX;
struct ZevKillDetail;
struct ZevWuJiang;
struct ZevYaoShuiItem;
namespace ui
{
class Label;
class Slider;
class Sprite;
} // namespace ui

using KillPotionAction = std::function<void(const Ref<ZevYaoShuiItem>&)>;

/// One battle-spirit step: its coloured title, icon, a lock mark while the general has not reached it, and
/// the step's effect.
class WuJiangKillItem final : public ZevCheckedItemBase<Ref<ZevKillDetail>>
{
public:
    Ref<ZevWuJiang> wuJiang;
    Handle<ui::Label> title;
    Handle<ui::Sprite> icon;
    Handle<GameObject> lockedObj;
    Handle<UI3DFX> fx;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevKillDetail>& val) override;
    /// Plays the step's effect; once it has played the lock mark goes.
    void PlayFx();
    /// The effect of a step level: "" at 0 or below, then six bands up to "fx_ui_zhanqian_5" from 15.
    [[nodiscard]] static std::string FxName(int32_t level);
};

/// The list of a general's battle-spirit steps; every row learns the general it shows.
class WuJiangKillList final : public ZevCheckedListBase<Ref<ZevKillDetail>>
{
public:
    Ref<ZevWuJiang> wuJiang;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_wujiangkill"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<ZevKillDetail>& val, GameObject& row) override;
    /// The first row showing the step of that level plays its effect.
    void playFx(int32_t level);
};

/// A battle-spirit potion slot: held, it shows its count and takes taps; not held, it shows the add button,
/// which asks for more.
class ZevWuJiangKillItemProp final : public Behaviour
{
public:
    Handle<OnClickWrapper> itemClick, addBtn;
    Handle<ui::Label> title, addVal, num;
    Handle<ui::Sprite> icon;
    Ref<ZevYaoShuiItem> item;
    KillPotionAction itemClickEvent, addClickEvent;

    void Awake() override;
    void ZevBindValue(const Ref<ZevYaoShuiItem>& val, KillPotionAction clickItem, KillPotionAction clickAdd);
    [[nodiscard]] bool ZevHasWuJiangKillItem() const;
    void OnItemZevClick();
    void OnAddZevClick();
};

/// Tab page 3 of the detail window (a component on its battle-spirit panel, not a window): the steps of the
/// general with the comparison of a tapped step, the points towards the next, and three potion slots.
class wujiangkillZevUIManager final : public Behaviour
{
public:
    static constexpr std::size_t PotionSlots = 3;
    static constexpr std::size_t Arrows = 4;

    Handle<WuJiangKillList> killList;
    Handle<GameObject> killBtn;
    Handle<ui::Label> addVal, needNum, killNum, nextAddVal;
    Handle<ui::Slider> slider;
    std::array<Handle<ZevWuJiangKillItemProp>, PotionSlots> props;
    std::array<Handle<ui::Sprite>, Arrows> arrows;
    Ref<ZevWuJiang> wuJiang;
    std::function<void()> updateWuJiang;
    KillPotionAction yaoshuiItem;

    /// Takes the widgets (the potion slots once), routes the step taps, then onFinish.
    void ZevBindValue(const std::function<void()>& onFinish);
    void ZevLoadValue(const Ref<ZevWuJiang>& wujiang, std::function<void()> updateWujiang,
                      KillPotionAction yaoshuiItem);
    /// After a potion: the comparison of the next step again, and the slots.
    void ZevUpdateValue();
    void OnKillItemZevClick(const Ref<ZevKillDetail>& detail);
    void OnYaoShuiItemZevClick(const Ref<ZevYaoShuiItem>& yaoshuiItem);

private:
    [[nodiscard]] Ref<ZevKillDetail> NextOrFirst() const;
    void BindPotions();
    void OnPotionStatus(int32_t status, int32_t potionId);
};
} // namespace zev
