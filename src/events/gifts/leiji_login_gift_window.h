/*
 * Declares the row, the list and the window for accumulated-login gifts. The window sets the
 * current tab's VIP gate on the list, the list copies it to each row it binds, and the row uses it
 * to choose its button state. A click on a row comes back to the window's OnGetBtnZevClick with
 * the row's item.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <array>
#include <cstdint>
#include <functional>

namespace zev
{
class UIPageTable;
class ZevPayGiftItemRewardProp;
struct ZevLeiJiLoginGiftItem;
struct ZevLeiJiLoginGiftResp;
struct ZevLeiJiLoginTab;
namespace ui
{
class Button;
class Label;
class Sprite;
} // namespace ui

/// An accumulated-login reward ("ui_item_leijiLoginGift"): button 0 claims; labels 0 title, 1 button caption;
/// sprite 0 the button's face; objects 0 to 2 the reward cells.
class LeiJiLoginGiftProp final : public ZevListItemBase<Ref<ZevLeiJiLoginGiftItem>>
{
public:
    Handle<ui::Button> btnGet;
    Handle<ui::Label> lbTitle, btnGetLabel;
    Handle<ui::Sprite> spGetBtn;
    // An item with fewer rewards than cells hides the rest.
    std::array<Handle<ZevPayGiftItemRewardProp>, 3> items;
    // The gate of the whole tab, not the item's own vipLevel. The list sets it before the row
    // binds.
    int32_t ZevVipLevel = 0;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevLeiJiLoginGiftItem>& item) override;
};

class LeiJiLoginGiftList final : public ZevListBase<Ref<ZevLeiJiLoginGiftItem>>
{
public:
    // Set this before UpdateList, since rows copy it as they bind. At 0, a player of VIP 0 or
    // above passes the gate.
    int32_t ZevVipLevel = 0;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_leijiLoginGift"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<ZevLeiJiLoginGiftItem>& val, GameObject& row) override;
};

/// The accumulated-login gifts "ui_win_leijiLoginGift": two tabs of login-day rewards behind their VIP gates,
/// claimed one at a time. One parameter: the opener's refresh action.
class LeiJiLoginGiftZevUIManager final : public UIManager
{
public:
    Handle<ui::Label> titleLabel, descLabel;
    std::array<Handle<ui::Label>, 2> tabTitleLabels;
    Handle<UIPageTable> pageTable;
    Handle<LeiJiLoginGiftList> leiJiLoginGiftList;
    Ref<ZevLeiJiLoginGiftResp> myResp;
    Ref<ZevLeiJiLoginTab> curTabItem;
    // Empty when the window was opened without a parameter, so test it before calling.
    std::function<void()> onUpdate;
    // The view kept from the last received-items popup and passed in again when the next one
    // opens.
    Handle<GameObject> viewObj;

    LeiJiLoginGiftZevUIManager()
    {
        ShowShadow = true;
        ShowWindowAni = true;
    }

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("LeiJiLoginGift"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevAfterReloadValue() override { ZevInit(nullptr); }
    void ZevDoAfterEnable() override;

    void ZevInit(Action onFinished);
    void ZevLoadValue();
    [[nodiscard]] int32_t ZevCheckHasReward() const;
    void OnPageChange(int32_t index, const Handle<GameObject>& page);
    void ZevUpdateList();
    void ZevSortList();
    void OnGetBtnZevClick(const Ref<ZevLeiJiLoginGiftItem>& item);
    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
