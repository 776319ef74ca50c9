/*
 * Decodes UTF-8 text one sequence at a time and reports whether any decoded code point falls in a
 * table of hidden ranges.
 */
#include "core/hidden_characters.h"

#include <cstddef>
#include <cstdint>

namespace zev
{
namespace
{
struct Range
{
    uint32_t first;
    uint32_t last;
};

constexpr Range Hidden[] = {
    {0x00AD, 0x00AD}, {0x061C, 0x061C}, {0x180E, 0x180E}, {0x200B, 0x200F},
    {0x202A, 0x202E}, {0x2060, 0x2064}, {0x2066, 0x2069}, {0xFEFF, 0xFEFF},
};

bool IsHidden(uint32_t code)
{
    for (const Range& r : Hidden)
        if (code >= r.first && code <= r.last)
            return true;
    return false;
}
} // namespace

bool HasHiddenCharacter(std::string_view utf8)
{
    std::size_t i = 0;
    while (i < utf8.size())
    {
        const auto c = static_cast<uint8_t>(utf8[i]);
        const std::size_t length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        // ASCII, stray continuation bytes and sequences cut off by the end are stepped over
        // untested.
        if (length == 1 || i + length > utf8.size())
        {
            ++i;
            continue;
        }
        // For length 3 the mask is 0x0F, so E2 80 8B becomes 0x200B, a hit.
        uint32_t code = c & (0x7Fu >> length);
        for (std::size_t k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<uint8_t>(utf8[i + k]) & 0x3Fu);
        if (IsHidden(code))
            return true;
        i += length;
    }
    return false;
}
} // namespace zev
