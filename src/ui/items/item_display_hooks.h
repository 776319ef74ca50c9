#pragma once

namespace zev
{
/// The root set-up's registrations of the item display: the atlas release and the star-resource
/// release hooks, and the general titles of the explore events.
void InstallItemDisplayHooks();
} // namespace zev
