#pragma once

namespace zev::devserver
{
class SampleStates;

/// The social sample-state keys: "descendants", "mail", "trumpets" and "friend".
void RegisterSocialSampleStates(SampleStates& states);
} // namespace zev::devserver
