#pragma once

#include "core/ref.h"
#include "devserver/server/status_queue.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace zev
{
struct ZevLegionMember;
struct ZevSelfInfo;
struct ZevSysInfo;
} // namespace zev

namespace zev::devserver
{
class HandlerTable;
class LegionStore;
class PlayerStore;
struct LegionDayRecord;
struct LegionMemberRecord;
struct PlayerScope;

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
    // The day's donation, once a day: two paid in silver, one in gold; contribution and legion experience.
    static constexpr int32_t Donate1Silver = 10'000, Donate1Val = 10, Donate1Exp = 10;
    static constexpr int32_t Donate2Silver = 50'000, Donate2Val = 60, Donate2Exp = 60;
    static constexpr int32_t Donate3Gold = 50, Donate3Val = 100, Donate3Exp = 100;
};

/// Test hook's queue: the next replies of a request name answer these statuses and change nothing.
/// A test queues from its own thread while the handlers take, so it locks itself.
class LegionStatuses final
{
public:
    void Queue(std::string name, int32_t status);
    [[nodiscard]] std::optional<int32_t> Take(const std::string& name);

private:
    std::mutex mutex;
    std::map<std::string, StatusQueue, std::less<>> waiting;
};

/// The legion's day for its daily counts ("2026-12-29", the UTC day of `nowMs` on the server's clock).
[[nodiscard]] std::string LegionToday(int64_t nowMs);

/// A member as the legion replies carry him, seen by `viewer`: the packets are those the viewer may still open.
[[nodiscard]] Ref<ZevLegionMember> MakeLegionMember(LegionStore& store, PlayerStore& players, const PlayerScope& viewer,
                                                    const LegionMemberRecord& record);

/// What the member may do today, with his duty and his day's counts.
[[nodiscard]] Ref<ZevSelfInfo> LegionSelfInfo(const std::string& duty, const LegionDayRecord& day);

/// Fills the rule record's legion values.
void AddLegionRules(ZevSysInfo& rules);

/// "InitLegion", "CheckLegionLog", "CheckLegionApply",
/// "ApprovalApply", "legionDetail", "addLegion", "cancelAddLegion", "CreateLegion", "legionSet", "ChangeDec"
/// and "SendLegionMail", on the legions stored per zone. The acting player is always the session's own,
/// whatever player ids the request names.
void RegisterLegionHandlers(HandlerTable& table, std::shared_ptr<LegionStatuses> statuses);
} // namespace zev::devserver
