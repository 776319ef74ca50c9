#pragma once

namespace zev::devserver
{
class SampleStates;

/// The shop's sample-state keys: "cards", "offers" and "platformPays".
void RegisterShopSampleStates(SampleStates& states);
} // namespace zev::devserver
