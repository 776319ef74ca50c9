#pragma once

namespace zev::devserver
{
class SampleStates;

/// The events' sample-state keys: "carnival", and "createRoleGiftDue", which has the next new-role gift due now.
void RegisterEventsSampleStates(SampleStates& states);
} // namespace zev::devserver
