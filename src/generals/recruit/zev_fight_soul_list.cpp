/*
 * Registers the fight-soul bag list with the type registry. Its own behaviour is three small
 * overrides inside the class, and the rest comes from ListOf, so nothing else is defined out of
 * line.
 */
#include "generals/recruit/zev_fight_soul_list.h"

#include "api/zev_http_wrapper.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "generals/cards/page_widgets.h"
#include "generals/recruit/zev_fight_soul_list_item.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/strategist.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_fight_soul_helper.h"
#include "ui/items/zev_star_helper.h"

#include <string>

namespace zev
{
ZEV_REGISTER_TYPE(ZevFightSoulList);
} // namespace zev
