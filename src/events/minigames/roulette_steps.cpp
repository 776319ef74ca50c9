#include "events/minigames/roulette_steps.h"

#include "engine/game_object.h"

namespace zev::events
{
} // namespace zev::events
