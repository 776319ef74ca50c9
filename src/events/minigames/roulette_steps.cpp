#include "events/minigames/roulette_steps.h"

#include "engine/game_object.h"

namespace zev::events
{
void SetShown(const Handle<GameObject>& object, bool shown)
{
    if (GameObject* o = object.Get())
        o->SetActive(shown);
}
} // namespace zev::events
