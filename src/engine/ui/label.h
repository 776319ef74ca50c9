#pragma once

#include "engine/ui/text_measure.h"
#include "engine/ui/widget.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zev::ui
{
enum class Overflow : uint8_t
{
    Shrink,     ///< the font size drops until the text fits the rect
    Clamp,      ///< wrapped and cut at the rect
    Free,       ///< no wrapping; the rect takes the text's size, rounded up
    GrowHeight, ///< wrapped at the width; the height grows to the text
};

enum class EffectStyle : uint8_t
{
    None,
    Shadow,
    Outline,
};

/// A text widget. Setting the text (or anything that changes its layout) measures it at once by
/// the rule of text_measure.h, so widths and wrapping are testable.
class Label : public Widget
{
public:
    /// The raw text, markup included.
    [[nodiscard]] const std::string& text() const { return rawText; }
    void SetText(std::string value);
    /// The text as laid out: with the breaks of wrapping and without the lines that were cut.
    [[nodiscard]] const std::string& wrappedText() const { return wrapped; }
    /// The laid-out size in design units.
    [[nodiscard]] Vector2 textSize() const { return printedSize; }
    /// The size the text is laid out at (lower than fontSize after Shrink).
    [[nodiscard]] int32_t finalFontSize() const { return printedFontSize; }
    /// Whether the whole text fits (nothing cut, nothing shrunk below fontSize).
    [[nodiscard]] bool fits() const { return allFits; }

    [[nodiscard]] int32_t fontSize() const { return size; }
    void SetFontSize(int32_t value);
    [[nodiscard]] Overflow overflow() const { return overflowMode; }
    void SetOverflow(Overflow value);
    [[nodiscard]] bool markup() const { return markupOn; }
    void SetMarkup(bool value);
    [[nodiscard]] int32_t spacingX() const { return gapX; }
    [[nodiscard]] int32_t spacingY() const { return gapY; }
    void SetSpacing(int32_t x, int32_t y);
    [[nodiscard]] int32_t maxLines() const { return lineLimit; }
    void SetMaxLines(int32_t value);
    void SetWidth(int32_t w) override;
    void SetHeight(int32_t h) override;
    /// The rect becomes the text's size unwrapped at fontSize, rounded up (at least 2 each); the text is
    /// then laid out again in it.
    void MakePixelPerfect() override;

    /// The font's name; empty for the default font.
    std::string font;
    EffectStyle effectStyle = EffectStyle::None;
    Color effectColor = Color::Black();
    bool applyGradient = false;
    Color gradientTop = Color::White();
    Color gradientBottom = Color{0.7f, 0.7f, 0.7f, 1};

    /// The visible text in colour runs, starting from `color`.
    [[nodiscard]] std::vector<ColourRun> ColourRuns() const;
    /// Lays the text out again (after changing the font, say).
    void MarkAsChanged() { ProcessText(); }
    [[nodiscard]] std::string DrawKey() const override { return "font:" + font; }

private:
    void ProcessText();
    [[nodiscard]] TextStyle StyleAt(int32_t fontSize) const;

    std::string rawText;
    std::string wrapped;
    Vector2 printedSize;
    int32_t printedFontSize = 20;
    bool allFits = true;
    int32_t size = 20;
    Overflow overflowMode = Overflow::Shrink;
    bool markupOn = true;
    int32_t gapX = 0;
    int32_t gapY = 0;
    int32_t lineLimit = 0;
    bool processing = false;
};
} // namespace zev::ui
