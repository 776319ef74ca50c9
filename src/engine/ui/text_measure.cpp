#include "engine/ui/text_measure.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zev::ui
{
namespace
{
struct Range
{
    char32_t lo;
    char32_t hi;
};

constexpr std::array<Range, 9> WideRanges = {{{0x1100, 0x115F},
                                              {0x2E80, 0xA4CF},
                                              {0xAC00, 0xD7A3},
                                              {0xF900, 0xFAFF},
                                              {0xFE30, 0xFE4F},
                                              {0xFF00, 0xFF60},
                                              {0xFFE0, 0xFFE6},
                                              {0x1F300, 0x1FAFF},
                                              {0x20000, 0x3FFFD}}};

bool IsHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// One UTF-8 sequence; a malformed byte reads as itself (one byte, U+FFFD).
size_t DecodeUtf8(std::string_view s, size_t i, char32_t& cp)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    size_t n = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size())
    {
        cp = 0xFFFD;
        return 1;
    }
    if (n == 1)
    {
        cp = b0;
        return 1;
    }
    cp = b0 & (0x7F >> n);
    for (size_t k = 1; k < n; ++k)
    {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80)
        {
            cp = 0xFFFD;
            return 1;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    return n;
}

// A character or a markup tag of the text, with its bytes.
struct Piece
{
    size_t begin;
    size_t length;
    char32_t cp; // 0 for markup
    bool isMarkup;
};

std::vector<Piece> Split(std::string_view text, bool markup)
{
    std::vector<Piece> pieces;
    pieces.reserve(text.size());
    size_t i = 0;
    while (i < text.size())
    {
        if (markup)
            if (const size_t tag = MarkupTagLength(text.substr(i)))
            {
                pieces.push_back({i, tag, 0, true});
                i += tag;
                continue;
            }
        char32_t cp = 0;
        const size_t n = DecodeUtf8(text, i, cp);
        pieces.push_back({i, n, cp, false});
        i += n;
    }
    return pieces;
}

float BlockHeight(int32_t lines, const TextStyle& style)
{
    if (lines <= 0)
        return 0;
    return static_cast<float>(lines) * style.fontSize + static_cast<float>(lines - 1) * style.spacingY;
}
} // namespace

bool IsWideCodePoint(char32_t cp)
{
    return std::any_of(WideRanges.begin(), WideRanges.end(), [cp](Range r) { return cp >= r.lo && cp <= r.hi; });
}

float CharAdvance(char32_t cp, float fontSize)
{
    return IsWideCodePoint(cp) ? fontSize : fontSize / 2.0f;
}

size_t MarkupTagLength(std::string_view text)
{
    if (text.size() < 3 || text[0] != '[')
        return 0;
    const size_t close = text.find(']');
    if (close == std::string_view::npos)
        return 0;
    const std::string_view inner = text.substr(1, close - 1);
    if ((inner.size() == 6 || inner.size() == 8) && std::all_of(inner.begin(), inner.end(), IsHex))
        return close + 1;
    static constexpr std::string_view Exact[] = {"-",  "b",   "/b",   "i",   "/i",   "u", "/u", "s",
                                                 "/s", "sub", "/sub", "sup", "/sup", "c", "/c", "/url"};
    for (std::string_view e : Exact)
        if (inner == e)
            return close + 1;
    if (inner.size() > 4 && inner.substr(0, 4) == "url=")
        return close + 1;
    return 0;
}

std::string StripMarkup(std::string_view text, bool markup)
{
    std::string out;
    out.reserve(text.size());
    for (const Piece& p : Split(text, markup))
        if (!p.isMarkup)
            out.append(text.substr(p.begin, p.length));
    return out;
}

float MeasureLine(std::string_view line, const TextStyle& style)
{
    float width = 0;
    int32_t count = 0;
    for (const Piece& p : Split(line, style.markup))
        if (!p.isMarkup && p.cp != '\n')
        {
            width += CharAdvance(p.cp, style.fontSize);
            ++count;
        }
    if (count > 1)
        width += style.spacingX * static_cast<float>(count - 1);
    return width;
}

Vector2 MeasureText(std::string_view text, const TextStyle& style)
{
    if (text.empty())
        return {0, 0};
    float widest = 0;
    int32_t lines = 0;
    size_t start = 0;
    while (true)
    {
        const size_t nl = text.find('\n', start);
        const std::string_view line = text.substr(start, nl == std::string_view::npos ? text.npos : nl - start);
        widest = std::max(widest, MeasureLine(line, style));
        ++lines;
        if (nl == std::string_view::npos)
            break;
        start = nl + 1;
    }
    return {widest, BlockHeight(lines, style)};
}

WrapResult WrapText(std::string_view text, const TextStyle& style, float maxWidth, float maxHeight, int32_t maxLines)
{
    std::vector<std::string> lines;
    std::string line;  // bytes of the line being built
    float width = 0;   // its width so far
    int32_t count = 0; // its visible characters
    // Break candidates in the current line, as byte offsets into it.
    size_t lastSpace = std::string::npos; // the last space, dropped when breaking there
    size_t afterWide = std::string::npos; // just after the last wide character

    auto restart = [&](std::string rest)
    {
        width = MeasureLine(rest, style);
        count = 0;
        for (const Piece& q : Split(rest, style.markup))
            count += q.isMarkup ? 0 : 1;
        line = std::move(rest);
        lastSpace = afterWide = std::string::npos;
    };

    for (const Piece& p : Split(text, style.markup))
    {
        const std::string_view bytes = text.substr(p.begin, p.length);
        if (p.isMarkup)
        {
            line.append(bytes);
            continue;
        }
        if (p.cp == '\n')
        {
            lines.push_back(std::exchange(line, {}));
            restart({});
            continue;
        }
        const bool wide = IsWideCodePoint(p.cp);
        const float advance = CharAdvance(p.cp, style.fontSize);
        if (count > 0 && width + style.spacingX + advance > maxWidth)
        {
            if (p.cp == ' ')
            {
                lines.push_back(std::exchange(line, {}));
                restart({});
                continue;
            }
            std::string rest;
            if (!wide && lastSpace != std::string::npos && lastSpace > 0 &&
                (afterWide == std::string::npos || lastSpace >= afterWide))
            {
                rest = line.substr(lastSpace + 1);
                line.resize(lastSpace);
            }
            else if (!wide && afterWide != std::string::npos && afterWide < line.size())
            {
                rest = line.substr(afterWide);
                line.resize(afterWide);
            }
            lines.push_back(std::exchange(line, {}));
            restart(std::move(rest));
            if (count > 0 && width + style.spacingX + advance > maxWidth)
            {
                lines.push_back(std::exchange(line, {}));
                restart({});
            }
        }
        if (p.cp == ' ')
            lastSpace = line.size();
        width += (count > 0 ? style.spacingX : 0.0f) + advance;
        ++count;
        line.append(bytes);
        if (wide)
            afterWide = line.size();
    }
    lines.push_back(std::move(line));

    WrapResult result;
    size_t keep = lines.size();
    if (maxLines > 0)
        keep = std::min(keep, static_cast<size_t>(maxLines));
    if (maxHeight > 0)
        while (keep > 1 && BlockHeight(static_cast<int32_t>(keep), style) > maxHeight)
            --keep;
    result.fits = keep == lines.size();
    result.lines = static_cast<int32_t>(keep);
    for (size_t i = 0; i < keep; ++i)
    {
        if (i > 0)
            result.text.push_back('\n');
        result.text.append(lines[i]);
    }
    return result;
}

std::vector<ColourRun> ColourRuns(std::string_view text, Color base, bool markup)
{
    std::vector<ColourRun> runs;
    std::vector<Color> stack{base};
    for (const Piece& p : Split(text, markup))
    {
        const std::string_view bytes = text.substr(p.begin, p.length);
        if (p.isMarkup)
        {
            const std::string_view inner = bytes.substr(1, bytes.size() - 2);
            if (inner == "-")
            {
                if (stack.size() > 1)
                    stack.pop_back();
            }
            else if (const auto c = Color::FromHex(inner); c && (inner.size() == 6 || inner.size() == 8))
            {
                Color pushed = *c;
                if (inner.size() == 6)
                    pushed.a = stack.back().a;
                stack.push_back(pushed);
            }
            continue;
        }
        if (runs.empty() || !(runs.back().color == stack.back()))
            runs.push_back({{}, stack.back()});
        runs.back().text.append(bytes);
    }
    return runs;
}
} // namespace zev::ui
