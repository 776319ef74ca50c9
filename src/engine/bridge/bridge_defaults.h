#pragma once

namespace zev
{
/// The platform layer's own answers to platform calls, installed with each Engine's bridge before anything a host
/// or a test registers. The bridge sits below the platform, so the platform hands them in.
void SetBridgeDefaults(void (*install)());
} // namespace zev
