#pragma once

namespace zev::devserver
{
class HandlerTable;

/// A conquered state's answers: "reqStateUpLevel" (a boom at the need raises the level and spends the need),
/// "reqGetStateAward" (claims the stored revenue of the state, or of every state with `isAll`; `success` false
/// when there is none), "reqZlzyStateShow" and the governor "appointedManager" (a general to a conquered city,
/// moved from another; an empty name removes the governor; a general of the state's banned country is refused;
/// `result` false when nothing changes).
void RegisterConquestStateHandlers(HandlerTable& table);
} // namespace zev::devserver
