#pragma once

namespace zev
{
/// Whether any general of the facade's cache shows its red dot (WuJiangBase::Hint); false without a facade.
[[nodiscard]] bool ZevAnyWuJiangHint();
/// Binds the facade's red dot of the general list (HintHooks::hasJiangCe) to ZevAnyWuJiangHint.
void RegisterWuJiangHints();
} // namespace zev
