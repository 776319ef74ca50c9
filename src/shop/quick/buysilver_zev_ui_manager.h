#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/vector.h"
#include "engine/routine.h"
#include "ui/ui_manager.h"

#include <cstdint>

namespace zev
{
class SkeletonPlayer;
class ZevBuySilverResultItem;
class ZevBuySilverResultList;
struct ZevBuySilver;
struct ZevBuySilverResp;
namespace ui
{
class Label;
} // namespace ui

/// The money tree "ui_win_buysilver": one or ten shakes of the tree for silver, within the VIP level's daily
/// count and after the tree's level and stage. Parts by position: labels 0 silver per shake, 1 and 7 price of
/// one shake, 2 today's count, 4 ten-shake old price, 5 ten-shake price, 6 ten-shake total; buttons 0 one
/// shake, 1 ten shakes; objects 0 single-result panel, 2 ten-result panel, 3 single result row, 4 result
/// list, 5 the flying coin; the tree's skeleton at "yaoqianshu/yaoqianshu", the celebration's at
/// "TenSuccess/joylog/joylog".
class buysilverZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "buySilver";
    static constexpr float MoveTime = 0.5f;
    static constexpr float WaitTime = 0.5f;
    static constexpr float CoinRise = 230.0f;

    Ref<ZevBuySilver> buySilver;
    int32_t buyCount = 1;
    Vector3 coinPos{};
    /// The input blocker is up for the tree's shake.
    bool shaking = false;

    Handle<ui::Label> numLabel, priceLabel, countLabel, tenOldPriceLabel, tenPriceLabel, tenTotalLabel, price2Label;
    Handle<GameObject> buyBtn, buyTenBtn, singlePanel, tenPanel, coin;
    Handle<ZevBuySilverResultItem> singleResult;
    Handle<ZevBuySilverResultList> resultList;
    Handle<SkeletonPlayer> tree, joy;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShowUI() override;
    void ZevDoDisable() override;
    void ZevAfterReloadValue() override;
    void OnDestroy() override;

    /// The day's shakes of the player's VIP level; 0 without a row.
    [[nodiscard]] static int32_t Limit();
    /// The player's level and stage reach the tree.
    [[nodiscard]] static bool Unlocked();

    void ZevBindValue();
    void BuySilver(int32_t count);
    /// The tree's "play" has ended (or could not start): the blocker comes down and the shake is sent.
    void OnShaken();
    void ZevLoadValue(const Ref<ZevBuySilverResp>& reply);

    void OnBuyBtnZevClick(const Variant& sender);
    void OnBuyTenBtnZevClick(const Variant& sender);
    void OnStretchZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

private:
    void LowerBlocker();
    void ResetCoin();
    static Routine DoShowFloatView(Handle<buysilverZevUIManager> self);
};
} // namespace zev
