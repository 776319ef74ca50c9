/*
 * Parses hex colour text into floats and blends two colours component by component; the clamped
 * blend just limits t and hands over to the unclamped one.
 */
#include "engine/ui/color.h"

namespace zev::ui
{
namespace
{
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

std::optional<Color> Color::FromHex(std::string_view hex)
{
    if (!hex.empty() && hex.front() == '#')
        hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8)
        return std::nullopt;
    // Alpha starts at 1, so six digits, which fill three parts, give an opaque colour. The pair
    // "80" becomes 8 * 16 + 0 = 128, stored as 128 / 255, about 0.502.
    float parts[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < hex.size() / 2; ++i)
    {
        const int hi = HexDigit(hex[2 * i]);
        const int lo = HexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        parts[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{parts[0], parts[1], parts[2], parts[3]};
}

Color Color::Lerp(Color from, Color to, float t)
{
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return LerpUnclamped(from, to, t);
}

Color Color::LerpUnclamped(Color from, Color to, float t)
{
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}
} // namespace zev::ui
