/*
 * Parses dotted version texts into triples and orders, copies and prints such triples. Parsing
 * goes part by part through a strict integer reader, and one bad part makes the whole text read as
 * 0.0.0. Both comparisons work on the numbers, main first, so 1.10.0 is above 1.9.5.
 */
#include "resources/version.h"

#include "engine/base/log.h"

#include <array>
#include <charconv>
#include <optional>
#include <tuple>

namespace zev
{
namespace
{
std::optional<int32_t> ParsePart(std::string_view part)
{
    // from_chars accepts a minus sign but no plus, so one leading plus is removed here. A lone "+"
    // becomes empty and is refused below.
    if (!part.empty() && part.front() == '+')
        part.remove_prefix(1);
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The end check refuses trailing characters such as "3x"; ec also covers values that do not
    // fit in 32 bits.
    if (part.empty() || ec != std::errc() || end != part.data() + part.size())
        return std::nullopt;
    return value;
}
} // namespace

bool Version::isGreaterThan(const Version& other) const
{
    return std::tie(mainVersion, subVersion, macroVersion) >
           std::tie(other.mainVersion, other.subVersion, other.macroVersion);
}

void Version::copyFrom(const Version& other)
{
    mainVersion = other.mainVersion;
    subVersion = other.subVersion;
    macroVersion = other.macroVersion;
}

std::string Version::ToString() const
{
    return std::to_string(mainVersion) + "." + std::to_string(subVersion) + "." + std::to_string(macroVersion);
}

VersionItem VersionItem::createVersion(std::string_view text)
{
    std::array<int32_t, 3> parts{};
    size_t index = 0;
    size_t begin = 0;
    // Stops after three parts without looking at the rest. A trailing point, as in "1.", leaves an
    // empty second part, which is refused.
    while (index < parts.size())
    {
        const size_t dot = text.find('.', begin);
        const std::string_view part = text.substr(begin, dot == std::string_view::npos ? text.npos : dot - begin);
        const auto value = ParsePart(part);
        if (!value)
        {
            LogError("version text \"" + std::string(text) + "\" is not a version; it reads as 0.0.0");
            // Parts already read are dropped: "1.x.3" gives 0.0.0, not 1.0.0.
            return {};
        }
        parts[index++] = *value;
        if (dot == std::string_view::npos)
            break;
        begin = dot + 1;
    }
    VersionItem item;
    item.mainVersion = parts[0];
    item.subVersion = parts[1];
    item.macroVersion = parts[2];
    return item;
}

int32_t VersionItem::compareTo(const VersionItem& other) const
{
    const auto self = std::tie(mainVersion, subVersion, macroVersion);
    const auto that = std::tie(other.mainVersion, other.subVersion, other.macroVersion);
    return self > that ? 1 : (self < that ? -1 : 0);
}
} // namespace zev
