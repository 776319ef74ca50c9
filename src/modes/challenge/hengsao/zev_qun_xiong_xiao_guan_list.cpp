/*
 * Registers the qunxiong stage list with the engine's type registry. The list has no method bodies
 * here: its header supplies the template name, and the ListOf base joins the stage records to
 * their row component.
 */
#include "modes/challenge/hengsao/zev_qun_xiong_xiao_guan_list.h"

#include "core/format.h"
#include "core/list.h"
#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/challenge/challenge_widgets.h"
#include "protocol/messages/challenge.h"
#include "resources/atlas_manager.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"

#include <cstdint>
#include <set>
#include <string>

namespace zev
{
using namespace challenge;

ZEV_REGISTER_TYPE(ZevQunXiongXiaoGuanList);
} // namespace zev
