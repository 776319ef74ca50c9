#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zev::devserver
{
class HandlerTable;

/// One target row of a carnival accumulation activity: claimable once its progress reaches the need.
struct CarnivalRow
{
    int32_t giftID = 0;
    int32_t havaCount = 0;
    int32_t needCount = 1;
    int32_t gold = 0; // paid once, when claimed
};

/// One offer of a carnival shop activity: the purchases (types 14 to 17) sell it for gold, the exchanges (types 11
/// and 13) trade it for gold; each once per player, paying its silver into the stored player.
struct CarnivalOffer
{
    int32_t giftID = 0;
    int32_t gold = 10;
    int32_t silver = 100;
};

/// One running activity of the carnival.
struct CarnivalActivity
{
    int32_t activityID = 0;
    int32_t activityType = 6;
    std::string title;
    int64_t endTime = 86400000; // milliseconds left
    std::vector<CarnivalRow> rows;
    std::vector<CarnivalOffer> offers; // types 11, 13 and 14 to 17
    std::string bulletin;              // type 22
};

/// The carnival of the entry titles: each title an accumulated-recharge activity with one row claimable (30
/// gold) and one not yet reached; none: the carnival is off.
[[nodiscard]] std::vector<CarnivalActivity> CarnivalOfTitles(const std::vector<std::string>& titles);

/// The carnival the program's own server runs: an accumulated recharge with a reached row, a daily task list, a
/// power ranking, a limited-time purchase, a script-driven activity (type 4) and a bulletin.
[[nodiscard]] std::vector<CarnivalActivity> SampleCarnival();

/// "getActivityList" with the activities and the player's claim states (table player_claims); the accumulation
/// claims of the six goal kinds and the tasks' "GetDailyTaskGift", each row taken once and paying its gold into the
/// stored player; the rankings of the zone's stored players; "getSigleActivity", whose Base64 payload is the
/// serialised request of the type it names.
void RegisterCarnivalHandlers(HandlerTable& table, std::vector<CarnivalActivity> activities);
} // namespace zev::devserver
