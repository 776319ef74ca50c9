#pragma once

#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/controls/inline_text.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
class SpriteGraphicManager;

/// The older rich text: the same markup, links and clicks as InlineText, but its pictures are
/// drawn and animated for all such texts of the scene by one SpriteGraphicManager.
class InlineSpriteText : public ui2::Text, public ui2::PointerClickHandler
{
public:
    Handle<SpriteGraphicManager> m_spriteGraphicManager;
    std::shared_ptr<const SpriteAsset> m_spriteAsset;
    std::string m_OutputText;
    /// One array of frames per recognised tag.
    std::vector<std::vector<SpriteTagInfor>> m_AnimSpiteTag;
    /// The geometry of every frame of every tag, from the kept vertices.
    std::vector<std::vector<InlineSpriteInfor>> m_AnimSpriteInfor;
    std::vector<InlineText::HrefInfo> m_HrefInfos;
    ui::Multicast<std::string> onHrefClick;

    void OnEnable() override;
    void SetVerticesDirty() override;
    void OnPointerClick(const ui2::PointerEventData& eventData) override;
    /// Recomputes the frame geometry from the kept vertices, anchored in the manager's space.
    void ComputeQuads();

protected:
    void OnBuildMesh(ui2::MeshBuilder& builder) override;

private:
    std::vector<ui2::UiVertex> keptVertices;
};

/// Draws the pictures of every InlineSpriteText of the scene as one mesh, through the renderer and
/// the SpriteGraphic on its own object, and cycles them every 0.1 s through AnimNum frames.
class SpriteGraphicManager : public Behaviour
{
public:
    std::vector<InlineSpriteInfor> listSprite;
    std::vector<std::vector<InlineSpriteInfor>> m_AnimSpriteInfor;
    int32_t AnimNum = 8;
    float fTime = 0;
    int32_t iIndex = 0;

    void UpdateMeshCapacity();
    void Update() override;

private:
    void Draw();
};
} // namespace zev
