#pragma once

namespace zev::devserver
{
class HandlerTable;

/// The VIP, card, fund and recharge-gift requests on table player_claims: each claim ("GetPayGift",
/// "GetPayDayGift", "GetDailyPayGift", "RewardMonthCardWelfare",
/// "RewardVIPGift", "RewardVIPLevelGift", "GetFirstPayGift", "chaoZhiGiftReward") succeeds once per kind and key
/// and answers the claimed state as received (2); a second claim answers success false with the same state.
void RegisterPayGiftHandlers(HandlerTable& table);
} // namespace zev::devserver
