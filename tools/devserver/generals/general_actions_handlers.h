#pragma once

#include "devserver/server/status_queue.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace zev::devserver
{
class HandlerTable;

/// Statuses the next battle-spirit potion uses answer, in order (0 used, 2 refused, 4 used with a new step).
class KillItemStatuses final : public StatusQueue
{
};

/// The detail window's actions on the player's own generals: a battle-spirit potion ("UseWuJiangKillItem",
/// status 0 unless one is queued), the oath ("jieYi", the general sworn), the lock ("lockoptimize": turns the
/// general's stored lock over, which the main data carries), a destiny level ("addwujiangDestiny": raises the
/// stored level of `DestinyRules`, statuses there) and the inheritance preview and exchange ("WuJiangInheritInfo",
/// "WuJiangInherit": the two generals trade their levels; only the exchange is stored). A general, or a pair, the
/// player does not own is refused with code 923 and nothing changes. Register after the generals' fixed replies,
/// which these replace.
void RegisterGeneralActionsHandlers(HandlerTable& table, std::shared_ptr<KillItemStatuses> statuses = {});
} // namespace zev::devserver
