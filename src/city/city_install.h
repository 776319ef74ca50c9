#pragma once

namespace zev
{
/// Fills the hooks the city answers for the layers below it: the login's and a new role's reset of the story
/// dialogues, the top resource bar's start, the zone and the payment switches the pre-action checks read and
/// write, the battle loading's hiding of the city backdrop, and the main city's class-wide state (the logout
/// reset, the zone entry, the general detail's model refresh). Each hook finds its owner when called. Main
/// thread only.
void InstallCityHooks();
} // namespace zev
