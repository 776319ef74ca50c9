/*
 * Encodes text byte by byte in one pass, without regard to character boundaries, so a multi-byte
 * UTF-8 character becomes several escapes.
 */
#include "core/util/percent_encode.h"

namespace zev
{
std::string PercentEncode(std::string_view text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
    {
        // Where char is signed, a byte such as 0xE6 would be negative and the shift below would
        // index outside Hex.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' ||
                                byte == '~';
        if (unreserved)
        {
            out.push_back(c);
            continue;
        }
        out.push_back('%');
        // High half first: a blank, 0x20, gives "2" and then "0".
        out.push_back(Hex[byte >> 4]);
        out.push_back(Hex[byte & 0x0F]);
    }
    return out;
}
} // namespace zev
