#include "engine/physics/character_controller.h"

#include "engine/type_registry.h"

namespace zev
{
detail::WorldShape CharacterController::WorldShape() const
{
    return detail::CapsuleShape(transform(), center, radius, height, 1);
}

ZEV_REGISTER_TYPE(CharacterController)
    .Property("center", &CharacterController::center)
    .Property("height", &CharacterController::height)
    .Property("radius", &CharacterController::radius);
} // namespace zev
