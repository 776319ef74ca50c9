#pragma once

#include <cstdint>

namespace zev
{
/// Scalar helpers of the engine, in float as the game's values are.
struct Mathf final
{
    static constexpr float PI = 3.14159274f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 57.29578f;
    static constexpr float Epsilon = 1.401298e-45f; // the smallest positive float
    static constexpr float Infinity = __builtin_huge_valf();

    static constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static constexpr int32_t Clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    /// Where v lies between a and b, clamped to 0..1; 0 when a equals b.
    static constexpr float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
    static constexpr float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
    static constexpr float Abs(float v) { return v < 0.0f ? -v : v; }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    /// Equal within a relative 1e-6, or within 8 x Epsilon near zero.
    static bool Approximately(float a, float b);
    static float MoveTowards(float current, float target, float maxDelta);
    /// v wrapped into 0..length.
    static float Repeat(float v, float length);
    static float PingPong(float v, float length);
    /// The shortest difference between two angles in degrees, -180..180.
    static float DeltaAngle(float current, float target);
    static float LerpAngle(float a, float b, float t);
    static float SmoothStep(float from, float to, float t);
};
} // namespace zev
