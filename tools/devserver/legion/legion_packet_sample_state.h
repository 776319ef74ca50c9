#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <string>

namespace zev::devserver
{
struct RequestContext;
struct PlayerScope;

/// The most gold a sample red packet holds, and the shares it is split into.
inline constexpr int32_t MaxSamplePacketGold = 10000;
inline constexpr int32_t SamplePacketShares = 5;

/// {"legionPacket": GOLD}: the player sends a red packet of GOLD gold (1 to MaxSamplePacketGold) in
/// SamplePacketShares shares into the legion he belongs to, as a recharge does; refused when he belongs to none.
/// The player's own gold does not change. The text says what was done.
[[nodiscard]] Result<std::string> SendSampleLegionPacket(RequestContext& context, const PlayerScope& player,
                                                         int32_t gold);
} // namespace zev::devserver
