#pragma once

namespace zev::devserver
{
class HandlerTable;

/// Qunxiong and hengsao: two chapters of three stages each, five fights a day per chapter, a stage opened by
/// passing the one before. A qunxiong stage is passed by a won battle and swept once passed; a hengsao stage
/// keeps the player's best kill count, which ranks the zone's players per stage, and is swept once fought. The
/// attempts, passes and kill counts live in the server's database per account and zone.
void RegisterStageModeHandlers(HandlerTable& table);
} // namespace zev::devserver
