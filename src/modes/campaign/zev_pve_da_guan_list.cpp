/*
 * Registers the chapter list with the engine's type registry; its rows, checking and template name
 * are all settled in the header.
 */
#include "modes/campaign/zev_pve_da_guan_list.h"

#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "core/format.h"
#include "engine/base/handle.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/player_info.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <cstdint>
#include <functional>

namespace zev
{
// Kept out of the header so that including the list in several files does not repeat the
// registration.
ZEV_REGISTER_TYPE(ZevPVEDaGuanList);
} // namespace zev
