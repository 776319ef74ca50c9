#pragma once

// Private to the detail window's sources: its action handlers joined to its type registration.

#include "engine/type_registry.h"
#include "generals/cards/wujiangdetail_zev_ui_manager.h"

namespace zev
{
/// The builder with the handlers of the growth pages, the windows the buttons open, formation,
/// favourability, sworn and lock added.
TypeBuilder<wujiangdetailZevUIManager> WithDetailActions(TypeBuilder<wujiangdetailZevUIManager> builder);
} // namespace zev
