#pragma once

#include "engine/ui/widget.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zev
{
class Atlas;
struct AtlasSprite;
class Texture;
} // namespace zev

namespace zev::ui
{
enum class SpriteType : uint8_t
{
    Simple,
    Sliced,
    Tiled,
    Filled,
};

enum class FillDirection : uint8_t
{
    Horizontal,
    Vertical,
    Radial90,
    Radial180,
    Radial360,
};

/// A widget showing one sprite of an atlas. The atlas is found by name among the UiSystem's
/// atlases; an unknown sprite name is kept, and FindSprite() then gives null with one warning per
/// (atlas, sprite) pair.
class Sprite : public Widget
{
public:
    std::string atlas;
    std::string spriteName;
    SpriteType type = SpriteType::Simple;
    FillDirection fillDirection = FillDirection::Radial360;
    bool invert = false;

    [[nodiscard]] float fillAmount() const { return fill; }
    /// Clamped to 0..1.
    void SetFillAmount(float value) { fill = value < 0 ? 0 : (value > 1 ? 1 : value); }

    [[nodiscard]] std::shared_ptr<const Atlas> FindAtlas() const;
    [[nodiscard]] const AtlasSprite* FindSprite() const;
    /// The sprite's own size; widgets without a sprite keep theirs.
    void MakePixelPerfect() override;
    [[nodiscard]] std::string DrawKey() const override { return atlas.empty() ? std::string() : "atlas:" + atlas; }

private:
    float fill = 1;
};

/// A UV rectangle in fractions of the texture.
struct UvRect
{
    float x = 0;
    float y = 0;
    float width = 1;
    float height = 1;
};

/// A widget showing a whole texture (or a part of it). The texture may be null.
class TextureWidget : public Widget
{
public:
    std::shared_ptr<const Texture> mainTexture;
    UvRect uvRect;

    /// Looks the texture up by name among the UiSystem's textures (null when unknown).
    void SetTextureName(std::string_view name);
    [[nodiscard]] std::string textureName() const;
    /// The texture's size times the UV rect.
    void MakePixelPerfect() override;
    [[nodiscard]] std::string DrawKey() const override;
};
} // namespace zev::ui
