#pragma once

// The fight-power rewards of the reward centre through the facade: the cached list and the claim of one step.
// Main thread only.

#include "core/ref.h"

#include <cstdint>
#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct ZevFightRewardResp;

/// No request: sorts the cached rewards (unclaimed first, then by rising needFight) and passes the cached list
/// on (an empty one before the main data brought any); nothing without onFinished.
void ZevInitFightReward(ZevHttpWrapper& facade, std::function<void(const Ref<ZevFightRewardResp>&)> onFinished,
                        std::function<void()> onError);

/// "GetFightReward" (enciphered, busy indicator, retry offered) for the step of `fight`: the reply's allReceived and
/// step, player record, generals and items are folded into the caches, then its status (0 granted) is passed on.
void ZevGetFightReward(ZevHttpWrapper& facade, int32_t fight, std::function<void(int32_t status)> onFinished,
                       std::function<void()> onError);
} // namespace zev
