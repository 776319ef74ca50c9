#pragma once

// Small template-binding helpers shared by the PVP windows and rows: entries of the template's containers by
// index (a missing entry is an empty handle), and null-safe showing and texts.

#include "core/format.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "modes/ensure_component.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace zev::pvp
{
using zev::LabelAt;
using zev::ObjectAt;

using modekit::Ensure;

/// The atlas of the PVP windows' medals and arrows.
inline constexpr const char* Atlas = "atlas_pvp";

} // namespace zev::pvp
