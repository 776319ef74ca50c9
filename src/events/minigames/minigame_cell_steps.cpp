#include "events/minigames/minigame_cell_steps.h"

#include "engine/ui/label.h"

namespace zev::events
{
} // namespace zev::events
