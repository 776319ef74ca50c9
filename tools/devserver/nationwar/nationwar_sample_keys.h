#pragma once

namespace zev::devserver
{
class SampleStates;

/// The nation war's sample-state keys: "convoy", "conquered" and "warEncounter".
void RegisterNationWarSampleStates(SampleStates& states);
} // namespace zev::devserver
