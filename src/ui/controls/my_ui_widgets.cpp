/*
 * Registers the three thin widget types by name, each with its toolkit base.
 */
#include "ui/controls/my_ui_widgets.h"

#include "engine/type_registry.h"

namespace zev
{
ZEV_REGISTER_TYPE(MyUILabel).Base<ui::Label>();
ZEV_REGISTER_TYPE(MyUISprite).Base<ui::Sprite>();
ZEV_REGISTER_TYPE(MyUITexture).Base<ui::TextureWidget>();
} // namespace zev
