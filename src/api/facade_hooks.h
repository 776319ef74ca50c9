#pragma once

namespace zev
{
/// Fills the hooks the API facade answers for the layers below it: the cached player record and the owned
/// counts of a general's tokens and souls and of an item, as the item detail and the dialogue read them, and the hot
/// update's resource check; the transport's end of a request (the facade frees its guard) and the facade's warnings
/// (confirmed at once). Each hook asks the facade that exists when it is called (none: no player, nothing owned; the
/// check goes straight to the transport). Main thread only.
void InstallFacadeHooks();
} // namespace zev
