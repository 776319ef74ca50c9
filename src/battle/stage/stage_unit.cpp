/*
 * Turns a component handle into the stage's unit view and back by dynamic_cast, since the two
 * classes are separate bases of the same object.
 */
#include "battle/stage/stage_unit.h"

#include "engine/component.h"
#include "engine/game_object.h"

namespace zev
{
StageUnit* StageUnit::Of(const Handle<Component>& unit)
{
    Component* component = unit.Get();
    if (!component || component->IsDestroyed())
        return nullptr;
    return dynamic_cast<StageUnit*>(component);
}

Component* StageUnit::ComponentOf(StageUnit* unit)
{
    return dynamic_cast<Component*>(unit);
}

bool StageUnit::Alive(const Handle<Component>& unit)
{
    const StageUnit* found = Of(unit);
    return found && found->IsAlive();
}
} // namespace zev
