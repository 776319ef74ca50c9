#pragma once

// The widget look-ups and texts the sworn windows and their rows share.

#include "city/kit/window_kit.h"
#include "core/format.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace zev
{
struct ZevWuJiang;

namespace sworn_widgets
{
[[nodiscard]] std::string Str(const Text& text);
[[nodiscard]] Text Fmt(const char* key, std::initializer_list<FormatArg> args);
[[nodiscard]] std::string TextOf(const Handle<ui::Label>& label);
void SetSprite(const Handle<ui::Sprite>& sprite, const std::string& name);
/// A float in its shortest round-trip text (150, 0.05, 2.5).
[[nodiscard]] std::string FloatText(float value);
/// A float as a number's default text shows it: at most seven significant digits (15, 0.05, 12.5).
[[nodiscard]] std::string G7(float value);
/// A value with two decimals.
[[nodiscard]] std::string F2(float value);
/// The general's model in the 3D view, with its weapon and star effect, playing the stand animation of its
/// "mainAni" row's `standColumn` and turnable; `onLoaded` gets it only while `owner` lives.
void LoadStandingModel(Component& owner, const Ref<ZevWuJiang>& wuJiang, const char* standColumn,
                       std::function<void(GameObject&)> onLoaded);
} // namespace sworn_widgets
} // namespace zev
