#pragma once

namespace zev::devserver
{
class SampleStates;

/// The legion's sample-state keys: "legion", "legionLevel", "legionPacket", "legionWarStep", "legionMember" and
/// "otherLegion".
void RegisterLegionSampleStates(SampleStates& states);
} // namespace zev::devserver
