/*
 * Holds the zone list's rules as free functions without widgets. Zones are sorted first; the
 * current zone's index and the groups are both derived from that order, and OpeningGroup then
 * searches the finished groups. The remaining functions turn single values into a sprite name, a
 * label, a verdict on an address or a number.
 */
#include "boot/start/zone_groups.h"

#include "core/format.h"
#include "gamedata/tables/localization.h"
#include "protocol/messages/login.h"

#include <algorithm>
#include <charconv>

namespace zev
{
std::vector<Ref<ZoneStatus>> SortZonesNewestFirst(const List<Ref<ZoneStatus>>& zones)
{
    std::vector<Ref<ZoneStatus>> sorted;
    if (!zones.IsNull())
        for (const Ref<ZoneStatus>& z : *zones)
            if (z)
                sorted.push_back(z);
    // Zones with equal ids keep the order in which they were handed over.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->zoneId > b->zoneId; });
    return sorted;
}

int32_t PickCurrentZone(const std::vector<Ref<ZoneStatus>>& sorted, const Text& lastZone)
{
    if (sorted.empty())
        return -1;
    // A null lastZone matches nothing, not even a zone whose name is empty.
    for (std::size_t i = 0; i < sorted.size(); ++i)
        if (sorted[i]->name.view() == lastZone.view() && !lastZone.IsNull())
            return static_cast<int32_t>(i);
    return 0;
}

std::vector<ZoonLeftItem> BuildZoneGroups(const std::vector<Ref<ZoneStatus>>& sorted)
{
    std::vector<ZoonLeftItem> groups;
    ZoonLeftItem own;
    for (const Ref<ZoneStatus>& z : sorted)
        if (!z->nickName.IsNullOrEmpty())
            own.zoneStatus.push_back(z);
    // The own group is added even when empty, so a block's index in the result equals its id.
    groups.push_back(std::move(own));

    const auto n = static_cast<int32_t>(sorted.size());
    // Rounds up, so a partial block counts: 25 zones give 3 blocks with r = 5, 20 give 2 with r =
    // 0.
    const int32_t blocks = (n + 9) / 10;
    const int32_t r = n % 10;
    for (int32_t i = 0; i < blocks; ++i)
    {
        ZoonLeftItem block;
        block.id = i + 1;
        // The range comes from the block's position, not from its zones: with 25 zones the first
        // block is titled 21 to 30 though it holds only 21 to 25.
        block.maxZoonId = (blocks - i) * 10;
        block.minZoonId = block.maxZoonId - 9;
        int32_t first = i * 10;
        int32_t count = 10;
        // The newest block takes the remainder and the others start after it. With 25 zones the
        // blocks begin at indexes 0, 5 and 15 and hold 5, 10 and 10 zones.
        if (r > 0 && i == 0)
            count = r;
        else if (r > 0)
            first = r + (i - 1) * 10;
        for (int32_t k = first; k < first + count && k < n; ++k)
            block.zoneStatus.push_back(sorted[static_cast<std::size_t>(k)]);
        groups.push_back(std::move(block));
    }
    return groups;
}

int32_t OpeningGroup(const std::vector<ZoonLeftItem>& groups, int32_t currentZoneId)
{
    if (!groups.empty() && !groups[0].zoneStatus.empty())
        return 0;
    for (std::size_t i = 0; i < groups.size(); ++i)
        for (const Ref<ZoneStatus>& z : groups[i].zoneStatus)
            if (z->zoneId == currentZoneId)
                return static_cast<int32_t>(i);
    return -1;
}

std::optional<std::string_view> ZoneStatusSprite(int32_t status)
{
    switch (status)
    {
    case 1:
    case 5:
        return "ui_dl_tishi03";
    case 2:
        return "ui_dl_tishi02";
    case 3:
        return "ui_dl_tishi04";
    case 4:
        return "ui_dl_tishi01";
    default:
        return std::nullopt;
    }
}

Text ZoneText(const ZoneStatus& zone)
{
    const Text format = Localization::Localize(Text("start_zoneformat"));
    return Text(Format(format, {FormatArg(zone.zoneId)}) + "-" + zone.chName.str());
}

bool IsZoneServerAddress(std::string_view url)
{
    // The cast matters: where char is signed, bytes from 0x80 up would be negative and count as
    // control characters.
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
            return false;
    std::string_view rest;
    if (url.starts_with("http://"))
        rest = url.substr(7);
    else if (url.starts_with("https://"))
        rest = url.substr(8);
    else
        return false;
    // A slash, question mark or hash straight after the scheme means that the host is empty.
    return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
}

std::optional<int32_t> ZoneNumber(std::string_view dbName)
{
    int32_t value = 0;
    const auto [end, error] = std::from_chars(dbName.data(), dbName.data() + dbName.size(), value);
    // Parsing must use up the whole name: "1-2" stops after the 1 and is refused, as is a number
    // too large for int32_t.
    if (dbName.empty() || error != std::errc() || end != dbName.data() + dbName.size())
        return std::nullopt;
    return value;
}
} // namespace zev
