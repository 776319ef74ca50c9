/*
 * Provides small float vectors that are passed by value, with component-wise arithmetic and exact
 * comparison. Lengths, distances and unit vectors of Vector2 and Vector3 all derive from
 * sqrMagnitude. Lerp, Angle and MoveTowards are defined in vector.cpp, and the other functions
 * have their bodies here.
 */
#pragma once

namespace zev
{
/// A 2D vector of 32-bit floats (the ground plane of the battle is x, z).
struct Vector2
{
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // There is no check for zero: dividing by 0 gives infinities or NaN, so callers test the
    // divisor first, as normalized does.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    // The operand is a copy, so v -= v reads the old components throughout and ends at zero.
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Compares each component exactly, without a tolerance: results that differ by a rounding step
    // are unequal, and a NaN component makes a vector unequal even to itself.
    constexpr bool operator==(const Vector2&) const = default;

    // The compiler builtin spares this widely included header the <cmath> include.
    [[nodiscard]] float magnitude() const { return __builtin_sqrtf(sqrMagnitude()); }
    // Enough for comparing lengths without a square root: (3, 4) gives 25, which can be tested
    // against a squared radius.
    [[nodiscard]] constexpr float sqrMagnitude() const { return x * x + y * y; }
    /// Unit vector, or zero when the length is below 1e-5.
    [[nodiscard]] Vector2 normalized() const
    {
        const float m = magnitude();
        // The threshold keeps a tiny or zero length from being a divisor. (3, 4) has length 5 and
        // becomes (0.6, 0.8); a NaN length fails the comparison and gives zero.
        return m > 1e-5f ? *this / m : zero();
    }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t); // t clamped to 0..1
};

constexpr Vector2 operator*(float s, Vector2 v)
{
    return v * s;
}

/// A 3D vector of 32-bit floats; left-handed, y up.
struct Vector3
{
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Converts implicitly and keeps y as y: (1, 2) becomes (1, 2, 0). A ground-plane point, whose
    // second number means z, has to be built by hand as (x, 0, z).
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vector3&) const = default;

    [[nodiscard]] float magnitude() const { return __builtin_sqrtf(sqrMagnitude()); }
    [[nodiscard]] constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    /// Unit vector, or zero when the length is below 1e-5.
    [[nodiscard]] Vector3 normalized() const
    {
        const float m = magnitude();
        return m > 1e-5f ? *this / m : zero();
    }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Perpendicular to both inputs, and the order sets the sign: right() cross up() gives
    // forward(), while up() cross right() gives back(). Parallel inputs give zero.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Multiplies component by component and yields a vector, unlike Dot, which sums the products.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t); // t clamped to 0..1
    // Lets t run past the ends: from 0 to 10, a t of 1.5 gives 15 and -0.5 gives -5. Lerp clamps t
    // and then calls this.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t)
    {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    /// Angle between the two in degrees, 0..180.
    static float Angle(Vector3 from, Vector3 to);
    // Steps along the straight line by at most maxDistanceDelta and returns target itself once it
    // is within reach, so repeated calls with a positive step do not overshoot. A negative step
    // moves away from target.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
};

constexpr Vector3 operator*(float s, Vector3 v)
{
    return v * s;
}
/// Four 32-bit floats: lightmap scale and offset, shader vectors.
struct Vector4
{
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    // The member initialisers make a default vector all zeros, w included.
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Vector4&) const = default;
};
} // namespace zev
