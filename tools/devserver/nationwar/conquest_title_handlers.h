#pragma once

#include "core/ref.h"
#include "devserver/server/devserver_fwd.h"
#include "engine/base/result.h"

#include <cstdint>
#include <string>

namespace zev
{
struct ZevStateFull;
}

namespace zev::devserver
{
/// The highest conquest title step of a general.
inline constexpr int32_t ConquestMaxTitle = 4;

/// The conquest titles: every general the player owns holds a title step (from 1, table conquest_titles) and a
/// country (1 to 3 by the order he was gained), and starts with five of his tokens "jiangling_<general>" in the
/// stock. "reqWujiangTeamInfo" (each titled general with his bonuses, tokens and city), "reqZlzyAttribute" (the
/// governors' title bonuses and the bonuses in force of the passed states), "reqWuJiangUpTitle" (spends
/// 5 × step tokens for the next step) and "oneKeyAppointOrRemove" (the highest titles first, or every governor of
/// the state removed; `result` false when nothing changes).
void RegisterConquestTitleHandlers(HandlerTable& table);

/// Fills a state's governors' title steps, its attribute steps and the step it has reached (the lowest title of
/// its four governors, 0 until every city has one).
[[nodiscard]] Result<void> AddConquestTitles(Database& database, int64_t accountId, const std::string& zone,
                                             ZevStateFull& state);
} // namespace zev::devserver
