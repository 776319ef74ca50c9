#include "devserver/nationwar/conquest_sample_state.h"

#include "devserver/nationwar/conquest_map_handlers.h"

namespace zev::devserver
{
Result<std::string> SetSampleConquered(Database& db, int64_t accountId, const std::string& zone,
                                       int32_t throughState)
{
    if (auto passed = PassConquestBarriers(db, accountId, zone, throughState); !passed)
        return passed.error();
    return "the conquest's states 1 to " + std::to_string(throughState) + " are conquered";
}
} // namespace zev::devserver
