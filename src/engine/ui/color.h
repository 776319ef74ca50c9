#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zev::ui
{
/// A widget colour, four floats in 0..1.
struct Color
{
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// "rrggbb" or "rrggbbaa" (a leading '#' allowed); none for anything else.
    static std::optional<Color> FromHex(std::string_view hex);
    /// Componentwise; t clamped to 0..1.
    static Color Lerp(Color from, Color to, float t);
    static Color LerpUnclamped(Color from, Color to, float t);

    constexpr bool operator==(const Color&) const = default;
};
} // namespace zev::ui
