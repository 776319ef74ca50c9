#pragma once

#include "core/ref.h"
#include "protocol/messages/battle_units.h"

#include <string>
#include <unordered_map>

namespace zev
{
using WarriorDataCache = std::unordered_map<std::string, Ref<WarriorData>>;

/// The local warrior table "allWarrior" (a WarriorDataDict, enciphered) by warrior name; the first entry of a name
/// wins. A missing or unreadable file gives an empty cache (the read failure is logged by the file helper).
[[nodiscard]] WarriorDataCache GenWarriorDataCache();
} // namespace zev
