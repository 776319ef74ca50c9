/*
 * Measures, checks and builds role names on raw UTF-8 bytes. NickNameFailure rests on
 * NickNameWidth, which steps through the text with SequenceLength, while RandomNickName joins
 * parts such as those SplitNameLines cuts. No state is kept here, and the random source comes from
 * the caller.
 */
#include "boot/start/nick_names.h"

#include "core/anim/time_source.h"
#include "core/hidden_characters.h"
#include "gamedata/tables/zev_word_filter.h"

namespace zev
{
namespace
{
/// The length of the well-formed UTF-8 sequence at the start of s, or 0 when it is ill-formed.
std::size_t SequenceLength(std::string_view s)
{
    // The first byte is read unchecked, so s must not be empty; the loop in NickNameWidth ensures
    // that.
    const auto b0 = static_cast<unsigned char>(s[0]);
    std::size_t n = 0;
    uint32_t code = 0;
    if (b0 < 0x80)
        return 1;
    if (b0 >= 0xC2 && b0 <= 0xDF)
        n = 2, code = b0 & 0x1Fu;
    else if (b0 >= 0xE0 && b0 <= 0xEF)
        n = 3, code = b0 & 0x0Fu;
    else if (b0 >= 0xF0 && b0 <= 0xF4)
        n = 4, code = b0 & 0x07u;
    else
        return 0;
    if (s.size() < n)
        return 0;
    for (std::size_t i = 1; i < n; ++i)
    {
        const auto b = static_cast<unsigned char>(s[i]);
        if ((b & 0xC0u) != 0x80u)
            return 0;
        // Each continuation byte adds six bits: C4 80 gives (4 << 6) | 0 = 0x100.
        code = (code << 6) | (b & 0x3Fu);
    }
    // Two-byte forms need no overlong test, because the leads C0 and C1 were refused above. E0 80
    // 80 decodes to 0, below 0x800, and is refused here.
    const bool overlong = (n == 3 && code < 0x800) || (n == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return overlong || surrogate || code > 0x10FFFF ? 0 : n;
}
} // namespace

int32_t NickNameWidth(std::string_view utf8)
{
    int32_t width = 0;
    while (!utf8.empty())
    {
        const std::size_t n = SequenceLength(utf8);
        if (n == 0)
        {
            // An ill-formed byte stands for U+FFFD, a wide character.
            width += 2;
            // Skipping a single byte lets a valid character right after it still be measured: E6
            // followed by "a" counts 2 + 1.
            utf8.remove_prefix(1);
            continue;
        }
        // One byte is below 128, two bytes decode to at most 0x7FF: only C2 and C3 lead to codes up to 255.
        const auto lead = static_cast<unsigned char>(utf8[0]);
        width += n == 1 || (n == 2 && lead <= 0xC3) ? 1 : 2;
        utf8.remove_prefix(n);
    }
    return width;
}

Text NickNameFailure(const Text& name)
{
    const std::string_view text = name.view();
    if (NickNameWidth(text) > MaxNickNameWidth)
        return Text("warning_nickNameTooLong");
    if (text.find_first_of(" \t") != std::string_view::npos)
        return Text("warning_name_no_blank");
    if (HasHiddenCharacter(text) || !ZevWordFilter::IsValid(name))
        return Text("warning_name_invalid");
    return Text();
}

std::vector<Text> SplitNameLines(std::string_view text)
{
    std::vector<Text> lines;
    while (!text.empty())
    {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (!line.empty())
            lines.emplace_back(std::string(line));
        // This must come before the removal: npos + 1 wraps to 0, so nothing would be removed and
        // the loop would not end.
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

Text RandomNickName(const std::vector<Text>& first, const std::vector<Text>& second, GeneralRandom& random)
{
    if (first.empty())
        return Text("");
    // The index stays in bounds only because Range excludes its upper bound: three parts ask for
    // (0, 3) and get 0 to 2.
    const Text& a = first[static_cast<std::size_t>(random.Range(0, static_cast<int32_t>(first.size())))];
    if (second.empty())
        return a;
    const Text& b = second[static_cast<std::size_t>(random.Range(0, static_cast<int32_t>(second.size())))];
    return Text(a.str() + b.str());
}
} // namespace zev
