#pragma once

#include "core/ref.h"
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

/// What finishing one guide step earns: stacks, generals and gold.
struct GuideStepReward
{
    int32_t guide = 0;
    int32_t step = 0;
    std::vector<std::pair<std::string, int32_t>> items; // item id and count
    std::vector<std::string> generals;                  // a general already owned is not given twice
    int32_t gold = 0;
};

/// A guide step by guide index and step number.
using GuideStepKey = std::pair<int32_t, int32_t>;

/// Gives the caller the rewards of the steps finished just now and answers what changed: the stacks as they
/// stand, the generals gained and the player record. Nothing earned: an empty reply, nothing stored.
[[nodiscard]] Result<Ref<ZevGuideStepFinishResp>> GrantGuideRewards(RequestContext& context,
                                                                    const std::vector<GuideStepReward>& rewards,
                                                                    const std::set<GuideStepKey>& finishedNow);
} // namespace zev::devserver
