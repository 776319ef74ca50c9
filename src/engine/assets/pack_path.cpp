/*
 * Decides whether a bundle or asset name may be used as a relative path, and derives short names
 * and bundle file paths from names. CheckPackName first tries a one-pass table scan that settles
 * plain ASCII names; what the scan turns down goes through the ordered checks, which find the
 * reason for the error. BundleFilePath runs that check before it joins anything to a root. The
 * short-name functions do no checking of their own.
 */
#include "engine/assets/pack_path.h"

#include "engine/assets/pack_error.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace zev
{
namespace
{
// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsValidUtf8(std::string_view text)
{
    size_t i = 0;
    while (i < text.size())
    {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        uint32_t point = 0;
        if (lead < 0x80)
        {
            ++i;
            continue;
        }
        // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII
        // characters.
        if (lead >= 0xC2 && lead <= 0xDF)
        {
            length = 2;
            point = lead & 0x1Fu;
        }
        else if (lead >= 0xE0 && lead <= 0xEF)
        {
            length = 3;
            point = lead & 0x0Fu;
        }
        else if (lead >= 0xF0 && lead <= 0xF4)
        {
            length = 4;
            point = lead & 0x07u;
        }
        else
            return false;
        // A sequence cut off by the end of the name is refused before its missing bytes are read.
        if (i + length > text.size())
            return false;
        for (size_t k = 1; k < length; ++k)
        {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0u) != 0x80u)
                return false;
            // Each following byte adds six bits: E5 90 8D starts as 0x5, becomes 0x150, then
            // 0x540D.
            point = (point << 6) | (next & 0x3Fu);
        }
        // The lead byte alone does not rule out overlong forms of three or four bytes: E0 80 AE
        // decodes to 0x2E, a '.', which is below 0x800 and so refused.
        if ((length == 3 && point < 0x800) || (length == 4 && point < 0x10000) || point > 0x10FFFF ||
            (point >= 0xD800 && point <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// Nearly every name a pack holds is plain ASCII; this one pass accepts exactly those the full check below would,
// and anything else takes the full check, which says why it refuses. Most bytes are none of '/', '.' or a refused
// one, and cost one look-up.
enum : uint8_t
{
    Plain,
    Slash,
    Dot,
    Refused
};
// Bytes from 0x7f up count as refused here, which sends every non-ASCII name to the full check
// rather than rejecting it outright.
constexpr std::array<uint8_t, 256> NameByteKinds = []
{
    std::array<uint8_t, 256> kinds{};
    for (size_t u = 0; u < kinds.size(); ++u)
        if (u < 0x20 || u >= 0x7f || u == '\\' || u == ':')
            kinds[u] = Refused;
    kinds['/'] = Slash;
    kinds['.'] = Dot;
    return kinds;
}();

bool PlainAcceptedName(std::string_view name)
{
    if (name.empty() || name.size() > MaxPackNameLength)
        return false;
    // The scan keeps just the start of the current segment and the kind of the previous byte. In
    // "a/./b" the slash at 3 closes a segment that began at 2; its length is 1 and the previous
    // byte is a dot, so the name is turned down.
    size_t segmentStart = 0;
    uint8_t previous = Slash;
    for (size_t i = 0; i < name.size(); ++i)
    {
        const uint8_t kind = NameByteKinds[static_cast<unsigned char>(name[i])];
        if (kind == Plain)
        {
            previous = Plain;
            continue;
        }
        if (kind == Refused || (kind == Dot && previous == Dot))
            return false;
        if (kind == Slash)
        {
            const size_t length = i - segmentStart;
            if (length == 0 || (length == 1 && previous == Dot))
                return false;
            segmentStart = i + 1;
        }
        previous = kind;
    }
    // No slash closes the last segment, so it is tested here; "a/" leaves a length of 0.
    const size_t last = name.size() - segmentStart;
    return last != 0 && !(last == 1 && previous == Dot);
}

Error Refuse(std::string_view what, std::string_view name, std::string_view why)
{
    // The name comes from outside, so the message shows at most 80 bytes of it, with control
    // characters replaced to keep it on one line.
    std::string shown(name.substr(0, 80));
    for (char& c : shown)
    {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    }
    return MakeError(std::string(what) + " \"" + shown + "\" refused: " + std::string(why),
                     static_cast<int32_t>(PackErrorCode::UnsafeName));
}
} // namespace

Result<void> CheckPackName(std::string_view name, std::string_view what)
{
    if (PlainAcceptedName(name))
        return {};
    // The order of the checks picks the reason reported: "a\..\b" is refused for its ".." and not
    // for the backslash.
    if (name.empty())
        return Refuse(what, name, "empty name");
    if (name.size() > MaxPackNameLength)
        return Refuse(what, name, "name longer than " + std::to_string(MaxPackNameLength) + " bytes");
    if (!IsValidUtf8(name))
        return Refuse(what, name, "not valid UTF-8");
    if (name.find("..") != std::string_view::npos)
        return Refuse(what, name, "contains \"..\"");
    if (name.front() == '/')
        return Refuse(what, name, "absolute path");
    for (const char c : name)
    {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f)
            return Refuse(what, name, "control character");
        if (c == '\\')
            return Refuse(what, name, "backslash");
        if (c == ':')
            return Refuse(what, name, "drive letter or ':'");
    }
    size_t start = 0;
    // The bound includes the size itself so that a trailing slash is seen: for "a/" the second
    // round starts at 2 and finds an empty segment.
    while (start <= name.size())
    {
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string_view segment = name.substr(start, end - start);
        if (segment.empty())
            return Refuse(what, name, "empty path segment");
        if (segment == ".")
            return Refuse(what, name, "\".\" path segment");
        start = end + 1;
    }
    return {};
}

// The result points into assetName and is valid only as long as those characters are.
std::string_view AssetShortNameOf(std::string_view assetName)
{
    const size_t slash = assetName.find_last_of('/');
    std::string_view file = slash == std::string_view::npos ? assetName : assetName.substr(slash + 1);
    const size_t dot = file.find_last_of('.');
    // A dot in first place is part of the name, so ".hidden" stays whole.
    if (dot != std::string_view::npos && dot > 0)
        file = file.substr(0, dot);
    return file;
}

std::string AssetShortName(std::string_view assetName)
{
    return std::string(AssetShortNameOf(assetName));
}

Result<std::filesystem::path> BundleFilePath(const std::filesystem::path& root, std::string_view bundleName)
{
    // The check has to precede the join, since joining an absolute path with operator/ discards
    // the root.
    if (auto checked = CheckPackName(bundleName, "bundle name"); !checked)
        return checked.error();
    return root / AsciiLower(bundleName);
}
} // namespace zev
