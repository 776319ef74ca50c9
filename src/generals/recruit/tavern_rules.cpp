/*
 * Pure decisions over the server's state and its visitors: prices, visibility, click outcomes and
 * the tip's delay. The functions touch no widgets and keep no state; only ApplyChatPurchase
 * changes what it is given.
 */
#include "generals/recruit/tavern_rules.h"

#include "protocol/messages/recruit.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/strategist.h"

namespace zev::tavern
{
Price DrinkPrice(const ZevTavernInviteResp& state)
{
    // Reaching the limit already counts: with a limit of 3, counts 0 to 2 pay silver and 3 pays
    // gold.
    if (state.curDrinkCount >= state.maxSliverDrinkCount)
        return {state.drinkGoldPrice, true};
    return {state.drinkSilverPrice, false};
}

Price FeastPrice(const ZevTavernInviteResp& state)
{
    return {state.feastGoldPrice, true};
}

Price TalkPrice(const TavernItem& item)
{
    return {item.price, item.priceType == static_cast<int32_t>(TavernChatPriceType::GOLD)};
}

bool IsGeneral(const TavernItem& item)
{
    return item.eventId == static_cast<int32_t>(ZevTavernEventType::WuJiang);
}

bool Shown(const Ref<TavernItem>& item)
{
    return item && item->rewardItem && !item->rewardItem->itemName.view().empty();
}

const char* ChatCaptionKey(const TavernItem& item)
{
    return item.status ? "tavern_talked" : "tavern_talk";
}

ClickOutcome Click(const ZevTavernInviteResp& state, const TavernItem& item, bool canBuy)
{
    // Talks left are tested first, so with none remaining even a general the player lacks leads to
    // the purchase prompt or the VIP limit.
    if (state.talkLeaveCount <= 0)
        return canBuy ? ClickOutcome::BuyChats : ClickOutcome::VipLimit;
    if (IsGeneral(item) && !item.detail)
        return ClickOutcome::NoGeneral;
    return ClickOutcome::Chat;
}

std::string FrameSprite(int32_t eventLevel)
{
    switch (eventLevel)
    {
    case 1:
        return "ui_com_touxiangnew2";
    case 2:
        return "ui_com_touxiangnew5";
    case 3:
        return "ui_com_touxiangnew9";
    case 4:
        return "ui_com_touxiangnew14";
    default:
        return {};
    }
}

bool FuncTipClosable(float shownAt, float now)
{
    // Strictly more: exactly 2 seconds is still too early.
    return now - shownAt > 2.f;
}

void ApplyChatPurchase(ZevTavernInviteResp& state, int32_t leaveCount)
{
    state.talkLeaveCount = leaveCount;
}
} // namespace zev::tavern
