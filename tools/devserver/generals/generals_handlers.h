#pragma once

#include "devserver/server/status_queue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace zev::devserver
{
class HandlerTable;

/// Statuses queued by a test for the next level-up replies ("WuJiangLevelup", "WuJiangAutoLevelOnce",
/// "WuJiangAutoLevelup"), first in first out: such a reply carries the status and the general as it is,
/// and nothing is spent.
class LevelupStatuses final : public StatusQueue
{
};

/// The general-developing requests. A general's detail, levelling and star-up ("WuJiangBreakup": gold, up to
/// `GeneralRules::MaxStar`) act
/// on the player's stored state: "WuJiangLevelup" with a potion id feeds one held experience potion of the
/// stock for one level up to the player's level, and the automatic level-ups ("WuJiangAutoLevelOnce" one level,
/// "WuJiangAutoLevelup" as far as they go) feed held potions the same way, lowest id first; "WuJiangLevelup"
/// without a potion levels with silver. The other requests of generals, equipment, mounts, books, the forge, fight
/// souls and strategist skills answer a fixed empty reply of their kind. `statuses` (optional) queues level-up
/// statuses. The detail carries the general's master record, read on the request's clock.
void RegisterGeneralsHandlers(HandlerTable& table, std::shared_ptr<LevelupStatuses> statuses = {});

namespace GeneralRules
{
constexpr int LevelSilver = 100; // silver per level a general has, for the next one
constexpr int MaxLevel = 100;
constexpr int StarGold = 10; // gold per star a general has, for the next one
constexpr int MaxStar = 7;   // the star-up's cap, where awakening takes over
constexpr int Done = 0;      // the status of the replies
constexpr int NotEnough = 1;
constexpr int NoSuchGeneral = 2;
constexpr int AtTheTop = 3;
// The statuses of a level-up with a potion, as the client reads them.
constexpr int PotionLevelled = 1;
constexpr int PotionAtTheTop = 2;
constexpr int PotionPlayerLevel = 3; // the general has reached the player's level
constexpr int PotionNotHeld = 4;
/// The stock item of an experience potion of that id.
constexpr const char* PotionItemPrefix = "item_xiaohao_jingyan_";
} // namespace GeneralRules
} // namespace zev::devserver
