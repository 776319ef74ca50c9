#pragma once

namespace zev::devserver
{
class HandlerTable;

/// The tower: two runs a day over five guarded floors. A run starts with a reset, climbs a floor per won battle
/// and ends with a lost battle, with every general fallen or above the top floor; a general that falls stays dead
/// for the run. Sweeps climb at once to the best floor passed before, charges from the current floor to it. The
/// run lives in the server's database per account and zone.
void RegisterTowerHandlers(HandlerTable& table);
} // namespace zev::devserver
