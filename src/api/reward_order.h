#pragma once

// The one order of reward lists: claimable (status 1) first, then not yet reached (0), then received (2), then
// any other status; within a rank by the list's key, ascending. A strict weak order, so sorting never meets
// a cycle whatever statuses the server sends.

#include "core/list.h"
#include "core/ref.h"

#include <algorithm>
#include <cstdint>

namespace zev
{
[[nodiscard]] constexpr int32_t RewardRank(int32_t status)
{
    switch (status)
    {
    case 1:
        return 0;
    case 0:
        return 1;
    case 2:
        return 2;
    default:
        return 3;
    }
}

/// True when (statusA, keyA) comes before (statusB, keyB).
template <class K>
[[nodiscard]] constexpr bool RewardBefore(int32_t statusA, const K& keyA, int32_t statusB, const K& keyB)
{
    const int32_t a = RewardRank(statusA);
    const int32_t b = RewardRank(statusB);
    return a != b ? a < b : keyA < keyB;
}

/// Sorts the list in place by its entries' status member and key member; absent entries go last.
template <class T, class K> void SortRewards(const List<Ref<T>>& list, int32_t T::*status, K T::*key)
{
    if (list.IsNull())
        return;
    std::sort(list.begin(), list.end(),
              [status, key](const Ref<T>& a, const Ref<T>& b)
              {
                  if (!a || !b)
                      return static_cast<bool>(a) && !b;
                  return RewardBefore((*a).*status, (*a).*key, (*b).*status, (*b).*key);
              });
}
} // namespace zev
