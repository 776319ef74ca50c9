#pragma once

namespace zev::devserver
{
class HandlerTable;

/// The general-developing requests. A general's detail, levelling ("WuJiangLevelup", "WuJiangAutoLevelOnce",
/// "WuJiangAutoLevelup": silver) and star-up ("WuJiangBreakup": gold) act on the player's stored state; the
/// other requests of generals, equipment, mounts, books, the forge, fight souls and strategist skills answer
/// a fixed empty reply of their kind.
void RegisterGeneralsHandlers(HandlerTable& table);

namespace GeneralRules
{
constexpr int LevelSilver = 100; // silver per level a general has, for the next one
constexpr int MaxLevel = 100;
constexpr int StarGold = 10; // gold per star a general has, for the next one
constexpr int MaxStar = 5;
constexpr int Done = 0; // the status of the replies
constexpr int NotEnough = 1;
constexpr int NoSuchGeneral = 2;
constexpr int AtTheTop = 3;
} // namespace GeneralRules
} // namespace zev::devserver
