#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>

namespace zev
{
class Component;
class ZevReceivedItemScrollList;
struct ZevCheckBuyGiftResp;
struct ZevGiftItem;
namespace ui
{
class Label;
} // namespace ui

/// The daily buy gift "ui_win_buygift": the day's gift pack for real money, its grant once the payment is
/// settled, and the VIP level-up popup when the grant raised the VIP level. Parts by position: objects
/// 0 reward list, 1 pay button; labels 0 title, 1 description; grid 0; effect 0 the star effect.
class buygiftZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "buyGift";

    Ref<ZevCheckBuyGiftResp> resp;
    List<Text> allWuJiangNames;
    int32_t oldVipLevel = 0;
    Handle<GameObject> viewObj;
    /// Runs when the grant's popup closes (the popup's own close button, or the caller for a stand-in popup).
    std::function<void()> onPopupClosed;

    Handle<ZevReceivedItemScrollList> rewardList;
    Handle<GameObject> payBtn;
    Handle<ui::Label> titleLabel, descLabel;
    Component* starFx = nullptr;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevDoAfterEnable() override;

    /// Asks "checkBuyGift", binds the answer with the popup step, then runs `onBound`.
    void ZevdoCheckBuyGift(std::function<void()> onBound, std::function<void()> onPopup);
    void ZevBindValue(const std::function<void()>& onPopup);
    /// The payment item of the shown gift.
    [[nodiscard]] Ref<ZevGiftItem> GiftItem() const;
    void ZevReceivedBack();
    void ZevdoBack();
    void OnRewardViewClosed();

    void OnPayBtnZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
