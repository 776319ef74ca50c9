/*
 * Registers the points ranking list with the engine; its header supplies the row template name and
 * ListOf the list behaviour.
 */
#include "generals/recruit/zev_point_rank_item.h"
#include "generals/recruit/zev_point_rank_list.h"

#include "engine/type_registry.h"
#include "engine/ui/sprite.h"
#include "generals/recruit/zev_point_rank_item.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/shared_records.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{
ZEV_REGISTER_TYPE(ZevPointRankList);
} // namespace zev
