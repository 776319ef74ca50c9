/*
 * Turns a UTF-8 string into coloured quads and feeds them to the graphic's mesh. The text becomes
 * UTF-16 units, LayOut gives each unit an advance and reads the markup, BreakLines groups the
 * units into lines, and GenerateText walks the lines with a pen and a colour stack. A unit keeps
 * its index through all these stages, which is why markup still yields zero-width quads.
 * Generation runs in pixels; Text scales the result back to local units and leaves out the closing
 * quad.
 */
#include "engine/ui2/text.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/text_measure.h"

#include <cstdlib>
#include <optional>

namespace zev::ui2
{
namespace
{
std::vector<char32_t> CodePoints(std::string_view s)
{
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();)
    {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that can't start one.
        int32_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + static_cast<size_t>(n) > s.size())
        {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits, and each following byte adds six. E2 82 AC
        // gives 2, then 0x82, then 0x20AC.
        char32_t cp = n == 1 ? b : b & (0x7F >> n);
        bool ok = true;
        for (int32_t k = 1; k < n; ++k)
        {
            const auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            ok = ok && (c >> 6) == 2;
            cp = (cp << 6) | (c & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // After a broken sequence only one byte is skipped, so a valid character behind it
        // survives: C3 41 gives U+FFFD and then "A".
        i += ok ? static_cast<size_t>(n) : 1;
    }
    return out;
}

// Names match in lower case only, and a leading # hands the rest to the hex parser. Anything else
// gives no colour, and the caller picks the fallback.
std::optional<ui::Color> NamedColor(std::u16string_view v)
{
    std::string s(v.begin(), v.end());
    if (s == "blue")
        return ui::Color{0, 0, 1, 1};
    if (s == "red")
        return ui::Color{1, 0, 0, 1};
    if (s == "green")
        return ui::Color{0, 0.5f, 0, 1};
    if (s == "white")
        return ui::Color::White();
    if (s == "black")
        return ui::Color::Black();
    if (s == "yellow")
        return ui::Color{1, 0.92f, 0.016f, 1};
    if (!s.empty() && s[0] == '#')
    {
        const auto c = ui::Color::FromHex(s.substr(1));
        if (c)
            return *c;
    }
    return std::nullopt;
}

// Reads the digits and dots directly after `name`, which includes the equals sign. A quote, space
// or minus sign there leaves no digits and gives the fallback.
float Attribute(std::u16string_view tag, std::u16string_view name, float fallback)
{
    const size_t at = tag.find(name);
    if (at == std::u16string_view::npos)
        return fallback;
    std::string digits;
    for (size_t i = at + name.size(); i < tag.size() && ((tag[i] >= '0' && tag[i] <= '9') || tag[i] == '.'); ++i)
        digits += static_cast<char>(tag[i]);
    return digits.empty() ? fallback : std::strtof(digits.c_str(), nullptr);
}

/// One UTF-16 unit as laid out.
struct Unit
{
    // In pixels, scale factor included. Stays 0 for line breaks, markup and the second half of a
    // surrogate pair.
    float advance = 0;
    float height = 0; ///< 0: the line's height
    bool lineBreak = false;
    bool space = false;
    // Colour changes sit on the first unit of their tag and take effect when GenerateText reaches
    // it.
    std::optional<ui::Color> pushColor;
    bool popColor = false;
};
} // namespace

// Relies on the enumerators running row by row from the upper left. MiddleRight is 5, so column 2
// and row 1 give {1, 0.5}.
Vector2 TextAnchorPivot(TextAnchor anchor)
{
    const auto i = static_cast<int32_t>(anchor);
    const int32_t column = i % 3;
    const int32_t row = i / 3;
    return {static_cast<float>(column) * 0.5f, 1.0f - static_cast<float>(row) * 0.5f};
}

std::u16string ToUtf16(std::string_view utf8)
{
    std::u16string out;
    for (char32_t cp : CodePoints(utf8))
    {
        if (cp >= 0x10000)
        {
            // U+1F600 leaves 0xF600, whose upper bits give 0xD83D and lower ten bits 0xDE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        }
        else
            out.push_back(static_cast<char16_t>(cp));
    }
    return out;
}

namespace
{
/// A line of laid-out units: first unit, end unit, width.
struct Line
{
    // Half-open range. Lines join without gaps, so every unit belongs to exactly one line.
    size_t begin;
    size_t end;
    float width;
};

// Each unit's advance, with the rich-text tags read into colour changes and quads.
std::vector<Unit> LayOut(const std::u16string& units, const TextGenerationSettings& settings)
{
    const float s = settings.scaleFactor;
    const float f = settings.fontSize * s;
    std::vector<Unit> laid(units.size());
    for (size_t i = 0; i < units.size();)
    {
        const char16_t u = units[i];
        if (settings.richText && u == '<')
        {
            const size_t close = units.find(u'>', i);
            // A "<" that is never closed is laid out as an ordinary character.
            if (close != std::u16string::npos)
            {
                const std::u16string_view tag(units.data() + i, close - i + 1);
                bool known = false;
                if (tag.starts_with(u"<color="))
                {
                    // Drops the 7 units of the opening and the final ">", so "<color=blue>" leaves
                    // "blue". An unknown colour still pushes white, which gives the matching
                    // closing tag an entry to pop.
                    laid[i].pushColor = NamedColor(tag.substr(7, tag.size() - 8)).value_or(ui::Color::White());
                    known = true;
                }
                else if (tag == u"</color>")
                {
                    laid[i].popColor = true;
                    known = true;
                }
                else if (tag.starts_with(u"<quad"))
                {
                    // Both numbers are in local units until multiplied by the scale: size 30 and
                    // width 2 at scale 1 advance 60 and stand 30 high.
                    const float size = Attribute(tag, u"size=", settings.fontSize);
                    const float width = Attribute(tag, u"width=", 1);
                    laid[i].advance = size * width * s;
                    laid[i].height = size * s;
                    known = true;
                }
                if (known)
                {
                    // The skipped units keep their default zero advance. Unrecognised tags don't
                    // get here and show as plain text.
                    i = close + 1;
                    continue;
                }
            }
        }
        if (u == '\n')
            laid[i].lineBreak = true;
        else if (u >= 0xDC00 && u <= 0xDFFF)
            laid[i].advance = 0;
        else
        {
            // A surrogate pair is measured as one code point on its first unit.
            char32_t cp = u;
            if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size())
                cp = 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            laid[i].advance = ui::CharAdvance(cp, f);
            laid[i].space = u == ' ';
        }
        ++i;
    }
    return laid;
}

// Line breaks at newlines and, when wrapping, after the last space that keeps a line within the width.
std::vector<Line> BreakLines(const std::vector<Unit>& laid, const TextGenerationSettings& settings)
{
    const float s = settings.scaleFactor;
    std::vector<Line> lines;
    const float maxWidth = settings.extents.x * s;
    size_t begin = 0;
    float width = 0;
    std::optional<size_t> lastSpace;
    for (size_t i = 0; i < laid.size(); ++i)
    {
        if (laid[i].lineBreak)
        {
            // The newline unit stays on the line it ends, so it still gets its quad.
            lines.push_back({begin, i + 1, width});
            begin = i + 1;
            width = 0;
            lastSpace.reset();
            continue;
        }
        // Zero-width units never cause a break, and a glyph wider than the rect stays on its line
        // instead of leaving an empty one before it.
        if (settings.wrap && laid[i].advance > 0 && width > 0 && width + laid[i].advance > maxWidth)
        {
            // With advances of 10 and a width of 100, "aaaa bbbbbb" overflows at unit 10. The last
            // space is unit 4, so the cut is 5, the closed line keeps 50, and the five b's already
            // passed start the next line at 50.
            const size_t cut = lastSpace && *lastSpace + 1 > begin ? *lastSpace + 1 : i;
            float kept = 0;
            for (size_t k = begin; k < cut; ++k)
                kept += laid[k].advance;
            lines.push_back({begin, cut, kept});
            begin = cut;
            width = 0;
            for (size_t k = cut; k < i; ++k)
                width += laid[k].advance;
            lastSpace.reset();
        }
        width += laid[i].advance;
        if (laid[i].space)
            lastSpace = i;
    }
    // Pushed even when empty, so there is at least one line: empty text gives one and "a\n" gives
    // two.
    lines.push_back({begin, laid.size(), width});
    return lines;
}
} // namespace

std::vector<UiVertex> GenerateText(std::string_view utf8, const TextGenerationSettings& settings)
{
    const std::u16string units = ToUtf16(utf8);
    const float s = settings.scaleFactor;
    const float f = settings.fontSize * s;
    const std::vector<Unit> laid = LayOut(units, settings);
    const std::vector<Line> lines = BreakLines(laid, settings);

    const float rectW = settings.extents.x * s;
    const float rectH = settings.extents.y * s;
    const float xMin = -settings.rectPivot.x * rectW;
    const float yMax = (1 - settings.rectPivot.y) * rectH;
    const float blockH = static_cast<float>(lines.size()) * f;
    // Alignment 1 puts the block at the rect's top and 0 rests it on the bottom. Two 20-pixel
    // lines in a 100-pixel rect at 0.5 start 30 below the top.
    const float top = yMax - (rectH - blockH) * (1 - settings.alignmentPivot.y);

    std::vector<UiVertex> out;
    out.reserve(units.size() * 4 + 4);
    // The white base entry is never popped, so a stray closing tag can't empty the stack. The
    // stack also carries over from line to line.
    std::vector<ui::Color> colours{ui::Color::White()};
    float penX = xMin;
    float lineTop = top;
    auto emit = [&out, &colours](float x, float w, float bottom, float h)
    {
        const ui::Color c = colours.back();
        out.push_back({{x, bottom + h, 0}, {1, 1}, c});
        out.push_back({{x + w, bottom + h, 0}, {1, 1}, c});
        out.push_back({{x + w, bottom, 0}, {1, 1}, c});
        out.push_back({{x, bottom, 0}, {1, 1}, c});
    };
    for (size_t li = 0; li < lines.size(); ++li)
    {
        const Line& line = lines[li];
        lineTop = top - static_cast<float>(li) * f;
        penX = xMin + (rectW - line.width) * settings.alignmentPivot.x;
        for (size_t i = line.begin; i < line.end; ++i)
        {
            const Unit& unit = laid[i];
            if (unit.pushColor)
                colours.push_back(*unit.pushColor);
            if (unit.popColor && colours.size() > 1)
                colours.pop_back();
            const float h = unit.height > 0 ? unit.height : f;
            // Quads grow upward from the line's bottom, so a 30-pixel one on a 20-pixel line rises
            // 10 above the line's top.
            emit(penX, unit.advance, lineTop - f, unit.advance > 0 ? h : f);
            penX += unit.advance;
        }
    }
    emit(penX, 0, lineTop - f, f);
    return out;
}

void Text::SetText(std::string value)
{
    // Equal text costs no rebuild.
    if (value == content)
        return;
    content = std::move(value);
    SetVerticesDirty();
}

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const
{
    TextGenerationSettings settings;
    settings.fontSize = static_cast<float>(fontSize);
    settings.extents = extents;
    const RectBox* box = rectBox();
    settings.rectPivot = box ? box->pivot : Vector2{0.5f, 0.5f};
    settings.alignmentPivot = TextAnchorPivot(alignment);
    settings.richText = supportRichText;
    settings.wrap = wrap;
    // Makes the generator work in pixels, which OnBuildMesh divides out again.
    settings.scaleFactor = pixelsPerUnit();
    return settings;
}

Rect Text::GetPixelAdjustedRectBase() const
{
    const RectBox* box = rectBox();
    return box ? box->rect() : Rect{-50, -50, 100, 100};
}

Vector2 Text::RoundingOffset() const
{
    const Rect r = GetPixelAdjustedRectBase();
    const Vector2 pivot = TextAnchorPivot(alignment);
    // Centred text uses the left edge and middle rows use the top. The exact comparisons hold
    // because anchor pivots are only 0, 0.5 or 1.
    const Vector2 corner{pivot.x == 1 ? r.xMax() : r.x, pivot.y == 0 ? r.y : r.yMax()};
    const Vector2 adjusted = PixelAdjustPoint(corner);
    // At 2 pixels per unit a corner at -50.3 rounds to -50.5, giving an offset of about -0.2.
    return {adjusted.x - corner.x, adjusted.y - corner.y};
}

// The returned reference is to a member that the next call overwrites.
const std::vector<UiVertex>& Text::Generate(const std::string& value)
{
    const Rect r = GetPixelAdjustedRectBase();
    generated = GenerateText(value, GetGenerationSettings({r.width, r.height}));
    return generated;
}

void Text::OnBuildMesh(MeshBuilder& builder)
{
    builder.Clear();
    // Leaves the mesh empty but keeps the vertices of the last generation.
    if (font.empty())
        return;
    const std::vector<UiVertex>& verts = Generate(content);
    const float unitsPerPixel = 1.0f / pixelsPerUnit();
    const Vector2 offset = RoundingOffset();
    UiVertex quad[4];
    // The generator's closing quad is not drawn.
    const size_t drawn = verts.size() >= 4 ? verts.size() - 4 : 0;
    for (size_t i = 0; i < drawn; ++i)
    {
        UiVertex v = verts[i];
        // Scaling comes before the offset, which is already in local units.
        v.position = v.position * unitsPerPixel;
        v.position.x += offset.x;
        v.position.y += offset.y;
        quad[i & 3] = v;
        if ((i & 3) == 3)
            builder.AddQuad(quad);
    }
}

// "text" goes through SetText, so setting it by property also marks the graphic dirty.
ZEV_REGISTER_TYPE_AS(Text, "ui2.Text")
    .Property("font", &Text::font)
    .Property("fontSize", &Text::fontSize)
    .Property("alignment", &Text::alignment)
    .Property(
        "text", [](const Text& t) { return Variant(t.text()); },
        [](Text& t, const Variant& v) { t.SetText(v.AsString()); });
} // namespace zev::ui2
