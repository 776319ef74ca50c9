#pragma once

#include "devserver/setup/game_setup.h"
#include "engine/base/result.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zev::devserver
{
class HandlerTable;
struct PlayerScope;
struct RequestContext;

/// The carnival of the entry titles: each title an accumulated-recharge activity with one row claimable (30
/// gold) and one not yet reached; none: the carnival is off.
[[nodiscard]] std::vector<CarnivalActivity> CarnivalOfTitles(const std::vector<std::string>& titles);

/// The carnival the program's own server runs: an accumulated recharge with a reached row, a daily task list, a
/// power ranking, a limited-time purchase, a script-driven activity (type 4) and a bulletin.
[[nodiscard]] std::vector<CarnivalActivity> SampleCarnival();

/// Every activity a sample state may list, one of each panel kind: the sample's own, then the daily recharge and
/// spending, the accumulated login, the consecutive recharge, the spending ranking, both exchanges and the daily,
/// zone and zone-accumulated flash sales (ids 101 on).
[[nodiscard]] std::vector<CarnivalActivity> SampleCarnivalCatalogue();

/// The running activities as the player sees them: the server's, or, when his sample state chose activity types,
/// the catalogue's activities of those types.
[[nodiscard]] Result<std::vector<CarnivalActivity>> CarnivalFor(const std::vector<CarnivalActivity>& running,
                                                                RequestContext& context, const PlayerScope& player);

/// "getActivityList" with the activities and the player's claim states (table player_claims); the accumulation
/// claims of the six goal kinds and the tasks' "GetDailyTaskGift", each row taken once and paying its gold into the
/// stored player; the rankings of the zone's stored players; "getSigleActivity", whose Base64 payload is the
/// serialised request of the type it names.
/// The carnival's options: its activities with their rows, or else one accumulation activity per title; neither:
/// the carnival is off.
struct CarnivalOptions
{
    std::vector<std::string> titles;
    std::vector<CarnivalActivity> activities;
};

void RegisterCarnivalHandlers(HandlerTable& table, std::vector<CarnivalActivity> activities);
} // namespace zev::devserver
