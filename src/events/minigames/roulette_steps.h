#pragma once

#include "engine/base/handle.h"
#include "events/minigames/minigame_cell_steps.h"

namespace zev
{
class GameObject;
} // namespace zev

namespace zev::events
{
} // namespace zev::events
