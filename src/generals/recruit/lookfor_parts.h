#pragma once

// Shared by the recruitment window's files: showing objects and cells, and item name prefixes.

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/game_object.h"

#include <string_view>

namespace zev::lookforparts
{
inline bool Prefixed(const Text& name, std::string_view prefix)
{
    return name.str().starts_with(prefix);
}
} // namespace zev::lookforparts
