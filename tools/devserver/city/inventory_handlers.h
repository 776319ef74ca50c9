#pragma once

namespace zev::devserver
{
class HandlerTable;

/// The inventory and horse-bag requests ("sellItem", "sellItems", "useItem", "horseCompound",
/// "horseDecomposeReward", "horseDecompose", "horseDecomposeBatch") and the forge and strategist data
/// ("ExclusiveForge", "InitWiseSkill"), answered from the player's stock in the server's database. A player
/// the stock has not seen yet gets the starting stock on his first such request.
void RegisterInventoryHandlers(HandlerTable& table);
} // namespace zev::devserver
