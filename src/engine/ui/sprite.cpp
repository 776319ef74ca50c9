#include "engine/ui/sprite.h"

#include "engine/assets/asset.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/property_codecs.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"

#include <cmath>

namespace zev::ui
{
namespace
{
UiSystem& SpriteSystemOf(const Component& c)
{
    return UiSystem::For(c.gameObject().world().engine());
}

// One warning per (atlas, sprite) pair: a missing sprite in a list row would otherwise warn on
// every refresh.
void WarnMissingSprite(UiSystem& system, const std::string& atlas, const std::string& sprite)
{
    if (system.FirstTime("sprite\n" + atlas + "\n" + sprite))
        LogWarning("Sprite: no sprite \"" + sprite + "\" in atlas \"" + atlas + "\"");
}
} // namespace

std::shared_ptr<const Atlas> Sprite::FindAtlas() const
{
    return atlas.empty() ? nullptr : SpriteSystemOf(*this).FindAtlas(atlas);
}

const AtlasSprite* Sprite::FindSprite() const
{
    if (spriteName.empty())
        return nullptr;
    const auto found = FindAtlas();
    const AtlasSprite* s = found ? found->FindSprite(spriteName) : nullptr;
    if (!s)
        WarnMissingSprite(SpriteSystemOf(*this), atlas, spriteName);
    return s;
}

void Sprite::MakePixelPerfect()
{
    // The atlas keeps no padding, so the sprite rect is the whole natural size.
    if (const AtlasSprite* s = FindSprite())
        SetSize(s->width, s->height);
}

void TextureWidget::SetTextureName(std::string_view name)
{
    mainTexture = SpriteSystemOf(*this).FindTexture(name);
    if (!mainTexture && !name.empty())
        LogWarning("TextureWidget: no texture \"" + std::string(name) + "\"");
}

std::string TextureWidget::textureName() const
{
    return mainTexture ? mainTexture->name : std::string();
}

void TextureWidget::MakePixelPerfect()
{
    if (!mainTexture)
        return;
    SetSize(static_cast<int32_t>(std::nearbyint(static_cast<float>(mainTexture->width) * uvRect.width)),
            static_cast<int32_t>(std::nearbyint(static_cast<float>(mainTexture->height) * uvRect.height)));
}

std::string TextureWidget::DrawKey() const
{
    return mainTexture ? "texture:" + mainTexture->name : std::string();
}
} // namespace zev::ui

ZEV_UI_ENUM_NAMES(zev::ui::SpriteType, "Simple", "Sliced", "Tiled", "Filled")
ZEV_UI_ENUM_NAMES(zev::ui::FillDirection, "Horizontal", "Vertical", "Radial90", "Radial180", "Radial360")

namespace zev::ui
{
ZEV_REGISTER_TYPE_AS(Sprite, "ui.Sprite")
    .Base<Widget>()
    .Property("atlas", &Sprite::atlas)
    .Property("spriteName", &Sprite::spriteName)
    .Property("type", &Sprite::type)
    .Property("fillDirection", &Sprite::fillDirection)
    .Property(
        "fillAmount", [](const Sprite& s) { return Variant(s.fillAmount()); },
        [](Sprite& s, const Variant& v) { s.SetFillAmount(v.AsFloat(1)); })
    .Property("invert", &Sprite::invert);
ZEV_REGISTER_TYPE_AS(TextureWidget, "ui.Texture")
    .Base<Widget>()
    .Property(
        "mainTexture", [](const TextureWidget& t) { return Variant(t.textureName()); },
        [](TextureWidget& t, const Variant& v) { t.SetTextureName(v.AsString()); })
    .Property(
        "uvRect",
        [](const TextureWidget& t) {
            return Variant(VariantList{t.uvRect.x, t.uvRect.y, t.uvRect.width, t.uvRect.height});
        },
        [](TextureWidget& t, const Variant& v)
        {
            const auto& l = v.AsList();
            if (l.size() == 4)
                t.uvRect = {l[0].AsFloat(), l[1].AsFloat(), l[2].AsFloat(), l[3].AsFloat()};
        });
} // namespace zev::ui
