#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

namespace zev::devserver
{
class Database;
class HandlerTable;
class LegionStatuses;
class ServerDoor;

/// "LegionBattle" (a duel with another member of the caller's legion on the folder's "level_pvp.json"; 2 when
/// either is not in the legion, 1 past the day's duels), "pickPacket" (a share of a member's red packet: the
/// rest of the gold split evenly over the shares left; 2 outside the legion, 1 no such packet or none left, 3
/// picked before) and "donate" (once a day; the cost, the contribution `jt` and the legion's experience with its
/// level-ups; 2 outside the legion, 1 donated today; a donation the player cannot pay is refused with code 923).
/// The queued statuses of `statuses` answer first, as for the other legion requests.
void RegisterLegionMemberHandlers(HandlerTable& table, std::filesystem::path levelFolder,
                                  std::shared_ptr<LegionStatuses> statuses);

/// Test hook: the member of that account in his current zone sends a red packet of `gold` in `shares`; its id.
[[nodiscard]] Result<int32_t> GiveLegionPacket(Database& database, int64_t accountId, int32_t gold, int32_t shares);

/// The legion members' red packets as a test hands them out on the running server (which must be started).
class LegionPackets final
{
public:
    explicit LegionPackets(ServerDoor& door) : door(door) {}
    /// The member of that account sends a red packet of `gold` in `shares`; its id.
    [[nodiscard]] Result<int32_t> Give(std::string_view account, int32_t gold, int32_t shares);

private:
    ServerDoor& door;
};
} // namespace zev::devserver
