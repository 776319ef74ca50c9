#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zev
{
struct ServerAccept;
struct ZevMainPBRespExt;
template <class T> struct ZevObjPackage;
}

namespace zev::devserver
{
class Database;
class HandlerTable;
struct PlayerState;

/// The recurring rewards on the player's stored state: "SignToday" signs the month's next day and
/// "GetTotalSignReward" pays once seven days are signed (table player_signs); "clickReward" takes a finished
/// daily task's reward (table player_tasks), adds its vitality and answers the tasks in the envelope;
/// "getVitalityBoxreWard" opens a chest the vitality reaches; "InitGoalTask", "RewardGoalTask" and
/// "RewardGoalTaskTotal" the goal tasks, and "RewardGoalTaskLimitTimeBuy " (with its blank) their discounted offers,
/// bought for gold into the stock up to each one's limit; "RewardLevelGift", "RewardLoginGift" and "getAccLoginGift"
/// the level, login and accumulated-login gifts. Each reward is taken once (table player_claims) and pays gold.
void RegisterTaskHandlers(HandlerTable& table);

/// The sign-in, the chests and the level, login and accumulated-login gifts of the main data.
[[nodiscard]] Result<void> AddTaskMainData(Database& database, int64_t accountId, const std::string& zone,
                                           const PlayerState& state, ZevMainPBRespExt& ext);

/// The sample state "signedDays": the month's first `days` days signed before this one (paying nothing), as a
/// player who signed in on each of them; days already signed stay. Says what it set.
[[nodiscard]] Result<std::string> SignDaysBefore(Database& database, int64_t accountId, const std::string& zone,
                                                 int32_t days);
/// The most days "signedDays" signs: the month's days but the one to sign today.
inline constexpr int32_t MostSampleSignedDays = 29;

/// The sample state "goalWeekEnded": the goal week at its seventh day, with every goal's reward taken (paying
/// nothing), so that its total reward is due. Says what it set.
[[nodiscard]] Result<std::string> EndGoalWeek(Database& database, int64_t accountId, const std::string& zone);

/// The player's daily tasks as an envelope's side data: they replace the client's task list.
[[nodiscard]] Result<ZevObjPackage<ServerAccept>> DailyTaskSide(Database& database, int64_t accountId,
                                                                const std::string& zone);
} // namespace zev::devserver
