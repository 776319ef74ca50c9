#include "engine/base/utf16.h"

#include <cstdint>

namespace zev
{
namespace
{
struct LeadRule
{
    int continuations; // bytes that must follow
    uint8_t secondMin; // allowed range of the first continuation byte (excludes overlongs and surrogates)
    uint8_t secondMax;
};

// A lead byte's rule, or continuations < 0 when it cannot start a character.
LeadRule RuleFor(uint8_t lead)
{
    if (lead < 0x80)
        return {0, 0, 0};
    if (lead < 0xC2)
        return {-1, 0, 0}; // continuation bytes and the overlong leads C0, C1
    if (lead < 0xE0)
        return {1, 0x80, 0xBF};
    if (lead == 0xE0)
        return {2, 0xA0, 0xBF};
    if (lead == 0xED)
        return {2, 0x80, 0x9F}; // D800..DFFF are not characters
    if (lead < 0xF0)
        return {2, 0x80, 0xBF};
    if (lead == 0xF0)
        return {3, 0x90, 0xBF};
    if (lead < 0xF4)
        return {3, 0x80, 0xBF};
    if (lead == 0xF4)
        return {3, 0x80, 0x8F}; // nothing above U+10FFFF
    return {-1, 0, 0};
}
} // namespace

std::size_t Utf16Length(std::string_view utf8)
{
    std::size_t units = 0;
    std::size_t i = 0;
    const std::size_t n = utf8.size();
    while (i < n)
    {
        const auto lead = static_cast<uint8_t>(utf8[i]);
        const LeadRule rule = RuleFor(lead);
        ++i;
        if (rule.continuations <= 0)
        {
            ++units; // ASCII, or one replacement for a byte that cannot start a character
            continue;
        }
        int seen = 0;
        while (seen < rule.continuations && i < n)
        {
            const auto b = static_cast<uint8_t>(utf8[i]);
            const uint8_t lo = seen == 0 ? rule.secondMin : 0x80;
            const uint8_t hi = seen == 0 ? rule.secondMax : 0xBF;
            if (b < lo || b > hi)
                break;
            ++seen;
            ++i;
        }
        // A complete four-byte form is a surrogate pair; anything else complete or cut short is one unit.
        units += (seen == rule.continuations && rule.continuations == 3) ? 2 : 1;
    }
    return units;
}
} // namespace zev
