#pragma once

#include "core/ref.h"

namespace zev
{
class ZevHttpWrapper;
struct ServerAccept;

/// The plain request that names the player by id (empty text before the player is known).
[[nodiscard]] Ref<ServerAccept> PlayerAccept(const ZevHttpWrapper& facade);
} // namespace zev
