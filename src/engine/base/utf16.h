#pragma once

#include <cstddef>
#include <string_view>

namespace zev
{
/// The number of UTF-16 code units that the UTF-8 text `utf8` decodes to: the measure the game's name and
/// length rules use. Characters above U+FFFF count two. Invalid UTF-8 never fails: each maximal ill-formed
/// subsequence counts as one unit, the U+FFFD that a decoder puts in its place (a lone continuation byte, an
/// overlong or surrogate form, a truncated sequence, bytes F5 to FF each count one).
[[nodiscard]] std::size_t Utf16Length(std::string_view utf8);
} // namespace zev
