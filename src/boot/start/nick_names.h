#pragma once

#include "core/text.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace zev
{
class GeneralRandom;

/// The widest name a role may take: six wide characters or twelve narrow ones.
inline constexpr int32_t MaxNickNameWidth = 12;

/// A name's width: a character whose code is above 255 counts 2, any other 1. Counted per character, so a
/// character outside the Basic Multilingual Plane counts 2 like any other wide one (one character to the
/// player, not its two UTF-16 units); an ill-formed byte sequence counts as the replacement character, 2.
[[nodiscard]] int32_t NickNameWidth(std::string_view utf8);

/// The localization key of the first check a chosen name fails, in this order: too wide
/// ("warning_nickNameTooLong"), a blank or a tab ("warning_name_no_blank"), a hidden character (a
/// bidirectional control or a zero-width one, HasHiddenCharacter) or the word filter
/// ("warning_name_invalid"); null when it passes them all.
[[nodiscard]] Text NickNameFailure(const Text& name);

/// The name parts of a text asset, one per line: lines end at a line feed, a carriage return before it is
/// dropped, and empty lines are skipped (a file ending in a line feed would otherwise propose empty names).
[[nodiscard]] std::vector<Text> SplitNameLines(std::string_view text);

/// A uniformly chosen first part followed directly by a uniformly chosen second part, or the first part alone
/// when there are no second parts; empty when there are no first parts.
[[nodiscard]] Text RandomNickName(const std::vector<Text>& first, const std::vector<Text>& second,
                                  GeneralRandom& random);
} // namespace zev
