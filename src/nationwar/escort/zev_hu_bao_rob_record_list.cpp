/*
 * Registers the robbery record list with the engine's type registry.
 */
#include "nationwar/escort/zev_hu_bao_rob_record_list.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevHuBaoRobRecordList);
} // namespace zev
