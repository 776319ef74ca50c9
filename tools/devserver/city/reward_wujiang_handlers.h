#pragma once

#include <cstdint>

namespace zev::devserver
{
class HandlerTable;

/// The reward general's daily souls.
namespace RewardWuJiangRules
{
inline constexpr const char* General = "wujiang_zhaoyun";
constexpr int32_t DailySouls = 5;
} // namespace RewardWuJiangRules

/// "RewardWuJiang": the first claim of a server day (UTC days of the request's clock) adds the
/// reward general's daily souls to the player's stored souls and answers success with status 1 and the
/// general's summary; a second claim that day answers success false with status 1 and changes nothing.
void RegisterRewardWuJiangHandlers(HandlerTable& table);
} // namespace zev::devserver
