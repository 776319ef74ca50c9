#pragma once

#include <string_view>

namespace zev
{
/// Whether UTF-8 text holds a character that shows nothing yet changes how text around it reads: the
/// bidirectional controls (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069) and the zero-width
/// and invisible ones (U+00AD, U+180E, U+200B to U+200D, U+2060 to U+2064, U+FEFF). A name holding one
/// could pass for another player's or turn the text it is shown in. Ill-formed bytes are skipped here.
[[nodiscard]] bool HasHiddenCharacter(std::string_view utf8);
} // namespace zev
