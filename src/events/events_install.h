#pragma once

namespace zev
{
/// Fills the hooks the events answer for the layers below: the logout's reset of the carnival's class-wide state.
/// The program calls it once under its Engine.
void InstallEventsHooks();
} // namespace zev
