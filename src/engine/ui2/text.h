#pragma once

#include "engine/base/vector.h"
#include "engine/ui2/graphic.h"
#include "engine/ui2/rect_box.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zev::ui2
{
enum class TextAnchor : uint8_t
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// x 0 left .. 1 right, y 0 bottom .. 1 top.
[[nodiscard]] Vector2 TextAnchorPivot(TextAnchor anchor);

struct TextGenerationSettings
{
    float fontSize = 14;
    Vector2 extents{100, 100}; ///< the rect's size in local units
    Vector2 rectPivot{0.5f, 0.5f};
    Vector2 alignmentPivot{0, 1};
    bool richText = true;
    bool wrap = true;
    float scaleFactor = 1; ///< pixels per unit
};

/// The text generator: four vertices per UTF-16 unit (TL, TR, BR, BL), markup included, then one
/// zero-width quad at the end, in pixels (local units × scaleFactor) around the rect's pivot.
/// Advances follow the toolkit's measure rule at fontSize × scaleFactor; a supplementary code
/// point's second unit, a line break and rich-text tags (<color=…>, </color>, <quad … />) are
/// zero-width. A quad tag's first unit is a blank glyph size·width wide and size high standing on
/// the line's bottom. Lines are fontSize high and wrap greedily at the rect's width, after the last
/// space when the line has one.
[[nodiscard]] std::vector<UiVertex> GenerateText(std::string_view utf8, const TextGenerationSettings& settings);

/// The UTF-16 units of a UTF-8 text (invalid bytes become U+FFFD).
[[nodiscard]] std::u16string ToUtf16(std::string_view utf8);

/// A text graphic. Without a font it draws nothing.
class Text : public Graphic
{
public:
    /// The font's name; empty for none.
    std::string font = "default";
    int32_t fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool alignByGeometry = false;
    bool supportRichText = true;
    bool wrap = true;

    [[nodiscard]] const std::string& text() const { return content; }
    void SetText(std::string value);
    [[nodiscard]] TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
    /// The rect (the RectBox's, else 100 × 100 around the centre).
    [[nodiscard]] Rect GetPixelAdjustedRectBase() const;
    /// The pixel rounding offset of the alignment's reference corner.
    [[nodiscard]] Vector2 RoundingOffset() const;
    /// The vertices the generator gave at the last rebuild.
    [[nodiscard]] const std::vector<UiVertex>& generatedVertices() const { return generated; }
    [[nodiscard]] int32_t fontRebuildNotificationsSuppressed() const { return suppressed; }

protected:
    void OnBuildMesh(MeshBuilder& builder) override;
    /// Lays out `value` and keeps the vertices in generatedVertices.
    const std::vector<UiVertex>& Generate(const std::string& value);
    void SuppressFontRebuilt(bool on) { suppressed += on ? 1 : 0; }

private:
    std::string content;
    std::vector<UiVertex> generated;
    int32_t suppressed = 0;
};
} // namespace zev::ui2
