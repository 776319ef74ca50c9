#pragma once

namespace zev
{
/// Fills the hooks that the recruitment library answers for lower layers: the start window's bird.
void InstallRecruitHooks();
} // namespace zev
