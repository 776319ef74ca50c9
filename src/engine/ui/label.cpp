/*
 * Lays out a label's text whenever something that affects the layout is set. Each such setter
 * stores its value and calls ProcessText, which wraps and measures the raw text by the overflow
 * mode and caches the wrapped text, its size, the font size used and whether it all fits. Free and
 * GrowHeight also write the result back to the widget's rect, while Shrink and Clamp take the rect
 * as given. The property table uses the same setters, so loaded values are laid out too.
 */
#include "engine/ui/label.h"

#include "engine/base/mathf.h"
#include "engine/ui/property_codecs.h"

#include <cmath>

namespace zev::ui
{
void Label::SetText(std::string value)
{
    rawText = std::move(value);
    ProcessText();
}

void Label::SetFontSize(int32_t value)
{
    // At least 1, so the Shrink loop in ProcessText runs at least once and fills in every result.
    size = value < 1 ? 1 : value;
    ProcessText();
}

void Label::SetOverflow(Overflow value)
{
    overflowMode = value;
    ProcessText();
}

void Label::SetMarkup(bool value)
{
    markupOn = value;
    ProcessText();
}

void Label::SetSpacing(int32_t x, int32_t y)
{
    gapX = x;
    gapY = y;
    ProcessText();
}

void Label::SetMaxLines(int32_t value)
{
    lineLimit = value < 0 ? 0 : value;
    ProcessText();
}

// The base stores the width first because ProcessText reads it back through width(). In Free mode
// the layout then replaces it with the text's own width.
void Label::SetWidth(int32_t w)
{
    Widget::SetWidth(w);
    ProcessText();
}

// Holds only in Shrink and Clamp; Free and GrowHeight replace the height with the text's.
void Label::SetHeight(int32_t h)
{
    Widget::SetHeight(h);
    ProcessText();
}

void Label::MakePixelPerfect()
{
    // Measures at the requested size, not at one Shrink has lowered. Rounding up matters: text
    // 40.2 wide in a rect of 40 would fail the width test in Shrink, while 41 holds it.
    const Vector2 measured = MeasureText(rawText, StyleAt(size));
    Widget::SetSize(static_cast<int32_t>(std::ceil(measured.x)), static_cast<int32_t>(std::ceil(measured.y)));
    ProcessText();
}

// The gaps are passed on unscaled, so they stay the same while Shrink lowers the font size.
TextStyle Label::StyleAt(int32_t fontSize) const
{
    return {static_cast<float>(fontSize), static_cast<float>(gapX), static_cast<float>(gapY), markupOn};
}

void Label::ProcessText()
{
    if (processing)
        return; // a resize below re-enters through SetWidth/SetHeight
    processing = true;
    // Read before any case resizes the widget, so the whole pass works from one rect.
    const auto w = static_cast<float>(width());
    const auto h = static_cast<float>(height());
    printedFontSize = size;
    switch (overflowMode)
    {
    case Overflow::Free:
    {
        const TextStyle style = StyleAt(size);
        wrapped = rawText;
        printedSize = MeasureText(wrapped, style);
        allFits = true;
        Widget::SetSize(static_cast<int32_t>(std::ceil(printedSize.x)), static_cast<int32_t>(std::ceil(printedSize.y)));
        break;
    }
    case Overflow::GrowHeight:
    {
        const TextStyle style = StyleAt(size);
        // Passes 0 where Clamp passes h: the present height must not limit the wrapping, since it
        // is about to be set from the result. lineLimit still applies.
        const WrapResult r = WrapText(rawText, style, w, 0, lineLimit);
        wrapped = r.text;
        allFits = r.fits;
        printedSize = MeasureText(wrapped, style);
        Widget::SetHeight(static_cast<int32_t>(std::ceil(printedSize.y)));
        break;
    }
    case Overflow::Clamp:
    {
        const TextStyle style = StyleAt(size);
        const WrapResult r = WrapText(rawText, style, w, h, lineLimit);
        wrapped = r.text;
        allFits = r.fits;
        printedSize = MeasureText(wrapped, style);
        break;
    }
    case Overflow::Shrink:
    {
        // Lower the size one step at a time until the wrapped text fits the rect.
        for (int32_t f = size; f >= 1; --f)
        {
            const TextStyle style = StyleAt(f);
            const WrapResult r = WrapText(rawText, style, w, 0, lineLimit);
            const Vector2 measured = MeasureText(r.text, style);
            printedFontSize = f;
            wrapped = r.text;
            printedSize = measured;
            // A smaller size that fits still reports false: if size is 20 and the text first fits
            // at 17, finalFontSize is 17 and fits() is false. If even size 1 is too large, the
            // loop ends with that last layout kept.
            allFits = r.fits && measured.y <= h && measured.x <= w && f == size;
            if (r.fits && measured.y <= h && measured.x <= w)
                break;
        }
        break;
    }
    }
    // Every case must reach this line; a return from inside the switch would leave the flag set,
    // and the label would never be laid out again.
    processing = false;
}

std::vector<ColourRun> Label::ColourRuns() const
{
    // Works from the raw text, so the runs do not contain the breaks or cuts made by wrapping. The
    // ui:: is needed because the member hides the free function of the same name.
    return ui::ColourRuns(rawText, color, markupOn);
}
} // namespace zev::ui

ZEV_UI_ENUM_NAMES(zev::ui::Overflow, "Shrink", "Clamp", "Free", "GrowHeight")
ZEV_UI_ENUM_NAMES(zev::ui::EffectStyle, "None", "Shadow", "Outline")

namespace zev::ui
{
ZEV_REGISTER_TYPE_AS(Label, "ui.Label")
    .Base<Widget>()
    .Property(
        "text", [](const Label& l) { return Variant(l.text()); },
        [](Label& l, const Variant& v) { l.SetText(v.AsString()); })
    .Property(
        "fontSize", [](const Label& l) { return Variant(l.fontSize()); },
        [](Label& l, const Variant& v) { l.SetFontSize(v.AsInt(l.fontSize())); })
    .Property(
        "overflow", [](const Label& l) { return zev::detail::PropertyCodec<Overflow>::Write(l.overflow()); },
        [](Label& l, const Variant& v)
        {
            // Reads into a local, so a value that cannot be read gives a warning and leaves the
            // mode and layout as they were.
            Overflow o = l.overflow();
            if (zev::detail::PropertyCodec<Overflow>::Read(v, o))
                l.SetOverflow(o);
            else
                zev::detail::WarnPropertyValue("overflow", v);
        })
    .Property(
        "markup", [](const Label& l) { return Variant(l.markup()); },
        [](Label& l, const Variant& v) { l.SetMarkup(v.AsBool(true)); })
    .Property(
        "spacingX", [](const Label& l) { return Variant(l.spacingX()); },
        [](Label& l, const Variant& v) { l.SetSpacing(v.AsInt(), l.spacingY()); })
    .Property(
        "spacingY", [](const Label& l) { return Variant(l.spacingY()); },
        [](Label& l, const Variant& v) { l.SetSpacing(l.spacingX(), v.AsInt()); })
    .Property(
        "maxLines", [](const Label& l) { return Variant(l.maxLines()); },
        [](Label& l, const Variant& v) { l.SetMaxLines(v.AsInt()); })
    .Property("font", &Label::font)
    .Property("effectStyle", &Label::effectStyle)
    .Property("effectColor", &Label::effectColor)
    .Property("applyGradient", &Label::applyGradient)
    .Property("gradientTop", &Label::gradientTop)
    .Property("gradientBottom", &Label::gradientBottom);
} // namespace zev::ui
