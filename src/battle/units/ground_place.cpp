/*
 * Writes a unit's ground position and model root, and reports ground moves and body radii to the
 * crowd index when one is linked.
 */
#include "battle/units/ground_place.h"

#include "battle/units/crowd_index.h"
#include "engine/transform.h"

namespace zev
{
void GroundPlace::Move(const Vector2* ground, const Vector3* body)
{
    if (ground)
    {
        pos = *ground;
        if (crowd)
            crowd->Moved(crowdSlot, *ground);
    }
    if (body)
        PlacedBody().SetPosition(*body);
}

void GroundPlace::BodyIs(float radius)
{
    if (crowd)
        crowd->BodyGrew(radius);
}
} // namespace zev
