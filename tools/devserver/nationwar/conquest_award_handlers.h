#pragma once

#include <cstdint>

namespace zev::devserver
{
class HandlerTable;

/// What a won barrier battle gives: silver, experience (reported), one material, and a star by the generals alive.
inline constexpr int32_t ConquestWinSilver = 200;
inline constexpr int32_t ConquestWinExp = 40;
/// The one difficulty the development server's conquest is fought at.
inline constexpr int32_t ConquestAwardDifficulty = 1;

/// The results of the conquest: "reqZlzyBattleEnd" (only for a barrier whose battle "reqZlzyBattleBegin" began and
/// that has not ended since; a win passes the barrier, with its star, silver, experience and drop; the fight was
/// spent at the start; a city and a state count as passed once all of theirs are),
/// "reqStatePassAwardInfo" (a state's reward and its cities' at difficulty 1: 1 not yet passed, 2 claimable,
/// 3 claimed; table conquest_award_claims), "reqGetStatePassAward" (each reward once; `success` false for a
/// reward not claimable, nothing given) and "reqZlzyRank" (the zone's players by the sum of their five strongest
/// generals' fight, the first 100 listed, the caller's own place wherever he stands).
void RegisterConquestAwardHandlers(HandlerTable& table);
} // namespace zev::devserver
