#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace zev
{
struct ZevSysInfo;
} // namespace zev

namespace zev::devserver
{
class HandlerTable;

/// What a legion costs and holds: the rule values the main data hands the client, and the store's limits.
struct LegionRules
{
    static constexpr int32_t CreateMoney = 200; // gold
    static constexpr int32_t MaxApplyCount = 3; // open applications per player
    static constexpr int32_t MaxLevel = 10;
    static constexpr int32_t BaseMembers = 20; // the member limit at level 1
    static constexpr int32_t MembersPerLevel = 5;
    static constexpr int32_t ExpPerLevel = 1000; // to reach level + 1: level × this
    static constexpr int32_t DailyLimitExp = 1000;
    static constexpr int32_t UnlockBossLevel = 3;
    static constexpr int32_t MaxBattleCount = 5;              // member duels a day
    static constexpr int32_t MaxSubChiefs = 2;
    static constexpr int64_t RejoinWaitMs = 24 * 3600 * 1000; // after leaving a legion
};

/// Test hook's queue: the next replies of a request name answer these statuses and change nothing.
struct LegionStatuses
{
    std::map<std::string, std::deque<int32_t>, std::less<>> waiting;

    void Queue(std::string name, int32_t status) { waiting[std::move(name)].push_back(status); }
    std::optional<int32_t> Take(const std::string& name);
};

/// Fills the rule record's legion values.
void AddLegionRules(ZevSysInfo& rules);

/// "InitLegion" (in place of the main city's fixed answer), "CheckLegionLog", "CheckLegionApply",
/// "ApprovalApply", "legionDetail", "addLegion", "cancelAddLegion", "CreateLegion", "legionSet", "ChangeDec"
/// and "SendLegionMail", on the legions stored per zone. The acting player is always the session's own,
/// whatever player ids the request names. Registered after the main city's entries.
void RegisterLegionHandlers(HandlerTable& table, std::shared_ptr<LegionStatuses> statuses);
} // namespace zev::devserver
