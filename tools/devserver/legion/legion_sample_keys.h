#pragma once

namespace zev::devserver
{
class SampleStates;

/// The legion's sample-state keys: "legion", "legionLevel", "legionPacket", "legionWarStep" and "legionMember".
void RegisterLegionSampleStates(SampleStates& states);
} // namespace zev::devserver
