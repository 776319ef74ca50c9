#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zev
{
struct ZoneStatus;

/// One group of the zone list's left side: the player's own zones (id 0), a block of ten ids (1 and up) or
/// the list's filler row (-2).
struct ZoonLeftItem
{
    int32_t id = 0;
    int32_t minZoonId = 0;
    int32_t maxZoonId = 0;
    std::vector<Ref<ZoneStatus>> zoneStatus;
};

/// The zones sorted by zoneId, highest first (the newest on top); null entries are dropped.
[[nodiscard]] std::vector<Ref<ZoneStatus>> SortZonesNewestFirst(const List<Ref<ZoneStatus>>& zones);

/// Index of the zone named lastZone, else 0 (the newest); -1 for no zones.
[[nodiscard]] int32_t PickCurrentZone(const std::vector<Ref<ZoneStatus>>& sorted, const Text& lastZone);

/// The groups of the zone list from the sorted zones: the own zones first, then the blocks, newest first.
/// Block titles assume ids 1 to N without gaps, as the server hands them out.
[[nodiscard]] std::vector<ZoonLeftItem> BuildZoneGroups(const std::vector<Ref<ZoneStatus>>& sorted);

/// The group the list opens on: the own zones when there are any, else the first block holding a zone with
/// that zoneId; -1 when none does.
[[nodiscard]] int32_t OpeningGroup(const std::vector<ZoonLeftItem>& groups, int32_t currentZoneId);

/// The status mark's sprite, or nothing for a status that keeps the previous mark.
[[nodiscard]] std::optional<std::string_view> ZoneStatusSprite(int32_t status);

/// "start_zoneformat" (localized) with the zoneId, then "-" and the display name.
[[nodiscard]] Text ZoneText(const ZoneStatus& zone);

/// A zone server address the transport may switch to: an absolute http or https address with a host and no
/// space or control character.
[[nodiscard]] bool IsZoneServerAddress(std::string_view url);

/// "LASTZONE" keeps a zone's database name as an integer; nothing for a name that is not one (test zones).
[[nodiscard]] std::optional<int32_t> ZoneNumber(std::string_view dbName);
} // namespace zev
