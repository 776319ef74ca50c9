#include "battle/ai/buff_unit_binding.h"

#include "battle/ai/soldier_states.h"
#include "battle/ai/soldier_targeting.h"
#include "battle/buffs/buff_unit_hooks.h"
#include "battle/units/soldier.h"
#include "engine/physics/character_controller.h"
#include "engine/transform.h"

namespace zev
{
void BindMarchingBuffHooks()
{
    BuffUnitHooks::seek = [](Soldier& unit, Soldier& target) { ai::Seek(unit, target); };
    BuffUnitHooks::prepare = [](Soldier& unit) { ai::Prepare(unit); };
    BuffUnitHooks::forward = [](Soldier& unit) { ai::Forward(unit); };
    BuffUnitHooks::smoothedHead = [](Soldier& unit) { return ai::SmoothedHead(unit); };
    // A pulled unit stops at walls like a walking one; a unit without a controller moves by its transform.
    BuffUnitHooks::moveBody = [](Soldier& unit, float dx, float dz)
    {
        if (CharacterController* controller = unit.cc.Get())
        {
            controller->Move({dx, 0, dz});
            return;
        }
        const Vector3 at = unit.transform().position();
        unit.transform().SetPosition(Vector3(at.x + dx, at.y, at.z + dz));
    };
}
} // namespace zev
