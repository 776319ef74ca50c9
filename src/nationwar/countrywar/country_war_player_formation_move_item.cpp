/*
 * Finds the marker's object 0 in Awake and keeps it under both handles, so skeleton and tween
 * refer to the same object.
 */
#include "nationwar/countrywar/country_war_player_formation_move_item.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "nationwar/countrywar/situation_widgets.h"

namespace zev
{
using namespace situation;

void CountryWarPlayerFormationMoveItem::Awake()
{
    m_MoveSkeleton = ObjectAt(gameObject(), 0);
    m_MoveTween = m_MoveSkeleton;
}

ZEV_REGISTER_TYPE(CountryWarPlayerFormationMoveItem);
} // namespace zev
