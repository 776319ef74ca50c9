#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/hud/zev_hud_title_base.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"
#include "ui/popups/desc_prop.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zev
{
class ZevPayGiftItemRewardProp;
class UI3DFX;
struct ZevFreePowerResp;
struct ZevHuoDongGift;
struct ZevJuBaoPenRewardItem;
struct ZevLevelGiftItem;
struct ZevLoginGiftItem;
struct ZevRewardItem;
struct ZevWelfareItem;
namespace ui
{
class Button;
class Label;
class Sprite;
} // namespace ui

/// An entry of the activity guide: a row of table "huodongguide" and its state (1 open, 2 locked, 3 ended).
struct ZevHuoDongGuideItem final
{
    int32_t id = 0;
    int32_t status = 0;
};

/// The widgets of a claim row: button 0, sprite 0 its background, label 0 title, label 1 button text (label 2
/// for the fight row, whose label 1 is the claims label), objects 0 to n-1 the reward cells, click 0 the button.
struct ClaimRowView
{
    Handle<ui::Button> btnGet;
    Handle<ui::Sprite> spGetBtn;
    Handle<ui::Label> lbTitle, btnGetLabel;
    std::vector<Handle<ZevPayGiftItemRewardProp>> cells;
};

/// An activity gift ("ui_item_huodonggift"): its title is `ValStrFormat` with the progress; a count above the
/// need is lowered in the record.
class ZevHuoDongGiftItemProp final : public ZevListItemBase<Ref<ZevHuoDongGift>>
{
public:
    ClaimRowView view;
    Text ValStrFormat = Text("");

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevHuoDongGift>& gift) override;
};

class ZevHuoDongGiftList final : public ZevListBase<Ref<ZevHuoDongGift>>
{
public:
    Text ValStrFormat = Text("");

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_huodonggift"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<ZevHuoDongGift>& val, GameObject& row) override;
};

/// A level gift ("ui_item_levelgift"): claimable from the player's level on.
class ZevLevelGiftItemProp final : public ZevListItemBase<Ref<ZevLevelGiftItem>>
{
public:
    ClaimRowView view;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevLevelGiftItem>& gift) override;
};

class ZevLevelGiftList final : public ZevListBase<Ref<ZevLevelGiftItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_levelgift"); }
    Component& EnsureItem(GameObject& row) override;
};

/// A login gift ("ui_item_logingift"); a status the server never sends shows a disabled button without
/// caption rather than a recycled row's state.
class ZevLoginGiftItemProp final : public ZevListItemBase<Ref<ZevLoginGiftItem>>
{
public:
    ClaimRowView view;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevLoginGiftItem>& gift) override;
};

class ZevLoginGiftList final : public ZevListBase<Ref<ZevLoginGiftItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_logingift"); }
    Component& EnsureItem(GameObject& row) override;
};

/// The month card's welfare reward ("ui_item_welfarereward"): label 0 progress, label 1 button text, object 2
/// the button object, sprite 0 its background, objects 0 and 1 the two reward cells.
class ZevWelfareRewardItemProp final : public ZevListItemBase<Ref<ZevWelfareItem>>
{
public:
    Handle<ui::Label> progressLabel, btnDesp;
    Handle<GameObject> getBtn;
    Handle<ui::Sprite> btnBg;
    std::array<Handle<ZevPayGiftItemRewardProp>, 2> cells;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevWelfareItem>& item) override;
};

class ZevWelfareRewardList final : public ZevListBase<Ref<ZevWelfareItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_welfarereward"); }
    Component& EnsureItem(GameObject& row) override;
};

/// A tab of the reward centre ("ui_item_jiangli"), bound to a tab id: click 0 selects; label 0 title; object 0
/// check mark, 1 red dot; sprite 0 the tab's button sprite.
class ZevJiangLiItemProp final : public ZevCheckedItemBase<int32_t>
{
public:
    Handle<ui::Label> title;
    Handle<GameObject> hint;
    Handle<ui::Sprite> btn;

    void Awake() override;
    void ZevDoBindValue(const int32_t& id) override;
    void ZevafterCheck(bool checked) override;
    /// Whether the tab has something to claim; none for a tab without a check.
    [[nodiscard]] static bool HasHint(int32_t id);
};

class ZevJiangLiList final : public ZevCheckedListBase<int32_t>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_jiangli"); }
    Component& EnsureItem(GameObject& row) override;
};

/// An activity guide row ("ui_item_huodongguide"): click 0 the button; labels 0 title, 1 description, 2 button
/// text; sprite 0 button sprite.
class ZevHuoDongGuideItemProp final : public ZevListItemBase<Ref<ZevHuoDongGuideItem>>
{
public:
    Handle<ui::Label> title, desc, btnText;
    Handle<ui::Sprite> btnSprite;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevHuoDongGuideItem>& item) override;
};

class ZevHuoDongGuideList final : public ZevListBase<Ref<ZevHuoDongGuideItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_huodongguide"); }
    Component& EnsureItem(GameObject& row) override;
};

/// A treasure-bowl record ("ui_item_juBaoPenReward"): its first child label.
class ZevRewardLabelItem final : public ZevListItemBase<Ref<ZevJuBaoPenRewardItem>>
{
public:
    Handle<ui::Label> label;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevJuBaoPenRewardItem>& item) override;
};

class ZevRewardLabelList final : public ZevListBase<Ref<ZevJuBaoPenRewardItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_juBaoPenReward"); }
    Component& EnsureItem(GameObject& row) override;
};

/// A small login reward cell: labels 0 name, 1 count; sprites 0 icon, 1 frame.
class ZevLoginRewarItemProp final : public ZevItemBase
{
public:
    Handle<ui::Label> lbName1, labelCount;
    Handle<ui::Sprite> logo, spItemFrame;

    void Awake() override;
    void BindValue(const Ref<ZevRewardItem>& item);
};

/// The lines a general says on the free-power screen, from table "freePowerDialog", by general and time key.
class ZevFreePowerDialogManager final
{
public:
    static ZevFreePowerDialogManager& instance();
    /// One line for the general at that time key, else one of the default lines; empty when neither has one.
    [[nodiscard]] Text CheckSayContent(const Text& wuJiangName, int32_t day) const;
    /// Reads the table again (the table set changed).
    void Reload();

    std::unordered_map<std::string, std::vector<Text>> contents;

private:
    ZevFreePowerDialogManager() { Reload(); }
};

/// The speech bubble over the free-power screen's general ("ui_item_freepowerdialog"). Parameters: [0] the
/// click callback (a shared ClickAction), [1] the free-power state, [2] the general's item name, [3] the time key.
/// Labels 0 name, 1 text; effect 0; click 0.
class ZevFreePowerDialog final : public ZevHudTitleBase
{
public:
    using ClickAction = std::function<void(Handle<GameObject>)>;

    Handle<ui::Label> lbName, text;
    Handle<UI3DFX> fx;
    Handle<OnClickWrapper> onClickWrapper;
    ClickAction doAction;
    Ref<ZevFreePowerResp> resp;
    Text wujiangName;

    void Awake() override;
    void ZevDoBindValue(const Pars& pars) override;
    void ZevDoUpdateValue(const Pars& pars) override { (void)pars; }
    [[nodiscard]] bool ZevisShouldHide(float time) override
    {
        (void)time;
        return false;
    }
    void ZevDoActionClick(const Handle<GameObject>& sender);
};
} // namespace zev
