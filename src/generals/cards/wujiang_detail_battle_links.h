#pragma once

namespace zev
{
/// The battle-end screens' development links: once they changed to the general detail window, the link's page
/// opens on it (1 the level-up panel); a link whose page the window does not offer yet, or any other current
/// window, is left alone.
void RegisterBattleEndDetailLinks();
} // namespace zev
