/*
 * Registers the picture layer and names its texture, falling back to "white" without a sheet or
 * texture.
 */
#include "ui/controls/sprite_graphic.h"

#include "engine/assets/asset.h"
#include "engine/type_registry.h"

namespace zev
{
std::string SpriteGraphic::mainTextureName() const
{
    if (m_spriteAsset && m_spriteAsset->TextureSource)
        return m_spriteAsset->TextureSource->name;
    return "white";
}

ZEV_REGISTER_TYPE(SpriteGraphic).Base<ui2::Graphic>();
} // namespace zev
