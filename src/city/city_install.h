#pragma once

namespace zev
{
/// Fills the hooks the city answers for the layers below it: the login's and a new role's reset of the story
/// dialogues, the top resource bar's start, the zone and the payment switches the pre-action checks read and
/// write, the battle loading's hiding of the city backdrop, and the main city's class-wide state (the logout
/// reset, the zone entry, the general detail's model refresh). Each hook finds its owner when called. Main
/// thread only.
void InstallCityHooks();

/// Fills the scene changes the windows ask for (the city backdrop shown, hidden, freed for a battle, the flat
/// backdrop switched off) and the top resource bar's questions and steps (is there one, hide it, refresh its
/// values). Each finds the backdrop's loader or the bar when called and does nothing where there is none. Part of
/// InstallCityHooks; a test that runs windows without the program calls it to take the same road. Main thread
/// only.
void InstallCitySceneHooks();
} // namespace zev
