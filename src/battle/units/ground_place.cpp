#include "battle/units/ground_place.h"

#include "battle/units/crowd_index.h"

namespace zev
{
void GroundPlace::MoveTo(Vector2 ground)
{
    pos = ground;
    if (crowd)
        crowd->Moved(crowdSlot, ground);
}

void GroundPlace::BodyIs(float radius)
{
    if (crowd)
        crowd->BodyGrew(radius);
}
} // namespace zev
