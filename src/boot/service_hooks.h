#pragma once

namespace zev
{
/// Empties every registry of the platform's services (alerts, loading, sounds, windows, scene changes, SDK
/// reports, …): what a run or a test that bound them leaves behind. Main thread only.
void ClearServiceHooks();
} // namespace zev
