/*
 * Fixes the shared line-up general component to the tower's data type.
 */
#pragma once

#include "generals/formation/formation_widgets.h"

namespace zev
{
class ZevTongTianFormationWuJiang final : public ZevFormationBaseWuJiang<TongTianWuJiangEx>
{
};
} // namespace zev
