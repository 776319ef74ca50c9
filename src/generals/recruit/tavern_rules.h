#pragma once

// The tavern's rules that need no widgets: the drink and feast prices, how a visitor cell shows,
// what a visitor click leads to, the frames by grade and when the function tip may close.

#include "core/ref.h"

#include <cstdint>
#include <string>

namespace zev
{
struct TavernItem;
struct ZevTavernInviteResp;

namespace tavern
{
inline constexpr const char* TYPE_DRINK = "0";
inline constexpr const char* TYPE_FEAST = "1";
inline constexpr const char* ICON_YUANBAO = "ui_com_yuanbao";
inline constexpr const char* ICON_YINBI = "ui_main_yinbi";

enum class ZevTavernEventType : int32_t
{
    Vintner = 1,
    Painting = 2,
    Grocer = 3,
    Jeweler = 4,
    WuJiang = 5,
};
enum class TavernChatPriceType : int32_t
{
    GOLD = 1,
    SILVER = 2,
};

/// What a refresh costs and in which money.
struct Price
{
    int32_t amount = 0;
    bool gold = false;
    [[nodiscard]] const char* Icon() const { return gold ? ICON_YUANBAO : ICON_YINBI; }
};
/// Drinks cost silver until `maxSliverDrinkCount` have been bought, then gold.
[[nodiscard]] Price DrinkPrice(const ZevTavernInviteResp& state);
[[nodiscard]] Price FeastPrice(const ZevTavernInviteResp& state);
/// A trader's chat price: gold for `priceType` 1, silver otherwise.
[[nodiscard]] Price TalkPrice(const TavernItem& item);

[[nodiscard]] bool IsGeneral(const TavernItem& item);
/// A visitor without a reward name is not shown.
[[nodiscard]] bool Shown(const Ref<TavernItem>& item);
/// "tavern_talked" once talked with, else "tavern_talk"; the button is enabled only before.
[[nodiscard]] const char* ChatCaptionKey(const TavernItem& item);

/// Where a visitor click leads.
enum class ClickOutcome
{
    Chat,      // the chat panel opens
    NoGeneral, // a general the player lacks: "tavern_nowujiangTips"
    BuyChats,  // no chats left: the purchase prompt
    VipLimit,  // no chats left and the VIP purchases used up
};
/// `canBuy` is the VIP check of `buyCount` (asked only when no chats are left).
[[nodiscard]] ClickOutcome Click(const ZevTavernInviteResp& state, const TavernItem& item, bool canBuy);

/// The head frame of grade 1 to 4; empty for any other grade (the sprite keeps its name).
[[nodiscard]] std::string FrameSprite(int32_t eventLevel);

/// The function tip closes only after more than 2 s of real time.
[[nodiscard]] bool FuncTipClosable(float shownAt, float now);

/// A chat purchase replaces only the chats left; the rest waits for the next full state.
void ApplyChatPurchase(ZevTavernInviteResp& state, int32_t leaveCount);
} // namespace tavern
} // namespace zev
