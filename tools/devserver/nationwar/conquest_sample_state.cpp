/*
 * Puts a player's conquest into a chosen sample state by writing its tables directly, and returns
 * a sentence saying what was done. Both functions mark the barriers through PassConquestBarriers,
 * and the second then adds a level row per state. An error from the store is returned in place of
 * the text.
 */
#include "devserver/nationwar/conquest_sample_state.h"

#include "devserver/nationwar/conquest_map_handlers.h"
#include "devserver/store/database.h"

#include <algorithm>

namespace zev::devserver
{
Result<std::string> SetSampleConquered(Database& db, int64_t accountId, const std::string& zone,
                                       int32_t throughState)
{
    if (auto passed = PassConquestBarriers(db, accountId, zone, throughState); !passed)
        return passed.error();
    return "the conquest's states 1 to " + std::to_string(throughState) + " are conquered";
}

Result<std::string> SetSampleConquestEarned(Database& db, int64_t accountId, const std::string& zone,
                                            int32_t throughState)
{
    if (auto passed = PassConquestBarriers(db, accountId, zone, throughState); !passed)
        return passed.error();
    // The passes go in first, then each state's row. Unlike the passes, these rows replace what
    // was stored, so a state raised earlier is back at level 1 with 100 boom, exactly the price of
    // level 2, and its old revenue is overwritten.
    for (int32_t state = 1; state <= std::min(throughState, ConquestStates); ++state)
        if (auto put = db.Execute("INSERT OR REPLACE INTO conquest_states VALUES (?, ?, ?, 1, ?, ?)",
                                  {accountId, zone, int64_t{state}, int64_t{ConquestBoomPerLevel},
                                   int64_t{ConquestSampleRevenue}});
            !put)
            return put.error();
    return "the conquest's states 1 to " + std::to_string(throughState) + " are conquered, each with " +
           std::to_string(ConquestBoomPerLevel) + " boom and " + std::to_string(ConquestSampleRevenue) +
           " revenue earned";
}
} // namespace zev::devserver
