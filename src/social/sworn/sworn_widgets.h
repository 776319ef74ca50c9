#pragma once

// The widget look-ups and texts the sworn windows and their rows share.

#include "core/format.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace zev
{
namespace ui
{
class Label;
class Sprite;
} // namespace ui

namespace sworn_widgets
{
[[nodiscard]] std::string Str(const Text& text);
[[nodiscard]] Text Loc(const std::string& key);
[[nodiscard]] Text Fmt(const char* key, std::initializer_list<FormatArg> args);
[[nodiscard]] std::string TextOf(const Handle<ui::Label>& label);
void SetSprite(const Handle<ui::Sprite>& sprite, const std::string& name);
/// The toast of these windows: 2 s of float after 0.5 s of rest.
void Toast(const Text& text);
/// A float in its shortest round-trip text (150, 0.05, 2.5).
[[nodiscard]] std::string FloatText(float value);
/// A float as a number's default text shows it: at most seven significant digits (15, 0.05, 12.5).
[[nodiscard]] std::string G7(float value);
/// A value with two decimals.
[[nodiscard]] std::string F2(float value);
} // namespace sworn_widgets
} // namespace zev
