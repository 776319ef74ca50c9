#pragma once

#include "core/ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zev
{
struct ZevDestiny;
} // namespace zev

namespace zev::devserver
{
/// The destinies as this server keeps them: one (`Id`) binding the player's first two generals, owned by the
/// first, raised one level at a time while both stand at the next level's star count.
namespace DestinyRules
{
constexpr int32_t Id = 1;
constexpr int32_t MaxLevel = 5;
// The statuses of "addwujiangDestiny" (0 is a success).
constexpr int32_t Raised = 0;
constexpr int32_t AtTop = 1;
constexpr int32_t StarsShort = 2; // a bound general lacks the next level's stars
constexpr int32_t NoSuchDestiny = 3;
} // namespace DestinyRules

/// The destiny of those generals (the first owns it) at that level, with the next level below the top.
[[nodiscard]] Ref<ZevDestiny> MakeDestiny(const std::vector<std::string>& generals, int32_t level);
/// The player value (a growth key) that keeps the destiny's level; a destiny never raised is at level 1.
[[nodiscard]] std::string DestinyLevelKey(int32_t id);
} // namespace zev::devserver
