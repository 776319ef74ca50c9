#pragma once

#include <cstdint>
#include <functional>

namespace zev::devserver
{
class HandlerTable;

/// Escort journeys: one hour of grade 1, each grade an hour more; the pay is 1000 silver a grade.
inline constexpr int64_t EscortHourMs = 3600 * 1000;
inline constexpr int32_t EscortSilverPerGrade = 1000;
inline constexpr int32_t EscortSlots = 3;

/// The conquest: "reqZlzyConfig" (two states of two cities each), "reqZlzyAttribute", the gold and silver visits
/// and the two random events (100 silver each), "ZlzyPatrolAreaConfig" and "reqZlzyBattleEnd" (the result with
/// the sent kills). The escort on three stored slots (table escort_slots): "LoadHuBaoResp", "StartHuSong" (an idle
/// slot with owned generals that no other journey carries), "GetHuBaoReward" (pays once the journey's time has
/// passed on `clock`, then the slot is idle again), "HuBaoSearch", "HuBaoBattleEnd" and "GetRobRecords".
/// `clock` gives the server time in ms; empty: the system clock.
void RegisterConquestEscortHandlers(HandlerTable& table, std::function<int64_t()> clock);
} // namespace zev::devserver
