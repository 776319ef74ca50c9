/*
 * Registers a success panel whose behaviour comes entirely from its base class.
 */
#include "generals/recruit/zev_wiseskill_active_success_panel.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(ZevWiseskillActiveSuccessPanel).Base<WiseSkillSuccessPanel>();
} // namespace zev
