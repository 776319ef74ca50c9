#pragma once

#include "api/facade.h"
#include "core/format.h"
#include "core/text.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zev
{
/// What every window above the city frame reaches the same way: the facade, the toast, the localized texts and
/// the "<Name>_<status>" key of a refusal's text. These are the only spellings window code uses for them; a window
/// file writes `kit::Toast(...)` or takes them with one `using kit::Facade;` each.
namespace kit
{
/// The localized text of a key (the key itself when the language lacks it); its {0}, {1}… replaced by the
/// arguments in the other forms. A localized text is never absent, so it is a plain string.
[[nodiscard]] std::string Loc(std::string_view key);
[[nodiscard]] std::string LocFormat(std::string_view key, const FormatArg& arg);
[[nodiscard]] std::string LocFormat(std::string_view key, std::initializer_list<FormatArg> args);

/// The floating toast of the localized key, or of a text already made: 2 s of float after 0.5 s of rest unless
/// the window asks for longer.
void Toast(std::string_view key);
void ToastText(const Text& text, float moveTime = 2.0f, float waitTime = 0.5f);

/// "<name>_<status>": the key of a server answer's status text, as "wuJiangLevelupStatus_3".
[[nodiscard]] std::string StatusKey(std::string_view name, int32_t status);
/// The toast of that key's text.
void ToastStatus(std::string_view name, int32_t status);
} // namespace kit
} // namespace zev
