/*
 * Registers the font component as "ui.Font", without any properties.
 */
#include "engine/ui/ui_font.h"

#include "engine/assets/asset.h"
#include "engine/type_registry.h"

namespace zev::ui
{
ZEV_REGISTER_TYPE_AS(UiFont, "ui.Font");
} // namespace zev::ui
