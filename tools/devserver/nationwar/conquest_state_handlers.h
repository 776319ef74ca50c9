#pragma once

namespace zev::devserver
{
class HandlerTable;

/// A conquered state's answers: "reqStateUpLevel" (a boom at the need raises the level and spends the need),
/// "reqGetStateAward" (claims the stored revenue of the state, or of every state with `isAll`; `success` false
/// when there is none), "reqStatePassAwardInfo" (no difficulty awards stored yet), "reqZlzyStateShow", the
/// player's general team records "reqWujiangTeamInfo" (each with the city he governs), and the governors:
/// "appointedManager" (a general to a conquered city, moved from another; an empty name removes the governor;
/// a general of the state's banned country is refused) and "oneKeyAppointOrRemove" (free generals to every
/// conquered city without one, or every governor of the state removed); `result` false when nothing changes.
void RegisterConquestStateHandlers(HandlerTable& table);
} // namespace zev::devserver
