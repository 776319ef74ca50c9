#pragma once

#include "engine/base/vector.h"

#include <array>
#include <string>

namespace zev::LocalUtils::AdditionalMath
{
/// An attack range or skill area on the ground plane (a position's x, z as the point's x, y). Placed by
/// SetPivot, then tested; every test is strict, a border point being outside. One test sequence at a time.
class RangeBox2D
{
public:
    virtual ~RangeBox2D() = default;
    /// Does the circle (a unit: its position and body radius) overlap the shape?
    [[nodiscard]] virtual bool IsCircleInterBox(Vector2 center, float radius) const = 0;
    [[nodiscard]] virtual bool IsPointInBox(Vector2 pos) const = 0;
    /// forward is the owner's unit facing direction.
    virtual void SetPivot(Vector2 pivot, Vector2 forward) = 0;
};

class Circle2D final : public RangeBox2D
{
public:
    /// Where a circle lies relative to a directed line.
    enum class CLStatus
    {
        Left = 0,
        Right = 1,
        Intersect = 2,
    };

    Circle2D() = default;
    explicit Circle2D(float radius) { Init(radius); }
    void Init(float r);

    [[nodiscard]] bool IsCircleInterBox(Vector2 c, float r) const override;
    [[nodiscard]] bool IsPointInBox(Vector2 pos) const override;
    void SetPivot(Vector2 pivot, Vector2 forward) override;

    /// The circle (c, r) against the line through p along d (d of unit length, not normalised here).
    /// A circle that only touches the line lies on one side.
    static CLStatus CircleLineTest(Vector2 c, float r, Vector2 p, Vector2 d);
    /// As above; for Intersect, i1 and i2 are the chord's ends (i1 behind along d), else both zero.
    static CLStatus CircleLineTest(Vector2 c, float r, Vector2 p, Vector2 d, Vector2& i1, Vector2& i2);

    Vector2 center;
    float sqrRadius = 0;
    float radius = 0;
};

/// A box whose sides stay parallel to the axes, centred on the pivot; it never turns.
class AABB2D final : public RangeBox2D
{
public:
    AABB2D() = default;
    AABB2D(float sizeY, float sizeX) { Init(sizeY, sizeX); } // height first
    void Init(float sizeY, float sizeX);

    [[nodiscard]] bool IsCircleInterBox(Vector2 c, float r) const override;
    [[nodiscard]] bool IsPointInBox(Vector2 pos) const override;
    void SetPivot(Vector2 pivot, Vector2 forward) override;

    /// The crossings (at most two, corners excluded) of the line p + t·d with the border of [sx, tx] × [sy, ty],
    /// in the order bottom, top, left, right. Returns how many were stored in ap.
    static int GetInterectP(float sx, float sy, float tx, float ty, Vector2 p, Vector2 d, std::array<Vector2, 2>& ap);

    [[nodiscard]] std::string ToString() const;

    Vector2 half;
    Vector2 leftBottom;
    Vector2 rightTop;
};

/// A box that starts at the pivot and reaches length forward, width across.
class Rectangle2D final : public RangeBox2D
{
public:
    Rectangle2D() = default;
    Rectangle2D(float length, float width) { Init(length, width); }
    void Init(float length, float width);

    [[nodiscard]] bool IsCircleInterBox(Vector2 c, float r) const override;
    [[nodiscard]] bool IsPointInBox(Vector2 pos) const override;
    void SetPivot(Vector2 pivot, Vector2 forward) override; // forward of unit length

    float length = 0;
    float width = 0;
    Vector2 pivot;
    Vector2 forward;
    Vector2 right; // forward turned 90 degrees clockwise
};

/// An annular sector of angle degrees centred on forward, between the radii r1 and r2.
class Sector2D final : public RangeBox2D
{
public:
    Sector2D() = default;
    Sector2D(float angle, float r1, float r2) { Init(angle, r1, r2); }
    void Init(float angle, float r1, float r2);

    [[nodiscard]] bool IsCircleInterBox(Vector2 c, float r) const override;
    [[nodiscard]] bool IsPointInBox(Vector2 pos) const override;
    void SetPivot(Vector2 pivot, Vector2 forward) override;

    Vector2 center;
    Vector2 from; // clockwise border direction
    Vector2 to;   // anticlockwise border direction
    float r1 = 0;
    float r2 = 0;
    float sqrR1 = 0;
    float sqrR2 = 0;
    float angle = 0;
};
} // namespace zev::LocalUtils::AdditionalMath
