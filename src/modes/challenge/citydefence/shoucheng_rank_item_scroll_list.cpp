/*
 * Registers the ranking list's type with the engine; the list's behaviour comes from ListOf and
 * the template name given in the header.
 */
#include "modes/challenge/citydefence/shoucheng_rank_item_scroll_list.h"

#include "core/format.h"
#include "engine/base/handle.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/challenge/challenge_widgets.h"
#include "protocol/messages/challenge.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>

namespace zev
{
using namespace challenge;

// The macro takes the class name unqualified, so it stays inside the namespace.
ZEV_REGISTER_TYPE(ShouchengRankItemScrollList);
} // namespace zev
