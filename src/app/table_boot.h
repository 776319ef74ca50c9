#pragma once

namespace zev
{
/// Binds the table container's root loader for the program: the root "resRoot" from a pack that
/// carries it, else the one shipped in the streaming folder. The tables load when the start
/// window first asks for them. Main thread.
void InstallTableRoot();
} // namespace zev
