#pragma once

#include "engine/base/vector.h"
#include "engine/component.h"

namespace zev::ui2
{
/// A rectangle given by its lower-left corner and its size, as the second UI system measures.
struct Rect
{
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    [[nodiscard]] float xMax() const { return x + width; }
    [[nodiscard]] float yMax() const { return y + height; }
    /// Edges included.
    [[nodiscard]] bool Contains(Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    bool operator==(const Rect&) const = default;
};

/// The rectangle of an object of the second UI system: `size` around `pivot` (0..1 each way).
class RectBox : public Behaviour
{
public:
    Vector2 size{100, 100};
    Vector2 pivot{0.5f, 0.5f};

    /// The rect in the object's local space.
    [[nodiscard]] Rect rect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
};

/// The root of a second-system screen; its scale factor is the pixels per unit of its graphics.
class Surface : public Behaviour
{
public:
    float scaleFactor = 1;
};
} // namespace zev::ui2
