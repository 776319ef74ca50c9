#pragma once

#include "engine/component.h"

#include <cstdint>

namespace zev
{
/// Turns its object about its local vertical axis while Rotate is set (an exclusive weapon on show).
class ZevExclusiveWeaponRotate final : public Behaviour
{
public:
    bool Rotate = true;
    int32_t RotateSpeed = 30; ///< degrees per second of game time

    void Update() override;
};
} // namespace zev
