#pragma once

#include "engine/base/vector.h"
#include "engine/ui2/graphic.h"
#include "engine/ui2/rect_box.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
class Texture;

struct SpriteInfo
{
    int32_t ID = 0;
    std::string Name;
    Vector2 Pivot;
    /// On the sheet, in texture pixels.
    ui2::Rect Rect;
};

struct EmojiInfo
{
    int32_t EmojiID = 0;
    std::string EmojiName;
    std::vector<int32_t> SpriteIdList;
};

/// A sprite sheet for inline pictures: the texture and its sprites in order.
struct SpriteAsset
{
    std::shared_ptr<const Texture> TextureSource;
    std::vector<SpriteInfo> SpriteInfoList;
    std::vector<EmojiInfo> EmojiInfoList;
    int32_t EmojiSize = 32;
};

/// The layer under a rich text that draws its pictures: the text hands it a finished mesh through
/// the renderer on its object and asks it to refresh its material; it never rebuilds itself.
class SpriteGraphic : public ui2::Graphic
{
public:
    std::shared_ptr<const SpriteAsset> m_spriteAsset;

    /// The sheet's texture name, or the system's plain white texture.
    [[nodiscard]] std::string mainTextureName() const;

    void OnEnable() override {}
    void SetVerticesDirty() override {}
};
} // namespace zev
