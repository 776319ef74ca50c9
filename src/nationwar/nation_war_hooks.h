#pragma once

namespace zev
{
/// Fills the hooks through which the layers below reach the nation war. The program calls it once under
/// its Engine; the hooks end with that Engine.
void RegisterNationWarHooks();
} // namespace zev
