#pragma once

#include "core/hook_registry.h"
#include "core/list.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "ui/ui_manager.h"

#include <array>
#include <cstdint>
#include <functional>

namespace zev
{
class Component;
class ZevPayItemList;
class ZevVIPRightProp;
struct ZevCheckOrderResp;
struct ZevGiftItem;
struct ZevVIPLevelGiftItem;
namespace ui
{
class Label;
class Slider;
} // namespace ui

/// The recharge window "ui_win_pay": the recharge items above the VIP progress, and the VIP rights page that
/// browses the levels and buys their gift packs. Parts by position: labels 0 gold progress, 1 gold still
/// needed, 2 title, 3 VIP button title, 4 current level, 5 next level, 6 left arrow level, 7 right arrow level,
/// 8 rights page level; objects 0 progress group, 1 recharge list, 2 recharge page, 3 rights page, 4 left
/// arrow, 5 right arrow, 8 rights scroll view, 9 red-dot hint; slider 0; effects 0 left arrow, 1 right arrow,
/// 2 lantern.
class payZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "VipDetail";
    /// A card or fund may be bought again this long (real seconds) after the reply to its last purchase.
    static constexpr float CardWaitSeconds = 300.f;

    /// Per card type (month card, growth fund, lifetime card): a new purchase may start, and the real time of
    /// the last purchase reply. Shared by every pay window and kept while none is open; reset with the Engine.
    struct CardGate
    {
        inline static bool canBuyMonthCard = true;
        inline static bool canBuyGrowFund = true;
        inline static bool canBuyLifeTimeCard = true;
        inline static float lastMonthCardTime = 0;
        inline static float lastGrowFundTime = 0;
        inline static float lastLifeTimeCardTime = 0;

        static auto Members();

    private:
        static bool RegisterWithEngine();
        ZEV_HOOKS_REGISTERED_IN_SOURCE;
    };

    std::function<void()> onUpdate;
    bool isVipRight = false;
    int32_t selectedLevel = 0;
    int32_t maxLevel = 0;
    List<int32_t> vipLimitShow;
    Handle<GameObject> viewObj;

    std::array<Handle<ui::Label>, 9> labels;
    Handle<GameObject> progressGroup, payPage, rightPage, leftArrow, rightArrow, rightsScroll, hint;
    Handle<ZevPayItemList> payList;
    Handle<ZevVIPRightProp> rightProp;
    Handle<ui::Slider> slider;
    std::array<Handle<Component>, 3> effects;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    /// Parameters: the opener's refresh action (another type is ignored), then true for the rights page.
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShowUI() override;
    void ZevDoAfterEnable() override;

    void OnVipBtnZevClick(const Variant& sender);
    void OnLeftBtnZevClick(const Variant& sender);
    void OnRightBtnZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);
    void OnStretchZevClick(const Variant& sender);

    /// Starts a purchase of the item, after the "IsNoPay" and card checks.
    void ClickOnItem(const Ref<ZevGiftItem>& item);
    void ClickMonthCard();
    void ClickLifeTimeCard();
    void MoveLeft();
    void MoveRight();
    /// 1 moves right, any other value left.
    void ZevChangeLevel(int32_t next);
    void ReceiveVIPLevelGift(const Ref<ZevVIPLevelGiftItem>& item);
    [[nodiscard]] bool CheckGold(int32_t needGold);
    [[nodiscard]] static bool IsNoPay();
    [[nodiscard]] static bool hasVipReward();
    void ZevLoadValue();
    void ZevLoadRightInfo();

    /// A VIP badge: level 0 the icon "ui_com_vip00" without digits; otherwise "ui_com_vip11" with one digit
    /// "ui_com_vip{n}" below 10, else the tens in the first and the units in the second.
    static void BindVipLevel(int32_t vipLevel, GameObject* firstDigit, GameObject* secondDigit, GameObject* icon);

    /// What a payment reply does to a pay window that may have closed meanwhile: the card gate always; the
    /// row, the progress, the opener's refresh and the level-up window only while the window lives.
    static void OnPayReply(Handle<payZevUIManager> self, const Ref<ZevGiftItem>& item,
                           const Ref<ZevCheckOrderResp>& resp);

private:
    void ValueSetUp();
    void FillList(const List<Ref<ZevGiftItem>>& items);
    static Routine RefreshCards(Handle<payZevUIManager> self);
};
} // namespace zev
