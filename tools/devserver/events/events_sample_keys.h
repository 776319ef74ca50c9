#pragma once

namespace zev::devserver
{
class SampleStates;

/// The events' sample-state key: "carnival".
void RegisterEventsSampleStates(SampleStates& states);
} // namespace zev::devserver
