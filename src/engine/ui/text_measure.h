#pragma once

#include "engine/base/vector.h"
#include "engine/ui/color.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zev::ui
{
/// The deterministic stand-in for font metrics. At size f a wide code point advances f, any other
/// f/2, markup 0. A line is the sum of its advances + spacingX·(n−1) for its n characters; a block
/// is lines·f + (lines−1)·spacingY. Computed in float.
struct TextStyle
{
    float fontSize = 20;
    float spacingX = 0;
    float spacingY = 0;
    bool markup = true; ///< off: brackets are plain characters
};

/// CJK, Hangul, full-width forms, emoji and the supplementary ideographs.
[[nodiscard]] bool IsWideCodePoint(char32_t cp);
[[nodiscard]] float CharAdvance(char32_t cp, float fontSize);

/// The length in bytes of a markup tag at the start of `text`, or 0 when it is not one. Only the
/// exact forms count: [rrggbb], [rrggbbaa], [-], [b] [i] [u] [s] [sub] [sup] [c], their closers
/// ([/b] …), [url=…] and [/url].
[[nodiscard]] size_t MarkupTagLength(std::string_view text);
/// The text without its markup tags (none removed when markup is off).
[[nodiscard]] std::string StripMarkup(std::string_view text, bool markup = true);

/// Lines split at '\n' only: the widest line by `x`, the block height by `y`.
[[nodiscard]] Vector2 MeasureText(std::string_view text, const TextStyle& style);
[[nodiscard]] float MeasureLine(std::string_view line, const TextStyle& style);

struct WrapResult
{
    std::string text;  ///< with '\n' at the breaks; markup kept
    int32_t lines = 0; ///< lines kept
    bool fits = true;  ///< nothing was cut
};

/// Greedy wrapping: a line breaks before the character that would pass maxWidth. A narrow run
/// breaks at its last space (dropped), or is cut when longer than a line; wide characters break
/// anywhere; '\n' always breaks. Lines past maxHeight (when > 0) or maxLines (when > 0) are cut.
[[nodiscard]] WrapResult WrapText(std::string_view text, const TextStyle& style, float maxWidth, float maxHeight = 0,
                                  int32_t maxLines = 0);

/// A stretch of visible text in one colour.
struct ColourRun
{
    std::string text;
    Color color;
    bool operator==(const ColourRun&) const = default;
};

/// The visible text in colour runs: [rrggbb] and [rrggbbaa] push a colour, [-] pops one.
[[nodiscard]] std::vector<ColourRun> ColourRuns(std::string_view text, Color base, bool markup = true);
} // namespace zev::ui
