#pragma once

#include "core/text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zev
{
class ZevHttpWrapper;
class FormatArg;

/// What every window above the city frame reaches the same way: the facade, the toast, the localized texts and
/// the "<Name>_<status>" key of a refusal's text. A window file takes them with `using namespace kit;` (or one
/// `using kit::Facade;` each) instead of writing its own.
namespace kit
{
/// The facade, or null before the program made it (a broken program: check it with ZEV_FAIL_NULL).
[[nodiscard]] ZevHttpWrapper* Facade();

/// The localized text of a key; its {0} replaced by `arg` in the second form.
[[nodiscard]] std::string Loc(std::string_view key);
[[nodiscard]] std::string LocFormat(std::string_view key, const FormatArg& arg);

/// The floating toast of the localized key, or of a text already made.
void Toast(std::string_view key);
void ToastText(const Text& text);

/// "<name>_<status>": the key of a server answer's status text, as "wuJiangLevelupStatus_3".
[[nodiscard]] std::string StatusKey(std::string_view name, int32_t status);
/// The toast of that key's text.
void ToastStatus(std::string_view name, int32_t status);
} // namespace kit
} // namespace zev
