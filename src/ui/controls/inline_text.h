#pragma once

#include "engine/base/handle.h"
#include "engine/base/vector.h"
#include "engine/ui/multicast.h"
#include "engine/ui2/selectable.h"
#include "engine/ui2/text.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
class SpriteGraphic;
struct SpriteAsset;

/// One frame of one sprite tag.
struct SpriteTagInfor
{
    std::string name;
    /// The tag's position in the output text, in UTF-16 units.
    int32_t index = 0;
    Vector2 size;
    int32_t Length = 0;
};

/// The geometry of one frame, in the text's local space.
struct InlineSpriteInfor
{
    Vector3 textpos;
    std::array<Vector3, 4> vertices{};
    std::array<Vector2, 4> uv{};
    std::array<int32_t, 6> triangles{};
};

/// Rich text of the second UI system: "<quad name=K size=S width=W />" draws the sheet's sprites
/// whose names contain K over the blank glyph the layout reserves (animated frame by frame), and
/// "<a href=V>text</a>" colours the text blue and reports a click on it with V.
class InlineText : public ui2::Text, public ui2::PointerClickHandler
{
public:
    struct HrefInfo
    {
        int32_t startIndex = 0;
        int32_t endIndex = 0;
        std::string name;
        std::vector<ui2::Rect> boxes;
    };

    float Offset = -18;
    int32_t AnimNum = 2;
    float _spriteSwitchSpeed = 2;

    Handle<SpriteGraphic> m_spriteGraphic;
    Handle<ui2::GraphicRenderer> m_spriteLayerRenderer;
    std::shared_ptr<const SpriteAsset> m_spriteAsset;
    std::string m_OutputText;
    std::vector<SpriteTagInfor> listTagInfor;
    std::map<int32_t, std::vector<SpriteTagInfor>> m_AnimSpiteTag;
    std::vector<int32_t> m_AnimIndex;
    std::vector<InlineSpriteInfor> listSprite;
    std::map<int32_t, std::vector<InlineSpriteInfor>> m_AnimSpriteInfor;
    float _spriteSwitchTimer = 0;
    int32_t _currSpriteIndex = 0;
    std::vector<HrefInfo> m_HrefInfos;
    /// Listeners receive the link's value.
    ui::Multicast<std::string> onHrefClick;

    void OnEnable() override;
    void SetVerticesDirty() override;
    void Update() override;
    void OnPointerClick(const ui2::PointerEventData& eventData) override;

    /// The geometry of one frame over the placeholder whose bottom-left corner is anchor.
    [[nodiscard]] static InlineSpriteInfor MakeQuad(const SpriteAsset& asset, const std::string& frameName,
                                                    Vector3 anchor, Vector2 size, float shift);

protected:
    void OnBuildMesh(ui2::MeshBuilder& builder) override;

private:
    void DrawSprite();
};

/// The link pass shared by both forms: the text with each link's shown text wrapped in
/// "<color=blue>" … "</color>", and the links with their vertex ranges.
[[nodiscard]] std::string ParseHrefs(const std::string& text, std::vector<InlineText::HrefInfo>& hrefs);
/// One box per line that the vertex range covers.
void ComputeHrefBoxes(const std::vector<ui2::UiVertex>& verts, std::vector<InlineText::HrefInfo>& hrefs);
/// The recognised sprite tags of an output text, one array of frames per tag in text order: the
/// sheet's sprites whose names contain the key. Without an asset nothing is recognised; a key that
/// matches no sprite, or a size or width that is no plain number (a "%" one, logged), is skipped.
[[nodiscard]] std::vector<std::vector<SpriteTagInfor>> ScanSpriteTags(const std::string& outputText,
                                                                      const SpriteAsset* asset);
/// Blanks the placeholder glyph of each tag, then hands the generated quads (all but the closing
/// one) to the builder, scaled to units and shifted by the rounding offset.
void EmitGlyphs(std::vector<ui2::UiVertex> verts, const std::vector<int32_t>& placeholders, float pixelsPerUnit,
                Vector2 offset, ui2::MeshBuilder& builder);
/// The link whose box first holds the click (links and boxes in order), or null.
[[nodiscard]] const InlineText::HrefInfo* HrefAt(const ui2::Text& text, const std::vector<InlineText::HrefInfo>& hrefs,
                                                 const ui2::PointerEventData& eventData);
/// The mesh of the shown frames.
[[nodiscard]] ui2::Mesh2 SpriteMesh(const std::vector<InlineSpriteInfor>& sprites);
} // namespace zev
