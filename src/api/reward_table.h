#pragma once

#include "core/list.h"
#include "core/ref.h"

#include <cstdint>

namespace zev
{
struct ZevCheckRewardResp;
struct ZevRewardRecord;

/// A rank reward table answered from a cache: a list of its own holding the held records themselves, in held
/// order, and the given rank.
[[nodiscard]] Ref<ZevCheckRewardResp> RewardTable(const List<Ref<ZevRewardRecord>>& held, int32_t myRank);
} // namespace zev
