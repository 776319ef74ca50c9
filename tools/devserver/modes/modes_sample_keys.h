#pragma once

namespace zev::devserver
{
class SampleStates;

/// The battle modes' sample-state keys: "levelUpIn", "arenaAttacker" and "kingAttacker".
void RegisterModesSampleStates(SampleStates& states);
} // namespace zev::devserver
