/*
 * Registers SummonWuJiangList with the type registry; apart from the template name given in the
 * header, the list's behaviour comes from its base classes.
 */
#include "generals/recruit/summon_wu_jiang_list.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_container.h"
#include "generals/recruit/summon_roster.h"
#include "generals/recruit/summon_wu_jiang_item.h"
#include "protocol/messages/generals.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"

#include <charconv>

namespace zev
{
ZEV_REGISTER_TYPE(SummonWuJiangList);
} // namespace zev
