#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/ui/event_hooks.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <array>
#include <cstdint>

namespace zev
{
class UI3DFX;
class ZevPayGiftItemRewardProp;
class ZevRewardItemProp;
struct SignInitResp;
struct SignReward;
struct ZevRewardItem;
namespace ui
{
class Label;
class Panel;
class Sprite;
} // namespace ui

/// A day of the month ("ui_item_signReward"): its item, the day, the VIP level from which it is doubled and
/// its signed or signable mark. Labels 0 day, 1 VIP, 2 count, 3 name; objects 0 signed, 1 VIP badge, 2 soul
/// mark, 3 star root, 4 signable; sprites 0 icon, 1 frame, 2 background; click 0 the sign.
class ZevSignRewardProp final : public ZevListItemBase<Ref<SignReward>>, public ui::EventReceiver
{
public:
    Handle<ui::Label> day;
    Handle<GameObject> signed_, notSign;
    Handle<ui::Label> VipLabel;
    Handle<GameObject> vipObj;
    Handle<ui::Label> labelCount;
    Handle<ui::Sprite> logo, spItemFrame;
    Handle<GameObject> soul;
    Handle<ui::Label> lbName;
    Handle<GameObject> starRoot;
    Handle<ui::Sprite> background;
    int32_t depth = -1;

    void Awake() override;
    void ZevDoBindValue(const Ref<SignReward>& reward) override;
    /// The item's detail shows while the finger is down.
    void OnPress(bool isDown) override;
};

class ZevSignRewardScrollList final : public ZevListBase<Ref<SignReward>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_signReward"); }
    Component& EnsureItem(GameObject& row) override;
};

/// A general's cell of the sign-in widgets: labels 0 title, 1 position; sprite 0 icon; object 0 star root.
class ZevSignWuJiangItem final : public Behaviour
{
public:
    Handle<ui::Sprite> logo;
    Handle<ui::Label> title, pos;
    Handle<GameObject> starRoot;

    void Awake() override;
    void ZevBindValue(const Text& wuJiangName);
};

/// The monthly sign-in "ui_win_sign": today's sign and the cumulative reward, on the facade's sign-in state
/// (never asked of the server here). Objects 0 day list, 1 popup reward cell, 2 to 5 cumulative cells, 10 claim
/// button; labels 1 month, 2 progress; panel 0 the popup; effect 0 the lantern.
class signZevUIManager final : public UIManager
{
public:
    Handle<ZevSignRewardScrollList> signRewardScrollList;
    Handle<ui::Label> month;
    Handle<ui::Panel> rewardPanel;
    Handle<ZevRewardItemProp> rewardItemProp;
    std::array<Handle<ZevPayGiftItemRewardProp>, 4> totalRewardProps;
    Handle<GameObject> totalRewardBtn;
    Handle<ui::Label> totalRewardCount;
    Handle<UI3DFX> denglong;
    Ref<SignInitResp> signInitResp;
    Handle<GameObject> viewObj;

    void ZevInitOther() override;
    void ZevDoEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevAfterReloadValue() override;
    void ZevDoAfterEnable() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("Sign"); }

    void OncloseZevClick(const Variant& sender);
    void OnSureBtnZevClick(const Variant& sender);
    void InitValue();
    void BindValue();
    void OnSignBtnZevClick(const Ref<SignReward>& reward);
    void OnTotalSignBtnZevClick(const Variant& sender);
    /// A copy of the day's item, its count doubled when the player's VIP level reaches the day's.
    [[nodiscard]] Ref<ZevRewardItem> getRewardItem(const Ref<SignReward>& reward) const;
    void ShowReward(const Ref<ZevRewardItem>& item);
};
} // namespace zev
