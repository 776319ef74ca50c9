#pragma once

#include "engine/base/handle.h"
#include "engine/component.h"

namespace zev
{
/// A marching team's marker; nothing creates it yet.
class CountryWarPlayerFormationMoveItem final : public Behaviour
{
public:
    Handle<GameObject> m_MoveSkeleton, m_MoveTween;

    void Awake() override;
    void BindValue() {}
    void TeamArrived() {}
};
} // namespace zev
