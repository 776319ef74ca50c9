#pragma once

#include "engine/base/vector.h"
#include "engine/component.h"
#include "engine/ui/color.h"

#include <array>
#include <cstdint>
#include <string>

namespace zev::ui
{
class Panel;

/// Nine anchor points; the widget's rect spans -p·size to (1-p)·size.
enum class Pivot : uint8_t
{
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

/// The pivot as fractions: x 0 left .. 1 right, y 0 bottom .. 1 top.
[[nodiscard]] Vector2 PivotOffset(Pivot pivot);

/// An axis-aligned rectangle in world or local units.
struct Rect
{
    float xMin = 0;
    float yMin = 0;
    float xMax = 0;
    float yMax = 0;

    [[nodiscard]] float width() const { return xMax - xMin; }
    [[nodiscard]] float height() const { return yMax - yMin; }
    /// Edges included.
    [[nodiscard]] bool Contains(Vector2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    /// With positive area: rectangles that only touch do not overlap.
    [[nodiscard]] bool Overlaps(const Rect& o) const
    {
        const float w = (xMax < o.xMax ? xMax : o.xMax) - (xMin > o.xMin ? xMin : o.xMin);
        const float h = (yMax < o.yMax ? yMax : o.yMax) - (yMin > o.yMin ? yMin : o.yMin);
        return w > 0 && h > 0;
    }
    bool operator==(const Rect&) const = default;
};

/// Anything drawn in the UI: a rectangle of `width` x `height` design units around its pivot, a
/// depth within its panel, a colour and an alpha. Nothing is drawn; the values are kept for the
/// game and the tests.
class Widget : public Behaviour
{
public:
    [[nodiscard]] int32_t width() const { return widthValue; }
    [[nodiscard]] int32_t height() const { return heightValue; }
    /// At least 2 each; a box collider that follows the size is resized with it.
    virtual void SetWidth(int32_t w);
    virtual void SetHeight(int32_t h);
    void SetSize(int32_t w, int32_t h);

    Pivot pivot = Pivot::Center;
    int32_t depth = 0;
    Color color = Color::White();
    float alpha = 1;
    /// When set, a box collider on the object keeps the widget's rect.
    bool colliderFollowsSize = false;

    /// The rect in the object's local space.
    [[nodiscard]] Rect localRect() const;
    /// Bottom left, top left, top right, bottom right, in world space; valid when inactive too.
    [[nodiscard]] std::array<Vector3, 4> worldCorners() const;
    /// The bounding box of the world corners.
    [[nodiscard]] Rect worldRect() const;
    /// The product of the alphas of widgets and panels from this object up to the top.
    [[nodiscard]] float effectiveAlpha() const;
    /// The nearest panel on this object or above it (inactive ones included), or null.
    [[nodiscard]] Panel* panel() const;
    /// Enabled, active, effectiveAlpha above 0.001, and visible in its panel (or on the screen).
    [[nodiscard]] bool isVisible() const;
    /// The natural size (sprites and textures); other widgets keep theirs.
    virtual void MakePixelPerfect() {}
    /// What this widget draws with ("atlas:<name>", "texture:<name>", "font:<name>"), empty for
    /// nothing; the render-queue rule counts the distinct ones of a panel.
    [[nodiscard]] virtual std::string DrawKey() const { return {}; }
    /// Anchors are not kept headless; the calls are only counted.
    void UpdateAnchors() { ++anchorUpdates; }
    [[nodiscard]] int32_t anchorUpdateCount() const { return anchorUpdates; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    void FitCollider();

private:
    friend class UiSystem;
    int32_t slot = -1; // in the system's live widgets
    int32_t widthValue = 100;
    int32_t heightValue = 100;
    int32_t anchorUpdates = 0;
};
} // namespace zev::ui
