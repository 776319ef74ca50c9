#pragma once

namespace zev::devserver
{
class SampleStates;

/// The generals' sample-state keys: "generals", "sworn", "courting", "swornLevel", "horse", "mainGeneral", "mainGeneralType",
/// "bond", "specialDrop", "stageDrop" and "wiseSkillStageFull".
void RegisterGeneralsSampleStates(SampleStates& states);
} // namespace zev::devserver
