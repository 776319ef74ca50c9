#pragma once

#include "engine/component.h"

namespace zev
{
/// Kept for the enemy row template, which names it; it has nothing to do.
class CountryWarEnemyMemberTeamItem final : public Behaviour
{
};
} // namespace zev
