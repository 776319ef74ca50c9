#include "core/utf8_lossy.h"

#include <cstddef>
#include <string_view>

namespace zev
{
namespace
{
// A lead byte's sequence length and the range its second byte must fall in (the later ones are 80..BF):
// the ranges keep out overlong forms, surrogates and code points past U+10FFFF. Length 0: no lead byte.
struct Lead
{
    size_t length = 0;
    uint8_t low = 0x80;
    uint8_t high = 0xBF;
};

Lead LeadOf(uint8_t c)
{
    if (c < 0x80)
        return {1};
    if (c >= 0xC2 && c <= 0xDF)
        return {2};
    if (c == 0xE0)
        return {3, 0xA0, 0xBF};
    if (c == 0xED)
        return {3, 0x80, 0x9F};
    if (c >= 0xE1 && c <= 0xEF)
        return {3};
    if (c == 0xF0)
        return {4, 0x90, 0xBF};
    if (c >= 0xF1 && c <= 0xF3)
        return {4};
    if (c == 0xF4)
        return {4, 0x80, 0x8F};
    return {};
}

// The end of the sequence that starts at i, and whether it is well-formed. An ill-formed one ends after its
// maximal subpart: the lead and as many following bytes as could still begin a well-formed sequence.
size_t SequenceEnd(std::span<const uint8_t> bytes, size_t i, bool& wellFormed)
{
    const Lead lead = LeadOf(bytes[i]);
    size_t end = i + 1;
    for (size_t k = 1; lead.length > 0 && k < lead.length && end < bytes.size(); ++k, ++end)
    {
        const uint8_t low = k == 1 ? lead.low : uint8_t{0x80};
        const uint8_t high = k == 1 ? lead.high : uint8_t{0xBF};
        if (bytes[end] < low || bytes[end] > high)
            break;
    }
    wellFormed = lead.length > 0 && end - i == lead.length;
    return end;
}
} // namespace

std::string Utf8Lossy(std::span<const uint8_t> bytes)
{
    static constexpr std::string_view replacement = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size())
    {
        bool wellFormed = false;
        const size_t end = SequenceEnd(bytes, i, wellFormed);
        if (wellFormed)
            out.append(reinterpret_cast<const char*>(bytes.data() + i), end - i);
        else
            out.append(replacement); // one for the whole subpart, or for a byte that begins none
        i = end;
    }
    return out;
}

size_t FirstIllFormedUtf8(std::span<const uint8_t> bytes)
{
    for (size_t i = 0; i < bytes.size();)
    {
        bool wellFormed = false;
        const size_t end = SequenceEnd(bytes, i, wellFormed);
        if (!wellFormed)
            return i;
        i = end;
    }
    return bytes.size();
}
} // namespace zev
