/*
 * Builds a fresh reply around the caller's records, so adding to its list leaves the held list
 * alone.
 */
#include "api/reward_table.h"

#include "protocol/messages/arena.h"

namespace zev
{
Ref<ZevCheckRewardResp> RewardTable(const List<Ref<ZevRewardRecord>>& held, int32_t myRank)
{
    auto table = MakeRef<ZevCheckRewardResp>();
    if (!held.IsNull())
        for (const auto& record : held)
            table->records.Add(record);
    table->myRank = myRank;
    return table;
}
} // namespace zev
