#pragma once

#include "devserver/setup/game_setup.h"
#include "devserver/store/player_store.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zev::devserver
{
class HandlerTable;
struct PlayerScope;

/// The melee match on one development server, per account and zone in the server's database: five joins that
/// come back one an hour, a join that matches another player of the mode (or a stand-in of zone "2" with the
/// caller's own generals) for ten minutes, opponent refreshes bought with silver, battles on the folder's arena
/// level ("level_pvp.json"), a score with grades, the match's fight records, a daily battle target with its box.
/// The mode opens `openDelayMs` after a player's first visit (0: at once) and stays open for thirty days, so tests
/// reach both the closed and the open state; the times are the request's clock.
/// The melee's options: how long after a player's first visit it opens (0: at once); for tests, the stand-in
/// opponents' strength in percent of the player's by stand-in number, and last season's result and ranking (none:
/// no last season).
struct MeleeOptions
{
    int64_t openDelayMs = 0;
    std::vector<int32_t> standInFightPercents;
    std::optional<MeleeLastSeason> lastSeason;
};

/// The requests of the melee, with this server's options: the stand-in opponents' general fights, in percent of the
/// caller's, by stand-in number (1 first; a stand-in past the list, or an empty list, fights as the caller's generals
/// do), and the last season that "InitMeleePvp" answers to every player (none: the reply's result is absent and its
/// ranking empty).
/// Puts the player's melee score one win short of his next grade (the sample state "meleeGradeDue"), the mode entered
/// when he never visited it; refused at the highest grade. Says what it set.
[[nodiscard]] Result<std::string> SetMeleeGradeOneWinAway(Database& database, const PlayerScope& player, int64_t now);

void RegisterMeleeMatchHandlers(HandlerTable& table, MeleeOptions options = {}, std::filesystem::path levelFolder = {});
} // namespace zev::devserver
