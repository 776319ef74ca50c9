/*
 * Registers this ranking window class with the engine's type registry.
 */
#include "events/carnival/xiaofeirank_zev_ui_manager.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(xiaofeirankZevUIManager);
} // namespace zev
