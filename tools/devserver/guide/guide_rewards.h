#pragma once

#include "core/ref.h"
#include "devserver/setup/game_setup.h"
#include "engine/base/result.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zev
{
struct ZevGuideStepFinishResp;
} // namespace zev

namespace zev::devserver
{
struct RequestContext;

/// A guide step by guide index and step number.
using GuideStepKey = std::pair<int32_t, int32_t>;

/// Gives the caller the rewards of the steps finished just now and answers what changed: the stacks as they
/// stand, the generals gained and the player record. Nothing earned: an empty reply, nothing stored.
[[nodiscard]] Result<Ref<ZevGuideStepFinishResp>> GrantGuideRewards(RequestContext& context,
                                                                    const std::vector<GuideStepReward>& rewards,
                                                                    const std::set<GuideStepKey>& finishedNow);
} // namespace zev::devserver
