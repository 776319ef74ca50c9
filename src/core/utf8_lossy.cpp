#include "core/utf8_lossy.h"

#include <cstddef>
#include <string_view>

namespace zev
{
std::string Utf8Lossy(std::span<const uint8_t> bytes)
{
    static constexpr std::string_view replacement = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size())
    {
        const uint8_t c = bytes[i];
        size_t length = 0;
        uint32_t min = 0;
        if (c < 0x80)
            length = 1;
        else if (c >= 0xC2 && c <= 0xDF)
            length = 2, min = 0x80;
        else if (c >= 0xE0 && c <= 0xEF)
            length = 3, min = 0x800;
        else if (c >= 0xF0 && c <= 0xF4)
            length = 4, min = 0x10000;
        bool valid = length != 0 && i + length <= bytes.size();
        uint32_t code = length == 1 ? c : (c & (0x7F >> length));
        for (size_t k = 1; valid && k < length; ++k)
        {
            if ((bytes[i + k] & 0xC0) != 0x80)
                valid = false;
            else
                code = (code << 6) | (bytes[i + k] & 0x3F);
        }
        if (valid && length > 1 && (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)))
            valid = false;
        if (valid)
        {
            out.append(reinterpret_cast<const char*>(bytes.data() + i), length);
            i += length;
        }
        else
        {
            out.append(replacement);
            ++i;
        }
    }
    return out;
}
} // namespace zev
