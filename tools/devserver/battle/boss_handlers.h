#pragma once

namespace zev::devserver
{
class HandlerTable;

/// The xianren, demon-king and limit-boss modes: always open here, three fights a day each, the damage of every
/// fight added to the player's total, which ranks the zone's players; silver for the damage dealt; attack and
/// life buffs bought for gold up to their limit; the xianren stages swept by level once the player's level
/// unlocks them. Attempts, damage and buffs live in the server's database per account, zone and mode.
void RegisterBossHandlers(HandlerTable& table);
} // namespace zev::devserver
