/*
 * Gives the common slot for FormationWuJiangEx a type of its own, without changing its behaviour.
 */
#pragma once

#include "generals/formation/formation_widgets.h"
#include "generals/formation/zev_formation_ex.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
class ZevBaZhenTuFormationWuJiang final : public ZevFormationBaseWuJiang<FormationWuJiangEx>
{
};
} // namespace zev
