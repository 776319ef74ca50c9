/*
 * Reads the player's level afresh on each call, giving 0 while the facade or its player is null.
 */
#include "generals/formation/formation_cells.h"

#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "protocol/messages/player_info.h"

namespace zev
{
int32_t FormationPlayerLevel()
{
    const ZevHttpWrapper* facade = kit::Facade();
    return facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->Level : 0;
}
} // namespace zev
