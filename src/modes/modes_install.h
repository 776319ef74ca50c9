#pragma once

namespace zev
{
/// Fills the hooks the game modes answer: the logout's campaign reset and the campaign battle end's step
/// back. Called by the program's start once its Engine exists (the hooks end with that Engine).
void InstallModes();
} // namespace zev
